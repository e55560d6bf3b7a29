/*
 * Checks rules that need just a database and a grid: how report texts, captions and number
 * proposals are formed, how stored rows fill a particulars grid, how vehicle age gives the metal
 * depreciation rate, and which tabs a mode shows. Qt Test calls init and cleanup around every test
 * and every data row, so each run starts with a new program folder and connection, and a test may
 * delete or change seeded rows freely. Tests with a _data partner run once per row of it. The grid
 * tests first write definition rows with buildGrid and then build the grid from them.
 */
#include "TestProgramFolder.h"
#include "claimreport/DerivedFields.h"
#include "claimreport/ParticularsLoad.h"
#include "claimreport/ReportHeading.h"
#include "common/FirstPageDefinitions.h"
#include "motor/MetalDepByAge.h"
#include "motor/MotorRecords.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace vesk;

// The heading and numbering rules of a motor report and the tab table, without a window.
class TestMotorRules : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // A particulars grid built from these definition rows, in one category: value "built"
    // in every row. Its data rows are grid rows 2 on, below the category's heading.
    struct GridRow
    {
        const char* field;
        const char* type;
        // False keeps the row out of the load: savedValuesFillTheStoredRows expects such a row to
        // go on showing "built" although the table holds a value for its field.
        bool saved;
        // Tag of the stored row the value is read from. The tests use "Pol" for PolicyMaster
        // fields and "SFR" for SpotFinalRegister ones.
        const char* table;
    };
    // Not a slot, so Qt Test does not take it for a test. Entry i of rows becomes grid row i + 2:
    // the first entry is row 2, the seventh row 8. The checks below count on this, so an entry
    // inserted in the middle shifts the numbers after it.
    static void buildGrid(ParticularsGrid& fg, const QList<GridRow>& rows)
    {
        // Existing definitions have to go first, or their rows would stand in the grid as well and
        // the fixed row numbers would no longer fit.
        DbCon().execute("DELETE FROM SpotFinalMaster");
        for (int r = 0; r < rows.size(); ++r)
            DbCon().execute("INSERT INTO SpotFinalMaster (PgNo, CatogaryId, Srno, Catogary, LeftColum, "
                            "RightFirstColum, FieldNameS, RowType, SaveData, Recordsets) "
                            "VALUES ('SF1', 1, ?, 'Particulars', ?, 'built', ?, ?, ?, ?)",
                            {r + 1, QString("Row %1").arg(r + 1), QString(rows[r].field), QString(rows[r].type),
                             rows[r].saved, QString(rows[r].table)});
        // The definitions are read here, so the build has to come after the inserts.
        fg.build(FirstPageDefinitions::finalPages());
    }

