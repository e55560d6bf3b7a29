/*
 * Runs the conversion of a saved spot report into a new final report at three levels: the
 * conversion and its check called directly, the export button in a real report window, and a
 * second process that is killed in the middle of a conversion. Before each test a fixture is set
 * up and the spot report numbered 700 is stored through the program's own connection, which the
 * tests, the conversion and the windows share. The tests then look at what the tables hold and not
 * merely at what calls return. The executable doubles as its own child process: main reads the
 * arguments first and either converts and dies or runs the tests.
 */
#include "SpotFixture.h"
#include "UserInput.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "motor/MotorTabs.h"
#include "platform/grid/VeskGrid.h"
#include "totals/TotalsFigures.h"
#include "claimreport/ReportHeadingLine.h"
#include "particulars/ParticularsGrid.h"
#include "motor/SpotExportCheck.h"
#include "motor/SpotToFinal.h"
#include "photos/PhotoStore.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/TableInfo.h"
#include "platform/grid/DatePicker.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <sqlite3.h>

using namespace vesk;

namespace {

// The new final report is expected at Spot + 1, that is 701. The SQL patterns in
// firstRefusalOfTheCheck_data spell out 700 as text, so a change here has to be made there as
// well.
constexpr qint32 Spot = 700;
// First argument of the child process; the database path and the trigger's event follow it, and
// main compares against this same constant.
const QString KillArgument = QStringLiteral("--convert-and-die");

void exec(const QString& sql, const QVariantList& params = {})
{
    DbCon().execute(sql, params);
}

// The table and field are pasted into the SQL as text, so the field may be an expression: passing
// COUNT(*) gives the number of rows stored under that transaction. The transaction number is bound
// as a parameter.
QVariant stored(const QString& table, const QString& field, qint32 transactionno)
{
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?").arg(field, table), {transactionno});
}

int countOf(const QString& sql)
{
    return DbCon().scalar(sql).toInt();
}

// A saved spot report dated 20/12/2014 of a vehicle registered on 01/06/2012 whose accident was
// on 01/06/2014, with its insurer, office, make and model, a receipt, a submission, an export,
// and damages, a letter and a photograph of its own.
void storeSpotReport()
{
    // The codes 5, 8, 3 and 42 given to insurer, office, make and model come back as the grid keys
    // in firstRefusalOfTheCheck, and 42 again in the window test.
    exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (5, 'Acme General')");
    exec("INSERT INTO Companysub (Branchautocode, CompanyCode, BRDIV, BranchCode, BranchAddress1, City, state) "
         "VALUES (8, 5, 'DO 2', '1202', 'Station Road', 'Pune', 'MH')");
    exec("INSERT INTO Make (Makeno, Make) VALUES (3, 'Maruti')");
    exec("INSERT INTO Model (Modlno, Makeno, Model) VALUES (42, 3, 'Swift')");
    test::MotorFixture::insertReport(Spot, 4, "SPO", 2, "MS-4/2014", "2014-12-20");
    // This UPDATE fills the row that insertReport made just before; with no such row it would
    // change nothing and raise no error. Receipt, closing and submission get values other than
    // zero or null on purpose: the final report must start with 0 or null there, and a plain copy
    // would go unnoticed if the spot report held the same.
    exec("UPDATE PolicyMaster SET Companycode = 5, Branchautocode = 8, INSURED = 'R. Kulkarni', PolicyNo = 'P/11/2014', "
         "PeriodFromdate = '2014-04-01', Periodtodate = '2015-03-31', Dateandtimeofaccident = '2014-06-01 10:30:00', "
         "dateofAlltmentofSurvey1 = '2014-06-02', Dateandtimeofsurvey1 = '2014-06-03 11:00:00', Reciptno = 9, "
         "CloseReport = 1, Issubmit = 1, SubmisionDate = '2015-01-02', SubmisionNote = 'sent', IsExported = 1, "
         "ExportId = 77, Totalfees = 590, Photofolder = '\\Spot_700' WHERE Transactionno = ?",
         {Spot});
    // Registration on 01/06/2012 and the accident on 01/06/2014 lie 365 + 365 = 730 days apart,
    // which is the age behind the depreciation of 15 that the tests expect. Changing either date
    // can change that figure.
    exec("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo, dateofregistration, Modlno, chassisno, drivername) "
         "VALUES (?, 'MH-12 AB 1234', '2012-06-01', 42, 'CH1', 'S. Patil')",
         {Spot});
    // These rows give the spot report damages, a letter and a photograph, so that finding none
    // under the final report's number shows they were left behind and not that there was nothing
    // to copy.
    exec("INSERT INTO SpotSheet2 (Transactionno) VALUES (?)", {Spot});
    exec("INSERT INTO SpotSheet3 (Transactionno, Heading, Description, SRNO, HeadingNumber) VALUES (?, 'Bumper', 'Dented', 1, 1)",
         {Spot});
    exec("INSERT INTO LetterAtch (Transactionno, Tothe) VALUES (?, 'The Manager')", {Spot});
    PhotoStore::addPhoto(Spot, "SPOT_700", "front.jpg");
}

// What a failed check leaves: the spot report alone.
void verifyNothingWritten()
{
    // A failed QCOMPARE marks the test as failed but returns from this helper alone, so the
    // calling test carries on with its next line.
    QCOMPARE(countOf("SELECT COUNT(*) FROM PolicyMaster"), 1);
    QCOMPARE(countOf("SELECT COUNT(*) FROM SpotFinalRegister"), 1);
    QCOMPARE(countOf("SELECT COUNT(*) FROM FinalSheet2"), 0);
}

} // namespace

