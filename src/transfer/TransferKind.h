#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

// Which rows of a table a transfer file carries.
enum class TransferRows {
    Report,   // the rows whose report column holds the report's Transactionno
    Selected, // the rows `where` selects; every `?` in it takes the report's Transactionno
    OfKind,   // the rows whose Shiftto is the report's kind code
    Whole,    // every row
};

// What a column of a copied table points at, remapped when the report is imported.
enum class TransferLink {
    Company,    // the chosen local insurer
    Office,     // the chosen local insurer's office
    Make,       // the chosen local make (0 for a kind without a vehicle)
    Model,      // the chosen local model (0 for a kind without a vehicle)
    Heading,    // a HeadingMaster row, mapped to a local heading by text and kind
    Assessment, // an Assessment row of the same report, mapped to its new key
    KindCode,   // the report's kind code, as the program writes it
    Receipt,    // the receipt that settled the bill: none for an added report, the local one kept on update
    KeptOnUpdate, // the file's value for an added report, the local report's own on update
    PaidAtOrigin, // whether the bill was paid where the report came from: the file's receipt or mark; never for the origin itself
    Origin,       // where the report comes from (ExportOrigin, ExportId): the file's, but a report of known origin
                  // updated from a file of unknown origin keeps its own
    PhotoFolder,  // the report's stored photo folder ("\FINAL_12"): the target report's own
    PhotoPathname, // a photo's folder name ("FINAL_12"): the target report's own
    PhotoFile,     // a photo's file name: the name its picture was given in the target's folder
    Dropped      // a link to a row the file does not bring: left to the column's default
};

struct TransferColumnLink
{
    QString column;
    TransferLink link;
};

// One table of a report kind's transfer file.
struct TransferTable
{
    QString name;
    TransferRows rows = TransferRows::Report;
    QString reportColumn = QStringLiteral("Transactionno"); // for Report rows, and the imported tables
    QString where;                                          // for Selected rows
    // Whether the import copies the file's rows into the local report (the others are the
    // masters the import window matches by name, and reference tables).
    bool imported = false;
    // The table's own row number, given anew by the local database when the rows are copied.
    QString rowKey;
    // The new row numbers are remembered, for the links of later tables that point at them.
    bool keysMapped = false;
    QList<TransferColumnLink> links;
    // At most this many rows make sense in one report's file.
    int maxRows = 100000;

    const TransferColumnLink* link(const QString& column) const;
    // Whether the import stores the file's value of the column (as it is or mapped), rather
    // than the target's number, a chosen master, a new row number or a local value.
    bool takesFileValue(const QString& column, bool rowidAlias) const;
};

// A report kind's transfer file: its tables in the order they are written and copied.
struct TransferKind
{
    QString name;          // "final report", for messages
    QStringList codes;     // the PolicyMaster.Shiftto codes of the kind
    QString kindCode;      // the code whose OfKind rows are written (miscellaneous kinds)
    QString filePrefix;    // the proposed file name's first part
    bool namedByKey = false; // the proposed name ends in the report's key: "FINAL_Report_ID_12"
    QString photoPrefix;   // the photo folder's prefix of the kind ("FINAL_")
    bool hasVehicle = false; // make and model are chosen on import
    QList<TransferTable> tables;

    const TransferTable* table(const QString& name) const;
};

} // namespace vesk
