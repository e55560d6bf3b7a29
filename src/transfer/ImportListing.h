#pragma once

#include "transfer/TransferCheck.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace vesk {

class Connection;
class VeskError;

// A master row as a transfer file names it, and the local row of the same name.
struct ImportMaster
{
    QString caption;  // "INSURER", "ADDRESS", "MAKE", "MODEL"
    QString name;     // as the file has it
    qint64 fileCode = 0;
    qint32 localCode = 0; // 0 when no local row has that name
};

// What the import window lists of a checked transfer file and of the local database.
struct ImportListing
{
    TransferContents contents;
    QVariantList report;       // the file's report, the columns of reportColumns()
    QString heading;           // "<heading> Report No :<report text>"
    QVariant exportId;
    QString origin;            // the installation the report was first exported from; empty when unknown
    QList<ImportMaster> masters; // insurer, office, and for a kind with a vehicle make and model
    // The local reports of the file's origin (its original, copies of it), and copies of unknown
    // origin under the file's number with its kind and report number (an earlier version's
    // copies): foundColumns(). A file that names no origin is matched by its number alone.
    QList<QVariantList> found;
    QList<QVariantList> candidates; // local reports of the kind an update may replace: candidateColumns()

    static const QStringList& reportColumns();
    static const QStringList& foundColumns();
    static const QStringList& candidateColumns();
};

// Reading of the listing: the transfer file attached to the connection and checked; the
// local rows on the same connection. Names are matched as whole values, letter case ignored.
namespace ImportStore {

// A master whose match by name failed keeps no local code; the failure goes to `matchFailed`
// and the matching goes on.
using MatchFailed = std::function<void(const VeskError&)>;
// The installation the file's report was first exported from, empty when the file does not say.
QString fileOrigin(Connection& db, const TransferContents& contents);
ImportListing read(Connection& db, const TransferContents& contents, const MatchFailed& matchFailed = {});
QList<QVariantList> candidates(Connection& db, const QString& shiftto);

// The pickers' entries: code and name.
using Entries = QList<std::pair<qint32, QString>>;
Entries insurers(Connection& db);
Entries offices(Connection& db, qint32 insurer); // every insurer's offices for 0
Entries makes(Connection& db);
Entries models(Connection& db, qint32 make);     // every model for 0

// The kind code of a local report's heading (PolicyHeading.Shiftto), for opening it.
QString headingKind(Connection& db, qint32 transactionno);

} // namespace ImportStore
} // namespace vesk