// A saved spot report carried over into a new final report: the check of what it needs,
// the rows of the final report, one transaction, and the final report's window.
class TestSpotFinal : public QObject
{
    Q_OBJECT

    test::MotorFixture f;

    // Opens the stored spot report and makes the MDI area the active window. An MDI area reports
    // no active subwindow while a widget outside it is active, and the export tests find the final
    // report through activeSubWindow().
    MotorReport* openSpot()
    {
        MotorReport* w = f.open("SPO", Spot);
        QApplication::setActiveWindow(f.m_area.get());
        f.activate(w);
        return w;
    }

private Q_SLOTS:
    // QtTest calls this before each test function and again for each data row, so a row that
    // alters or deletes stored data does not affect the next. The fixture comes first because
    // storeSpotReport writes through the connection.
    void init()
    {
        f.setUp();
        storeSpotReport();
    }
    void cleanup() { f.tearDown(); }

    // Every column of the final report's rows is the spot report's, but its numbers, date and
    // kind, and its receipt, closing and submission, which start anew.
    void finalReportOfTheDatedSpotReport()
    {
        // The first date is the spot report's own stored date, the second becomes the final
        // report's ReportDate.
        const SpotToFinal::FinalReport made = SpotToFinal::convert(Spot, QDate(2014, 12, 20), QDate(2015, 1, 5));
        QCOMPARE(made.transactionno, Spot + 1);
        QCOMPARE(made.reportNo, 1);
        // The text keeps 2014 although the final report is dated 2015. The window test expects the
        // same text with today's date, so the year does not follow the final report's date.
        QCOMPARE(made.reportText, QString("MF-1/2014"));
        QCOMPARE(made.intDep, 15); // 730 days old
        // The expected values of the PolicyMaster columns that must differ. Reciptno, for example,
        // is 9 in the spot report and must be 0 here. A column that the conversion should newly
        // set needs an entry, or the loop below expects the spot report's value.
        const QHash<QString, QVariant> changed{{"Transactionno", Spot + 1}, {"ReportDate", "2015-01-05"},
                                               {"Reportno", 1},          {"Reporttext", "MF-1/2014"},
                                               {"PolicyCode", 1},        {"Shiftto", "FIN"},
                                               {"Reciptno", 0},          {"CloseReport", 0},
                                               {"Issubmit", 0},          {"SubmisionDate", QVariant()}};
        for (const QString table : {"PolicyMaster", "SpotFinalRegister"}) {
            // The columns are taken from the database's own table description, so a column added
            // to either table is compared without a change to this test.
            const TableInfo& info = DbCon().tableInfo(table);
            for (int i = 0; i < info.columnCount(); ++i) {
                const QString column = info.column(i).name;
                const QVariant final = stored(table, column, made.transactionno);
                // In SpotFinalRegister the transaction number alone may differ. The map applies to
                // PolicyMaster, so a column of the same name in the other table would still have
                // to be a copy.
                const bool isChanged =
                    column == QLatin1String("Transactionno") || (table == QLatin1String("PolicyMaster") && changed.contains(column));
                const QVariant expected = isChanged ? changed.value(column) : stored(table, column, Spot);
                // Null is compared apart from the text because a null variant also turns into an
                // empty string, and the two would look equal. Comparing as text lets the number 0
                // in the map match a stored 0 whatever type the variant has.
                QVERIFY2(final.isNull() == expected.isNull() && final.toString() == expected.toString(),
                         qPrintable(QString("%1.%2: %3, not %4").arg(table, column, final.toString(), expected.toString())));
            }
        }
        // The depreciation returned by the conversion must also be the one it stored.
        QCOMPARE(stored("FinalSheet2", "intdep", made.transactionno).toInt(), 15);
        QVERIFY(stored("FinalSheet2", "AssessmentRemark", made.transactionno).isNull()); // its defaults
        QCOMPARE(stored("FinalSheet2", "Permit", made.transactionno).toInt(), 0);
        for (const QString table : {"SpotSheet2", "SpotSheet3", "LetterAtch", "phototransaction"})
            QCOMPARE(stored(table, "COUNT(*)", made.transactionno).toInt(), 0);
        // The spot report is as it was.
        QCOMPARE(stored("PolicyMaster", "PolicyCode", Spot).toInt(), 2);
        QCOMPARE(stored("PolicyMaster", "Reciptno", Spot).toInt(), 9);
        QCOMPARE(stored("PolicyMaster", "Reporttext", Spot).toString(), QString("MS-4/2014"));
    }

