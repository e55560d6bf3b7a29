/*
 * Drives whole motor report windows through saving, failing and reopening, and compares the
 * database, the window and the messages shown. A typical test opens a report with newReport, which
 * sets the keys a save demands, types into a tab, and calls saved or saveFails; it then reads the
 * tables with stored and count, or opens the report again by its transaction number. The fixture f
 * holds the program folder, the window area and the message script and is set up anew for each
 * test and data row. Several tests break a save on purpose, check that nothing changed, mend it
 * and save again.
 */
#include "DateTyping.h"
#include "MotorSaveSteps.h"
#include "ModalSteps.h"
#include "SpotFixture.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "assessment/BillCheckTaxes.h"
#include "billcheck/BillCheckPage.h"
#include "claimreport/ReportHeadingLine.h"
#include "common/Dialog.h"
#include "feebill/BillTable.h"
#include "feebill/FeeBillPage.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/AttachLetterPage.h"
#include "motor/HeadingTextBox.h"
#include "motor/EndRemarkPage.h"
#include "motor/LetterStore.h"
#include "motor/MotorTabs.h"
#include "motor/PlausibilityWarnings.h"
#include "motor/SpotDamagePage.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "particulars/ParticularsRow.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/Rtf.h"
#include "textservices/ZOOM1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace vesk;
using namespace vesk::test;

