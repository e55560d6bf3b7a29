/*
 * Reads a spreadsheet into rows of cell texts, choosing the reader by the file's extension. An
 * .xls file is first measured by XlsCheck, whose result decides whether the sheet is too large,
 * whether freexl is given a temporary copy, and how many rows and columns are taken at most. A
 * .csv file is parsed character by character; its rows may differ in length, while those of an
 * .xls sheet are all equally long.
 */
#include "estimateimport/SheetSource.h"

#include "estimateimport/ImportErrors.h"
#include "estimateimport/TextSource.h"
#include "estimateimport/XlsCheck.h"
#include "platform/core/VeskError.h"
#include "platform/ui/WorkProgress.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>

#include <freexl.h>

namespace vesk::SheetSource {

namespace {

// Closes the freexl handle on each way out of readXls(), its throws included.
class XlsHandle
{
public:
    ~XlsHandle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    const void* m_handle = nullptr;
};

QString cellText(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        // Fifteen significant digits drop the noise of binary fractions: 0.30000000000000004
        // becomes 0.3.
        return QString::number(value.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(value.value.text_value);
    default:
        return {};
    }
}

// A sheet larger than an estimate is refused before its cells are built.
void refuseOversized(const QString& path, qsizetype rows, qsizetype cols)
{
    if (rows <= MaxRows && cols <= MaxCols)
        return;
    QLocale c = QLocale::c(); // thousands grouped whatever the machine's locale
    // The C locale leaves out group separators by default; clearing the options brings them back,
    // so 20001 reads 20,001.
    c.setNumberOptions({});
    // All arguments go into one arg() call, so a file name that itself contains %2 is not filled
    // in again.
    throw VeskError(ImportErrNo::BadFileFormat,
                    QStringLiteral("The values of the sheet in %1 reach row %2 and column %3: an estimate is read only up "
                                   "to %4 rows and %5 columns. Nothing was read.")
                        .arg(QFileInfo(path).fileName(), c.toString(rows), c.toString(cols), c.toString(MaxRows),
                             c.toString(MaxCols)));
}

} // namespace

QList<QStringList> readFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw VeskError(ImportErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    // Any other extension, or none, is read as an Excel file.
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return readCsv(path);
    return readXls(path);
}

QList<QStringList> readXls(const QString& path)
{
    // The file is checked, and its sheet measured, before freexl builds anything of it.
    const XlsCheck check = XlsCheck::read(path);
    refuseOversized(path, check.rows(), check.cols());
    // Declared before the handle and so destroyed after it: freexl closes the copy before the file
    // is removed.
    QTemporaryFile bounded;
    QString readPath = path;
    if (check.claimsMore()) {
        // freexl builds every cell a DIMENSIONS record claims: it reads a copy that claims the
        // sheet's real extent.
        const QByteArray copy = check.boundedCopy();
        // freexl opens the copy by its name, so the buffered bytes must have reached the file by
        // then.
        if (!bounded.open() || bounded.write(copy) != copy.size() || !bounded.flush())
            throw VeskError(ImportErrNo::PathAccess,
                            QStringLiteral("The Excel file %1 could not be prepared for reading: %2")
                                .arg(QFileInfo(path).fileName(), bounded.errorString()));
        readPath = bounded.fileName();
    }
    XlsHandle xls;
    const QByteArray name = QFile::encodeName(readPath);
    const int opened = freexl_open(name.constData(), &xls.m_handle);
    if (opened == FREEXL_BIFF_OBFUSCATED)
        throw XlsCheck::passwordProtected(path);
    if (opened != FREEXL_OK)
        throw XlsCheck::damaged(path);
    unsigned int info = 0;
    // Password protection may show when the file is opened or only in this query, so both results
    // are tested.
    if (freexl_get_info(xls.m_handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        throw XlsCheck::passwordProtected(path);
    if (freexl_get_info(xls.m_handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0)
        throw XlsCheck::damaged(path);
    if (freexl_select_active_worksheet(xls.m_handle, 0) != FREEXL_OK)
        throw XlsCheck::damaged(path);
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(xls.m_handle, &rows, &cols) != FREEXL_OK)
        throw XlsCheck::damaged(path);
    // The smaller extent wins, so freexl is not asked for a cell beyond its own range, which would
    // count as damage. The narrowing cast loses nothing, because refuseOversized() has already
    // limited the columns to 100.
    rows = std::min(rows, unsigned(check.rows()));
    cols = std::min(cols, static_cast<unsigned short>(check.cols()));
    QList<QStringList> table;
    table.reserve(qsizetype(rows));
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(cols);
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.m_handle, r, c, &value) != FREEXL_OK)
                throw XlsCheck::damaged(path);
            // An empty cell is appended as empty text, which keeps the columns of all rows
            // aligned.
            row.append(cellText(value));
        }
        table.append(row);
        WorkProgress::pulse(int(r + 1), int(rows));
    }
    return table;
}

QList<QStringList> readCsv(const QString& path)
{
    QList<QStringList> rows = parseCsv(TextSource::readFile(path));
    // The widest row counts: rows of 3, 7 and 5 cells measure 7 columns.
    qsizetype cols = 0;
    for (const QStringList& row : rows)
        cols = std::max(cols, row.size());
    refuseOversized(path, rows.size(), cols);
    return rows;
}

QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // True once a character has been read since the last row ended, so a last line without a line
    // end still gives a row, and a line end at the end of the text adds no empty one.
    bool any = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        any = true;
        if (quoted) {
            // Tested before the closing quote, because a doubled quote stands for one: "5"" pipe"
            // is read as 5" pipe.
            if (c == u'"' && i + 1 < n && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            // A quote starts quoting anywhere in a cell; if no other quote follows, the rest of
            // the text, commas and line ends included, goes into this cell.
            quoted = true;
        } else if (c == u',') {
            row.append(cell);
            cell.clear();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is one line end; taken singly, the LF would add a row with one empty cell, as
            // a blank line does.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (any) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}

} // namespace vesk::SheetSource