    void convertedTwiceGivesConsecutiveNumbers()
    {
        // Nothing in a conversion bars the same spot report from a second one: the first gives 701
        // and MF-1/2014, the second 702 and MF-2/2014.
        const SpotToFinal::FinalReport first = SpotToFinal::convert(Spot, QDate(2014, 12, 20), QDate(2015, 1, 5));
        const SpotToFinal::FinalReport second = SpotToFinal::convert(Spot, QDate(2014, 12, 20), QDate(2015, 1, 5));
        QCOMPARE(second.transactionno, first.transactionno + 1);
        QCOMPARE(second.reportNo, first.reportNo + 1);
        QCOMPARE(second.reportText, QString("MF-2/2014"));
    }

    // A conversion stopped at one of its writes, by a failure or by the program killed there,
    // leaves no part of a final report; the next conversion makes a whole one.
    void anInterruptedConversionLeavesNoFinalReport_data()
    {
        // The text in "at" is the event part of a CREATE TRIGGER statement and so picks the write
        // that stops. The other column chooses between an SQL error in this process and the death
        // of a child process.
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("kill");
        QTest::newRow("failure at the vehicle row") << "AFTER INSERT ON SpotFinalRegister" << false;
        QTest::newRow("failure at the final numbers") << "AFTER UPDATE ON PolicyMaster" << false;
        QTest::newRow("failure at the depreciation row") << "AFTER INSERT ON FinalSheet2" << false;
        QTest::newRow("killed at the vehicle row") << "AFTER INSERT ON SpotFinalRegister" << true;
        QTest::newRow("killed at the depreciation row") << "AFTER INSERT ON FinalSheet2" << true;
    }
    void anInterruptedConversionLeavesNoFinalReport()
    {
        QFETCH(QString, at);
        QFETCH(bool, kill);
        if (kill) {
            // The process that dies cannot be the one running the tests, so this same executable
            // is started with the three arguments that send main into convertAndDie, on the
            // fixture's database file.
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {KillArgument, f.m_folder->databasePath(), at});
            QVERIFY(child.waitForFinished(30000));
            // A crash exit proves that the trigger fired. Had the conversion run through, the
            // child would have returned 0 and this would be a normal exit.
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        } else {
            // A temporary trigger belongs to its connection, which is the one convert uses here.
            // RAISE(ABORT) undoes the failing statement but leaves the transaction open, so the
            // earlier writes disappear only if the conversion rolls them back.
            exec(QString("CREATE TEMP TRIGGER stop_conversion %1 BEGIN SELECT RAISE(ABORT, 'interrupted'); END").arg(at));
            QVERIFY_THROWS_EXCEPTION(VeskError, SpotToFinal::convert(Spot, QDate(2014, 12, 20), QDate(2015, 1, 5)));
            // Without this the whole conversion tried further down would be stopped as well.
            exec("DROP TRIGGER stop_conversion");
        }
        // After a kill no code had the chance to roll back; SQLite itself discards the unfinished
        // transaction when the file is next read.
        verifyNothingWritten();
        // Getting Spot + 1 again shows that the interrupted attempt used up no number.
        QCOMPARE(SpotToFinal::convert(Spot, QDate(2014, 12, 20), QDate(2015, 1, 5)).transactionno, Spot + 1);
        QCOMPARE(countOf("SELECT COUNT(*) FROM FinalSheet2"), 1);
    }

    // Each condition in its order, with its message and title; the report's rows as loaded.
    void firstRefusalOfTheCheck_data()
    {
        QTest::addColumn<QString>("gridField"); // whose key the grid lacks
        QTest::addColumn<QString>("update");    // what the stored rows lack
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Each pattern takes the assignment to make; the row number is written out and has to
        // agree with Spot.
        const QString pol = "UPDATE PolicyMaster SET %1 WHERE Transactionno = 700";
        const QString sfr = "UPDATE SpotFinalRegister SET %1 WHERE Transactionno = 700";
        // An empty message means that no refusal is expected. The other texts are compared
        // character for character, including trailing and double spaces.
        QTest::newRow("all held") << "" << "" << "" << "";
        QTest::newRow("insurer") << "Companycode" << "" << "Please Select valid Insurer " << "VESK ";
        QTest::newRow("office") << "Branchautocode" << "" << "Please Select valid Insurer Address " << "VESK ";
        QTest::newRow("make") << "Makeno" << "" << "Please Select valid Make of Model " << "VESK ";
        QTest::newRow("model") << "Modlno" << "" << "Please Select valid Model " << "VESK ";
        // Both the model key and the policy period are missing here; the answer must be the
        // model's, which shows that the grid keys are checked before the stored rows.
        QTest::newRow("grid before rows") << "Modlno" << pol.arg("PeriodFromdate = NULL") << "Please Select valid Model "
                                          << "VESK ";
        QTest::newRow("policy period") << "" << pol.arg("PeriodFromdate = NULL")
                                       << "Please Enter valid policy period then export " << "Confirm";
        QTest::newRow("stored office 0") << "" << pol.arg("Branchautocode = 0")
                                         << "Please Enter valid  Insurer Address then export" << "Confirm";
        // A stored office of 0 is refused in the row above, while an office stored as null passes.
        QTest::newRow("stored office empty") << "" << pol.arg("Branchautocode = NULL") << "" << "";
        QTest::newRow("registration date") << "" << sfr.arg("dateofregistration = NULL")
                                           << "Please Enter valid Date of regisyer date then export " << "Confirm";
        QTest::newRow("stored model 0") << "" << sfr.arg("Modlno = 0")
                                        << "Please Enter valid make model  then export to final" << "Confirm";
        // An empty string counts as a missing date, just as null does in the other date rows.
        QTest::newRow("accident date") << "" << pol.arg("Dateandtimeofaccident = ''")
                                       << "Please Enter valid Accident date then export " << "Confirm";
        QTest::newRow("allotment date") << "" << pol.arg("dateofAlltmentofSurvey1 = NULL")
                                        << "Please Enter valid Date of allotment of survey date then export "
                                        << "Confirm";
        QTest::newRow("survey date") << "" << pol.arg("Dateandtimeofsurvey1 = NULL")
                                     << "Please Enter valid Date and time  of survey date then export " << "Confirm";
    }
    void firstRefusalOfTheCheck()
    {
        QFETCH(QString, gridField);
        QFETCH(QString, update);
        QFETCH(QString, message);
        QFETCH(QString, title);
        // The change has to be stored before the recordsets below are opened, since they load the
        // rows the check reads.
        if (!update.isEmpty())
            exec(update);
        QHash<QString, QString> keys{{"Companycode", "5"}, {"Branchautocode", "8"}, {"Makeno", "3"}, {"Modlno", "42"}};
        // The key "0" stands for a field with nothing chosen. When gridField is empty this adds an
        // entry under an empty name and leaves the four valid keys as they are.
        keys[gridField] = "0";
        Recordset policy;
        Recordset spotFinal;
        Rssetopen(policy, "SELECT * FROM PolicyMaster WHERE Transactionno = ?", {Spot});
        Rssetopen(spotFinal, "SELECT * FROM SpotFinalRegister WHERE Transactionno = ?", {Spot});
        // The lambda takes the place of the window's grid, so the check runs without a window; a
        // field missing from the map yields an empty string.
        const auto refusal =
            SpotExportCheck::firstRefusal([&](const QString& field) { return keys.value(field); }, policy, spotFinal);
        // Whether there is a refusal is settled first, so that the optional is read only when it
        // holds one.
        QCOMPARE(refusal.has_value(), !message.isEmpty());
        if (refusal) {
            QCOMPARE(refusal->message, message);
            QCOMPARE(refusal->title, title);
        }
    }

    // "Export To final" on the saved spot report: the final report opens in a window of its own,
    // in final mode on its stored rows; the spot report's window stays as it was.
    void exportToFinalOpensTheFinalReport()
    {
        MotorReport* spot = openSpot();
        QVERIFY(spot->cmdExporttoFinal()->isVisible());
        QVERIFY(spot->cmdExporttoFinal()->isEnabled());
        QTest::mouseClick(spot->cmdExporttoFinal(), Qt::LeftButton);
        // An export that goes through shows no message at all.
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(f.m_area->subWindowList().size(), 2);
        // The export leaves the new window active, which is how the test tells it from the spot
        // report's.
        auto* final = qobject_cast<MotorReport*>(f.m_area->activeSubWindow()->widget());
        QVERIFY(final && final != spot);
        QCOMPARE(final->m_transactionno, Spot + 1);
        QCOMPARE(final->policyCode(), 1);
        // The final report's rows are already stored when its window opens, so the window must not
        // treat it as new.
        QVERIFY(!final->isNewReport());
        QCOMPARE(final->headingLine()->reporttext()->text(), QString("MF-1/2014"));
        // The button passes today's date for the final report, unlike the direct calls with their
        // fixed dates.
        QCOMPARE(final->headingLine()->ReportDate()->date(), QDate::currentDate());
        QCOMPARE(final->IntDep, 15);
        QCOMPARE(final->fg()->keyOf("Modlno"), QString("42"));
        QCOMPARE(stored("PolicyMaster", "ReportDate", Spot + 1).toString(), QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(spot->m_transactionno, Spot);
        QCOMPARE(spot->policyCode(), 2);
        QCOMPARE(spot->headingLine()->reporttext()->text(), QString("MS-4/2014"));
    }

    // The final report made by Export To final has its own taxes: three spare parts typed in
    // its first sub-group carry the parts tax, Apply tax ticked reaches each of them, and the
    // summary the pages print holds the parts with their taxes as summed by hand.
    void finalLinesTakeTheReportsTaxes()
    {
        using namespace AssessmentCol;
        MotorReport* spot = openSpot();
        QTest::mouseClick(spot->cmdExporttoFinal(), Qt::LeftButton);
        auto* final = qobject_cast<MotorReport*>(f.m_area->activeSubWindow()->widget());
        QVERIFY(final && final != spot);
        const qint32 trn = final->m_transactionno;
        test::clickTab(final->C1Tab1(), MotorTabs::Assessment);
        AssessmentPage* page = final->assessment();
        VeskGrid& g = *page->AssessmentGrid();
        const QList<std::pair<QString, QString>> parts{{"Front bumper", "1000"}, {"Bonnet", "2000"}, {"Grille", "3000"}};
        // Grid rows count from 1 and the list from 0, hence the row - 1.
        for (int row = 1; row <= parts.size(); ++row) {
            const auto& [particular, amount] = parts.at(row - 1);
            test::clickCell(g, row, Particular);
            test::type(particular);
            test::press(Qt::Key_Return);
            // The editor has to be closed before the next click, or the click would meet a cell
            // still being edited.
            QTRY_VERIFY(!g.isEditing());
            test::clickCell(g, row, Metal);
            test::type(amount);
            test::press(Qt::Key_Return);
            // Waits until the amount typed in the Metal column is found in AssessedXdep. The line
            // is looked up by its particular, so the three names must differ.
            QTRY_COMPARE(DbCon()
                             .scalar(QStringLiteral("SELECT AssessedXdep FROM Assessment WHERE Transactionno = ? AND "
                                                    "PartLabour = ?"),
                                     {trn, particular})
                             .toString(),
                         amount);
        }
        QVERIFY(f.m_script->shown().isEmpty());
        // The condition is appended to the SQL as text; the count covers this final report's lines
        // alone.
        const auto linesOfType = [trn](const QString& where) {
            return DbCon()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Assessment WHERE Transactionno = ? AND ") + where, {trn})
                .toInt();
        };
        // The three lines carry the tax type and both rates before Apply tax is touched; the same
        // count after the tick shows that it kept them on each line.
        QCOMPARE(linesOfType(QStringLiteral("TaxType = 1 AND Tax1 = 12.5 AND Tax2 = 2")), 3);

        test::clickTab(page->C1Tab2(), AssessmentPage::AddLessTax);
        // The click lands five pixels from the left edge at half height, on the box itself. The
        // default is the widget's centre, which can lie to the right of the label, where a check
        // box ignores clicks.
        QTest::mouseClick(page->Addtax(), Qt::LeftButton, {}, QPoint(5, page->Addtax()->height() / 2));
        QTRY_VERIFY(page->Addtax()->isChecked());
        QCOMPARE(linesOfType(QStringLiteral("TaxType = 1 AND Tax1 = 12.5 AND Tax2 = 2")), 3);
        for (int row = 1; row <= parts.size(); ++row)
            QCOMPARE(g.textMatrix(row, TaxType), QStringLiteral("1"));
        // 6,000 raised by 12.5 % and that by 2 %.
        const TotalsFigures printed = TotalsFigures::ofSavedReport(trn);
        // 6,000 x 1.125 = 6,750, and 6,750 x 1.02 = 6,885. The second tax is charged on the amount
        // including the first; adding the rates to 14.5 % would give 6,870.
        QCOMPARE(printed.totals.line[TotalLines::Parts].assessed, 6885.0);
    }

    // A refusal shows its message and writes nothing; no window opens.
    void refusedExportWritesNothing_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        // The two rows cover both halves of the check: a missing insurer is caught from the grid
        // keys, a missing registration date from the stored rows. The updates need no WHERE
        // because one report is stored.
        QTest::newRow("no insurer") << "UPDATE PolicyMaster SET Companycode = NULL" << "Please Select valid Insurer "
                                    << "VESK " << int(MsgIcon::Critical);
        QTest::newRow("no registration date") << "UPDATE SpotFinalRegister SET dateofregistration = NULL"
                                              << "Please Enter valid Date of regisyer date then export " << "Confirm"
                                              << int(MsgIcon::Critical);
    }
    void refusedExportWritesNothing()
    {
        QFETCH(QString, update);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        // Stored before the window opens, so that the window loads the report with the value
        // already missing.
        exec(update);
        MotorReport* spot = openSpot();
        QTest::mouseClick(spot->cmdExporttoFinal(), Qt::LeftButton);
        // Exactly one message: the check stops at its first refusal.
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, message);
        QCOMPARE(f.m_script->shown().first().title, title);
        QCOMPARE(int(f.m_script->shown().first().icon), icon);
        QCOMPARE(f.m_area->subWindowList().size(), 1);
        verifyNothingWritten();
    }

    // A spot report not saved yet is refused before anything is checked.
    void newSpotReportIsRefused()
    {
        // The stored spot report is removed so that the count of 0 at the end shows that neither
        // the new report nor a final one was written.
        exec("DELETE FROM PolicyMaster");
        exec("DELETE FROM SpotFinalRegister");
        // Opened without a transaction number, which gives a new report; openSpot would load the
        // stored one.
        MotorReport* spot = f.open("SPO");
        f.activate(spot);
        QVERIFY(spot->isNewReport());
        QTest::mouseClick(spot->cmdExporttoFinal(), Qt::LeftButton);
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, QString("Please Save Current Spot Report First !"));
        QCOMPARE(f.m_script->shown().first().title, QString("Save Report First"));
        QCOMPARE(int(f.m_script->shown().first().icon), int(MsgIcon::Exclamation));
        QCOMPARE(countOf("SELECT COUNT(*) FROM PolicyMaster"), 0);
        QCOMPARE(f.m_area->subWindowList().size(), 1);
    }
};