// init must run before any test opens a window, since it sets up the fixture and the progress
// hook. The confirm answers are started once for the whole run and just emptied between tests.
class TestMotorSave : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    // Gathers the texts of the confirmations shown during a save. init empties the list, so a test
    // can check its size without regard to earlier tests.
    ConfirmAnswers m_confirm;
    // Counts the calls of StopSaveProgress, so a refused save can be checked to have ended its
    // progress display.
    int m_progressStops = 0;

    // A new report of the kind with an insurer and its office chosen.
    MotorReport* newReport(const QString& kind = QStringLiteral("MOT"))
    {
        // Without both keys the save is refused with a message and stores nothing, as the refusals
        // test shows. Tests about something else therefore start from here, and those about the
        // keys overwrite them afterwards.
        MotorReport* w = f.open(kind);
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        return w;
    }

    // Makes the next save fail ("folder": the report's photo folder cannot be made, the
    // last step before the commit; "travel date": a travelling row's date is no date), or
    // mends it again.
    void breakSave(MotorReport* w, const QString& failure, bool broken)
    {
        // February has no day 31, so the cell in row 1, column 2 holds a text that looks like a
        // date but is none; mending puts in the 28th. A failure name other than "travel date"
        // falls to the photo folder.
        if (failure == "travel date")
            w->feeBill()->fg1()->setTextMatrix(1, 2, broken ? QStringLiteral("31/02/2026") : QStringLiteral("28/02/2026"));
        else
            breakPhotoFolder(*f.m_folder, w, broken);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_confirm.start();
    }
    void init()
    {
        f.setUp();
        m_confirm.texts.clear();
        m_progressStops = 0;
        // The hook is shared program state, not a member of the window, so it has to be set again
        // for each test. It captures this, which is why cleanup takes it away.
        StopSaveProgress = [this] { ++m_progressStops; };
    }
    void cleanup()
    {
        // The hook goes before the fixture is torn down, so closing the windows cannot count as a
        // stopped progress.
        StopSaveProgress = nullptr;
        f.tearDown();
    }

    // "how" chooses the way in and out of the grid: "text" for the shown value, "key" for the key
    // of a combo and "rtf" for the rich text of a memo. "typed" and "shown" differ where the save
    // normalises the value.
    void savedAndReopenedShowsEveryParticularAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The quotes and the semicolon would end an SQL string if the value were pasted into the
        // statement. It has to come back letter for letter.
        const QString quotes = QStringLiteral("O'Brien \"Junior\"; DROP TABLE PolicyMaster; --");
        const QString unicode = QStringLiteral("Śrī Rāma Motors 数字 ✓ ₹");
        QTest::newRow("text with quotes") << "MOT" << "text" << "PolicyNo" << quotes << quotes;
        QTest::newRow("unicode") << "MOT" << "text" << "INSURED" << unicode << unicode;
        QTest::newRow("list") << "MOT" << "text" << "Policycover" << "Comprehensive" << "Comprehensive";
        QTest::newRow("int") << "MOT" << "text" << "SumInsured" << "150000" << "150000";
        // The grouping commas are passed over and the number ends at the first text after it, so
        // "1,50,000 Rs" is stored as 150000.
        QTest::newRow("int by its leading number") << "MOT" << "text" << "SumInsured" << "1,50,000 Rs" << "150000";
        // The second page's totals follow the assessment sheet when the report opens again.
        QTest::newRow("second-page total follows the sheet") << "MOT" << "text" << "EstimatedSpai" << "1234.5" << "0";
        QTest::newRow("date") << "MOT" << "text" << "PeriodFromdate" << "05/03/2026" << "05/03/2026";
        // A date cell holding a single blank counts as no date, so it must neither fail the save
        // nor come back as a blank.
        QTest::newRow("date one blank is none") << "MOT" << "text" << "Dateofbirth" << " " << "";
        QTest::newRow("combo key") << "MOT" << "key" << "Modlno" << "42" << "42";
        const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\b Hit \\b0 from the "
                                           "\\u8216?left\\u8217? side\\par}");
        QTest::newRow("memo rtf") << "MOT" << "rtf" << "Causeandnarure" << rtf << rtf;
        QTest::newRow("spot page text") << "SPO" << "text" << "Nameofpolicestation" << unicode << unicode;
        QTest::newRow("spot memo") << "SPO" << "rtf" << "actiontak" << rtf << rtf;
    }
    void savedAndReopenedShowsEveryParticularAsTyped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        MotorReport* w = newReport(kind);
        // Guards against a misspelt field in the data rows, which would otherwise show up later as
        // a puzzling difference.
        QVERIFY(w->fg()->field(field));
        setParticular(w->fg(), how, field, typed);
        const qint32 tn = saved(w);
        // The first window is still open, so the values are compared in a second window that had
        // to load them from the database.
        MotorReport* again = f.open(kind, tn);
        QVERIFY(again);
        QCOMPARE(particular(again->fg(), how, field), shown);
        // The comparison above covers the RTF source. This one covers the plain text the grid
        // makes of it, where both escaped quotation marks must have become real ones.
        if (how == "rtf")
            QVERIFY(again->fg()->valueOf(field).contains(QStringLiteral("from the \u2018left\u2019 side")));
        QVERIFY(again->windowTitle().startsWith(QStringLiteral("Edit")));
    }

    // An identifier typed into a text row keeps its letters and slashes in the database and
    // when the report opens again.
    void typedClaimNumberIsStoredAsTyped()
    {
        const QString claim = QStringLiteral("CLM/2026/778");
        MotorReport* w = newReport();
        // focusWidget returns null while no window of the program has the focus, so the area must
        // be active before the first key is sent.
        QApplication::setActiveWindow(f.m_area.get());
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        VeskGrid* grid = w->fg()->grid();
        const int row = w->fg()->rowOf(QStringLiteral("Claimno"));
        grid->showCell(row, ParticularsCol::Value);
        grid->setCurrentCell(row, ParticularsCol::Value);
        grid->view()->setFocus();
        for (const QChar c : claim) // each key to where the focus is
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The editor may close only once events have been handled, so the check waits. Reading the
        // value earlier could still give the old one.
        QTRY_VERIFY(!grid->isEditing());
        QCOMPARE(w->fg()->valueOf(QStringLiteral("Claimno")), claim);

        const qint32 tn = saved(w);
        const QVariant value = stored("PolicyMaster", "Claimno", tn);
        // The type is asked twice: here as the driver delivers it, and below with typeof, which
        // tells how SQLite itself keeps the value. An equal string alone would not show a
        // conversion on the way.
        QCOMPARE(value.typeId(), int(QMetaType::QString));
        QCOMPARE(value.toString(), claim);
        QCOMPARE(DbCon().scalar("SELECT typeof(Claimno) FROM PolicyMaster WHERE Transactionno = ?", {tn}).toString(),
                 QString("text"));
        MotorReport* again = f.open(QStringLiteral("MOT"), tn);
        QCOMPARE(again->fg()->valueOf(QStringLiteral("Claimno")), claim);
        QCOMPARE(again->fg()->grid()->textMatrix(again->fg()->rowOf(QStringLiteral("Claimno")), ParticularsCol::Value),
                 claim);
    }

    // The report date typed as a person types it is the date stored and shown again.
    void typedReportDateIsStored_data() { test::typedDateRows(QDate::currentDate()); }
    // The script must exist before the typing, because a message can come up during it. The count
    // is compared before the save, so messages of the save itself do not enter into it.
    void typedReportDateIsStored()
    {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(int, messages);
        MessageBoxScript script;
        MotorReport* w = newReport();
        test::typeDate(*w->headingLine()->ReportDate(), keys);
        QCOMPARE(script.shown().size(), messages);
        const qint32 tn = saved(w);
        QCOMPARE(stored("PolicyMaster", "ReportDate", tn).toString(), date.toString(Qt::ISODate));
        MotorReport* again = f.open(QStringLiteral("MOT"), tn);
        QCOMPARE(again->headingLine()->ReportDate()->date(), date);
    }

    // Dates are typed as day/month/year but stored as year-month-day: "05/03/2026" becomes
    // "2026-03-05", the fifth of March. An emptied date is stored as Null, not as an empty text,
    // and the two keys arrive as the numbers 3 and 7.
    void storedDateIsIso()
    {
        MotorReport* w = newReport();
        w->fg()->setValue(QStringLiteral("PeriodFromdate"), QStringLiteral("05/03/2026"));
        w->fg()->setValue(QStringLiteral("Periodtodate"), QString());
        const qint32 tn = saved(w);
        QCOMPARE(stored("PolicyMaster", "PeriodFromdate", tn).toString(), QString("2026-03-05"));
        QVERIFY(stored("PolicyMaster", "Periodtodate", tn).isNull());
        QCOMPARE(stored("PolicyMaster", "Companycode", tn).toInt(), 3);
        QCOMPARE(stored("PolicyMaster", "Branchautocode", tn).toInt(), 7);
    }

    // A report has one row in the second-page table of its own kind and none in the other's. The
    // folder on disk is written in capitals, "FINAL_1", while the stored name has a leading
    // backslash and mixed case, "\Final_1".
    void oneRowPerTableAfterTwoSaves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("finalRows");
        QTest::addColumn<int>("spotRows");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("storedFolder");
        QTest::newRow("final") << "MOT" << 1 << 0 << "FINAL_1" << "\\Final_1";
        QTest::newRow("spot") << "SPO" << 0 << 1 << "SPOT_1" << "\\Spot_1";
    }
    void oneRowPerTableAfterTwoSaves()
    {
        QFETCH(QString, kind);
        QFETCH(int, finalRows);
        QFETCH(int, spotRows);
        QFETCH(QString, folder);
        QFETCH(QString, storedFolder);
        MotorReport* w = newReport(kind);
        w->fg()->setValue(QStringLiteral("RegistereNo"), QStringLiteral("MH-12 AB 1234"));
        // The caption is taken before the first save because it must stay the same through it,
        // although the report is no longer new afterwards.
        const QString caption = w->windowTitle();
        const qint32 tn = saved(w);
        QCOMPARE(tn, 1);
        QVERIFY(!w->isNewReport());
        QCOMPARE(CurTransactionno, 1);
        QCOMPARE(w->windowTitle(), caption);
        w->fg()->setValue(QStringLiteral("INSURED"), QStringLiteral("Second save"));
        // The second save must find the rows of the first and update them. An insert would show as
        // a new transaction number or as a count of 2 below.
        QCOMPARE(saved(w), tn);
        QCOMPARE(count("PolicyMaster", tn), 1);
        QCOMPARE(count("SpotFinalRegister", tn), 1);
        QCOMPARE(count("FinalSheet2", tn), finalRows);
        QCOMPARE(count("SpotSheet2", tn), spotRows);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), 1);
        QCOMPARE(stored("PolicyMaster", "INSURED", tn).toString(), QString("Second save"));
        // Nothing here types a Subject: the save takes it over from the registration number.
        QCOMPARE(stored("PolicyMaster", "Subject", tn).toString(), QString("MH-12 AB 1234"));
        QCOMPARE(stored("PolicyMaster", "Photofolder", tn).toString(), storedFolder);
        QCOMPARE(QDir(f.m_folder->file("Photo")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{folder});
        QCOMPARE(w->photofolder(), storedFolder);
    }

    // An empty key and the key 0 are refused alike. The expected messages end in a blank, which
    // belongs to the text and is compared too.
    void refusals_data()
    {
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<QString>("office");
        QTest::addColumn<QString>("message");
        QTest::newRow("no insurer") << "" << "7" << "Please Select valid Insurer ";
        QTest::newRow("insurer 0") << "0" << "7" << "Please Select valid Insurer ";
        QTest::newRow("no office") << "3" << "" << "Please Select valid Insurer Address ";
        QTest::newRow("office 0") << "3" << "0" << "Please Select valid Insurer Address ";
    }
    void refusals()
    {
        QFETCH(QString, insurer);
        QFETCH(QString, office);
        QFETCH(QString, message);
        MotorReport* w = newReport();
        w->fg()->setKey(QStringLiteral("Companycode"), insurer);
        w->fg()->setKey(QStringLiteral("Branchautocode"), office);
        // Messages from opening the report are dropped, so the single one expected below is the
        // refusal.
        f.m_script->clear();
        w->Save_data();
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().at(0).text, message);
        QCOMPARE(f.m_script->shown().at(0).title, QString("VESK "));
        QCOMPARE(f.m_script->shown().at(0).icon, MsgIcon::Critical);
        // A refusal must end the progress display too, and exactly once, although no save took
        // place.
        QCOMPARE(m_progressStops, 1);
        QVERIFY(w->isNewReport());
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), 0);
        // Even the parent Photo folder must be absent: the refusal has to come before the step
        // that makes the report's folder.
        QVERIFY(!QDir(f.m_folder->file("Photo")).exists());
    }

    // Each row gives the facts and the full text expected, with its line breaks. An empty date
    // means the fact is not known, and checks that need it are left out.
    void warnings_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("issued");
        QTest::addColumn<QString>("registration"); // "null" for Null
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("accident");
        QTest::addColumn<QString>("survey");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("warnings");
        const QString young = "Please Confirm Driver Licence is not valid. the driver age is 17Year Old ";
        const QString blank = "Confirm Vehicle register No. is blank. Please enter vehicle register no";
        const QString before = "Please check if the acccident has occured before the starting date of the policy. "
                               "\r\n\r\nStarting Date of the Policy is 01/03/2026\r\nDate of Accident is 28/02/2026\r\n\r\n";
        const QString expired = "Policy is Expired, Please Check the Policy Period and the Date of Accident. \r\n\r\n"
                                "The Policy is Expired on 28/02/2027\r\nThe Date of Accident is 01/03/2027\r\n\r\n";
        const QString reportFirst = "Please check report date and date of accident!\r\nThe report date  09/06/2026\r\n"
                                    "This is before the accident date  10/06/2026 14:30\r\n\r\n";
        const QString surveyFirst = "Please check survey date and date of accident!\r\nThe Survey date  08/06/2026\r\n"
                                    "This is before the accident date  10/06/2026 14:30\r\n\r\n";
        // 6,387 days after birth is 17 years and about half a year.
        const QString birth = "2000-01-01";
        // 6,387 days after 1 January 2000 is 27 June 2017. The age counts birthdays rather than
        // days divided by 365: on 31 December 2017, 6,574 days after birth, such a division
        // already gives 18, yet the driver is 17 until the next day.
        const QString at6387 = QDate(2000, 1, 1).addDays(6387).toString(Qt::ISODate);
        QTest::newRow("none") << "" << "" << "null" << "" << "" << "" << "" << "" << "";
        QTest::newRow("licence at 6,387 days") << birth << at6387 << "null" << "" << "" << "" << "" << "" << young;
        QTest::newRow("licence on the 18th birthday") << birth << "2018-01-01" << "null" << "" << "" << "" << ""
                                                      << "" << "";
        QTest::newRow("licence the day before") << birth << "2017-12-31" << "null" << "" << "" << "" << "" << ""
                                                << young;
        QTest::newRow("blank registration") << "" << "" << "" << "" << "" << "" << "" << "" << blank;
        // Two warnings of the first kind are parted by one line break. The accident warnings end
        // in line breaks of their own, so reportFirst and surveyFirst further down follow each
        // other without another one.
        QTest::newRow("both without period dates")
            << birth << at6387 << "" << "" << "" << "" << "" << "" << young + "\r\n" + blank;
        QTest::newRow("accident before the policy")
            << "" << "" << "MH 12" << "2026-03-01" << "2027-02-28" << "2026-02-28" << "2026-03-02" << "2026-03-05"
            << before;
        // The last day of the policy still counts as covered; the warning starts with the day
        // after, as the next row shows.
        QTest::newRow("accident on the last day")
            << "" << "" << "MH 12" << "2026-03-01" << "2027-02-28" << "2027-02-28" << "2027-03-01" << "2027-03-02"
            << "";
        // Survey and report both lie before the accident here, yet neither is mentioned: an
        // expired policy ends the checks. The blank registration is still named, as it is looked
        // at earlier.
        QTest::newRow("expired, later checks left out")
            << "" << "" << "" << "2026-03-01" << "2027-02-28" << "2027-03-01" << "2027-02-01" << "2027-02-01"
            << blank + "\r\n" + expired;
        QTest::newRow("report and survey before the accident")
            << "" << "" << "MH 12" << "2026-03-01" << "2027-02-28" << "2026-06-10 14:30:00" << "2026-06-08"
            << "2026-06-09" << reportFirst + surveyFirst;
        // Missing policy dates skip just the period checks. The report of 11 June is after the
        // accident, so the survey is the one date to complain about.
        QTest::newRow("no policy dates, survey still checked")
            << "" << "" << "MH 12" << "" << "" << "2026-06-10 14:30:00" << "2026-06-08" << "2026-06-11" << surveyFirst;
    }
    void warnings()
    {
        QFETCH(QString, birth);
        QFETCH(QString, issued);
        QFETCH(QString, registration);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, accident);
        QFETCH(QString, survey);
        QFETCH(QString, report);
        QFETCH(QString, warnings);
        PlausibilityWarnings::Facts facts;
        facts.dateOfBirth = factDate(birth);
        facts.licenceIssued = factDate(issued);
        // Null and empty differ here: a registration number left unset gives no warning, while an
        // empty text gives the one about the blank number.
        if (registration != "null")
            facts.registereNo = registration;
        facts.policyStart = factDate(start);
        facts.policyEnd = factDate(end);
        facts.accident = factDate(accident);
        facts.survey = factDate(survey);
        facts.reportDate = factDate(report);
        QCOMPARE(PlausibilityWarnings::text(facts), warnings);
    }

    // Warnings do not stop a save: the row is in the table although two of them apply. Both come
    // in one confirmation, so the user answers once.
    void warningsShownAfterTheReportIsStored()
    {
        MotorReport* w = newReport();
        w->fg()->setValue(QStringLiteral("RegistereNo"), QString());
        w->fg()->setValue(QStringLiteral("Dateandtimeofaccident"), QStringLiteral("10/06/2026"));
        w->fg()->setValue(QStringLiteral("Dateandtimeofsurvey1"), QStringLiteral("08/06/2026"));
        const qint32 tn = saved(w);
        QCOMPARE(count("PolicyMaster", tn), 1);
        QCOMPARE(m_confirm.texts.size(), 1);
        QVERIFY2(m_confirm.texts.at(0).startsWith("Confirm Vehicle register No. is blank."), qPrintable(m_confirm.texts.at(0)));
        QVERIFY(m_confirm.texts.at(0).contains("The Survey date  08/06/2026"));
    }

    // Both windows are open before either is saved, so each starts out from an empty table.
    // Transaction numbers run through both kinds, 1 and 2, while report numbers are counted per
    // Shiftto, so both reports get number 1.
    void numberingAcrossKinds()
    {
        MotorReport* final = newReport(QStringLiteral("MOT"));
        MotorReport* spot = newReport(QStringLiteral("SPO"));
        QCOMPARE(saved(final), 1);
        QCOMPARE(saved(spot), 2);
        QCOMPARE(stored("PolicyMaster", "Reportno", 1).toInt(), 1);
        QCOMPARE(stored("PolicyMaster", "Reportno", 2).toInt(), 1);
        QCOMPARE(stored("PolicyMaster", "Shiftto", 1).toString(), QString("FIN"));
        QCOMPARE(stored("PolicyMaster", "Shiftto", 2).toString(), QString("SPO"));
        QCOMPARE(stored("PolicyMaster", "Reporttext", 2).toString(), "MS-1/" + f.thisYear());
        QCOMPARE(stored("PolicyMaster", "PolicyCode", 2).toInt(), 2);
    }

    void proposalTakenMeanwhile_data()
    {
        QTest::addColumn<QString>("typedNumber"); // empty: the proposal stays untouched
        QTest::addColumn<int>("storedNumber");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("untouched proposal is proposed again") << "" << 2 << "MF-2/" + test::MotorFixture::thisYear();
        QTest::newRow("a typed number stays") << "1" << 1 << "MF-1/" + test::MotorFixture::thisYear() + "a";
    }
    void proposalTakenMeanwhile()
    {
        QFETCH(QString, typedNumber);
        QFETCH(int, storedNumber);
        QFETCH(QString, shownText);
        MotorReport* first = newReport();
        MotorReport* second = newReport();
        // The second window was opened before the first was saved, so it proposed the same
        // transaction number.
        QCOMPARE(second->m_transactionno, 1);
        if (!typedNumber.isEmpty()) {
            // The typed number equals the proposal, so it is the changed text, with its "a" at the
            // end, that sets this report apart. The save must keep both, even though number 1 is
            // then used twice.
            second->headingLine()->reportno()->setText(typedNumber);
            second->headingLine()->reporttext()->setText(shownText);
        }
        QCOMPARE(saved(first), 1);
        // The transaction number is the key of the rows and moves on to 2 in both cases. Just the
        // report number and its text depend on what the user typed.
        QCOMPARE(saved(second), 2);
        QCOMPARE(stored("PolicyMaster", "Reportno", 2).toInt(), storedNumber);
        QCOMPARE(stored("PolicyMaster", "Reporttext", 2).toString(), shownText);
        QCOMPARE(second->headingLine()->reportno()->text(), QString::number(storedNumber));
        QCOMPARE(second->headingLine()->reporttext()->text(), shownText);
    }

    // Number 0 means the error number is not compared, as for the trigger, where the message text
    // is enough. For the other failures the message must name the field by its caption or quote
    // the refused value, so that the user can find it.
    void failedSaveLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("named"); // part of the message
        QTest::newRow("new, refused insert") << false << "trigger" << 0 << "refused by the test";
        QTest::newRow("saved, refused update") << true << "trigger" << 0 << "refused by the test";
        QTest::newRow("new, overlong text") << false << "overlong" << ErrNo::FieldTooSmall << "\"Policy No.\"";
        QTest::newRow("saved, overlong text") << true << "overlong" << ErrNo::FieldTooSmall << "\"Policy No.\"";
        QTest::newRow("new, no such column") << false << "column" << ErrNo::FieldNotFound << "\"Policy No.\"";
        QTest::newRow("new, no date") << false << "date" << ErrNo::TypeMismatch << "\"31/02/2026\"";
    }
    void failedSaveLeavesEverythingAsItWas()
    {
        QFETCH(bool, savedBefore);
        QFETCH(QString, failure);
        QFETCH(int, number);
        QFETCH(QString, named);
        MotorReport* w = newReport();
        w->fg()->setValue(QStringLiteral("PolicyNo"), QStringLiteral("P-1"));
        if (savedBefore)
            saved(w);
        const qint32 tn = w->m_transactionno;
        const QString insuredBefore = savedBefore ? stored("PolicyMaster", "INSURED", tn).toString() : QString();
        // A saved report has one row in PolicyMaster, SpotFinalRegister and FinalSheet2 alike, so
        // this one count serves for all three tables after the failure: 0 for a new report and 1
        // for a saved one.
        const qlonglong reports = DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toLongLong();
        const QStringList folders = QDir(f.m_folder->file("Photo")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);

        w->fg()->setValue(QStringLiteral("INSURED"), QStringLiteral("Changed"));
        // Four ways to fail. For a new report the trigger refuses the SpotFinalRegister row, so a
        // PolicyMaster row written in the same save must go again. The overlong text has 51
        // characters where 50 fit, as the mending below shows. The "column" case renames the field
        // in its own definition, so it must later be looked up under the new name to be set right.
        if (failure == "trigger")
            // A saved report's save rewrites only the changed name, in its policy row.
            DbCon().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN "
                                           "SELECT RAISE(ABORT, 'refused by the test'); END")
                                .arg(savedBefore ? "UPDATE" : "INSERT", savedBefore ? "PolicyMaster" : "SpotFinalRegister"));
        else if (failure == "overlong")
            w->fg()->setValue(QStringLiteral("PolicyNo"), QString(51, u'x'));
        else if (failure == "column")
            w->fg()->field(QStringLiteral("PolicyNo"))->definition.fieldNameS = QStringLiteral("NoSuchColumn");
        else
            w->fg()->setValue(QStringLiteral("PeriodFromdate"), QStringLiteral("31/02/2026"));

        const std::optional<VeskError> error = saveFails(w);
        QVERIFY(error);
        if (number)
            QCOMPARE(error->number(), number);
        QVERIFY2(error->description().contains(named), qPrintable(error->description()));
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toLongLong(), reports);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM SpotFinalRegister").toLongLong(), reports);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM FinalSheet2").toLongLong(), reports);
        QCOMPARE(QDir(f.m_folder->file("Photo")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
        // Not just the tables but also the window must be back where it was: still new or still
        // saved, with the same number, and with the record set holding no row or the earlier one.
        QCOMPARE(w->isNewReport(), !savedBefore);
        QCOMPARE(w->m_transactionno, tn);
        QCOMPARE(w->records().Rspolicymaster.recordCount(), savedBefore ? 1 : 0);
        if (savedBefore) {
            QCOMPARE(stored("PolicyMaster", "INSURED", tn).toString(), insuredBefore);
            QCOMPARE(w->records().Rspolicymaster.text(QStringLiteral("INSURED")), insuredBefore);
        }
        // What the user typed is the exception: it stays in the grid, so the save can be repeated
        // without typing it again.
        QCOMPARE(w->fg()->valueOf(QStringLiteral("INSURED")), QString("Changed"));

        // Mended, the same save goes through under the same number.
        if (failure == "trigger")
            DbCon().execute(QStringLiteral("DROP TRIGGER refuse"));
        else if (failure == "overlong")
            w->fg()->setValue(QStringLiteral("PolicyNo"), QString(50, u'x'));
        else if (failure == "column")
            w->fg()->field(QStringLiteral("NoSuchColumn"))->definition.fieldNameS = QStringLiteral("PolicyNo");
        else
            w->fg()->setValue(QStringLiteral("PeriodFromdate"), QStringLiteral("28/02/2026"));
        QCOMPARE(saved(w), tn);
        QCOMPARE(stored("PolicyMaster", "INSURED", tn).toString(), QString("Changed"));
        QVERIFY(!w->isNewReport());
    }

    // A failed save leaves every tab's keys as they were: the rows an earlier save stored
    // keep theirs, a row first written by the failed save has none, so the next save stores
    // each row exactly once.
    void failedSaveKeepsTheKeysOfStoredRows_data()
    {
        // "counts" maps a query to the number of rows it must find. Where the number depends on
        // the seeded tax or loss lists, the value is a second query that counts the list, so the
        // test holds for lists of any length above zero.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QVariantMap>("counts"); // query -> rows, or a query giving the rows
        const QVariantMap bill{{"SELECT COUNT(*) FROM SurveyfeeBill", 5}, {"SELECT COUNT(*) FROM travelling_details", 1}};
        QTest::newRow("fee bill, travel date refused") << "MOT" << "fee bill" << true << "travel date" << bill;
        QTest::newRow("fee bill, photo folder refused") << "MOT" << "fee bill" << true << "folder" << bill;
        QTest::newRow("spot lines") << "SPO" << "spot lines" << true << "folder"
                                    << QVariantMap{{"SELECT COUNT(*) FROM SpotSheet3", 3}};
        QTest::newRow("letter") << "SPO" << "letter" << true << "folder"
                                << QVariantMap{{"SELECT COUNT(*) FROM LetterAtch", 2}};
        QTest::newRow("loss basis, first save") << "MOT" << "loss basis" << false << "folder"
                                                << QVariantMap{{"SELECT COUNT(*) FROM LossAssess",
                                                                "SELECT COUNT(*) FROM LossAssessMaster"}};
        QTest::newRow("bill check taxes, first save") << "MOT" << "bill check taxes" << false << "folder"
                                                      << QVariantMap{{"SELECT COUNT(*) FROM FBCTaxTrn",
                                                                      "SELECT COUNT(*) FROM TaxMaster"}};
        // Here the add/less amount is typed before the report has any row. The value 250 must be
        // in the one PolicyMaster row, and the tax rows must match the tax list without doubles.
        QTest::newRow("assessment, add/less typed before the first save")
            << "MOT" << "assessment" << false << "folder"
            << QVariantMap{{"SELECT COUNT(*) FROM PolicyMaster WHERE LessExcess = 250", 1},
                           {"SELECT COUNT(*) FROM AssTaxTran", "SELECT COUNT(*) FROM TaxMaster"}};
    }
    void failedSaveKeepsTheKeysOfStoredRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QFETCH(bool, savedBefore);
        QFETCH(QString, failure);
        QFETCH(QVariantMap, counts);
        // The headings must be in the database before the report is opened, so that the spot lines
        // can be made from them.
        if (tab == "spot lines")
            test::SpotRows::storeHeadings({"Bonnet", "Front Bumper", "Head Lamp"});
        MotorReport* w = newReport(kind);
        typeBeforeFirstSave(w, tab);
        if (savedBefore) {
            saved(w);
            // Adds a row after the first save, so the tab holds rows with a stored key beside one
            // without. The failed save must leave both sorts as they were.
            addRow(w, tab);
        }
        // Taken before the save is broken and compared again after the failure. A key handed out
        // inside the undone save would show up as a difference.
        const QStringList before = tabState(w, tab);
        breakSave(w, failure, true);

        QVERIFY(saveFails(w));
        QCOMPARE(w->isNewReport(), !savedBefore);
        QCOMPARE(tabState(w, tab), before);

        breakSave(w, failure, false);
        saved(w);
        // Saved twice on purpose. A row that did not get its key from the first good save would be
        // inserted again here and spoil the count.
        saved(w);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const int expected = it.value().typeId() == QMetaType::QString ? DbCon().scalar(it.value().toString()).toInt()
                                                                           : it.value().toInt();
            // Two empty tables would agree with each other, so an expected count of 0 is treated
            // as a failure of the test itself.
            QVERIFY(expected > 0);
            QCOMPARE(DbCon().scalar(it.key()).toInt(), expected);
        }
    }

    // A heading typed and not stored after all is still the one shown when its tab shows
    // again, and the next save stores it.
    void failedSaveKeepsTheTypedHeading_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("tab");
        QTest::newRow("final, Assessment tab") << "MOT" << int(MotorTabs::Assessment);
        QTest::newRow("spot, Spot Damages tab") << "SPO" << int(MotorTabs::SpotDamages);
    }
    void failedSaveKeepsTheTypedHeading()
    {
        QFETCH(QString, kind);
        QFETCH(int, tab);
        MotorReport* w = newReport(kind);
        const qint32 tn = saved(w);
        w->C1Tab1()->setCurrentIndex(tab);
        // Both kinds store their heading in the same column of SpotFinalRegister, but show it in
        // different boxes, on the Assessment tab or on the Spot Damages tab.
        RichTextBox* box = (kind == "MOT" ? w->finalSpotHed() : w->spotDamages()->FinalSpotHed2())->box();
        box->clear();
        QTest::keyClicks(box, QStringLiteral("Seen at the workshop"));
        breakSave(w, QStringLiteral("folder"), true);
        QVERIFY(saveFails(w));
        // Going to another tab and back makes the heading be shown afresh. If it were taken from
        // the records, the typed text would be lost here.
        w->C1Tab1()->setCurrentIndex(MotorTabs::Particulars);
        w->C1Tab1()->setCurrentIndex(tab);
        QCOMPARE(box->text(), QString("Seen at the workshop"));
        breakSave(w, QStringLiteral("folder"), false);
        saved(w);
        QVERIFY(stored("SpotFinalRegister", "FinalSpotHed", tn).toString().contains("Seen at the workshop"));
    }

    // The assessment heading's zoom shows no earlier reports' headings; its hint names F2
    // and F5.
    void assessmentHeadingZoomOffersNoEarlierHeadings()
    {
        // Another report's heading must exist, or an empty list in the zoom would prove nothing.
        DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno, FinalSpotHed) VALUES (900, 'Earlier heading')");
        MotorReport* w = newReport("MOT");
        saved(w);
        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        RichTextBox* box = w->finalSpotHed()->box();
        QCOMPARE(box->toolTip(), QString("Press F2 key Zoom OR Press F5 key to Modify default setting"));
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        bool seen = false;
        // Starts with a text the zoom would not give, so that the empty string below must have
        // been read from the zoom.
        QString offered = "not shown";
        // Has to be armed before the key is sent, since the modal window holds up the code that
        // opened it. QTRY_VERIFY then waits until the reading took place.
        test::whenModalShown<ZOOM1>(this, seen, [&](ZOOM1& zoom) { offered = zoom.RichTextBox2()->toPlainText(); });
        QTest::keyClick(box, Qt::Key_F2);
        QTRY_VERIFY(seen);
        QCOMPARE(offered, QString());
    }

    // A missing key keeps the automatic save quiet, so the user is not bothered while still
    // filling in the report. A key of 0 is not empty, gets as far as the save and brings up its
    // refusal.
    void autoSave_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<QString>("office");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("message");
        QTest::newRow("both keys") << true << "3" << "7" << true << "";
        QTest::newRow("option off") << false << "3" << "7" << false << "";
        QTest::newRow("no insurer key") << true << "" << "7" << false << "";
        QTest::newRow("no office key") << true << "3" << "" << false << "";
        QTest::newRow("a key 0 reaches the refusal") << true << "0" << "7" << false << "Please Select valid Insurer ";
    }
    void autoSave()
    {
        QFETCH(bool, option);
        QFETCH(QString, insurer);
        QFETCH(QString, office);
        QFETCH(bool, saves);
        QFETCH(QString, message);
        MotorReport* w = newReport();
        w->fg()->setKey(QStringLiteral("Companycode"), insurer);
        w->fg()->setKey(QStringLiteral("Branchautocode"), office);
        IsAutoSave = option;
        f.m_script->clear();
        // The signal is sent directly, as if the user had ended an edit in the INSURED row. No
        // call of the save follows, so a stored row can come just from the automatic one.
        Q_EMIT w->fg()->editEnded(w->fg()->rowOf(QStringLiteral("INSURED")));
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), saves ? 1 : 0);
        QCOMPARE(w->isNewReport(), !saves);
        QCOMPARE(f.m_script->shown().isEmpty(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.m_script->shown().at(0).text, message);
    }

    // An automatic save has no caller waiting for its error, so the error must end up in a message
    // box and not leave the signal handler. The report stays new and can be saved later.
    void failedAutoSaveIsShown()
    {
        MotorReport* w = newReport();
        IsAutoSave = true;
        DbCon().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PolicyMaster BEGIN "
                                       "SELECT RAISE(ABORT, 'refused by the test'); END"));
        f.m_script->clear();
        Q_EMIT w->fg()->editEnded(w->fg()->rowOf(QStringLiteral("INSURED")));
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().at(0).title, QString("VESK ERROR"));
        QVERIFY(f.m_script->shown().at(0).text.contains("refused by the test"));
        QVERIFY(w->isNewReport());
    }

    // The tabs' pages are made when first shown: a tab never shown stores at the save what
    // it held stored, and a tab shown later stores what is typed into it.
    void tabsShownLateOrNeverSaveWhatTheyHold_data()
    {
        // Each entry becomes two data rows, one with the tab never shown and one with text typed
        // into it, which makes twelve in all. A new tab with a stored text field needs just a line
        // in the table.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("typed");
        const struct
        {
            const char* name;
            MotorTabs::Tab tab;
            const char* table;
            const char* field;
        } rows[] = {{"End Remark", MotorTabs::EndRemark, "PolicyMaster", "Remark"},
                    {"letter", MotorTabs::AttachLetter, "LetterAtch", "Subject"},
                    {"bill check", MotorTabs::BillCheck, "FinalSheet2", "FbCRemark"},
                    {"fee bill", MotorTabs::SurveyBill, "PolicyMaster", "Billto"},
                    {"loss basis", MotorTabs::LossBasis, "FinalSheet2", "TotallossHeader"},
                    {"assessment heading", MotorTabs::Assessment, "SpotFinalRegister", "FinalSpotHed"}};
        for (const auto& row : rows) {
            QTest::addRow("%s, never shown", row.name) << int(row.tab) << row.table << row.field << false;
            QTest::addRow("%s, typed", row.name) << int(row.tab) << row.table << row.field << true;
        }
    }
    void tabsShownLateOrNeverSaveWhatTheyHold()
    {
        QFETCH(int, tab);
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(bool, typed);
        f.insertReport(41, 4, "FIN", 1, "MF-4/2025", "2025-04-03");
        // All six fields start with the same text, so one check serves for whichever tab a row is
        // about.
        DbCon().execute("UPDATE PolicyMaster SET Companycode = 3, Branchautocode = 7, Remark = 'Kept as stored', "
                        "Billto = 'Kept as stored' WHERE Transactionno = 41");
        DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno, FinalSpotHed) VALUES (41, 'Kept as stored')");
        DbCon().execute("INSERT INTO FinalSheet2 (Transactionno, FbCRemark, TotallossHeader) "
                        "VALUES (41, 'Kept as stored', 'Kept as stored')");
        DbCon().execute("INSERT INTO LetterAtch (Transactionno, LetDate, Tothe, Subject) "
                        "VALUES (41, '2025-04-03', 'The Manager', 'Kept as stored')");
        MotorReport* w = f.open("MOT", 41);
        QVERIFY(w);
        // The keys are set in the grid so that the save is not refused for a missing insurer or
        // office.
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        if (typed) {
            // Makes sure the page does not exist yet, since otherwise the row would not test a tab
            // built late.
            QVERIFY(!w->isTabBuilt(tab));
            w->C1Tab1()->setCurrentIndex(tab);
            // The last branch stands for the loss basis tab, so a tab added to the table above
            // needs a branch of its own before it.
            RichTextBox* box = tab == MotorTabs::EndRemark      ? w->endRemark()->Remark()
                               : tab == MotorTabs::AttachLetter ? w->attachLetter()->Subject()
                               : tab == MotorTabs::BillCheck    ? w->billCheck()->fbcremark()
                               : tab == MotorTabs::SurveyBill   ? w->feeBill()->txtbillto()
                               : tab == MotorTabs::Assessment   ? w->finalSpotHed()->box()
                                                                : w->lossBasis()->TotallossHeader();
            box->setFocus();
            // Puts the cursor at the end, so the typed words follow the stored text instead of
            // landing in front of it.
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral(" Typed later"));
        }
        saved(w);
        // The column may hold RTF, in which formatting codes could stand between the words, so the
        // plain text is compared.
        const QString text = rtfToPlainText(stored(table, field, 41).toString());
        QVERIFY2(text.contains(typed ? "Typed later" : "Kept as stored"), qPrintable(text));
    }

    // A Null model is read as 0, so the window needs no separate state for a report without one.
    void loadedHeaderKeepsModelAndVerifyBox_data()
    {
        QTest::addColumn<QVariant>("modlno");
        QTest::addColumn<int>("plverify");
        QTest::addColumn<int>("model");
        QTest::newRow("model and ticked") << QVariant(12) << 1 << 12;
        QTest::newRow("Null model, unticked") << QVariant() << 0 << 0;
    }
    void loadedHeaderKeepsModelAndVerifyBox()
    {
        QFETCH(QVariant, modlno);
        QFETCH(int, plverify);
        QFETCH(int, model);
        f.insertReport(30, 4, "FIN", 1, "MF-4/2025", "2025-04-03");
        DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno, Modlno, Plverify) VALUES (30, ?, ?)",
                        {modlno, plverify});
        MotorReport* w = f.open("MOT", 30);
        QCOMPARE(w->m_model, model);
        QCOMPARE(w->fg()->plVerify(), plverify == 1);
        QVERIFY(w->windowTitle().startsWith("Edit"));
        // A saved report that lacks its second page gets it at its next save.
        QCOMPARE(count("FinalSheet2", 30), 0);
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        // The box is turned over rather than set to a fixed value, so both rows prove that the
        // save writes the new state: 1 becomes 0 and 0 becomes 1.
        w->fg()->setPlVerify(plverify != 1);
        QCOMPARE(saved(w), 30);
        QCOMPARE(count("FinalSheet2", 30), 1);
        QCOMPARE(stored("SpotFinalRegister", "Plverify", 30).toInt(), plverify == 1 ? 0 : 1);
        // The report is from 2025, and saving it must not form its text anew for another year.
        QCOMPARE(stored("PolicyMaster", "Reporttext", 30).toString(), QString("MF-4/2025"));
    }
};

// The window tests need the QApplication this main creates. As the class stands in a .cpp, its moc
// output is included below.
QTEST_MAIN(TestMotorSave)
#include "tst_motorsave.moc"
