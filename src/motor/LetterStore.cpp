/*
 * Stores the covering letters of a report in LetterAtch and keeps a history grid in step with
 * them. store() writes a letter and answers its id; the caller sets that id on the letter before
 * refreshHistory(), which looks for the row by it. storedValues() is the one list of fields for
 * both the write and the shown row, so the two agree. Grid cells first receive stored values, and
 * showAsRead() then turns the row into readable text.
 */
#include "motor/LetterStore.h"

#include "claimreport/DateTexts.h"
#include "common/RowRewrite.h"
#include "common/RowWrite.h"
#include "masters/MasterGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableInfo.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/Rtf.h"

#include <QHash>

namespace vesk::LetterStore {

namespace {

const QStringList RichFields{QStringLiteral("Address"), QStringLiteral("Subject"), QStringLiteral("LetterDesc")};

// A letter's rich text as plain text, each text converted once: a save shows the stored
// letter's row again, whose texts are mostly as they were.
QString letterPlainText(const QString& rtf)
{
    static QHash<QString, QString> converted;
    if (const auto known = converted.constFind(rtf); known != converted.cend())
        return *known;
    // The whole cache is dropped at 64 texts, so it cannot grow without limit; results are
    // returned by value and survive the clearing.
    if (converted.size() >= 64)
        converted.clear();
    return *converted.insert(rtf, rtfToPlainText(rtf));
}

// A history row as the surveyor reads it: address, subject and body as plain text, the date
// as it is typed, not as it is stored. `columnOf` gives a field's column in the row's fields.
template <class ColumnOf> void showAsRead(VeskGrid& grid, int row, ColumnOf columnOf)
{
    // Each cell is read and overwritten in place, so the row must hold stored values on entry; a
    // second pass would take plain text for RTF. The + 1 skips the fixed column: field index 1 is
    // grid column 2.
    for (const QString& field : RichFields) {
        const int col = columnOf(field) + 1;
        grid.setTextMatrix(row, col, letterPlainText(grid.textMatrix(row, col)));
    }
    const int dateCol = columnOf(QStringLiteral("LetDate")) + 1;
    grid.setTextMatrix(row, dateCol, DateTexts::shown(grid.textMatrix(row, dateCol)));
}

void showAsRead(VeskGrid& grid, const Recordset& rs, int row)
{
    showAsRead(grid, row, [&](const QString& field) { return rs.fieldIndex(field); });
}

FieldValues storedValues(qint32 transactionno, const Letter& letter)
{
    // An invalid date is stored as Null. LeterId is left out because it is the row's key, which
    // store() passes separately.
    return {{QStringLiteral("Address"), letter.address},
            {QStringLiteral("LetDate"), letter.letDate.isValid() ? QVariant(letter.letDate.toString(Qt::ISODate)) : QVariant()},
            {QStringLiteral("Tothe"), letter.tothe},
            {QStringLiteral("Subject"), letter.subject},
            {QStringLiteral("LetterDesc"), letter.letterDesc},
            {QStringLiteral("Transactionno"), transactionno}};
}

// The history's row of the letter shown with the values just stored, as reading the row would
// give them; false, with nothing shown, where a column's affinity leaves that in doubt.
bool showStored(VeskGrid& grid, int row, qint32 transactionno, const Letter& letter)
{
    const TableInfo& info = DbCon().tableInfo(QStringLiteral("LetterAtch"));
    if (info.columnCount() + 1 != grid.cols())
        return false;
    // Cells are gathered first and written after the loop, so a doubtful value returns false with
    // the grid row still as it was.
    QList<std::pair<int, QString>> cells;
    for (const auto& [field, value] : storedValues(transactionno, letter)) {
        const int column = info.indexOf(field);
        const std::optional<QVariant> read = column < 0 ? std::nullopt : info.readBackOf(column, info.toStorage(column, value));
        if (!read)
            return false;
        cells.append({column + 1, storedText(*read)});
    }
    for (const auto& [col, text] : cells)
        grid.setTextMatrix(row, col, text);
    showAsRead(grid, row, [&](const QString& field) { return info.indexOf(field); });
    return true;
}

} // namespace

qint64 store(qint32 transactionno, const Letter& letter, bool* written)
{
    const FieldValues values = storedValues(transactionno, letter);
    // An id above 0 rewrites that letter's row, anything else adds one. An added letter counts as
    // written without a comparison.
    if (letter.leterId > 0) {
        const bool changed = rewriteChanged(QStringLiteral("LetterAtch"), QStringLiteral("LeterId"), letter.leterId, values);
        if (written)
            *written = changed;
        return letter.leterId;
    }
    const qint64 id = writeRow(QStringLiteral("LetterAtch"), QStringLiteral("LeterId"), 0, {}, [&](Recordset& rs) {
        for (const auto& [field, value] : values)
            rs.setValue(field, value);
    });
    if (written)
        *written = true;
    return id;
}

std::optional<Letter> load(qint64 leterId)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT LetterAtch.* FROM LetterAtch WHERE LeterId = ?"), {leterId});
    if (rs.recordCount() == 0)
        return std::nullopt;
    Letter letter;
    letter.leterId = leterId;
    // The first ten characters are the ISO date, so a stored time of day is cut off; an empty text
    // gives an invalid date, which storedValues() turns into Null again.
    letter.letDate = QDate::fromString(rs.text(QStringLiteral("LetDate")).left(10), Qt::ISODate);
    letter.tothe = rs.text(QStringLiteral("Tothe"));
    letter.address = rs.text(QStringLiteral("Address"));
    letter.subject = rs.text(QStringLiteral("Subject"));
    letter.letterDesc = rs.text(QStringLiteral("LetterDesc"));
    return letter;
}

void fillHistory(VeskGrid& grid, qint32 transactionno)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT LetterAtch.* FROM LetterAtch WHERE Transactionno = ? ORDER BY LeterId"),
                      {transactionno});
    MasterGrid::bind(grid, rs);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        showAsRead(grid, rs, row);
}

void refreshHistory(VeskGrid& grid, qint32 transactionno, const Letter& letter)
{
    const QString id = QString::number(letter.leterId);
    int row = grid.fixedRows();
    while (row < grid.rows() && grid.textMatrix(row, HistoryIdCol) != id)
        ++row;
    // The cheapest way is tried first: the stored values without reading the letter, then its one
    // row read again, then the whole history.
    if (row < grid.rows() && showStored(grid, row, transactionno, letter))
        return;
    Recordset rs;
    if (row < grid.rows())
        RssetopenReadOnly(rs, QStringLiteral("SELECT LetterAtch.* FROM LetterAtch WHERE LeterId = ? AND Transactionno = ?"),
                          {letter.leterId, transactionno});
    // The recordset stays closed when the grid has no row of the letter, as after adding one.
    // That, a letter not found under this report, or a different number of columns leads to the
    // full refill.
    if (!rs.isOpen() || rs.recordCount() != 1 || rs.fieldCount() + 1 != grid.cols()) {
        fillHistory(grid, transactionno);
        return;
    }
    for (int f = 0; f < rs.fieldCount(); ++f)
        grid.setTextMatrix(row, f + 1, rs.text(f));
    showAsRead(grid, rs, row);
}

} // namespace vesk::LetterStore
