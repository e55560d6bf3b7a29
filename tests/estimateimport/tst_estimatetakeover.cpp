/*
 * Tests the take-over of part and labour lines into the Assessment table, with a fixture set up
 * and torn down around every test. Most tests pass lines to takeOver() together with the fixture's
 * host, then read the stored rows back by SQL or look at the calls the host noted in m_calls. The
 * parsing of amounts and the reading of sheet files, which supply such lines, are tested on their
 * own.
 */
#include "AssessmentFixture.h"
#include "estimateimport/EstimateTakeOver.h"
#include "platform/core/VeskError.h"
#include "platform/grid/GridFile.h"

#include <QtTest>

using namespace vesk;
using namespace vesk::test;
using Line = EstimateTakeOver::SheetLine;

class TestEstimateTakeOver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and also around each row of a
    // data-driven one.
    void init() { m_f.setUp(); }
    void cleanup() { m_f.tearDown(); }

    void amountsIgnoreCommasAndBlanks_data();
    void amountsIgnoreCommasAndBlanks();
    void serialsFollowTheStoredOnesOfEachGroup();
    void linesCarryTheirGroupTaxAndTexts();
    void hostFollowsWithTotals();
    void oneSheetAlone_data();
    void oneSheetAlone();
    void aFailedRowStoresNothing();
    void newReportTakesNothing();
    void sheetFilesGiveTheirDataRows();

private:
    // Sorted by key, so the rows come in the order in which they were stored: with one part and
    // one labour line, the part is first.
    static QList<qint64> keys()
    {
        QList<qint64> all;
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT Auttran FROM Assessment ORDER BY Auttran"));
        while (q.next())
            all << q.value(0).toLongLong();
        return all;
    }

    AssessmentFixture m_f;
};

void TestEstimateTakeOver::amountsIgnoreCommasAndBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("amount");
    QTest::newRow("plain") << QStringLiteral("1500") << 1500.0;
    QTest::newRow("grouped with decimals") << QStringLiteral("2,500.00") << 2500.0;
    QTest::newRow("indian grouping") << QStringLiteral("1,50,000") << 150000.0;
    QTest::newRow("blank inside") << QStringLiteral("1 500") << 1500.0;
    // Tabs and line ends are dropped like blanks, so the digits on both sides join to 125.
    QTest::newRow("tab and line end") << QStringLiteral("\t12\r\n5") << 125.0;
    // The number has to come first: leading letters give 0, while in "750/-" below the digits
    // before the other text still count.
    QTest::newRow("text first") << QStringLiteral("Rs. 500") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("trailing text") << QStringLiteral("750/-") << 750.0;
}

void TestEstimateTakeOver::amountsIgnoreCommasAndBlanks()
{
    QFETCH(QString, text);
    QFETCH(double, amount);
    QCOMPARE(EstimateTakeOver::amountOf(text), amount);
}

