/*
 * Checks the decisions of the assessment sheet as plain function calls, then the storing and
 * loading of its lines, taxes and add/less values against a real database. The rule tests are
 * tables of inputs and expected results. The store tests write through one path and read through
 * another, by the fixture's SQL on one side and the store on the other, or by a saved line loaded
 * again. The fixture is set up anew around each run, so key values and row counts start from the
 * same state.
 */
#include "AssessmentFixture.h"
#include "assessment/AddLessRows.h"
#include "assessment/AddLessStore.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentRules.h"
#include "assessment/AssessmentStore.h"

#include <QtTest>

using namespace vesk;
using namespace vesk::AssessmentCol;

// The sheet's rules and the SQL of its rows, without a grid.
class TestAssessmentRules : public QObject
{
    Q_OBJECT

    test::AssessmentFixture f;

    // Joins the names in the order loaded, so one comparison checks both which lines came back and
    // their sequence.
    static QString sheetParts(const std::vector<AssessmentLine>& lines)
    {
        QStringList parts;
        for (const AssessmentLine& l : lines)
            parts << l.partLabour;
        return parts.join(QLatin1Char(','));
    }

private Q_SLOTS:
    // Qt Test calls this before each data row too, so rows of one table do not see each other's
    // changes.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void metalHeadingNamesTheRate_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("heading");
        // A rate of 0 still appears in the heading; it is not left blank.
        QTest::newRow("new report") << 0 << "Metal 0%";
        QTest::newRow("three years") << 15 << "Metal 15%";
        QTest::newRow("ten years") << 50 << "Metal 50%";
    }
    void metalHeadingNamesTheRate()
    {
        QFETCH(int, rate);
        QFETCH(QString, heading);
        QCOMPARE(AssessmentRules::metalHeading(rate), heading);
    }

    void groupDecidesQuestionTaxAndEstimateMove_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("taxType");
        QTest::addColumn<int>("afterEstimate");
        // Column constants are cast to int because the value streamed in must have the type
        // declared by addColumn. Tax types 1 and 3 are the two the fixture stores for its report.
        QTest::newRow("spare parts") << 1 << "Are you sure do you want to delete this Part ?" << 1 << int(Metal);
        QTest::newRow("labour") << 2 << "Are you sure do you want to delete this Labour ?" << 3 << int(Labour);
        // Group 5 stands for the remaining codes: what is not group 1 is treated as labour here,
        // not refused.
        QTest::newRow("another group") << 5 << "Are you sure do you want to delete this Labour ?" << 3 << int(Labour);
    }
    void groupDecidesQuestionTaxAndEstimateMove()
    {
        QFETCH(int, group);
        QFETCH(QString, question);
        QFETCH(int, taxType);
        QFETCH(int, afterEstimate);
        QCOMPARE(AssessmentRules::deleteQuestion(group), question);
        QCOMPARE(AssessmentRules::defaultTaxType(group), taxType);
        QCOMPARE(AssessmentRules::columnAfterEstimate(group), afterEstimate);
    }

    // A result of -1 means that the column does not take the estimate.
    void estimateIsAcceptedIntoTheClassOfItsGroup_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("target");
        QTest::newRow("part in metal") << 1 << int(Metal) << int(Metal);
        QTest::newRow("part in fibre") << 1 << int(Fiber) << int(Fiber);
        // The target can differ from the column asked about: for group 2, Rubber is answered with
        // Labour.
        QTest::newRow("labour row in rubber goes to labour") << 2 << int(Rubber) << int(Labour);
        QTest::newRow("glass is no class of the copy") << 1 << int(Glass) << -1;
        QTest::newRow("estimate column") << 1 << int(Estimate) << -1;
        // Unlike the delete question and the tax type, this rule has no fallback to labour: group
        // 3 gets -1 even in Metal, which group 1 accepts.
        QTest::newRow("third group") << 3 << int(Metal) << -1;
    }
    void estimateIsAcceptedIntoTheClassOfItsGroup()
    {
        QFETCH(int, group);
        QFETCH(int, col);
        QFETCH(int, target);
        QCOMPARE(AssessmentRules::acceptedEstimateColumn(group, col), target);
    }

    void unassessedRowsIgnoreGlass_data()
    {
        QTest::addColumn<bool>("del");
        QTest::addColumn<bool>("ko");
        QTest::addColumn<double>("metal");
        QTest::addColumn<double>("labour");
        QTest::addColumn<bool>("unassessed");
        QTest::newRow("all empty") << false << false << 0.0 << 0.0 << true;
        QTest::newRow("metal typed") << false << false << 10.0 << 0.0 << false;
        // Amounts are tested for being other than zero, not for being above it, so -5 makes the
        // row assessed.
        QTest::newRow("negative labour counts") << false << false << 0.0 << -5.0 << false;
        // Either flag alone is enough to count the row as dealt with, even with all amounts at 0.
        QTest::newRow("not allowed") << true << false << 0.0 << 0.0 << false;
        QTest::newRow("kept open") << false << true << 0.0 << 0.0 << false;
    }
    void unassessedRowsIgnoreGlass()
    {
        QFETCH(bool, del);
        QFETCH(bool, ko);
        QFETCH(double, metal);
        QFETCH(double, labour);
        QFETCH(bool, unassessed);
        // The two amounts between metal and labour stay 0 throughout, so the result depends on the
        // flags and the two values given.
        QCOMPARE(AssessmentRules::isUnassessed(del, ko, metal, 0, 0, labour), unassessed);
    }

    void hintsStandOneColumnLeftOfTheCopy_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("hint");
        QTest::newRow("qty ass.") << int(QtyAss) << AssessmentRules::HintCopyEstimate;
        QTest::newRow("fibre") << int(Fiber) << AssessmentRules::HintCopyEstimate;
        QTest::newRow("labour") << int(Labour) << AssessmentRules::HintDelete;
        QTest::newRow("under") << int(Under) << AssessmentRules::HintGroup;
        // A column without a hint gives an empty text.
        QTest::newRow("estimate") << int(Estimate) << QString();
    }
    void hintsStandOneColumnLeftOfTheCopy()
    {
        QFETCH(int, col);
        QFETCH(QString, hint);
        QCOMPARE(AssessmentRules::columnHint(col), hint);
    }

    // Serial numbers count per report and sub-group, the addendum's rows included; a
    // sub-group without rows starts at 1.
    void serialsCountPerSubGroupOverBothSheets()
    {
        test::AssessmentFixture::addLine(1, 1, 1, QStringLiteral("Bumper"));
        // The highest serial counts, not the number of rows: 1 and 4 lead to 5, and the gap at 2
        // and 3 is not filled.
        test::AssessmentFixture::addLine(1, 1, 4, QStringLiteral("Grille"), true);
        test::AssessmentFixture::addLine(2, 2, 2, QStringLiteral("Fitting"));
        // Belongs to report 8. Were it counted for the fixture's report, sub-group 3 would
        // continue at 10 instead of starting at 1.
        DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno) VALUES (8, 3, 1, 9)"));
        // Joins the two halves: the store finds the highest serial in the table and the rule
        // derives the next one from it.
        const auto next = [](int subgroup) {
            return AssessmentRules::nextSerial(AssessmentStore::highestSerial(test::AssessmentFixture::Report, subgroup));
        };
        QCOMPARE(next(1), 5);
        QCOMPARE(next(2), 3);
        QCOMPARE(next(3), 1);
    }

    // A saved line writes every field the sheet keeps, and the same key rewrites it.
    void savedLineRoundTrips()
    {
        Recordset rs;
        AssessmentStore::openSheet(rs, f.Report, false);
        // The key auttran is not set, which makes the first saveLine() add a row; the second save
        // below sets it.
        AssessmentLine line;
        // The sub-group must exist in the database, or loadSheet() would leave the line out, as it
        // does with the orphan in the next test.
        line.subgroupcode = 3;
        line.groupcode = 1;
        line.srno = 2;
        line.partLabour = QStringLiteral("Head lamp");
        line.remark = QStringLiteral("Broken");
        line.eqty = QStringLiteral("2");
        line.estimated = 1500;
        line.aqty = QStringLiteral("1");
        // 750.5, like 12.5 above a whole number, has an exact binary form, so the values read back
        // can be compared without a tolerance.
        line.assessedXdep = 750.5;
        line.labour = 120;
        line.delitm = true;
        line.tax1 = 12.5;
        line.taxType = 1;
        line.taxDescription = QStringLiteral("VAT on parts");
        line.modlno = f.Model;
        const qint64 key = AssessmentStore::saveLine(rs, f.Report, line);
        QVERIFY(key > 0);
        // SupraceDescrip is expected true while the line has no description, and false once one is
        // saved below.
        QCOMPARE(f.stored(key, "SupraceDescrip").toBool(), true);

        // Loads by report number, without being given rs, so the values compared come from what
        // was stored.
        std::vector<AssessmentLine> lines = AssessmentStore::loadSheet(f.Report, false);
        QCOMPARE(lines.size(), std::size_t(1));
        const AssessmentLine& back = lines.front();
        QCOMPARE(back.auttran, key);
        QCOMPARE(back.partLabour, line.partLabour);
        QCOMPARE(back.remark, line.remark);
        QCOMPARE(back.eqty, line.eqty);
        QCOMPARE(back.estimated, 1500.0);
        QCOMPARE(back.assessedXdep, 750.5);
        QCOMPARE(back.labour, 120.0);
        QCOMPARE(back.delitm, true);
        QCOMPARE(back.tax1, 12.5);
        QCOMPARE(back.taxDescription, line.taxDescription);
        QCOMPARE(back.modlno, f.Model);
        QCOMPARE(back.addedDum, false);

        // With the key filled in, the same call must update: it returns the same key and the table
        // still holds one line.
        line.auttran = key;
        line.descriptionRtf = QStringLiteral("Left side, cracked lens");
        QCOMPARE(AssessmentStore::saveLine(rs, f.Report, line), key);
        QCOMPARE(f.lineCount(), 1);
        QCOMPARE(f.stored(key, "SupraceDescrip").toBool(), false);
        QCOMPARE(f.stored(key, "DescriptionRtf").toString(), line.descriptionRtf);
    }

    // A sheet reads its own set in group, sub-group, serial order; a line whose sub-group
    // is gone is left out.
    void sheetLoadsInOrderAndKeepsItsSet()
    {
        // Inserted out of order on purpose. Group ranks before sub-group: Labour A, sub-group 2 of
        // group 2, must come after Parts B and C, which are in sub-group 3 of group 1.
        test::AssessmentFixture::addLine(2, 2, 1, QStringLiteral("Labour A"));
        test::AssessmentFixture::addLine(3, 1, 2, QStringLiteral("Part C"));
        test::AssessmentFixture::addLine(3, 1, 1, QStringLiteral("Part B"));
        test::AssessmentFixture::addLine(1, 1, 1, QStringLiteral("Part A"));
        test::AssessmentFixture::addLine(1, 1, 2, QStringLiteral("Addendum part"), true);
        // There is no sub-group 99, so neither of the two loads below may return this line
        // although it is in the table.
        test::AssessmentFixture::addLine(99, 1, 1, QStringLiteral("Orphan"));
        QCOMPARE(sheetParts(AssessmentStore::loadSheet(f.Report, false)), QStringLiteral("Part A,Part B,Part C,Labour A"));
        QCOMPARE(sheetParts(AssessmentStore::loadSheet(f.Report, true)), QStringLiteral("Addendum part"));
    }

    void deleteLineRemovesOnlyItsRow()
    {
        const qint64 a = test::AssessmentFixture::addLine(1, 1, 1, QStringLiteral("Part A"));
        test::AssessmentFixture::addLine(1, 1, 2, QStringLiteral("Part B"));
        Recordset rs;
        // Opened after both inserts, so the recordset holds two rows and its count can be seen to
        // fall.
        AssessmentStore::openSheet(rs, f.Report, false);
        AssessmentStore::deleteLine(rs, a);
        QCOMPARE(f.lineCount(), 1);
        // The open recordset must follow the deletion as well as the table, and its current row
        // must then be Part B, since the text is read without moving.
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("PartLabour")), QStringLiteral("Part B"));
    }

    // The fixture stores types 1 and 3 for its report and nothing for report 8. A type that is not
    // there gives an empty optional, not a tax of zero.
    void reportTaxIsFoundByType()
    {
        QVERIFY(AssessmentStore::hasTaxSet(f.Report));
        QVERIFY(!AssessmentStore::hasTaxSet(8));
        const auto labour = AssessmentStore::reportTax(f.Report, 3);
        QVERIFY(labour.has_value());
        QCOMPARE(labour->description, QStringLiteral("Service tax on labour"));
        QCOMPARE(labour->tax2, 0.5);
        QVERIFY(!AssessmentStore::reportTax(f.Report, 2).has_value());
    }

    // All six values go into the two records at once; whole-number fields are rounded half
    // to even, and the stored values read back as texts.
    void addLessValuesAreStoredTogether()
    {
        // The values go by position, in the order of the columns selected below. 250.5 becomes 250
        // and 251.5 becomes 252; rounding halves up would give 251 for the first, so the pair
        // tells the two methods apart.
        AddLessStore::save(f.m_host.m_policy, f.m_host.m_page2, {1500, 250.5, 251.5, 300.25, 80.75, 99});
        // Reads both tables directly in one row, so the check does not depend on what the
        // recordsets hold in memory.
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT p.LessExcess, f.ImposedExcess, f.ValontryExcess, p.LessSalvage, "
                                                   "f.AddTwingchrg, f.SpotRepairCharges FROM PolicyMaster p JOIN FinalSheet2 f "
                                                   "ON f.Transactionno = p.Transactionno WHERE p.Transactionno = ?"),
                                    {f.Report});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 1500.0);
        QCOMPARE(q.value(1).toLongLong(), 250LL);
        QCOMPARE(q.value(2).toLongLong(), 252LL);
        QCOMPARE(q.value(3).toDouble(), 300.25);
        QCOMPARE(q.value(4).toDouble(), 80.75);
        QCOMPARE(q.value(5).toLongLong(), 99LL);
        // Loads from the same two recordsets that took the save. Position 1 must show the rounded
        // 250, position 3 the untouched 300.25.
        const auto texts = AddLessStore::load(f.m_host.m_policy, f.m_host.m_page2);
        QCOMPARE(texts[1], QStringLiteral("250"));
        QCOMPARE(texts[3], QStringLiteral("300.25"));
    }

    // The fixture inserts the two records without add/less values; such fields must load as empty
    // texts, not as "0".
    void addLessValuesOfANewRecordAreEmpty()
    {
        const auto texts = AddLessStore::load(f.m_host.m_policy, f.m_host.m_page2);
        for (const QString& text : texts)
            QVERIFY(text.isEmpty());
        // The comparison respects case: the definition's name begins with a small letter, while
        // the query above writes AddTwingchrg, which SQL treats as the same column.
        QCOMPARE(AddLessRows::definition(AddLessRows::AddTwingchrg).fieldName, QStringLiteral("addTwingchrg"));
        // Tells which of the two records holds the value; LessSalvage is read from PolicyMaster in
        // the query above.
        QVERIFY(AddLessRows::definition(AddLessRows::LessSalvage).inPolicy);
    }
};

QTEST_MAIN(TestAssessmentRules)
#include "tst_assessmentrules.moc"
