/*
 * Moves the fee bill between its database tables and the texts the grids and boxes show. A row
 * travels as a list of cell texts in the order of its BillTable's columns: shown() makes the texts
 * on reading and stored() turns them back on saving. The key cell decides what a save does, with a
 * positive key rewriting that row and anything else adding one, unless the row has an amount
 * column that reads as 0. The header fields take their own path, through the report's record that
 * the caller holds. Nothing here opens a transaction.
 */
#include "feebill/FeeBillStore.h"

#include "common/RowRewrite.h"
#include "common/RowWrite.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/TypedNumber.h"
#include "platform/grid/GridDate.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace vesk {

namespace {

// Null becomes an empty cell while a stored 0 in a number column shows as a figure, and stored()
// keeps that difference by writing a blank cell back as null. A date column whose value gives no
// valid date also shows empty.
QString shown(const QVariant& value, BillColumnKind kind)
{
    if (value.isNull())
        return {};
    switch (kind) {
    case BillColumnKind::Whole:
    case BillColumnKind::Key:
        return QString::number(value.toLongLong());
    case BillColumnKind::Single:
        return singleText(value.toFloat());
    case BillColumnKind::Date: {
        const QDate date = dateFromStored(value);
        return date.isValid() ? formatGridDate(date) : QString();
    }
    case BillColumnKind::Text:
        break;
    }
    return value.toString();
}

// Turns a cell's text into the value its column holds. Blank text is null for every kind, so the
// date check below only meets a cell with something in it. Text is stored as typed, without
// trimming.
QVariant stored(const QString& text, const BillColumn& column)
{
    if (text.trimmed().isEmpty())
        return {};
    switch (column.kind) {
    case BillColumnKind::Whole: {
        ColumnInfo whole;
        whole.kind = ColumnKind::Integer;
        return typedNumber(text, whole, column.heading).stored;
    }
    case BillColumnKind::Single:
        // Rounded to single precision before it is widened, so 0.1 is stored as the double nearest
        // to the float 0.1, about 0.100000001.
        return double(float(leadingNumber(text)));
    case BillColumnKind::Date: {
        const QDate date = parseGridDate(text);
        // Throwing here ends the row's save before anything of that row is written, since the
        // callers convert all the cells first.
        if (!date.isValid())
            throw VeskError(ErrNo::TypeMismatch,
                            QStringLiteral("The travel date \"%1\" is not a date (dd/mm/yyyy).").arg(text));
        return storedDate(date);
    }
    case BillColumnKind::Text:
    case BillColumnKind::Key:
        break;
    }
    return text;
}

QString shownNumber(const Recordset& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    if (v.isNull())
        return {};
    const double d = v.toDouble();
    // A whole number is written through qint64, not float, so 1500 shows as "1500" and 16777217
    // keeps its last digit, which a float would lose. A value such as 12.5 goes through
    // singleText.
    return d == std::floor(d) ? QString::number(qint64(d)) : singleText(float(d));
}

qint64 wholeOf(const QString& text)
{
    return wholeOfText(text);
}

} // namespace

QList<QStringList> FeeBillStore::rows(const BillTable& table, qint32 transactionno)
{
    Recordset rs;
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT * FROM ") + table.table + QStringLiteral(" WHERE Transactionno = ? ORDER BY ") +
                          table.keyField,
                      {transactionno});
    QList<QStringList> result;
    // In a table with an amount column the first cell is a running number by key order, not the
    // stored one: after a deletion, rows stored as 1, 3 and 4 show as 1, 2 and 3. Other tables
    // keep their stored first cell.
    const bool numbered = table.amountCol >= 0;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (const BillColumn& column : table.columns)
            cells << shown(rs.value(column.field), column.kind);
        if (numbered)
            cells[0] = QString::number(result.size() + 1);
        result << cells;
    }
    return result;
}

namespace {

// The row's fields and their values as stored, the report's number last.
FieldValues rowValues(const BillTable& table, qint32 transactionno, const QStringList& cells)
{
    FieldValues values;
    values.reserve(table.keyCol() + 1);
    // The key column itself is left out, so a rewrite never touches it. A cell missing from the
    // list reads as empty and so becomes null.
    for (int c = 0; c < table.keyCol(); ++c)
        values.append({table.columns.at(c).field, stored(cells.value(c), table.columns.at(c))});
    values.append({QStringLiteral("Transactionno"), transactionno});
    return values;
}

// A row never stored whose amount reads as 0 is not stored.
bool skipped(const BillTable& table, qint64 key, const QStringList& cells)
{
    // The test for an amount column comes before the amount is read, so rows of a table without
    // one are always stored. A row that already has a key is rewritten even when its amount is now
    // 0; otherwise clearing an amount would leave the old figure in the database.
    return key <= 0 && table.amountCol >= 0 && leadingNumber(cells.value(table.amountCol)) == 0;
}

qint64 addRow(const BillTable& table, const FieldValues& values)
{
    // Reached only for rows without a positive key; both saves send the others to a rewrite.
    return writeRow(table.table, table.keyField, 0, {}, [&](Recordset& rs) {
        for (const auto& [field, value] : values)
            rs.setValue(field, value);
    });
}

} // namespace