// The child process of the kill test: converts the spot report on the database and dies at
// the write the trigger names, inside the conversion's transaction.
int convertAndDie(const QString& databasePath, const QString& at)
{
    DbCon().open(databasePath);
    sqlite3* db = sqliteHandleOf(DbCon().database());
    // The function is registered on this connection before the conversion starts, since the
    // trigger calls it by name. SIGKILL cannot be caught, so no destructor, rollback or closing of
    // the database runs, as in a sudden loss of the program.
    sqlite3_create_function(
        db, "die_here", 0, SQLITE_UTF8, nullptr, [](sqlite3_context*, int, sqlite3_value**) { ::raise(SIGKILL); }, nullptr,
        nullptr);
    // Being temporary, the trigger is not stored in the database file, and the parent's later
    // conversion does not meet it.
    DbCon().execute(QString("CREATE TEMP TRIGGER die_in_conversion %1 BEGIN SELECT die_here(); END").arg(at));
    SpotToFinal::convert(Spot, QDate(2014, 12, 20), QDate(2015, 1, 5));
    return 0; // not reached
}

// Written out in place of QTEST_MAIN because the child process has to branch off before any test
// runs. Arguments that do not match the child's form go to QtTest unchanged.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == KillArgument)
        return convertAndDie(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestSpotFinal test;
    // Does what QTEST_MAIN would do here: tells QtTest the source directory in which to look for
    // test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_spotfinal.moc"
