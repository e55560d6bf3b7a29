#pragma once

#include <QList>
#include <QString>

namespace vesk::report {
class Report;
}

namespace vesk {

// A ticked photograph of the photo list.
struct SheetPhoto
{
    QString folderName; // "FINAL_12"
    QString fileName;
};

// One printed row of the photo sheet: two photographs side by side, the second possibly none.
struct PhotoSheetRow
{
    QString pathname; // the first photograph's folder with a leading backslash, "\FINAL_12"
    QString filename1;
    QString filename2; // empty for a lone photograph
    bool operator==(const PhotoSheetRow&) const = default;
};

namespace PhotoSheet {

// The ticked photographs in list order, two to a row.
QList<PhotoSheetRow> pairRows(const QList<SheetPhoto>& ticked);

// Empties the buffer photoreport and writes the sheet's rows for the report, in one
// transaction; a failure leaves the buffer as it was.
void writeBuffer(qint32 transactionno, const QList<PhotoSheetRow>& rows);

// Writes the buffer and hands back the PhotoPrint layout pointed at the database, ready
// for a preview, a printer or a PDF.
report::Report& prepare(qint32 transactionno, const QList<SheetPhoto>& ticked);

} // namespace PhotoSheet

} // namespace vesk
