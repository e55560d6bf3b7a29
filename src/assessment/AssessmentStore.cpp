/*
 * Reads and writes a report's assessment lines and reads the lists of sub-groups, part names and
 * remarks. openSheet fills a row set that saveLine, saveDescription, deleteLine and sheetLines
 * then share; they move its current row, so none may count on the position another left. loadSheet
 * runs the same query on a row set of its own and hands it to sheetLines, so both ways give the
 * same filter and order. Questions about the tax set are passed on to TaxStore.
 */
#include "assessment/AssessmentStore.h"

#include "assessment/TaxStore.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteHandle.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <sqlite3.h>

namespace vesk::AssessmentStore {

namespace {

// Shared by openSheet and loadSheet so that both see the same lines. It has no ORDER BY;
// sheetLines puts the rows in order.
const QString SheetSql = QStringLiteral("SELECT * FROM Assessment WHERE Transactionno = ? AND AddedDum = ?");

int columnOf(const Recordset& rs, const char* field)
{
    return rs.fieldIndex(QString::fromLatin1(field));
}

// The columns of a line's fields, found once for all rows of a query.
struct LineFields
{
    explicit LineFields(const Recordset& r)
        : auttran(columnOf(r, "Auttran")), subgroupcode(columnOf(r, "Subgroupcode")),
          groupcode(columnOf(r, "groupcode")), srno(columnOf(r, "srno")), partLabour(columnOf(r, "PartLabour")),
          remark(columnOf(r, "remark")), eqty(columnOf(r, "EQty")), estimated(columnOf(r, "Estimated")),
          aqty(columnOf(r, "AQty")), nilDep(columnOf(r, "NilDep")), assessedXdep(columnOf(r, "AssessedXdep")),
          assessed50dep(columnOf(r, "Assessed50dep")), assessed30dep(columnOf(r, "Assessed30dep")),
          labour(columnOf(r, "labour")), endorsment(columnOf(r, "Endorsment")), delitm(columnOf(r, "DELITM")),
          ko(columnOf(r, "KO")), tax1(columnOf(r, "Tax1")), tax2(columnOf(r, "Tax2")), taxType(columnOf(r, "TaxType")),
          descriptionRtf(columnOf(r, "DescriptionRtf")), taxDescription(columnOf(r, "TaxDescription")),
          addedDum(columnOf(r, "AddedDum")), modlno(columnOf(r, "Modlno"))
    {
    }

