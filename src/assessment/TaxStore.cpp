/*
 * Runs the SQL behind the tax sets and maps result rows to TaxRow and back. The readers share
 * SELECT texts with the same six columns in the same order, which rowsOf takes by index. The save
 * functions rewrite a stored row where they find one and insert it otherwise. Stored lines and the
 * FinalSheet2 fields hold copies of the rates, so after a set changes the line updates and field
 * writers have to run again for those copies to follow.
 */
#include "assessment/TaxStore.h"

#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QSqlQuery>

namespace vesk::TaxStore {

namespace {

// Reads rows of the columns TaxType, TaxGroup, TaxDescription, tax1, tax2, id.
QList<TaxRow> rowsOf(QSqlQuery q)
{
    // Columns are read by index, so a SELECT passed in here must keep their order. A NULL caption
    // becomes an empty string and a NULL number becomes 0 through the QVariant conversions.
    QList<TaxRow> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
                     q.value(4).toDouble(), q.value(5).toLongLong()});
    return rows;
}

std::optional<TaxRow> firstOf(QList<TaxRow> rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// Positions count from 1: in a list of 3, position 3 gives the last row and position 4 gives null.
// The pointer leads into the caller's list and is valid only while that list lives unchanged.
const TaxRow* at(const QList<TaxRow>& rows, int position)
{
    return position >= 1 && position <= rows.size() ? &rows.at(position - 1) : nullptr;
}

// Rates of the single-precision fields keep their single value.
QVariant singleValue(double value)
{
    return float(value);
}

// The literal 0 fills the id column, since this set is keyed by report and type. The trailing
// space lets the callers append their WHERE clause directly.
const QString AssessmentColumns = QStringLiteral("SELECT TaxType, TaxGroup, TaxDescription, tax1, tax2, 0 FROM AssTaxTran ");
// The bill-check set keeps no group caption: a row shows the one of its type in the report's
// assessment set, from which the set is copied, else in the shipped kinds.
const QString BillcheckColumns = QStringLiteral(
    "SELECT f.TaxType, COALESCE((SELECT a.TaxGroup FROM AssTaxTran a WHERE a.Transactionno = f.Transactionno "
    "AND a.TaxType = f.TaxType LIMIT 1), (SELECT m.TaxGroup FROM TaxMaster m WHERE m.TaxType = f.TaxType LIMIT 1)), "
    "f.TaxDescription, f.tax1, f.tax2, f.idno FROM FBCTaxTrn f ");

} // namespace

QList<TaxRow> taxKinds()
{
    return rowsOf(DbCon().query(
        QStringLiteral("SELECT TaxType, TaxGroup, TaxDescription, tax1, tax2, 0 FROM TaxMaster ORDER BY TaxType")));
}

QList<TaxRow> assessmentSet(qint32 transactionno)
{
    return rowsOf(DbCon().query(AssessmentColumns + QStringLiteral("WHERE Transactionno = ? ORDER BY rowid"),
                                {transactionno}));
}

QList<TaxRow> assessmentListed(qint32 transactionno)
{
    // Leaving out type 4 shifts the positions behind it: types 1, 2, 3, 4, 5 come back as 1, 2, 3,
    // 5, with type 5 in fourth place. Such a list therefore does not fit the field writers, which
    // pick rows by position.
    return rowsOf(DbCon().query(AssessmentColumns + QStringLiteral("WHERE Transactionno = ? AND TaxType <> ? "
                                                                   "ORDER BY TaxType"),
                                {transactionno, UnlistedTaxType}));
}

void saveAssessmentSet(qint32 transactionno, const QList<TaxRow>& rows)
{
    // The conflict clause needs a unique key over Transactionno and TaxType. A rewritten kind
    // keeps its rowid and so its place in assessmentSet. If two rows carry the same type, the
    // later one wins; stored types that are not in the list stay as they are, and the id is not
    // used.
    for (const TaxRow& r : rows)
        DbCon().execute(QStringLiteral("INSERT INTO AssTaxTran (Transactionno, TaxType, TaxGroup, TaxDescription, tax1, "
                                       "tax2) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (Transactionno, TaxType) DO UPDATE "
                                       "SET TaxGroup = excluded.TaxGroup, TaxDescription = excluded.TaxDescription, "
                                       "tax1 = excluded.tax1, tax2 = excluded.tax2"),
                        {transactionno, r.taxType, r.group, r.description, r.tax1, r.tax2});
}

std::optional<TaxRow> assessmentTax(qint32 transactionno, qint32 taxType)
{
    return firstOf(rowsOf(DbCon().query(AssessmentColumns + QStringLiteral("WHERE Transactionno = ? AND TaxType = ?"),
                                        {transactionno, taxType})));
}

QList<TaxRow> billcheckSet(qint32 transactionno)
{
    // The plain Transactionno belongs to f, the only table in the outer FROM; the aliases a and m
    // exist only inside the subqueries.
    return rowsOf(DbCon().query(BillcheckColumns + QStringLiteral("WHERE Transactionno = ? ORDER BY idno"),
                                {transactionno}));
}

QList<TaxRow> billcheckListed(qint32 transactionno)
{
    return rowsOf(DbCon().query(BillcheckColumns + QStringLiteral("WHERE Transactionno = ? AND TaxType <> ? "
                                                                  "ORDER BY idno"),
                                {transactionno, UnlistedTaxType}));
}

