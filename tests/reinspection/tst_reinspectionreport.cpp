/*
 * Drives the re-inspection report window the way a user would, with focus, clicks and keys, then
 * checks what the window shows and what reached the database. The fixture is set up and torn down
 * around each test function and each data row, so every one starts from its own setUp. A typical
 * test opens a new report, chooses insurer and vehicle, calls Save_data, and reads the rows back
 * by the window's transactionno. Messages are read from the fixture's script, which tests clear
 * just before the step they judge. Dialogs are answered by a callback set up before the step that
 * opens them.
 */
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "ReinspectionFixture.h"
#include "TestLayouts.h"
#include "UserInput.h"
#include "VeskAsserts.h"
#include "claimreport/ReportHeadingLine.h"
#include "feebill/FeeBillPage.h"
#include "masters/Surveyour.h"
#include "platform/core/VeskError.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/GridList.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/richtext/Rtf.h"
#include "platform/richtext/RichTextBox.h"
#include "printing/LayoutCatalog.h"
#include "printpreview/PrintPreview.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace vesk;

// The re-inspection report window: a new report is numbered, stored once and reopened
// with every value; the refusals of a report without its insurer or office; the lookups.
class TestReinspectionReport : public QObject
{
    Q_OBJECT

    test::ReinspectionFixture f;
    // Handed to whenModalShown together with the callback; the tests read it afterwards to tell
    // whether the expected dialog came up.
    bool m_seen = false;

    // Builds the report text from a number and the fixture's year: 2 gives "RI-2/" followed by
    // that year. Taking the year from the fixture keeps the tests valid in any year.
    static QString thisYearsText(int number) { return QStringLiteral("RI-%1/%2").arg(number).arg(f_year()); }
    static QString f_year() { return test::ReinspectionFixture::thisYear(); }

    // Selecting everything first makes the keys replace the old content; without it they would be
    // added to whatever the box already holds.
    static void typeBox(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // Types over what the box holds once it has the focus.
    static void typeRich(RichTextBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // Qt gives focus events only inside the active window, so tests that depend on a box being
    // entered must wait here first. Returns false if the window does not become active in time.
    static bool showActiveWindow(QWidget* w)
    {
        QWidget* top = w->window();
        top->activateWindow();
        return QTest::qWaitForWindowActive(top);
    }

private Q_SLOTS:
    // Test mode moves the standard paths to separate test locations, so a run leaves the user's
    // own settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { f.setUp(); }
    void cleanup()
    {
        f.tearDown();
        // Both lookup globals must be empty again after a test, since a value left in them would
        // carry over into the next one.
        QVERIFY(LookupText.isEmpty() && LookupValue.isEmpty());
    }

    // The period's start typed with or without slashes gives its end, a year less a day.
    void periodStartGivesItsEnd_data()
    {
        // The end is the same day a year later, less one day: 01/04/2026 leads to 01/04/2027 and
        // so 31/03/2027. 01/03/2027 leads to 01/03/2028, and the day before that is 29/02/2028
        // because 2028 is a leap year.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("end");
        QTest::newRow("slashes") << "01/04/2026" << "31/03/2027";
        QTest::newRow("into a leap year") << "01032027" << "29/02/2028";
    }
    void periodStartGivesItsEnd()
    {
        QFETCH(QString, typed);
        QFETCH(QString, end);
        ReinspectionReport* w = f.open();
        QVERIFY(w);
        // The first key typed on the row opens its date editor, Return takes the date.
        VeskGrid* g = w->fg()->grid();
        // The row is looked up by its field name, so the test does not depend on the order of the
        // particulars.
        const int row = w->fg()->rowOf("PeriodFromdate");
        g->showCell(row, ParticularsCol::Value);
        g->setCurrentCell(row, ParticularsCol::Value);
        g->view()->setFocus();
        // The focus widget is asked for again at every key: the first key goes to the grid's view,
        // the following ones to the editor that has taken the focus by then.
        for (const QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Removing the slashes brings both spellings to ddMMyyyy before parsing, so "01032027" is
        // expected back as "01/03/2027".
        QCOMPARE(w->fg()->valueOf("PeriodFromdate"), QDate::fromString(QString(typed).remove('/'), "ddMMyyyy").toString("dd/MM/yyyy"));
        QCOMPARE(w->fg()->valueOf("Periodtodate"), end);
    }

    // Photographs that cannot be read are told under the fill's title; the tab shows all the same.
    void aPhotoFillThatFailsIsTold()
    {
        ReinspectionReport* w = f.open();
        QVERIFY(w);
        test::ReinspectionFixture::chooseInsurerAndVehicle(w);
        w->Save_data();
        const qint32 id = w->transactionno();
        f.m_area->closeAllSubWindows();
        // With the table renamed, the query for the photographs fails, which stands in for
        // photographs that cannot be read.
        DbCon().execute("ALTER TABLE phototransaction RENAME TO phototransactionGone");
        // Cleared before the report is reopened, so the single message expected below covers both
        // the opening and the click on the photo tab.
        f.m_script->clear();
        w = f.open(id);
        QVERIFY(w);
        auto* tabs = w->findChild<QTabWidget*>();
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ReinspectionReport::PhotoTabIndex).center());
        // The table gets its name back before the first comparison, because a failing QCOMPARE
        // returns from the function at once.
        DbCon().execute("ALTER TABLE phototransactionGone RENAME TO phototransaction");
        QCOMPARE(tabs->currentIndex(), int(ReinspectionReport::PhotoTabIndex));
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().title, QString("Error oprn photo "));
    }