    int auttran, subgroupcode, groupcode, srno, partLabour, remark, eqty, estimated, aqty, nilDep, assessedXdep,
        assessed50dep, assessed30dep, labour, endorsment, delitm, ko, tax1, tax2, taxType, descriptionRtf,
        taxDescription, addedDum, modlno;
};

// The indexes in f must come from the same row set as q. Null numbers become 0 and Null texts
// become empty here, so code that must tell Null from 0 has to read the raw value, as sheetLines
// does for its sort key.
AssessmentLine lineOf(const Recordset& q, const LineFields& f)
{
    AssessmentLine line;
    auto v = [&q](int index) { return q.value(index); };
    line.auttran = v(f.auttran).toLongLong();
    line.subgroupcode = v(f.subgroupcode).toInt();
    line.groupcode = v(f.groupcode).toInt();
    line.srno = v(f.srno).toInt();
    line.partLabour = v(f.partLabour).toString();
    line.remark = v(f.remark).toString();
    line.eqty = v(f.eqty).toString();
    line.estimated = v(f.estimated).toDouble();
    line.aqty = v(f.aqty).toString();
    line.nilDep = v(f.nilDep).toDouble();
    line.assessedXdep = v(f.assessedXdep).toDouble();
    line.assessed50dep = v(f.assessed50dep).toDouble();
    line.assessed30dep = v(f.assessed30dep).toDouble();
    line.labour = v(f.labour).toDouble();
    line.endorsment = boolFromStored(v(f.endorsment));
    line.delitm = boolFromStored(v(f.delitm));
    line.ko = boolFromStored(v(f.ko));
    line.tax1 = v(f.tax1).toDouble();
    line.tax2 = v(f.tax2).toDouble();
    line.taxType = v(f.taxType).toInt();
    line.descriptionRtf = v(f.descriptionRtf).toString();
    line.taxDescription = v(f.taxDescription).toString();
    line.addedDum = boolFromStored(v(f.addedDum));
    line.modlno = v(f.modlno).toInt();
    return line;
}

// Amounts are cut to single precision before they are stored, about seven significant digits. A
// stored value can therefore differ slightly from the one on the line: 16777217 becomes 16777216.
// Compare a reloaded amount with a fresh one only after the same rounding.
float toSingle(double value)
{
    return float(value);
}

} // namespace

void openSheet(Recordset& rs, qint32 transactionno, bool addendum)
{
    Rssetopen(rs, SheetSql, {transactionno, addendum});
}

qint64 saveLine(Recordset& rs, qint32 transactionno, const AssessmentLine& line)
{
    // A key of 0 marks a line that was never stored. A key that is no longer in the row set also
    // leaves found false, so the line is added as a new row and gets a new key, which the caller
    // must take from the return value.
    bool found = false;
    if (line.auttran != 0 && rs.recordCount() > 0) {
        rs.moveFirst();
        found = rs.find(QStringLiteral("Auttran"), line.auttran);
    }
    if (!found)
        rs.addNew();
    rs.setValue(QStringLiteral("Transactionno"), transactionno);
    rs.setValue(QStringLiteral("srno"), line.srno);
    rs.setValue(QStringLiteral("PartLabour"), line.partLabour);
    rs.setValue(QStringLiteral("remark"), line.remark);
    rs.setValue(QStringLiteral("EQty"), line.eqty);
    rs.setValue(QStringLiteral("Estimated"), toSingle(line.estimated));
    rs.setValue(QStringLiteral("AQty"), line.aqty);
    rs.setValue(QStringLiteral("NilDep"), toSingle(line.nilDep));
    rs.setValue(QStringLiteral("AssessedXdep"), toSingle(line.assessedXdep));
    rs.setValue(QStringLiteral("Assessed50dep"), toSingle(line.assessed50dep));
    rs.setValue(QStringLiteral("Assessed30dep"), toSingle(line.assessed30dep));
    rs.setValue(QStringLiteral("labour"), toSingle(line.labour));
    rs.setValue(QStringLiteral("Endorsment"), line.endorsment);
    rs.setValue(QStringLiteral("DELITM"), line.delitm);
    rs.setValue(QStringLiteral("KO"), line.ko);
    rs.setValue(QStringLiteral("Tax1"), toSingle(line.tax1));
    rs.setValue(QStringLiteral("Tax2"), toSingle(line.tax2));
    rs.setValue(QStringLiteral("Modlno"), line.modlno);
    rs.setValue(QStringLiteral("groupcode"), line.groupcode);
    rs.setValue(QStringLiteral("Subgroupcode"), line.subgroupcode);
    rs.setValue(QStringLiteral("TaxType"), line.taxType);
    rs.setValue(QStringLiteral("DescriptionRtf"), line.descriptionRtf);
    rs.setValue(QStringLiteral("TaxDescription"), line.taxDescription);
    // Derived from the description rather than carried by the line: true when there is no long
    // description. saveDescription does not touch this field.
    rs.setValue(QStringLiteral("SupraceDescrip"), line.descriptionRtf.isEmpty());
    rs.setValue(QStringLiteral("AddedDum"), line.addedDum);
    rs.update();
    // Read after the update, with the written row still current, because a new row's key is not
    // known from the line.
    return rs.value(QStringLiteral("Auttran")).toLongLong();
}

void saveDescription(Recordset& rs, qint64 auttran, const QString& description)
{
    if (rs.recordCount() == 0)
        return;
    // The search needs a known start, since sheetLines leaves the row set past its last row. An
    // unknown key changes nothing.
    rs.moveFirst();
    if (!rs.find(QStringLiteral("Auttran"), auttran))
        return;
    rs.setValue(QStringLiteral("DescriptionRtf"), description);
    rs.update();
}

void deleteLine(Recordset& rs, qint64 auttran)
{
    if (rs.recordCount() == 0)
        return;
    rs.moveFirst();
    if (rs.find(QStringLiteral("Auttran"), auttran))
        rs.deleteCurrent();
    // Runs even when the key was not found, so the row set is fresh either way; only an empty row
    // set is left as it is.
    rs.requery();
}

// AddedDum is left out of the condition on purpose of the count: main and addendum lines of a
// sub-group share one run of serials. MAX over no rows yields Null, which toInt turns into 0, and
// AssessmentRules::nextSerial makes 1 of that.
int highestSerial(qint32 transactionno, qint32 subgroupcode)
{
    return DbCon()
        .scalar(QStringLiteral("SELECT MAX(srno) FROM Assessment WHERE Transactionno = ? AND Subgroupcode = ?"),
                {transactionno, subgroupcode})
        .toInt();
}

std::vector<AssessmentLine> sheetLines(Recordset& rs)
{
    // Collected once up front, so that the loop below needs no query per line to see whether its
    // sub-group still exists.
    QSet<qint32> known;
    QSqlQuery groups = DbCon().query(QStringLiteral("SELECT Subgroupcode FROM AssesmentGroup2 WHERE Subgroupcode IS NOT NULL"));
    while (groups.next())
        known.insert(groups.value(0).toInt());
    const LineFields fields(rs);
    const int groupcode = fields.groupcode;
    const int subgroupcode = fields.subgroupcode;
    const int srno = fields.srno;
    struct Keyed
    {
        AssessmentLine line;
        std::array<std::optional<qint64>, 3> key; // Null first, as SQL orders it
    };
    std::vector<Keyed> rows;
    rows.reserve(std::size_t(rs.recordCount()));
    const auto keyOf = [&rs](int col) -> std::optional<qint64> {
        const QVariant v = rs.value(col);
        return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
    };
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Null is tested separately because toInt would turn it into 0, which could match a
        // sub-group keyed 0.
        if (rs.value(subgroupcode).isNull() || !known.contains(rs.value(subgroupcode).toInt()))
            continue;
        rows.push_back({lineOf(rs, fields), {keyOf(groupcode), keyOf(subgroupcode), keyOf(srno)}});
    }
    // Keys compare element by element: group 1, sub-group 2, serial 3 comes before 1, 2, 10, and
    // both before 2, 1, 1. An empty optional is less than any number, so a Null serial leads its
    // sub-group. The stable sort leaves lines with equal keys in row set order.
    std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<AssessmentLine> lines;
    lines.reserve(rows.size());
    for (Keyed& r : rows)
        lines.push_back(std::move(r.line));
    return lines;
}

