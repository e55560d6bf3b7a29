/*
 * Reads and writes the bill-check rows of one report, with the report's Transactionno bound into
 * its SQL statements. Rows read from FinalBillcheck and from Assessment pass through one reader
 * that goes by column position, so both selects must keep the same order of columns. Stores hand
 * writeRow or updateRow a callback that fills the open record. Nothing is kept between calls: what
 * a caller holds goes stale after a store or delete until it reads again.
 */
#include "billcheck/BillCheckStore.h"

#include "common/RowWrite.h"
#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Recordset.h"
#include "totals/TotalsStore.h"

#include <QSqlQuery>
#include <QVariant>
#include <limits>

namespace vesk::BillCheckStore {

namespace {

// The order is a contract with linesOf, which reads positions 0 to 18; a column put in the middle
// shifts all those after it. The text names the aliases b and g, so the FROM clause added behind
// it must define both, and its trailing blank keeps the two apart.
const QString LineColumns = QStringLiteral(
    "SELECT b.IdNo, b.Subgroupcode, b.groupcode, b.srno, b.PartLabour, b.Billno, b.AQty, b.NilDep, "
    "b.AssessedXdep, "
    "b.Assessed50dep, b.Assessed30dep, b.Labour, b.Endorsment, b.TaxType, b.Tax1, b.Tax2, b.TaxDescription, "
    "b.Description, g.SubgroupName ");

// Uses up the query it is given: rows come out in the order of the statement, and no rows give an
// empty vector.
std::vector<BillCheckLine> linesOf(FastQuery&& q)
{
    std::vector<BillCheckLine> out;
    while (q.next()) {
        BillCheckLine l;
        l.idNo = q.value(0).toLongLong();
        l.subgroupcode = q.value(1).toInt();
        l.groupcode = q.value(2).toInt();
        l.srno = q.value(3).toInt();
        l.partLabour = q.value(4).toString();
        l.billno = q.value(5).toString();
        l.aqty = q.value(6).toString();
        l.nilDep = q.value(7).toDouble();
        l.assessedXdep = q.value(8).toDouble();
        l.assessed50dep = q.value(9).toDouble();
        l.assessed30dep = q.value(10).toDouble();
        l.labour = q.value(11).toDouble();
        // Any nonzero number counts as the mark, so -1 reads the same as 1.
        l.endorsment = q.value(12).toInt() != 0;
        l.taxType = q.value(13).toInt();
        l.tax1 = q.value(14).toDouble();
        l.tax2 = q.value(15).toDouble();
        l.taxDescription = q.value(16).toString();
        l.description = q.value(17).toString();
        l.subgroupName = q.value(18).toString();
        out.push_back(l);
    }
    return out;
}

// Key and report must both match: the IdNo of another report's line counts as absent here.
bool lineExists(qint32 transactionno, qint64 idNo)
{
    return DbCon()
               .scalar(
                   QStringLiteral(
                       "SELECT EXISTS (SELECT 1 FROM FinalBillcheck WHERE IdNo = ? AND Transactionno = ?)"),
                   {idNo, transactionno})
               .toInt() != 0;
}

} // namespace

// IdNo comes last in the order so that two lines with the same serial keep a fixed sequence from
// one load to the next.
std::vector<BillCheckLine> lines(qint32 transactionno)
{
    return linesOf(FastQuery(
        DbCon(),
        LineColumns +
            QStringLiteral("FROM FinalBillcheck b JOIN AssesmentGroup2 g ON g.Subgroupcode = b.Subgroupcode "
                           "WHERE b.Transactionno = ? ORDER BY b.groupcode, b.Subgroupcode, b.srno, b.IdNo"),
        {transactionno}));
}

// Looks at FinalBillcheck alone, without the join of lines(). A report whose lines have all lost
// their sub-group gives true here and an empty vector there.
bool hasLines(qint32 transactionno)
{
    return DbCon()
               .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM FinalBillcheck WHERE Transactionno = ?)"),
                       {transactionno})
               .toInt() != 0;
}

// The constant 0 takes the place of IdNo, so saveLine treats each of these lines as new. NULL
// holds the position of Billno, which keeps the later columns where linesOf expects them.
std::vector<BillCheckLine> assessmentLines(qint32 transactionno)
{
    // The assessment keeps a line's description in DescriptionRtf.
    std::vector<BillCheckLine> out = linesOf(FastQuery(
        DbCon(),
        QStringLiteral(
            "SELECT 0, a.Subgroupcode, a.groupcode, a.srno, a.PartLabour, NULL, a.AQty, a.NilDep, "
            "a.AssessedXdep, a.Assessed50dep, a.Assessed30dep, a.labour, a.Endorsment, a.TaxType, a.Tax1, "
            "a.Tax2, a.TaxDescription, a.DescriptionRtf, g.SubgroupName "
            "FROM Assessment a JOIN AssesmentGroup2 g ON g.Subgroupcode = a.Subgroupcode "
            "WHERE a.Transactionno = ? AND a.DELITM = 0 "
            "ORDER BY a.groupcode, a.Subgroupcode, a.srno, a.Auttran"),
        {transactionno}));
    return out;
}

// DELITM plays no part here: a sheet whose lines are all marked deleted still counts as having
// lines, while assessmentLines returns none of them.
bool assessmentSheetHasLines(qint32 transactionno, bool addendum)
{
    return DbCon()
               .scalar(
                   QStringLiteral(
                       "SELECT EXISTS (SELECT 1 FROM Assessment WHERE Transactionno = ? AND AddedDum = ?)"),
                   {transactionno, addendum})
               .toInt() != 0;
}