    // Follows one report through its whole life: new, first save, second save, a further new
    // report beside it, and reopening by its key. The values typed at the start are compared
    // twice, once as stored columns and once as shown in the reopened window.
    void newReportIsStoredOnceAndReopensWithEveryValue()
    {
        ReinspectionReport* w = f.open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Reinspection Report"));
        const QStringList captions{"&Reinspection\nReport", "&Finding of \nReinspection",
                                   "Report Header \nAnd &Conclusion", "Survey \nBi&ll", "Attach &Photo"};
        auto* tabs = w->findChild<QTabWidget*>();
        QVERIFY(tabs);
        for (int tab = 0; tab < captions.size(); ++tab)
            QCOMPARE(tabs->tabText(tab), captions.at(tab));
        // No report is stored yet, so the first number proposed is 1.
        QCOMPARE(w->headingLine()->reporttext()->text(), thisYearsText(1));
        QVERIFY(w->isNewReport());
        test::ReinspectionFixture::chooseInsurerAndVehicle(w);
        test::ReinspectionFixture::type(w, "RegistereNo", "GJ05 AB 1234");
        test::ReinspectionFixture::type(w, "Claimno", "CLM-77");
        test::ReinspectionFixture::type(w, "Othertext", "Shree Motors");
        test::ReinspectionFixture::type(w, "Surveyors", "R. K. Shah");
        // The tab is brought to the front before typing, because a box on a hidden tab cannot take
        // the keyboard focus.
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::TextsTab);
        typeRich(w->reinspectionheading(), "Heading typed");
        typeRich(w->Remark(), "Conclusion typed");
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::BillTab);
        typeBox(w->feeBill()->Assessed(), "2500");
        typeBox(w->feeBill()->Estimate(), "3000");

        w->Save_data();
        QVERIFY(!w->isNewReport());
        const qint32 tn = w->transactionno();
        // One save writes one row to each of the two tables, and the same transaction number finds
        // both.
        QCOMPARE(f.rowsOf("PolicyMaster"), 1);
        QCOMPARE(f.rowsOf("Reinspection"), 1);
        QCOMPARE(f.stored("PolicyMaster", "Shiftto", tn).toString(), QString("RIN"));
        QCOMPARE(f.stored("PolicyMaster", "PolicyCode", tn).toInt(), 3);
        QCOMPARE(f.stored("PolicyMaster", "Reportno", tn).toInt(), 1);
        QCOMPARE(f.stored("PolicyMaster", "Reporttext", tn).toString(), thisYearsText(1));
        // The registration number typed in the RegistereNo row is also stored as the report's
        // Subject.
        QCOMPARE(f.stored("PolicyMaster", "Subject", tn).toString(), QString("GJ05 AB 1234"));
        QCOMPARE(f.stored("PolicyMaster", "Assessed", tn).toInt(), 2500);
        // The database holds the model's key, while the grid shows its name; the reopened report
        // below must turn the key back into "Scorpio N".
        QCOMPARE(f.stored("Reinspection", "Modlno", tn).toInt(), test::ReinspectionFixture::ModelKey);
        QCOMPARE(f.stored("Reinspection", "Surveyors", tn).toString(), QString("R. K. Shah"));
        // The caption stays the new report's after its first save.
        QCOMPARE(w->windowTitle(), QString("Reinspection Report"));

        // Saving again must update the rows already there: the key stays the same and both tables
        // still count one row.
        w->Save_data();
        QCOMPARE(w->transactionno(), tn);
        QCOMPARE(f.rowsOf("PolicyMaster"), 1);
        QCOMPARE(f.rowsOf("Reinspection"), 1);
        QCOMPARE(f.m_tooltips.last(), QString("Save Reinspection Report ") + thisYearsText(1));

        // Number 1 is now stored, so another new report proposes 2. It is not saved, and the row
        // counts are not touched by it.
        ReinspectionReport* next = f.open();
        QCOMPARE(next->headingLine()->reporttext()->text(), thisYearsText(2));

        // Opening with a key loads the stored report, which shows in the different caption and in
        // isNewReport being false.
        ReinspectionReport* again = f.open(tn);
        QVERIFY(again);
        QCOMPARE(again->windowTitle(), QString("Reinspection in Edit Mode"));
        QVERIFY(!again->isNewReport());
        QCOMPARE(again->headingLine()->reporttext()->text(), thisYearsText(1));
        ParticularsGrid* fg = again->fg();
        QCOMPARE(fg->valueOf("Companycode"), test::ReinspectionFixture::Insurer);
        QCOMPARE(fg->valueOf("Branchautocode"), test::ReinspectionFixture::Office);
        QCOMPARE(fg->valueOf("Makeno"), QString("Mahindra"));
        QCOMPARE(fg->valueOf("Modlno"), QString("Scorpio N"));
        QCOMPARE(fg->valueOf("RegistereNo"), QString("GJ05 AB 1234"));
        QCOMPARE(fg->valueOf("Claimno"), QString("CLM-77"));
        QCOMPARE(fg->valueOf("Othertext"), QString("Shree Motors"));
        QCOMPARE(fg->valueOf("Surveyors"), QString("R. K. Shah"));
        QCOMPARE(again->reinspectionheading()->toPlainText(), QString("Heading typed"));
        QCOMPARE(again->Remark()->toPlainText(), QString("Conclusion typed"));
        QCOMPARE(again->feeBill()->Assessed()->text(), QString("2500"));
        QCOMPARE(again->feeBill()->Estimate()->text(), QString("3000"));
    }

    // An empty heading of a saved report names its insurer's office; an empty conclusion
    // names the report's own number and date.
    void emptyTextsTakeTheirParagraphs()
    {
        ReinspectionReport* w = f.open();
        QVERIFY(showActiveWindow(w));
        test::ReinspectionFixture::chooseInsurerAndVehicle(w);
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::TextsTab);
        w->reinspectionheading()->setFocus();
        // Entering the heading of a report that is not saved yet leaves it empty; the same step
        // after the save fills it.
        QVERIFY(w->reinspectionheading()->toPlainText().isEmpty());
        w->Save_data();
        // Entering the empty conclusion is what fills it in. It also takes the focus away from the
        // heading, so that the heading can be entered afresh below.
        w->Remark()->setFocus();
        const QString date = w->headingLine()->ReportDate()->date().toString("dd/MM/yyyy");
        QVERIFY(w->Remark()->toPlainText().startsWith("I have re-inspected the captioned vehicle"));
        QVERIFY(w->Remark()->toPlainText().contains("Bearing Ref " + thisYearsText(1) + " Date. " + date + " ."));
        // The focus really changes here, which setFocus on a box that already had it would not do,
        // so the heading gets its paragraph now that the report is saved.
        w->reinspectionheading()->setFocus();
        QCOMPARE(w->reinspectionheading()->toPlainText(),
                 "In pursuant to the instruction received from " + test::ReinspectionFixture::Insurer +
                     " , Divisional Office NI3001 Ring Road I had been to the repairers workshop to Re-inspect & "
                     "Survey the captioned vehicle, which was duly repaired after the said mishap.");
    }

    // The heading typed and, in the same burst, on with Tab into the conclusion: the conclusion
    // the program proposes as the box is entered names the report's number and date, and what is
    // typed follows it (it used to be typed in before it).
    void theProposedConclusionComesBeforeTheKeys()
    {
        ReinspectionReport* w = f.open();
        QVERIFY(showActiveWindow(w));
        test::ReinspectionFixture::chooseInsurerAndVehicle(w);
        // Read before the typing and the save, so the text stored later is compared with the date
        // the report was made with.
        const QDate made = w->headingLine()->ReportDate()->date();
        test::clickTab(w->C1Tab1(), ReinspectionReport::TextsTab);
        // Mouse events of a scrolling text box arrive at its viewport, so the click goes there and
        // not to the box itself.
        test::click(w->reinspectionheading()->viewport());
        // The \t in the string is the Tab key that leaves the heading; what follows it must land
        // in the conclusion.
        test::typeAtPace(QStringLiteral("Heading typed\tSalvage destroyed."));
        w->Save_data();
        QVERIFY(!w->isNewReport());
        const qint32 tn = w->transactionno();
        // The boxes are stored as RTF, so the text is made plain and trimmed before it is
        // compared.
        QCOMPARE(rtfToPlainText(f.stored("Reinspection", "ReinspectionHeading", tn).toString()).trimmed(),
                 QString("Heading typed"));
        const QString stored = rtfToPlainText(f.stored("PolicyMaster", "Remark", tn).toString()).trimmed();
        QVERIFY2(stored.startsWith("I have re-inspected the captioned vehicle"), qPrintable(stored));
        QVERIFY2(stored.contains("Bearing Ref " + thisYearsText(1) + " Date. " + made.toString("dd/MM/yyyy") + " ."),
                 qPrintable(stored));
        // The typed words follow the proposed text directly, without a space: "the same." and
        // "Salvage destroyed." meet as "the same.Salvage destroyed."
        QVERIFY2(stored.endsWith("the verification of the same.Salvage destroyed."), qPrintable(stored));
    }

    // Opening a saved report writes nothing.
    void openingASavedReportStoresNothing()
    {
        ReinspectionReport* w = f.open();
        test::ReinspectionFixture::chooseInsurerAndVehicle(w);
        w->Save_data();
        const qint32 tn = w->transactionno();
        // SQLite's total_changes() counts the rows inserted, updated or deleted on this connection
        // since it was opened. An equal count after the opening therefore shows that nothing was
        // written, even if a write left the values as they were.
        const int before = DbCon().scalar("SELECT total_changes()").toInt();
        QVERIFY(f.open(tn));
        QCOMPARE(DbCon().scalar("SELECT total_changes()").toInt(), before);
    }

    // The insurer is checked before the office: with neither chosen the first message comes, with
    // the insurer alone the second.
    void aReportWithoutInsurerOrOfficeIsRefused_data()
    {
        QTest::addColumn<bool>("insurer");
        QTest::addColumn<QString>("message");
        QTest::newRow("no insurer") << false << "Please select Insured name and address then click save button ";
        QTest::newRow("no office") << true << "Please select and address then click save button ";
    }

    void aReportWithoutInsurerOrOfficeIsRefused()
    {
        QFETCH(bool, insurer);
        QFETCH(QString, message);
        ReinspectionReport* w = f.open();
        if (insurer)
            test::ReinspectionFixture::pick(w, "Companycode", test::ReinspectionFixture::Insurer);
        // Choosing the insurer may leave messages of its own; from here on only those of Save_data
        // count.
        f.m_script->clear();
        w->Save_data();
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, message);
        QCOMPARE(f.m_script->shown().first().title, QString("error save"));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Critical);
        // The refusal comes before anything is stored, so the report is still new and PolicyMaster
        // stays empty.
        QVERIFY(w->isNewReport());
        QCOMPARE(f.rowsOf("PolicyMaster"), 0);
    }

    // A refused Reinspection row undoes the whole save; the next save stores the report once.
    void aRefusedOwnRowLeavesTheReportNew()
    {
        ReinspectionReport* w = f.open();
        test::ReinspectionFixture::chooseInsurerAndVehicle(w);
        const qint32 proposed = w->transactionno();
        // The trigger makes SQLite reject the insert into Reinspection, so the save fails on this
        // table alone and PolicyMaster shows whether its part was undone.
        DbCon().execute("CREATE TRIGGER RefuseReinspection BEFORE INSERT ON Reinspection "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(VeskError, w->Save_data());
        QVERIFY(w->isNewReport());
        // The window keeps the number it had proposed, so the same report can simply be saved
        // again once the cause is gone.
        QCOMPARE(w->transactionno(), proposed);
        QCOMPARE(f.rowsOf("PolicyMaster"), 0);
        DbCon().execute("DROP TRIGGER RefuseReinspection");
        w->Save_data();
        QCOMPARE(f.rowsOf("PolicyMaster"), 1);
        QCOMPARE(f.rowsOf("Reinspection"), 1);
    }

    // F2 in the surveyor's row opens the surveyor master; the surveyor saved there is the
    // row's value and is in its list.
    void theSurveyorsRowOpensTheSurveyorMaster()
    {
        ReinspectionReport* w = f.open();
        // Set up before F2 is pressed, since the master is modal and has to be filled in and saved
        // from within its own event loop.
        test::whenModalShown<Surveyour>(this, m_seen, [](Surveyour& master) {
            master.Surname()->setText("Asha Mehta");
            QTest::mouseClick(master.Command1(Surveyour::SaveButton), Qt::LeftButton);
        });
        QWidget* editor = test::ReinspectionFixture::openEditor(w, "Surveyors");
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_F2);
        // The QTRY macros keep the event loop running while they wait, so the master may open and
        // hand back its name after keyClick has returned.
        QTRY_VERIFY(m_seen);
        QTRY_COMPARE(w->fg()->valueOf("Surveyors"), QString("Asha Mehta"));
        // The row's list is one string; it is parsed into entries so that the name is matched
        // against a whole entry, not a part of one.
        const GridList list = GridList::parse(w->fg()->field("Surveyors")->list);
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.shownText(i);
        QVERIFY(names.contains("Asha Mehta"));
    }

    // Print shows the report's layout, from the fee bill tab the fee bill; from the photo
    // tab nothing; a report not saved yet is refused.
    void printShowsTheLayoutOfTheTab_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("layout"); // empty: no preview
        QTest::addColumn<QString>("message");
        QTest::newRow("not saved") << false << 0 << "" << "Please Save Report First Then Print";
        QTest::newRow("particulars") << true << 0 << "reinspection" << "";
        QTest::newRow("findings") << true << 1 << "reinspection" << "";
        QTest::newRow("texts") << true << 2 << "reinspection" << "";
        QTest::newRow("fee bill") << true << 3 << "Billreport" << "";
        QTest::newRow("photographs") << true << 4 << "" << "";
    }
    void printShowsTheLayoutOfTheTab()
    {
        QFETCH(bool, saved);
        QFETCH(int, tab);
        QFETCH(QString, layout);
        QFETCH(QString, message);
        // The set lives until the end of the row, so the layouts are there while Print_report runs
        // and when the catalog is asked again below.
        test::TestLayoutSet layouts;
        layouts.add(QStringLiteral("reinspection"));
        layouts.add(QStringLiteral("Billreport"), {"Section27", "Section28", "Section29"});
        ReinspectionReport* w = f.open();
        test::ReinspectionFixture::chooseInsurerAndVehicle(w);
        if (saved)
            w->Save_data();
        QTabBar* bar = w->C1Tab1()->tabBar();
        // The tab is chosen by a real click, and the line after checks that it arrived, since the
        // layout printed depends on the current tab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCOMPARE(w->C1Tab1()->currentIndex(), tab);
        f.m_script->clear();
        report::Report* shown = nullptr;
        test::whenModalShown<PrintPreview>(this, m_seen, [&](PrintPreview& preview) {
            shown = preview.CRViewer1()->reportSource();
        });
        w->Print_report();
        // When no preview came, timers still waiting under this object are deleted; a late one
        // could otherwise run a callback that refers to this row's local variables.
        if (!m_seen)
            qDeleteAll(findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
        QCOMPARE(m_seen, !layout.isEmpty());
        // Two pointers are compared, so the preview must show the catalog's own report object and
        // not a copy of it.
        if (m_seen)
            QCOMPARE(shown, LayoutCatalog::layout(layout));
        QCOMPARE(f.m_script->shown().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(f.m_script->shown().first().text, message);
            QCOMPARE(f.m_script->shown().first().title, QString("Print Error"));
        }
    }
};

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestReinspectionReport)
#include "tst_reinspectionreport.moc"