QList<qint64> saveBillcheckSet(qint32 transactionno, const QList<TaxRow>& rows)
{
    QList<qint64> ids;
    for (const TaxRow& r : rows) {
        // An id of 0 skips the update and goes straight to the insert. The condition on
        // Transactionno keeps an id that belongs to another report from being overwritten. SQLite
        // counts a matched row even when its values do not change, so saving an unchanged set
        // again adds no second copy.
        const int updated =
            r.id > 0 ? DbCon().execute(QStringLiteral("UPDATE FBCTaxTrn SET TaxDescription = ?, tax1 = ?, tax2 = ?, "
                                                      "TaxType = ? WHERE idno = ? AND Transactionno = ?"),
                                       {r.description, r.tax1, r.tax2, r.taxType, r.id, transactionno})
                     : 0;
        if (updated > 0) {
            ids.append(r.id);
            continue;
        }
        DbCon().execute(QStringLiteral("INSERT INTO FBCTaxTrn (Transactionno, TaxType, TaxDescription, tax1, tax2) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {transactionno, r.taxType, r.description, r.tax1, r.tax2});
        // SQLite keeps this number per connection and changes it with the next insert, so it has
        // to be read right after the insert and on the same connection. It is taken as the new
        // row's idno.
        ids.append(DbCon().scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong());
    }
    return ids;
}

std::optional<TaxRow> billcheckTax(qint32 transactionno, qint32 taxType)
{
    // A set may hold several rows of one type, as saveBillcheckSet goes by id and not by type; the
    // one with the lowest idno is taken.
    return firstOf(rowsOf(DbCon().query(BillcheckColumns + QStringLiteral("WHERE Transactionno = ? AND TaxType = ? "
                                                                          "ORDER BY idno LIMIT 1"),
                                        {transactionno, taxType})));
}

void typeUntypedAssessmentLines(qint32 transactionno, qint32 partType, qint32 otherType)
{
    // NULL and 0 both count as untyped, and a NULL groupcode falls into the ELSE branch. This has
    // to run before updateAssessmentLines, which matches lines by TaxType and would pass over a
    // line still without one.
    DbCon().execute(QStringLiteral("UPDATE Assessment SET TaxType = CASE WHEN groupcode = 1 THEN ? ELSE ? END "
                                   "WHERE Transactionno = ? AND COALESCE(TaxType, 0) = 0"),
                    {partType, otherType, transactionno});
}

void updateAssessmentLines(qint32 transactionno, const TaxRow& tax)
{
    DbCon().execute(QStringLiteral("UPDATE Assessment SET Tax1 = ?, Tax2 = ?, TaxDescription = ? "
                                   "WHERE Transactionno = ? AND TaxType = ?"),
                    {singleValue(tax.tax1), singleValue(tax.tax2), tax.description, transactionno, tax.taxType});
}

void updateBillcheckLines(qint32 transactionno, const TaxRow& tax)
{
    DbCon().execute(QStringLiteral("UPDATE FinalBillcheck SET Tax1 = ?, Tax2 = ?, TaxDescription = ? "
                                   "WHERE Transactionno = ? AND TaxType = ?"),
                    {singleValue(tax.tax1), singleValue(tax.tax2), tax.description, transactionno, tax.taxType});
}

void writeAssessmentFields(Recordset& finalPage2, const QList<TaxRow>& rows)
{
    // The rows are picked by their place in the list, whatever taxType they carry. A list of 3
    // rows has parts and labour but no painting, so VATonpainting keeps its stored value.
    const TaxRow* parts = at(rows, TaxPosition::Parts);
    const TaxRow* labour = at(rows, TaxPosition::Labour);
    const TaxRow* painting = at(rows, TaxPosition::Painting);
    updateRow(finalPage2, [&] {
        // The first labour rate goes in as a double, while the second is narrowed to single
        // precision.
        if (labour) {
            finalPage2.setValue(QStringLiteral("AddStonlabor"), labour->tax1);
            finalPage2.setValue(QStringLiteral("WCTTAX"), singleValue(labour->tax2));
            finalPage2.setValue(QStringLiteral("OtherTaxText"), labour->description);
        }
        if (painting)
            finalPage2.setValue(QStringLiteral("VATonpainting"), singleValue(painting->tax1));
        if (parts) {
            finalPage2.setValue(QStringLiteral("Vat"), singleValue(parts->tax1));
            finalPage2.setValue(QStringLiteral("VatText"), parts->description);
        }
    });
}

void writeBillcheckFields(Recordset& finalPage2, const QList<TaxRow>& rows)
{
    const TaxRow* labour = at(rows, TaxPosition::Labour);
    const TaxRow* painting = at(rows, TaxPosition::Painting);
    // Only rates are written here: the parts row is not looked up and the descriptions stay out,
    // so Vat, VatText and OtherTaxText keep what writeAssessmentFields stored.
    updateRow(finalPage2, [&] {
        if (labour) {
            finalPage2.setValue(QStringLiteral("ServiceTaxLab"), labour->tax1);
            finalPage2.setValue(QStringLiteral("ResailtaxFbc"), singleValue(labour->tax2));
        }
        if (painting)
            finalPage2.setValue(QStringLiteral("AddsVtax"), singleValue(painting->tax1));
    });
}

} // namespace vesk::TaxStore