// The key is checked before the store, because a line held in memory may have been deleted since.
// With IdNo 57 gone, key becomes 0 and the line goes in as a new row under another key, so the
// caller must take over the returned key or the next store adds the line once more.
qint64 saveLine(qint32 transactionno, const BillCheckLine& line)
{
    const qint64 key = line.idNo > 0 && lineExists(transactionno, line.idNo) ? line.idNo : 0;
    return writeRow(QStringLiteral("FinalBillcheck"), QStringLiteral("IdNo"), key, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("srno"), line.srno);
        rs.setValue(QStringLiteral("PartLabour"), line.partLabour);
        rs.setValue(QStringLiteral("Billno"), line.billno);
        rs.setValue(QStringLiteral("AQty"), line.aqty);
        rs.setValue(QStringLiteral("NilDep"), line.nilDep);
        rs.setValue(QStringLiteral("AssessedXdep"), line.assessedXdep);
        rs.setValue(QStringLiteral("Assessed50dep"), line.assessed50dep);
        rs.setValue(QStringLiteral("Assessed30dep"), line.assessed30dep);
        rs.setValue(QStringLiteral("Labour"), line.labour);
        rs.setValue(QStringLiteral("Endorsment"), line.endorsment);
        rs.setValue(QStringLiteral("TaxType"), line.taxType);
        rs.setValue(QStringLiteral("groupcode"), line.groupcode);
        rs.setValue(QStringLiteral("Subgroupcode"), line.subgroupcode);
        rs.setValue(QStringLiteral("Transactionno"), transactionno);
        rs.setValue(QStringLiteral("Description"), line.description);
        // Follows the description at each store: an empty text sets the flag, and a text entered
        // later clears it again.
        rs.setValue(QStringLiteral("Supressdesc"), line.description.isEmpty());
        rs.setValue(QStringLiteral("Tax1"), line.tax1);
        rs.setValue(QStringLiteral("Tax2"), line.tax2);
        rs.setValue(QStringLiteral("TaxDescription"), line.taxDescription);
    });
}

// The report is part of the condition, so a key that belongs to another report deletes nothing.
void deleteLine(qint32 transactionno, qint64 idNo)
{
    DbCon().execute(QStringLiteral("DELETE FROM FinalBillcheck WHERE IdNo = ? AND Transactionno = ?"),
                    {idNo, transactionno});
}

void deleteLines(qint32 transactionno)
{
    DbCon().execute(QStringLiteral("DELETE FROM FinalBillcheck WHERE Transactionno = ?"), {transactionno});
}

// MAX over no rows is NULL, which COALESCE turns into 0. Gaps are not looked for: serials 1, 2 and
// 5 give 5.
int highestSerial(qint32 transactionno, qint32 subgroupcode)
{
    return DbCon()
        .scalar(
            QStringLiteral("SELECT COALESCE(MAX(srno), 0) FROM FinalBillcheck WHERE Transactionno = ? AND "
                           "Subgroupcode = ?"),
            {transactionno, subgroupcode})
        .toInt();
}

// The taxes are part of the grouping because a rate can only be applied to a sum whose lines share
// it: two lines of one sub-group taxed at 5 and 12 make two buckets. The comparison with a missing
// sub-group is NULL, hence the COALESCE to 0. The first bound value belongs to the SELECT list and
// the second to WHERE, and the constant 0 stands where readBuckets expects the estimate.
std::vector<AmountBucket> buckets(qint32 transactionno)
{
    FastQuery q(DbCon(),
        QStringLiteral(
            "SELECT b.groupcode, b.Subgroupcode, COALESCE(g.SubGroup = ? COLLATE NOCASE, 0) AS painting, "
            "b.Endorsment, b.Tax1, b.Tax2, 0, SUM(b.NilDep), SUM(b.AssessedXdep), SUM(b.Assessed50dep), "
            "SUM(b.Assessed30dep), SUM(b.Labour) "
            "FROM FinalBillcheck b LEFT JOIN AssesmentGroup2 g ON g.Subgroupcode = b.Subgroupcode "
            "WHERE b.Transactionno = ? "
            "GROUP BY b.groupcode, b.Subgroupcode, painting, b.Endorsment, b.Tax1, b.Tax2 "
            "ORDER BY b.groupcode, b.Subgroupcode"),
        {QStringLiteral("Painting"), transactionno});
    return TotalsStore::readBuckets(q);
}

// Rounding happens once, before the record is touched, and the same figures are returned, so a
// caller can show and total what was stored. Half to even means 2.5 becomes 2 and 3.5 becomes 4;
// towing at index 3 keeps its decimals.
AddLessValues saveAddLess(Recordset& finalPage2, const AddLessValues& v)
{
    // The towing charges are a Double field; the others keep whole numbers.
    const AddLessValues stored{roundHalfEven(v[0]), roundHalfEven(v[1]), roundHalfEven(v[2]), v[3],
                               roundHalfEven(v[4])};
    // A value past the whole numbers is left to the column's range check, which names it.
    const auto whole = [](double x) {
        const std::optional<qint64> w = wholeInRange(x, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        return w ? QVariant(*w) : QVariant(x);
    };
    updateRow(finalPage2, [&] {
        finalPage2.setValue(QStringLiteral("ImposedExcess"), whole(stored[0]));
        finalPage2.setValue(QStringLiteral("ValontryExcess"), whole(stored[1]));
        finalPage2.setValue(QStringLiteral("FbcSalvage"), whole(stored[2]));
        finalPage2.setValue(QStringLiteral("AddTwingchrg"), stored[3]);
        finalPage2.setValue(QStringLiteral("SpotRepairCharges"), whole(stored[4]));
    });
    return stored;
}

} // namespace vesk::BillCheckStore