void TestEstimateTakeOver::serialsFollowTheStoredOnesOfEachGroup()
{
    // Parts end at 12 (one of them on the addendum); no labour yet.
    AssessmentFixture::addLine(1, 1, 11, QStringLiteral("DOOR"));
    // This line is on the addendum, yet its serial 12 counts in the same series, so the next part
    // must get 13.
    AssessmentFixture::addLine(1, 1, 12, QStringLiteral("GLASS"), true);
    // Each line gives its description, its particular and its amount, in that order; the
    // descriptions are empty here.
    const QList<Line> parts{{{}, QStringLiteral("BUMPER"), QStringLiteral("2,500.00")},
                            {{}, QStringLiteral("LAMP"), QStringLiteral("900")}};
    const QList<Line> labour{{{}, QStringLiteral("PAINTING"), QStringLiteral("1 500")},
                             {{}, QStringLiteral("DENTING"), QStringLiteral("800")}};
    QCOMPARE(EstimateTakeOver::takeOver(m_f.m_host, false, parts, labour), 4);
    // Leaves out the two lines stored beforehand, DOOR by its serial and GLASS by its name, so
    // only the four new ones are compared.
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT PartLabour, Subgroupcode, groupcode, srno, Estimated, AddedDum "
                                               "FROM Assessment WHERE srno <> 11 AND PartLabour <> 'GLASS' ORDER BY Auttran"));
    // Parts go on at 13 and 14 after the stored 12, while labour, with nothing stored yet, starts
    // at 1. Each group has a series of its own.
    const QList<QVariantList> expected{{"BUMPER", 1, 1, 13, 2500.0}, {"LAMP", 1, 1, 14, 900.0},
                                       {"PAINTING", 2, 2, 1, 1500.0}, {"DENTING", 2, 2, 2, 800.0}};
    for (const QVariantList& row : expected) {
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), row.at(0).toString());
        QCOMPARE(q.value(1).toInt(), row.at(1).toInt());
        QCOMPARE(q.value(2).toInt(), row.at(2).toInt());
        QCOMPARE(q.value(3).toInt(), row.at(3).toInt());
        QCOMPARE(q.value(4).toDouble(), row.at(4).toDouble());
        // The take-over was called with false, so none of its lines may be marked as addendum.
        QCOMPARE(q.value(5).toInt(), 0);
    }
    QVERIFY(!q.next());

    // A second take-over appends again under new serial numbers.
    QCOMPARE(EstimateTakeOver::takeOver(m_f.m_host, true, parts.mid(0, 1), {}), 1);
    // One more part after 14 gets 15; the call with true marks it as addendum, which the next
    // check reads.
    QCOMPARE(DbCon().scalar(QStringLiteral("SELECT MAX(srno) FROM Assessment WHERE Subgroupcode = 1")).toInt(), 15);
    QCOMPARE(DbCon().scalar(QStringLiteral("SELECT AddedDum FROM Assessment WHERE srno = 15")).toInt(), 1);
}

// The description is stored with its line end intact. The part gets tax type 1 with a single rate
// of 12.5, the labour line tax type 3 with rates of 14 and 0.5.
void TestEstimateTakeOver::linesCarryTheirGroupTaxAndTexts()
{
    const QList<Line> parts{{QStringLiteral("WITH MOULDING\r\n"), QStringLiteral("DOOR"), QStringLiteral("4000")}};
    const QList<Line> labour{{{}, QStringLiteral("PAINTING"), QStringLiteral("500")}};
    QCOMPARE(EstimateTakeOver::takeOver(m_f.m_host, false, parts, labour), 2);
    const QList<qint64> stored = keys();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(AssessmentFixture::stored(stored[0], QStringLiteral("TaxType")).toInt(), 1);
    QCOMPARE(AssessmentFixture::stored(stored[0], QStringLiteral("Tax1")).toDouble(), 12.5);
    QCOMPARE(AssessmentFixture::stored(stored[0], QStringLiteral("TaxDescription")).toString(),
             QStringLiteral("VAT on parts"));
    QCOMPARE(AssessmentFixture::stored(stored[0], QStringLiteral("DescriptionRtf")).toString(),
             QStringLiteral("WITH MOULDING\r\n"));
    QCOMPARE(AssessmentFixture::stored(stored[0], QStringLiteral("Modlno")).toInt(), AssessmentFixture::Model);
    QCOMPARE(AssessmentFixture::stored(stored[1], QStringLiteral("TaxType")).toInt(), 3);
    QCOMPARE(AssessmentFixture::stored(stored[1], QStringLiteral("Tax1")).toDouble(), 14.0);
    QCOMPARE(AssessmentFixture::stored(stored[1], QStringLiteral("Tax2")).toDouble(), 0.5);
    QCOMPARE(AssessmentFixture::stored(stored[1], QStringLiteral("DELITM")).toInt(), 0);
}

void TestEstimateTakeOver::hostFollowsWithTotals()
{
    EstimateTakeOver::takeOver(m_f.m_host, false, {{{}, QStringLiteral("DOOR"), QStringLiteral("10")}}, {});
    // The order counts: the comparison is with the whole list of calls.
    QCOMPARE(m_f.m_host.m_calls, (QStringList{"heading", "totals", "estimate"}));

    // A report without its tax set gets one first.
    DbCon().execute(QStringLiteral("DELETE FROM AssTaxTran"));
    // Empties the list, so that the first call noted below belongs to the second take-over.
    m_f.m_host.m_calls.clear();
    EstimateTakeOver::takeOver(m_f.m_host, false, {{{}, QStringLiteral("DOOR"), QStringLiteral("10")}}, {});
    QCOMPARE(m_f.m_host.m_calls.first(), QStringLiteral("taxset"));
}