std::vector<AssessmentLine> loadSheet(qint32 transactionno, bool addendum)
{
    Recordset rs;
    RssetopenReadOnly(rs, SheetSql, {transactionno, addendum});
    return sheetLines(rs);
}

qint64 writeCount()
{
    // Only the difference between two readings means something: an unchanged count says that no
    // row was inserted, updated or deleted through this connection in between. Writes by other
    // connections do not show.
    return sqlite3_total_changes64(sqliteHandleOf(DbCon().database()));
}

bool hasTaxSet(qint32 transactionno)
{
    return !TaxStore::assessmentSet(transactionno).isEmpty();
}

std::optional<TaxKind> reportTax(qint32 transactionno, qint32 taxType)
{
    return TaxStore::assessmentTax(transactionno, taxType);
}

QList<SubGroup> subGroups()
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT Subgroupcode, Groupcode, SubgroupName, Sparlab FROM AssesmentGroup2 "
                                               "ORDER BY Subgroupcode"));
    QList<SubGroup> groups;
    while (q.next())
        groups.append({q.value(0).toInt(), q.value(1).toInt(),
                       q.value(2).toString() + QStringLiteral(" ") + q.value(3).toString()});
    return groups;
}

QString subGroupList(const QList<SubGroup>& groups)
{
    QStringList entries;
    for (const SubGroup& g : groups) {
        QString heading = g.heading;
        // A bar separates the entries of the list, so one inside a heading would split it in two:
        // "Doors|Left" under key 4 becomes "#4;Doors Left".
        heading.replace(QLatin1Char('|'), QLatin1Char(' '));
        // The heading is filled in last, so a percent sign followed by a digit in it is not taken
        // for a placeholder.
        entries << QStringLiteral("#%1;%2").arg(g.subgroupcode).arg(heading);
    }
    return entries.join(QLatin1Char('|'));
}

QStringList partNames()
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT PartLabour FROM AssSpairpartLabour WHERE PartLabour IS NOT NULL "
                                               "GROUP BY PartLabour ORDER BY PartLabour"));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QList<RemarkFlag> remarks()
{
    // Unlike partNames, this does not merge repeats: a remark stored twice appears twice, each
    // with its own flag.
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT AsmtRemark, DELITM FROM AssessmentRemark WHERE AsmtRemark IS NOT NULL "
                                               "ORDER BY AsmtRemark"));
    QList<RemarkFlag> list;
    while (q.next())
        list.append({q.value(0).toString(), boolFromStored(q.value(1))});
    return list;
}

} // namespace vesk::AssessmentStore
