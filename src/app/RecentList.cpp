/*
 * Keeps a ten-row grid as the list of recent reports and carries it to and from a grid file.
 * readEntry builds a report's cells from the database, putOnTop places them in row 1 and drop
 * takes them out, the last two finding a report by the transaction number in column 0. Both add a
 * row for the one they remove, so the grid keeps the row count that holdsRecentList asks of a file
 * before load accepts it.
 */
#include "app/RecentList.h"

#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/VeskGrid.h"

namespace vesk::RecentList {

// Also the mark of a recent-list file: holdsRecentList compares a file's first row with these
// texts, so changing one makes files saved earlier be refused.
QStringList headings()
{
    return {QStringLiteral("Trans. no"),  QStringLiteral("Ref. No."),    QStringLiteral("Survey Type"),
            QStringLiteral("Policy No."), QStringLiteral("Claim No."),   QStringLiteral("Report Date"),
            QStringLiteral("Insured")};
}

QString filePath()
{
    return programPath(QStringLiteral("Recent"));
}

void setup(VeskGrid& fg1)
{
    static constexpr int widths[Cols] = {765, 960, 1860, 1665, 1380, 1140, 1455};
    fg1.setCols(Cols);
    fg1.setFixedCols(1);
    fg1.setFixedRows(1);
    fg1.setRows(Rows);
    fg1.clearRange(0, 0, Rows - 1, Cols - 1);
    const QStringList heads = headings();
    for (int c = 0; c < Cols; ++c) {
        fg1.setTextMatrix(0, c, heads.at(c));
        fg1.setColWidth(c, widths[c]);
    }
}

std::optional<QStringList> readEntry(qint32 transactionno)
{
    Recordset rs;
    Rssetopen(rs,
              QStringLiteral("SELECT PolicyMaster.Transactionno, PolicyMaster.Reporttext, PolicyMaster.PolicyNo, "
                             "PolicyMaster.Claimno, PolicyMaster.ReportDate, PolicyMaster.INSURED, "
                             "PolicyHeading.PolicyType FROM PolicyMaster INNER JOIN PolicyHeading "
                             "ON PolicyMaster.PolicyCode = PolicyHeading.PolicyCode "
                             "WHERE PolicyMaster.Transactionno = ?"),
              {transactionno});
    if (rs.recordCount() < 1)
        return std::nullopt;
    rs.moveFirst();
    const QDate date = dateFromStored(rs.value(QStringLiteral("ReportDate")));
    // Follows the column order of headings(), not that of the SELECT. A date of 5 March 2024
    // becomes 05/03/2024; an invalid one leaves its cell empty.
    return QStringList{rs.text(QStringLiteral("Transactionno")),
                       rs.text(QStringLiteral("Reporttext")),
                       rs.text(QStringLiteral("PolicyType")),
                       rs.text(QStringLiteral("PolicyNo")),
                       rs.text(QStringLiteral("Claimno")),
                       date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                       rs.text(QStringLiteral("INSURED"))};
}

namespace {
// Gives -1 for a grid with no entry rows; callers take any result below 1 as not listed.
int rowOf(const VeskGrid& fg1, qint32 transactionno)
{
    if (fg1.rows() < 2)
        return -1;
    return fg1.findRow(QString::number(transactionno), 1, 0, true, true);
}
} // namespace

void putOnTop(VeskGrid& fg1, const QStringList& entry)
{
    const int found = rowOf(fg1, entry.value(0).toInt());
    // With ten rows, a report found in row 4 loses that row and rows 1 to 3 move down to 2 to 4; a
    // report not yet listed pushes out row 9.
    fg1.removeItem(found >= 1 ? found : fg1.rows() - 1);
    fg1.setRow(fg1.rows() > 1 ? 1 : 0);
    fg1.addItem(QString(), 1);
    for (int c = 0; c < Cols; ++c)
        fg1.setTextMatrix(1, c, entry.value(c));
}

bool drop(VeskGrid& fg1, qint32 transactionno)
{
    const int found = rowOf(fg1, transactionno);
    if (found < 1)
        return false;
    fg1.removeItem(found);
    // Makes up for the removed row: a list of nine rows would not pass holdsRecentList.
    fg1.addItem(QString());
    return true;
}

void dropEmptyEntries(VeskGrid& grid)
{
    // Runs from the bottom up, because a removal shifts only rows that have been looked at
    // already.
    for (int row = grid.rows() - 1; row >= grid.fixedRows(); --row) {
        if (grid.textMatrix(row, 0).trimmed().isEmpty())
            grid.removeItem(row);
    }
}

QString entryDetails(const VeskGrid& grid, int row)
{
    if (row < grid.fixedRows() || row >= grid.rows() || grid.textMatrix(row, 0).trimmed().isEmpty())
        return {};
    QStringList lines;
    for (int c = 0; c < grid.cols(); ++c) {
        const QString text = grid.textMatrix(row, c).trimmed();
        if (!text.isEmpty())
            lines << grid.textMatrix(0, c).trimmed() + QStringLiteral(": ") + text;
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

bool holdsRecentList(const GridFileData& data)
{
    // The order counts: texts.first() is reached only once the size is known to be ten.
    if (data.rows != Rows || data.cols != Cols || data.fixedRows != 1 || data.fixedCols != 1 ||
        data.texts.size() != Rows || data.texts.first() != headings())
        return false;
    for (int r = 1; r < Rows; ++r) {
        const QString number = data.texts.at(r).value(0);
        bool ok = false;
        // The comma expression calls toInt for its flag, then tests the flag: an empty cell and
        // "1204" pass, while "12a" refuses the whole file.
        if (!number.isEmpty() && (number.toInt(&ok), !ok))
            return false;
    }
    return true;
}

} // namespace

bool isRecentFile(const QString& path)
{
    GridFileData data;
    return readGridFile(path, data).ok() && holdsRecentList(data);
}

bool load(VeskGrid& grid, const QString& path)
{
    // Read once: the file that was checked is the one loaded.
    GridFileData data;
    if (!readGridFile(path, data).ok() || !holdsRecentList(data))
        return false;
    grid.loadGridData(data);
    return true;
}

void save(const VeskGrid& fg1, const QString& path)
{
    const GridFileResult result = fg1.saveGrid(path);
    if (!result.ok())
        throw VeskError(75, result.message.isEmpty() ? QStringLiteral("Path/File access error") : result.message);
}

} // namespace vesk::RecentList