private Q_SLOTS:
    // Test mode points the standard paths at separate test locations, which keeps the runs away
    // from the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }

    // Dropping the folder here rather than in the next init also covers a test that left early
    // through a failed check.
    void cleanup() { m_folder.reset(); }

    // The text is prefix, number, slash and year, with nothing added or trimmed between them:
    // "MF-", 12 and 16 December 2026 give "MF-12/2026". Day and month have no part in it, and the
    // number is not grouped or padded.
    void reportText_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("number");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with prefix") << "MF-" << 12 << QDate(2026, 12, 16) << "MF-12/2026";
        QTest::newRow("empty prefix") << "" << 7 << QDate(2015, 6, 30) << "7/2015";
        QTest::newRow("blank kept") << "MS " << 1 << QDate(2027, 1, 1) << "MS 1/2027";
        QTest::newRow("large number") << "F" << 123456789 << QDate(2026, 1, 1) << "F123456789/2026";
    }

    void reportText()
    {
        QFETCH(QString, prefix);
        QFETCH(int, number);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(ReportHeading::reportText(prefix, number, date), expected);
    }

    // "New" brings a blank of its own and "Edit" does not. With " Final Survey " the first gives
    // two blanks, "New  Final Survey 1", while " Spot Survey " after "Edit" gives one. With an
    // empty survey text "New 3" still has its blank.
    void caption_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("surveyText");
        QTest::addColumn<QString>("reportNo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new final: two blanks") << true << " Final Survey " << "1" << "New  Final Survey 1";
        QTest::newRow("saved spot") << false << " Spot Survey " << "7" << "Edit Spot Survey 7";
        QTest::newRow("before the grid build") << true << "" << "3" << "New 3";
    }

    void caption()
    {
        QFETCH(bool, isNew);
        QFETCH(QString, surveyText);
        QFETCH(QString, reportNo);
        QFETCH(QString, expected);
        QCOMPARE(ReportHeading::caption(isNew, surveyText, reportNo), expected);
    }

    // The prefix is read from the PolicyHeading row whose PolicyCode is the mode, 1 for final and
    // 2 for spot. A Null text counts as an empty prefix, but a missing row is an error, so the two
    // cases must not be merged.
    void prefixOfTheModesHeading()
    {
        QCOMPARE(ReportHeading::reportNoPrefix(1), QString("MF-"));
        QCOMPARE(ReportHeading::reportNoPrefix(2), QString("MS-"));
        DbCon().execute("UPDATE PolicyHeading SET RepNoText = NULL WHERE PolicyCode = 2");
        QCOMPARE(ReportHeading::reportNoPrefix(2), QString());
        DbCon().execute("DELETE FROM PolicyHeading WHERE PolicyCode = 1");
        try {
            ReportHeading::reportNoPrefix(1);
            QFAIL("a missing heading row must fail");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), ErrNo::NoCurrentRecord);
        }
    }

    void proposalsOfANewReport()
    {
        const QDate day(2026, 12, 16);
        ReportHeading::NewReportNumbers first = ReportHeading::propose("FIN", "MF-", day);
        QCOMPARE(first.reportNo, 1);
        QCOMPARE(first.reportText, QString("MF-1/2026"));
        QCOMPARE(first.transactionno, 1);
        QCOMPARE(first.reportDate, day);
        // Spot numbers run apart from final ones; transaction numbers are shared.
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Shiftto) VALUES (40000, 31, 'FIN')");
        // The stored row has transaction 40000 and final number 31. The spot proposal therefore
        // takes transaction 40001 but starts at report number 1, and the next final proposal is
        // 32. 40000 also lies above the signed 16-bit range, so the number needs a wider type.
        ReportHeading::NewReportNumbers spot = ReportHeading::propose("SPO", "MS-", day);
        QCOMPARE(spot.reportNo, 1);
        QCOMPARE(spot.transactionno, 40001);
        QCOMPARE(ReportHeading::propose("FIN", "MF-", day).reportNo, 32);
    }

    // Covers one grid row per way a stored value can arrive. Column 3 holds the shown value, 16
    // the key and 17 the rich text: Companycode puts 12 into the key column and leaves the shown
    // text alone, while Remark shows "Front bumper" and keeps its RTF beside it.
    void savedValuesFillTheStoredRows()
    {
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, INSURED, Companycode, Remark, Claimno) "
                        "VALUES (5, 'R. Kumar', 12, ?, 'C-1')",
                        {QString("{\\rtf1\\ansi Front \\b bumper\\b0\\par}")});
        MotorRecords records;
        records.open(5, 1); // no SpotFinalRegister or FinalSheet2 row
        ParticularsGrid fg(ParticularsPolicy::motor());
        buildGrid(fg, {{"INSURED", "Texts", true, "Pol"},
                       {"Companycode", "Combo", true, "Pol"},
                       {"Remark", "Memo", true, "Pol"},
                       {"Claimno", "Texts", false, "Pol"},
                       {"Claimno", "Texts", true, "pol"},
                       {"Modlno", "Combo", true, "SFR"},
                       {"PolicyNo", "Dtp", true, "Pol"}});
        ParticularsLoad::Load_ParticularsGrid(fg, records);
        const VeskGrid& g = *fg.grid();
        QCOMPARE(g.textMatrix(2, 3), QString("R. Kumar"));
        QCOMPARE(g.textMatrix(3, 3), QString("built")); // the name comes with the lookups
        QCOMPARE(g.textMatrix(3, 16), QString("12"));
        QCOMPARE(fg.keyOf("Companycode"), QString("12"));
        QCOMPARE(g.textMatrix(4, 3), QString("Front bumper"));
        QVERIFY(g.textMatrix(4, 17).startsWith("{\\rtf1"));
        QVERIFY(fg.rtfOf("Remark").startsWith("{\\rtf1"));
        QVERIFY(g.wordWrap());
        QCOMPARE(g.textMatrix(5, 3), QString("built")); // not stored
        QCOMPARE(g.textMatrix(6, 3), QString("built")); // tags are compared exactly
        QCOMPARE(g.textMatrix(7, 16), QString());       // the report has no such row
        QCOMPARE(g.textMatrix(8, 3), QString());        // Null reads as empty
        QCOMPARE(fg.valueOf("PolicyNo"), QString());
    }

    // The definition names a column PolicyMaster does not have. The load has to stop with
    // FieldNotFound instead of skipping the row, so a mistyped definition is noticed.
    void aFieldTheTableLacksStopsTheLoad()
    {
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno) VALUES (5)");
        MotorRecords records;
        records.open(5, 2);
        ParticularsGrid fg(ParticularsPolicy::motor());
        buildGrid(fg, {{"NoSuchField", "Texts", true, "Pol"}});
        try {
            ParticularsLoad::Load_ParticularsGrid(fg, records);
            QFAIL("an unknown field must fail");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), ErrNo::FieldNotFound);
        }
    }

    // The age of the metal depreciation is the difference of the two dates with the time of
    // day as the fraction, rounded to the nearest day and a half day to the even one.
    void metalAgeOfDatesWithATime_data()
    {
        QTest::addColumn<QString>("registration");
        QTest::addColumn<QString>("accident");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<int>("rate");
        // 2024 is a leap year, so 2 July is 183 days after 1 January and noon makes it 183.5. The
        // even neighbour is 184, which is also where 184.5 goes, while 182.5 goes down to 182. The
        // rate changes between 183 and 184 days, from 0 to 5, and between 364 and 365, from 5 to
        // 10, so the rounding decides the rate in these rows.
        QTest::newRow("183.5 days count as 184") << "01/01/2024"
                                                 << "02/07/2024 12:00" << qint64(184) << 5;
        QTest::newRow("184.5 days count as 184") << "01/01/2024"
                                                 << "03/07/2024 12:00" << qint64(184) << 5;
        QTest::newRow("182.5 days count as 182") << "01/01/2024"
                                                 << "01/07/2024 12:00" << qint64(182) << 0;
        QTest::newRow("183 days and a morning") << "01/01/2024"
                                                << "02/07/2024 09:15" << qint64(183) << 0;
        QTest::newRow("183 days, just before midnight") << "01/01/2024"
                                                        << "02/07/2024 23:59" << qint64(184) << 5;
        QTest::newRow("364.5 days count as 364") << "01/01/2024"
                                                 << "30/12/2024 12:00" << qint64(364) << 5;
        QTest::newRow("364 days and an evening") << "01/01/2024"
                                                 << "30/12/2024 18:00" << qint64(365) << 10;
        QTest::newRow("no time of day") << "01/01/2024"
                                        << "03/07/2024" << qint64(184) << 5;
        QTest::newRow("stored form") << "01/01/2024"
                                     << "2024-07-02 12:00:00" << qint64(184) << 5;
    }
    void metalAgeOfDatesWithATime()
    {
        QFETCH(QString, registration);
        QFETCH(QString, accident);
        QFETCH(qint64, age);
        QFETCH(int, rate);
        ParticularsGrid fg(ParticularsPolicy::motor());
        buildGrid(fg, {{"dateofregistration", "Dtp", true, "SFR"},
                       {"MakeModalyear", "Texts", true, "SFR"},
                       {"Dateandtimeofaccident", "Dtp", true, "Pol"},
                       {"dateofAlltmentofSurvey1", "Dtp", true, "Pol"}});
        fg.setValue("Dateandtimeofaccident", accident);
        fg.setValue("dateofregistration", registration);
        // The hook hands back both dates, and the accident date must still carry its time of day,
        // or the rows at noon would lose their half day. vehicleAgeDays takes the accident first
        // and the registration second.
        const auto dates = DerivedFields::After_DateEdit(fg, fg.rowOf("dateofregistration"), true);
        QVERIFY(dates);
        const qint64 days = vehicleAgeDays(dates->accident, dates->registration);
        QCOMPARE(days, age);
        QCOMPARE(MetalDepByAge(days), rate);
    }

    void tabsOfEachMode_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("final");
        QTest::addColumn<bool>("spot");
        QTest::newRow("particulars") << int(MotorTabs::Particulars) << true << true;
        QTest::newRow("assessment") << int(MotorTabs::Assessment) << true << false;
        QTest::newRow("loss basis") << int(MotorTabs::LossBasis) << true << false;
        QTest::newRow("bill check") << int(MotorTabs::BillCheck) << true << false;
        QTest::newRow("spot damages") << int(MotorTabs::SpotDamages) << false << true;
        QTest::newRow("end remark") << int(MotorTabs::EndRemark) << true << true;
        QTest::newRow("letter") << int(MotorTabs::AttachLetter) << true << true;
        QTest::newRow("import estimate") << int(MotorTabs::ImportEstimate) << true << false;
        QTest::newRow("photos") << int(MotorTabs::AttachPhotos) << true << true;
        QTest::newRow("survey bill") << int(MotorTabs::SurveyBill) << true << true;
        // Count is one past the last tab, so it stands for an index outside the table and belongs
        // to neither mode.
        QTest::newRow("no such tab") << int(MotorTabs::Count) << false << false;
    }

    void tabsOfEachMode()
    {
        QFETCH(int, tab);
        QFETCH(bool, final);
        QFETCH(bool, spot);
        QCOMPARE(MotorTabs::shownIn(tab, 1), final);
        QCOMPARE(MotorTabs::shownIn(tab, 2), spot);
        // A stored code other than 1 reads as spot.
        QCOMPARE(MotorTabs::shownIn(tab, 5), spot);
    }

    // An index without a help topic gives an empty result rather than a default topic, and so does
    // -1, the index of no tab at all. For printing, -1 falls back to tab 0.
    void importEstimateHasNoTopicOfItsOwn()
    {
        QVERIFY(!MotorTabs::helpTopic(MotorTabs::ImportEstimate, 1));
        QVERIFY(!MotorTabs::helpTopic(-1, 1));
        QCOMPARE(MotorTabs::printStartTab(-1), 0);
    }
};

// Supplies main with a QApplication for the widgets. The class is declared in this .cpp, so its
// moc output has to be included after it.
QTEST_MAIN(TestMotorRules)
#include "tst_motorrules.moc"