bool FeeBillStore::passedBy(const BillTable& table, const QStringList& cells)
{
    // Picks out the rows a save would drop although something was typed in them, such as a new row
    // with its other cells filled but no amount. A wholly blank new row is not one of them.
    return skipped(table, cells.value(table.keyCol()).toLongLong(), cells) && table.typedBesideAmount(cells);
}

qint64 FeeBillStore::saveRow(const BillTable& table, qint32 transactionno, const QStringList& cells)
{
    // An empty key cell reads as 0 and so means a new row.
    const qint64 key = cells.value(table.keyCol()).toLongLong();
    // Checked before the cells are converted, so a row that won't be stored can't stop the save
    // with a bad date. The 0 returned tells the caller that there is no key to keep.
    if (skipped(table, key, cells))
        return 0;
    const FieldValues values = rowValues(table, transactionno, cells);
    if (key > 0) {
        rewriteChanged(table.table, table.keyField, key, values);
        return key;
    }
    return addRow(table, values);
}

// The empty cell list gives every field name with a null value, enough to tell the rewrite which
// fields the rows to come will carry; the real values arrive with each save().
FeeBillStore::RowBatch::RowBatch(const BillTable& table, qint32 transactionno)
    : m_table(table)
    , m_transactionno(transactionno)
    , m_rewrite(table.table, table.keyField, rowValues(table, transactionno, {}))
{
}

qint64 FeeBillStore::RowBatch::save(const QStringList& cells)
{
    const qint64 key = cells.value(m_table.keyCol()).toLongLong();
    if (skipped(m_table, key, cells))
        return 0;
    const FieldValues values = rowValues(m_table, m_transactionno, cells);
    if (key <= 0)
        return addRow(m_table, values);
    // What the report's rows hold, read at the first stored row; a key the report has no row
    // of, or one saved before (which may have changed it), is read by itself.
    if (!m_read) {
        // Put off until a row with a key turns up, so a batch of new rows alone never runs this
        // query.
        m_held = m_rewrite.heldRows(QStringLiteral("Transactionno"), m_transactionno);
        m_read = true;
    }
    // The held values are a snapshot. If key 7 is saved twice, the second save must not be
    // compared with what the row held before the first, or a change back to the old value would
    // look like no change and be missed.
    if (const auto stored = m_held.constFind(key); stored != m_held.cend() && !m_saved.contains(key))
        m_rewrite.rewrite(key, values, *stored);
    else
        m_rewrite.rewrite(key, values);
    m_saved.insert(key);
    return key;
}

void FeeBillStore::deleteRow(const BillTable& table, qint64 key)
{
    // A row that was never stored has nothing to delete.
    if (key <= 0)
        return;
    DbCon().execute(QStringLiteral("DELETE FROM ") + table.table + QStringLiteral(" WHERE ") + table.keyField +
                        QStringLiteral(" = ?"),
                    {key});
}

QStringList FeeBillStore::earlierValues(const BillTable& table, const QString& field)
{
    const int c = table.colOf(field);
    // Field names can't be bound as parameters, so the name put into the SQL is taken from the
    // table's own column list and an unknown or non-text field is refused.
    if (c < 0 || table.columns.at(c).kind != BillColumnKind::Text)
        throw VeskError(ErrNo::FieldNotFound, QStringLiteral("%1 has no text field %2.").arg(table.table, field));
    const QString name = table.columns.at(c).field;
    Recordset rs;
    // Values that are equal under the collation come back once, and null or empty ones not at all.
    RssetopenReadOnly(rs, QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL AND %1 <> '' GROUP BY %1 COLLATE "
                                         "VESK_NOCASE ORDER BY %1 COLLATE VESK_NOCASE")
                              .arg(name, table.table));
    QStringList values;
    for (; !rs.eof(); rs.moveNext())
        values << rs.text(name);
    return values;
}