void TestEstimateTakeOver::oneSheetAlone_data()
{
    QTest::addColumn<bool>("partsOnly");
    QTest::newRow("parts with an empty labour sheet") << true;
    QTest::newRow("labour with an empty part sheet") << false;
}

// An empty list on either side must not hinder the other. The group code shows which list the line
// came from: 1 for parts, 2 for labour.
void TestEstimateTakeOver::oneSheetAlone()
{
    QFETCH(bool, partsOnly);
    const QList<Line> lines{{{}, QStringLiteral("X"), QStringLiteral("1")}};
    EstimateTakeOver::takeOver(m_f.m_host, false, partsOnly ? lines : QList<Line>{}, partsOnly ? QList<Line>{} : lines);
    QCOMPARE(AssessmentFixture::lineCount(), 1);
    QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Subgroupcode FROM Assessment")).toInt(), partsOnly ? 1 : 2);
}

// The trigger refuses only the second line. GOOD comes before it, so an empty table afterwards
// shows that the lines are stored all together or not at all. The host must not hear of a
// take-over that failed.
void TestEstimateTakeOver::aFailedRowStoresNothing()
{
    DbCon().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Assessment WHEN NEW.PartLabour = 'BAD' "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QList<Line> parts{{{}, QStringLiteral("GOOD"), QStringLiteral("1")}, {{}, QStringLiteral("BAD"), QStringLiteral("2")}};
    bool failed = false;
    try {
        EstimateTakeOver::takeOver(m_f.m_host, false, parts, {});
    } catch (const VeskError&) {
        failed = true;
    }
    QVERIFY(failed);
    QCOMPARE(AssessmentFixture::lineCount(), 0);
    QVERIFY(m_f.m_host.m_calls.isEmpty());
}

// For a report marked as new, the take-over returns 0 and stores no line, without raising an
// error.
void TestEstimateTakeOver::newReportTakesNothing()
{
    m_f.m_host.m_new = true;
    QCOMPARE(EstimateTakeOver::takeOver(m_f.m_host, false, {{{}, QStringLiteral("X"), QStringLiteral("1")}}, {}), 0);
    QCOMPARE(AssessmentFixture::lineCount(), 0);
}

void TestEstimateTakeOver::sheetFilesGiveTheirDataRows()
{
    GridFileData sheet;
    sheet.rows = 3;
    sheet.cols = 5;
    // The first row holds the headings and gives no line. In the others, the second, third and
    // fourth columns are the description, the particular and the amount; LAMP has no amount but
    // still counts as a line.
    sheet.texts = {{"Part", "Description", "True", "False", "False"},
                   {"False", "MORE\r\n", "DOOR", "4,000", "x"},
                   {"True", "", "LAMP", "", ""}};
    const QString path = m_f.m_folder->file(QStringLiteral("part_x.xls"));
    QVERIFY(writeGridFile(path, sheet).ok());
    const QList<Line> lines = EstimateTakeOver::readSheet(path);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].description, QStringLiteral("MORE\r\n"));
    QCOMPARE(lines[0].particular, QStringLiteral("DOOR"));
    QCOMPARE(lines[0].amount, QStringLiteral("4,000"));
    QCOMPARE(lines[1].particular, QStringLiteral("LAMP"));
    // A missing file, like an empty path, gives no lines instead of an error, so a take-over can
    // go ahead with one sheet only.
    QVERIFY(EstimateTakeOver::readSheet(m_f.m_folder->file(QStringLiteral("gone.xls"))).isEmpty());
    QVERIFY(EstimateTakeOver::readSheet({}).isEmpty());
}

QTEST_MAIN(TestEstimateTakeOver)
#include "tst_estimatetakeover.moc"