QList<QStringList> FeeBillStore::templateLines()
{
    const BillTable& lines = BillTable::lines();
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT Sequence, LeftHeading, Field1, GroupFields FROM BillShowMaster ORDER BY ShowId"));
    QList<QStringList> result;
    for (; !rs.eof(); rs.moveNext()) {
        // Cell 2 and the cells past 4 stay empty, as the template has nothing for them. The lines
        // follow ShowId, not the Sequence shown in the first cell.
        QStringList cells(lines.cols());
        cells[0] = shown(rs.value(QStringLiteral("Sequence")), BillColumnKind::Whole);
        cells[1] = rs.text(QStringLiteral("LeftHeading"));
        cells[3] = rs.text(QStringLiteral("Field1"));
        cells[4] = rs.text(QStringLiteral("GroupFields"));
        result << cells;
    }
    return result;
}

QString FeeBillStore::billTo(qint32 companyCode, qint32 officeKey)
{
    Recordset rs;
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT Companymaster.CompanyName, Companysub.BranchAddress1, Companysub.BranchAddress2, "
                                     "Companysub.BRDIV, Companysub.BranchCode, Companysub.City FROM Companymaster "
                                     "JOIN Companysub ON Companysub.CompanyCode = Companymaster.Companycode "
                                     "WHERE Companymaster.Companycode = ? AND Companysub.Branchautocode = ?"),
                      {companyCode, officeKey});
    // The join needs the company and an office belonging to it, so a key of 0 or an office of
    // another company normally ends here with an empty addressee.
    if (rs.eof())
        return {};
    const QString crlf = QStringLiteral("\r\n");
    // The office's two address lines stay two lines; the second, when empty, adds none.
    const QString second = rs.text(QStringLiteral("BranchAddress2")).trimmed();
    // Only the second address line is dropped when empty; the other parts keep their line breaks
    // and the space even when blank.
    return rs.text(QStringLiteral("CompanyName")) + crlf + rs.text(QStringLiteral("BranchAddress1")) +
           (second.isEmpty() ? QString() : crlf + second) + crlf + rs.text(QStringLiteral("BRDIV")) + QLatin1Char(' ') +
           rs.text(QStringLiteral("BranchCode")) + crlf + rs.text(QStringLiteral("City"));
}

BillHeader FeeBillStore::header(const Recordset& policy)
{
    BillHeader h;
    // Without a record the header keeps BillHeader's defaults.
    if (policy.recordCount() == 0)
        return h;
    h.serviceTax = shownNumber(policy, QStringLiteral("Servicetax"));
    h.rate = shownNumber(policy, QStringLiteral("ST"));
    h.photoNo = shownNumber(policy, QStringLiteral("PhotoNo"));
    h.photoRate = shownNumber(policy, QStringLiteral("PhotoRate"));
    h.assessed = shownNumber(policy, QStringLiteral("Assessed"));
    h.estimate = shownNumber(policy, QStringLiteral("Estimate"));
    h.billTo = policy.text(QStringLiteral("Billto"));
    h.onTotal = boolFromStored(policy.value(QStringLiteral("ONPFTB")));
    h.received = boolFromStored(policy.value(QStringLiteral("RecivedFrom")));
    h.totalFees = shownNumber(policy, QStringLiteral("Totalfees"));
    return h;
}

void FeeBillStore::writeHeader(Recordset& policy, const BillHeader& h, const BillSubTotals* subTotals)
{
    updateRow(policy, [&] {
        policy.setValue(QStringLiteral("RecivedFrom"), h.received);
        // Counts, the photograph rate, and the assessed and estimate figures are stored as whole
        // numbers, while the tax rate, tax and total go through single precision like the grids'
        // Single columns.
        policy.setValue(QStringLiteral("PhotoNo"), wholeOf(h.photoNo));
        policy.setValue(QStringLiteral("PhotoRate"), wholeOf(h.photoRate));
        policy.setValue(QStringLiteral("ST"), double(float(leadingNumber(h.rate))));
        policy.setValue(QStringLiteral("Totalfees"), double(float(leadingNumber(h.totalFees))));
        policy.setValue(QStringLiteral("ONPFTB"), h.onTotal);
        policy.setValue(QStringLiteral("Servicetax"), double(float(leadingNumber(h.serviceTax))));
        policy.setValue(QStringLiteral("Assessed"), wholeOf(h.assessed));
        policy.setValue(QStringLiteral("Estimate"), wholeOf(h.estimate));
        policy.setValue(QStringLiteral("Billto"), h.billTo);
        // A null pointer leaves the four sub-total fields as the record has them. header() doesn't
        // read them back.
        if (subTotals) {
            policy.setValue(QStringLiteral("Trivaling"), double(float(leadingNumber(subTotals->travelling))));
            policy.setValue(QStringLiteral("PhotoAmount"), wholeOf(subTotals->photo));
            policy.setValue(QStringLiteral("Heltage"), wholeOf(subTotals->halting));
            policy.setValue(QStringLiteral("Other"), wholeOf(subTotals->other));
        }
    });
}

} // namespace vesk
