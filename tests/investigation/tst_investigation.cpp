/*
 * Works the investigation report window through real clicks and key presses, then compares the
 * window with the rows in PolicyMaster and Invistigation. Every test gets its own program folder,
 * database connection, message script and MDI area; the windows live in the area and must go
 * before the rest. Most tests follow one path: open or create a report, type into the particulars
 * grid or the text boxes, save, close, and open it again by its transaction number, so that what
 * is shown must come from the database. Messages are read from the script and modal windows are
 * handled by a step set up before the key or call that opens them.
 */
#include "PacedTyping.h"

#include "ModalSteps.h"
#include "TestProgramFolder.h"
#include "WindowGrab.h"

#include "app/ReportOpening.h"
#include "app/ReportWindowTable.h"
#include "app/ReportWindows.h"
#include "claimreport/HeadingChooser.h"
#include "claimreport/ReportHeadingLine.h"
#include "common/AppState.h"
#include "common/PrintState.h"
#include "feebill/BillTable.h"
#include "feebill/FeeBillPage.h"
#include "investigation/Investigation.h"
#include "masters/PlaceofMaster.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsMemoEditor.h"
#include "particulars/ParticularsRow.h"
#include "photos/PhotoTab.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/reportengine/Report.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/MessageBoxScript.h"
#include "printpreview/PrintPreview.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace vesk;

namespace {

// Table and field names are put into the text, since a placeholder can bind values alone; the
// callers pass names fixed in this test.
QVariant stored(const char* table, const char* field, qint32 transactionno)
{
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?")
                              .arg(QLatin1String(field), QLatin1String(table)),
                          {transactionno});
}

// Counts the whole table without a condition. This works because each test starts with no reports,
// so one saved report means exactly one row.
int rowsOf(const char* table)
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}

// Gives, for number 1 in the year 2026, the text IN-1/2026. The year is that of the clock at the
// moment of the call.
QString thisYearsText(int number)
{
    return QStringLiteral("IN-%1/%2").arg(number).arg(QDate::currentDate().year(), 4, 10, QLatin1Char('0'));
}

} // namespace

// The investigation report window as a surveyor uses it: a report written, refused without
// its insurer, saved, opened again with every value, its fee bill and photographs, printed.
class TestInvestigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // The area is declared after the script and the folder, so it is destroyed before them even
    // when no cleanup has run.
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<QMdiArea> m_area;
    // Collects each text handed to the SetSaveTooltip hook during a test, the latest one last.
    QStringList m_tooltips;

    // An id of 0 opens a new report, any other the saved one. The global policy code is put back
    // to 0 first, so that a window opened earlier has no say in this one. The result is null when
    // the window is not an Investigation, so callers check it.
    Investigation* open(qint32 id = 0)
    {
        CurPolicyCode = 0;
        auto* w = qobject_cast<Investigation*>(ReportOpening::SurveyRepor(*m_area, QStringLiteral("INV"), id));
        // Waits for the area to be active so that keys find a focus widget, but goes on if that
        // does not happen; the result is dropped on purpose.
        if (w)
            (void)QTest::qWaitForWindowActive(m_area.get());
        return w;
    }

    // The window sits inside an MDI frame. Closing the frame runs the close handling, and deleting
    // it destroys the window at once, so the caller must read the transaction number beforehand
    // and not touch the pointer afterwards.
    static void closeWindow(Investigation* w)
    {
        QWidget* frame = w->parentWidget();
        frame->close();
        delete frame;
    }

    // A new report whose insurer and office are chosen.
    Investigation* newReport()
    {
        Investigation* w = open();
        // The keys are those of the insurer and office rows that init inserts. Without both of
        // them the save is refused.
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("11"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("21"));
        return w;
    }

    // Clicks the tab bar instead of setting the index, so that focus moves and leave handling run
    // as they do for a user.
    static void clickTab(Investigation& w, int tab)
    {
        QTabBar* bar = w.C1Tab1()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCOMPARE(w.C1Tab1()->currentIndex(), tab);
    }

    // Types the text into the row's value cell as a user does: the first key opens the row's
    // editor with it, Return ends the edit (a memo is left by a click into the description).
    static void typeInto(Investigation& w, const QString& field, const QString& text)
    {
        clickTab(w, Investigation::DetailsTab);
        VeskGrid* grid = w.fg()->grid();
        // Row 0 is not accepted as a field's row, so the check catches a field name the grid does
        // not have.
        const int row = w.fg()->rowOf(field);
        QVERIFY(row > 0);
        // Scrolls the row into view first, since the grid has more fields than may fit on the
        // screen.
        grid->showCell(row, ParticularsCol::Value);
        grid->setCurrentCell(row, ParticularsCol::Value);
        grid->view()->setFocus();
        // The focus widget is asked for again for every character: the first key goes to the grid
        // and opens the editor, the others must go to that editor.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        // Which way the edit ends depends on the kind of the field. Both branches wait until the
        // editor is gone, so the caller can save or read the value straight away.
        if (w.fg()->field(field)->is("Memo")) {
            QTest::mouseClick(w.RichTextBox2()->viewport(), Qt::LeftButton);
            QTRY_VERIFY(!w.fg()->memoEditor()->isVisible());
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!grid->isEditing());
        }
    }

    // The click gives the box the keyboard focus before the text is typed, which is also the entry
    // that Escape later goes back to.
    static void typeText(RichTextBox* box, const QString& text)
    {
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QTest::keyClicks(box, text);
    }

private Q_SLOTS:
    // Sends Qt's standard writable locations to test folders, so that a run does not touch the
    // user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // The order matters: the folder and its connection come first because the inserts at the
        // end use the connection, and the script has to stand before any window can ask something.
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1200, 760);
        m_area->show();
        registerReportWindows();
        m_tooltips.clear();
        // The hook is a global that captures this object, so cleanup has to clear it again.
        SetSaveTooltip = [this](const QString& text) { m_tooltips << text; };
        // One insurer, 11, with one office, 21. The tests for the chosen keys, the shown names and
        // the bill's addressee all rest on these two rows.
        DbCon().execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (11, 'The Oriental Insurance Co. Ltd.')");
        DbCon().execute("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1, City)"
                        " VALUES (21, 11, '141200', 'DO-II', 'Oriental House, Shivaji Nagar', 'Pune')");
    }

    void cleanup()
    {
        // The hook goes first, so that windows closing below cannot call into it. The area follows
        // while script and database still exist for whatever the windows do as they are destroyed.
        SetSaveTooltip = nullptr;
        m_area.reset();
        // The registered kinds outlive a test, so each one is removed here and init can register
        // them afresh.
        ReportWindows::unregisterKind(QStringLiteral("MOT"));
        ReportWindows::unregisterKind(QStringLiteral("SPO"));
        ReportWindows::unregisterKind(QStringLiteral("INV"));
        m_script.reset();
        m_folder.reset();
    }

    // Each kind of particulars row, of the report's PolicyMaster row or of its own
    // Invistigation row, keeps what was typed and shows it again.
    void everyKindOfRowIsStoredAndShownAgain_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("Texts") << "PolicyNo" << "4112/2014/77" << "4112/2014/77" << "PolicyMaster"
                               << QVariant("4112/2014/77");
        QTest::newRow("Texts of the investigation") << "Invistigationof" << "Fire at the godown"
                                                    << "Fire at the godown" << "Invistigation"
                                                    << QVariant("Fire at the godown");
        QTest::newRow("List") << "AccidentTheft" << "Fire" << "Fire" << "PolicyMaster" << QVariant("Fire");
        QTest::newRow("Lists: stored as typed") << "Policycover" << "Package" << "Package" << "PolicyMaster"
                                                << QVariant("Package");
        // The expected value is a double, although whole digits are typed.
        QTest::newRow("Int") << "SumInsured" << "2500000" << "2500000" << "PolicyMaster" << QVariant(2500000.0);
        // Eight digits typed without slashes are shown as 12/08/2014, day first, and stored as the
        // ISO date 2014-08-12.
        QTest::newRow("Dtp") << "Dateandtimeofaccident" << "12082014" << "12/08/2014" << "PolicyMaster"
                             << QVariant("2014-08-12");
        // The empty variant marks a field stored as RTF, whose exact text is not fixed; the test
        // then looks for the typed words inside it.
        QTest::newRow("Memo of the investigation") << "Ref" << "Letter of 14/08/2014" << "Letter of 14/08/2014"
                                                   << "Invistigation" << QVariant();
    }
    void everyKindOfRowIsStoredAndShownAgain()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, table);
        QFETCH(QVariant, value);
        Investigation* w = newReport();
        QVERIFY(w);
        typeInto(*w, field, typed);
        w->Save_data();
        QVERIFY(!w->isNewReport());
        // Taken before the window is closed, because the window is gone after closeWindow.
        const qint32 tn = w->transactionno();
        const QVariant kept = stored(table.toLatin1(), field.toLatin1(), tn);
        // A plain value must match exactly. A memo must begin as RTF and contain the typed text
        // somewhere.
        if (value.isValid())
            QCOMPARE(kept, value);
        else
            QVERIFY(kept.toString().startsWith(QLatin1String("{\\rtf")) && kept.toString().contains(typed));
        closeWindow(w);

        // A new window has nothing of the old one's state, so the value shown has to come from the
        // stored row.
        Investigation* again = open(tn);
        QVERIFY(again);
        QCOMPARE(again->fg()->valueOf(field), shown);
    }

    // Tab out of the last row's memo, typed on at a typist's pace, leaves the grid for the
    // description: the words after it are the description's, not the memo's.
    void tabFromTheLastMemoGoesOnToTheDescription()
    {
        Investigation* w = newReport();
        QVERIFY(w);
        clickTab(*w, Investigation::DetailsTab);
        VeskGrid* grid = w->fg()->grid();
        // The test needs the grid's last row: from any other row Tab would have another row to go
        // to.
        const int row = w->fg()->rowOf(QStringLiteral("enclose"));
        QVERIFY(row > 0);
        grid->showCell(row, ParticularsCol::Value);
        grid->setCurrentCell(row, ParticularsCol::Value);
        grid->view()->setFocus();
        // The Tab sits in the middle of one typed text, so the words after it go to whatever has
        // the focus by then. A focus change that came too late would leave them in the memo.
        test::typeAtPace(QStringLiteral("FIR copy\tFound genuine"));
        QTRY_COMPARE(w->RichTextBox2()->toPlainText(), QStringLiteral("Found genuine"));
        w->Save_data();
        QVERIFY(!w->isNewReport());
        // Both halves are checked: the memo kept its own words and received none of those meant
        // for the description.
        const QString enclose = stored("Invistigation", "enclose", w->transactionno()).toString();
        QVERIFY2(enclose.contains(QLatin1String("FIR copy")) && !enclose.contains(QLatin1String("genuine")),
                 qPrintable(enclose));
    }

    void newReportIsWrittenSavedTwiceAndOpenedAgain()
    {
        // The second heading has to be in the table before the window opens, so that it is in the
        // heading list for the Down key to reach.
        DbCon().execute("INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText)"
                        " VALUES (30, 'Fire Investigation Report', 'INV', 'Fire Inv.', 'FI-')");
        Investigation* w = newReport();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Investigation Report"));
        // value gives an empty string when no tooltip has come, so a missing one fails the
        // comparison instead of stopping the program.
        QCOMPARE(m_tooltips.value(m_tooltips.size() - 1), QStringLiteral("Save Investigation Report ") + thisYearsText(1));
        typeText(w->RichTextBox3(), QStringLiteral("We were appointed to investigate the fire."));
        clickTab(*w, Investigation::DetailsTab);
        typeText(w->RichTextBox2(), QStringLiteral("The fire started in the electrical panel."));
        QCOMPARE(w->fgheadinglist()->currentText(), QStringLiteral("Invistigation"));
        // The heading is changed by keyboard, as a user would, and not by setting the index from
        // code.
        w->fgheadinglist()->setFocus();
        QTest::keyClick(w->fgheadinglist(), Qt::Key_Down);
        QCOMPARE(w->fgheadinglist()->currentText(), QStringLiteral("Fire Inv."));
        typeInto(*w, QStringLiteral("INSURED"), QStringLiteral("Shree Traders"));

        w->Save_data();
        const qint32 tn = w->transactionno();
        // The database starts without reports, so the first one saved gets the number 1.
        QCOMPARE(tn, 1);
        QCOMPARE(CurTransactionno, tn);
        QCOMPARE(rowsOf("PolicyMaster"), 1);
        QCOMPARE(rowsOf("Invistigation"), 1);
        QCOMPARE(stored("PolicyMaster", "Shiftto", tn).toString(), QStringLiteral("INV"));
        // The stored code follows the newly chosen heading, 30, while the report number still
        // begins with IN- and not with that heading's FI-.
        QCOMPARE(stored("PolicyMaster", "CompID", tn).toInt(), 1);
        // The number keeps the prefix of the heading the window opened with.
        QCOMPARE(stored("PolicyMaster", "PolicyCode", tn).toInt(), 30);
        QCOMPARE(stored("PolicyMaster", "Reporttext", tn).toString(), thisYearsText(1));
        QCOMPARE(stored("PolicyMaster", "Companycode", tn).toInt(), 11);
        QCOMPARE(stored("PolicyMaster", "Branchautocode", tn).toInt(), 21);
        // The two texts go to different tables: the report text to Remark in PolicyMaster, the
        // description to the Invistigation row.
        QVERIFY(stored("PolicyMaster", "Remark", tn).toString().contains("investigate the fire"));
        QVERIFY(stored("Invistigation", "Description", tn).toString().contains("electrical panel"));
        // Saving does not change the title of the window; the edit mode title appears when the
        // report is opened again.
        QCOMPARE(w->windowTitle(), QStringLiteral("Investigation Report"));

        // The second save must find the rows of the first: same transaction number, still one row
        // in each table, with the new claim number in it.
        typeInto(*w, QStringLiteral("Claimno"), QStringLiteral("OIC/FIRE/0091"));
        w->Save_data();
        QCOMPARE(w->transactionno(), tn);
        QCOMPARE(rowsOf("PolicyMaster"), 1);
        QCOMPARE(rowsOf("Invistigation"), 1);
        QCOMPARE(stored("PolicyMaster", "Claimno", tn).toString(), QStringLiteral("OIC/FIRE/0091"));
        closeWindow(w);

        Investigation* again = open(tn);
        QVERIFY(again);
        QCOMPARE(again->windowTitle(), QStringLiteral("Investigation in Edit Mode"));
        QCOMPARE(again->headingLine()->reporttext()->text(), thisYearsText(1));
        QCOMPARE(again->fgheadinglist()->currentText(), QStringLiteral("Fire Inv."));
        QCOMPARE(again->RichTextBox3()->toPlainText(), QStringLiteral("We were appointed to investigate the fire."));
        QCOMPARE(again->RichTextBox2()->toPlainText(), QStringLiteral("The fire started in the electrical panel."));
        QCOMPARE(again->fg()->valueOf("INSURED"), QStringLiteral("Shree Traders"));
        QCOMPARE(again->fg()->valueOf("Claimno"), QStringLiteral("OIC/FIRE/0091"));
        // The insurer's name and office line, though the rows store only their keys.
        QCOMPARE(again->fg()->valueOf("Companycode"), QStringLiteral("The Oriental Insurance Co. Ltd."));
        QVERIFY(again->fg()->valueOf("Branchautocode").startsWith(QLatin1String("141200  DO-II")));
        // Relies on the tab constants being consecutive from the report text to the photographs.
        // Each tab is clicked and grabbed as a picture, so all of them are drawn at least once
        // with loaded data.
        for (int tab = Investigation::ReportTextTab; tab <= Investigation::PhotoTabIndex; ++tab) {
            clickTab(*again, tab);
            test::grabWindow(*m_area, QStringLiteral("investigation-tab%1").arg(tab));
        }
    }

    // F2 in the editor of a "List" row with a master opens it; the place saved there comes back.
    // The period's start typed with or without slashes gives its end, a year less a day.
    void periodStartGivesItsEnd_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("end");
        QTest::newRow("slashes") << "01/04/2026" << "31/03/2027";
        // One year after 01/03/2027 is 01/03/2028, and a day less is 29/02/2028. Taking the day
        // off first would give 28/02/2028 and fail here.
        QTest::newRow("into a leap year") << "01032027" << "29/02/2028";
    }
    void periodStartGivesItsEnd()
    {
        QFETCH(QString, typed);
        QFETCH(QString, end);
        // No insurer is set, since nothing is saved in this test.
        Investigation* w = open();
        QVERIFY(w);
        typeInto(*w, QStringLiteral("PeriodFromdate"), typed);
        QCOMPARE(w->fg()->valueOf(QStringLiteral("Periodtodate")), end);
    }

    // Works on the place of survey row, whose list is filled from a master window that can be
    // opened from within the cell's editor.
    void f2InAListRowOpensItsMaster()
    {
        Investigation* w = open();
        QVERIFY(w);
        clickTab(*w, Investigation::DetailsTab);
        VeskGrid* grid = w->fg()->grid();
        grid->setCurrentCell(w->fg()->rowOf("Placeofsurvy"), ParticularsCol::Value);
        grid->view()->setFocus();
        // The row must be in editing before F2, because the key is meant for the open editor.
        QTest::keyClick(grid->view(), Qt::Key_Return);
        QTRY_VERIFY(grid->isEditing());
        bool seen = false;
        // Has to be set up before the key: a modal window runs its own event loop, so code after
        // the key press might not run until it is closed.
        test::whenModalShown<PlaceofMaster>(this, seen, [](PlaceofMaster& master) {
            QTest::keyClicks(master.Placeofsurvey(), QStringLiteral("Market Yard, Pune"));
            master.Command1()->click();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTRY_VERIFY(seen);
        QTRY_COMPARE(w->fg()->valueOf("Placeofsurvy"), QStringLiteral("Market Yard, Pune"));
    }

    void aReportWithoutItsInsurerOrOfficeIsNotSaved_data()
    {
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<QString>("office");
        QTest::addColumn<QString>("message");
        // An office without an insurer is given on purpose, so that the first message is shown to
        // depend on the insurer alone. The messages end in a space, which is compared as well.
        QTest::newRow("no insurer, an office") << "" << "21" << "Please Select valid Insurer ";
        QTest::newRow("an insurer, no office") << "11" << "" << "Please Select valid Insurer Address ";
    }
    void aReportWithoutItsInsurerOrOfficeIsNotSaved()
    {
        QFETCH(QString, insurer);
        QFETCH(QString, office);
        QFETCH(QString, message);
        Investigation* w = open();
        QVERIFY(w);
        w->fg()->setKey(QStringLiteral("Companycode"), insurer);
        w->fg()->setKey(QStringLiteral("Branchautocode"), office);
        m_script->clear();
        w->Save_data();
        // One message and no more: the missing insurer or office stops the save before it has
        // written to either table.
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, message);
        QCOMPARE(m_script->shown().first().title, QStringLiteral("VESK "));
        QVERIFY(w->isNewReport());
        QCOMPARE(rowsOf("PolicyMaster"), 0);
        QCOMPARE(rowsOf("Invistigation"), 0);
    }

    // Before the first save the bill's grids say so and go on; the first save stores the
    // bill with the addressee of the chosen insurer's office.
    void theFeeBillIsStoredByTheFirstSave()
    {
        Investigation* w = newReport();
        QVERIFY(w);
        clickTab(*w, Investigation::FeeBillTab);
        VeskGrid* lines = w->feeBill()->fg4();
        lines->setCurrentCell(1, 2);
        m_script->clear();
        // Giving the grid the focus is enough to bring the message, so the script is cleared just
        // before this.
        lines->view()->setFocus();
        // Said as the grid takes the keyboard, before a key.
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().value(0).text, QStringLiteral("Please Save first Investigation Report"));
        QTest::keyClick(lines->view(), Qt::Key_Return);
        QTRY_VERIFY(lines->isEditing());
        // Still one message after Return: the notice does not come again and does not keep the
        // cell from being edited.
        QCOMPARE(m_script->shown().size(), 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3500"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!lines->isEditing());
        w->Save_data();
        const qint32 tn = w->transactionno();
        // Sequence 1 is the first bill line, where the amount was typed before the report had a
        // row of its own.
        QCOMPARE(DbCon().scalar("SELECT Rs FROM SurveyfeeBill WHERE Transactionno = ? AND Sequence = 1", {tn}).toDouble(),
                 3500.0);
        QVERIFY(!stored("PolicyMaster", "RecivedFrom", tn).toBool());
        // The same tick box carries a different caption here than in the motor window, where it
        // speaks of cash receipts.
        QCOMPARE(w->feeBill()->Check1()->text(), QStringLiteral("Paid By Insured"));
        const QString billTo = w->feeBill()->txtbillto()->toPlainText();
        // The insurer, the office's address, its division and code, and its city, as the motor window's bill.
        QCOMPARE(billTo, QStringLiteral("The Oriental Insurance Co. Ltd.\nOriental House, Shivaji Nagar\nDO-II 141200\nPune"));
        closeWindow(w);

        Investigation* again = open(tn);
        QVERIFY(again);
        // The amount is there without a click on the bill tab, so the bill is loaded when the
        // report is opened.
        QCOMPARE(again->feeBill()->lineAmount(1), QStringLiteral("3500"));
    }

    // An addressee the user typed is stored as typed at the next save.
    void aTypedAddresseeStays()
    {
        Investigation* w = newReport();
        QVERIFY(w);
        // Saves once before typing, so that the typed addressee meets a report that is already
        // stored.
        w->Save_data();
        w->feeBill()->txtbillto()->setPlainText(QStringLiteral("The Claims Hub, Pune"));
        w->Save_data();
        // The field holds RTF, so it is turned into plain text and stripped of blank ends before
        // the comparison.
        QCOMPARE(rtfToPlainText(stored("PolicyMaster", "Billto", w->transactionno()).toString()).trimmed(),
                 QStringLiteral("The Claims Hub, Pune"));
    }

    // Opening a saved report shows its bill and stores nothing.
    void openingASavedReportStoresNothing()
    {
        Investigation* w = newReport();
        QVERIFY(w);
        w->Save_data();
        const qint32 tn = w->transactionno();
        closeWindow(w);
        // Plants values that a save would replace: a total that matches no bill line and an
        // addressee in plain text. If opening wrote anything back, they would be lost.
        DbCon().execute("UPDATE PolicyMaster SET Totalfees = 1234, Billto = 'As typed' WHERE Transactionno = ?", {tn});

        Investigation* again = open(tn);
        QVERIFY(again);
        // The window is closed before the fields are read, so a write made while closing would be
        // found too.
        closeWindow(again);
        QCOMPARE(stored("PolicyMaster", "Totalfees", tn).toDouble(), 1234.0);
        QCOMPARE(stored("PolicyMaster", "Billto", tn).toString(), QStringLiteral("As typed"));
    }

    void escapeInTheReportTextPutsBackWhatItHeldWhenEntered()
    {
        Investigation* w = open();
        QVERIFY(w);
        typeText(w->RichTextBox3(), QStringLiteral("First words."));
        // Leaving the tab and coming back sets a new point of entry. Without it Escape would go
        // back to the empty box and not to the first words.
        clickTab(*w, Investigation::DetailsTab);
        clickTab(*w, Investigation::ReportTextTab);
        typeText(w->RichTextBox3(), QStringLiteral(" More words"));
        QTest::keyClick(w->RichTextBox3(), Qt::Key_Escape);
        QCOMPARE(w->RichTextBox3()->toPlainText(), QStringLiteral("First words."));
    }

    void aSavedReportOpensWithItsPhotographs()
    {
        Investigation* w = newReport();
        QVERIFY(w);
        w->Save_data();
        const qint32 tn = w->transactionno();
        closeWindow(w);
        // The folder is named after the report kind and the transaction number, so the report has
        // to be saved before its folder can be made.
        const QString folder = programFolder() + QStringLiteral("/Photo/INV_") + QString::number(tn);
        QVERIFY(QDir().mkpath(folder));
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(folder + QStringLiteral("/godown.jpg")));
        // Pathname takes the folder's name without the path before it, and the file's name stands
        // in its own field.
        DbCon().execute("INSERT INTO phototransaction (Transactionno, Pathname, Filename1) VALUES (?, ?, 'godown.jpg')",
                        {tn, QStringLiteral("INV_%1").arg(tn)});

        Investigation* again = open(tn);
        QVERIFY(again);
        VeskGrid* list = again->photoTab()->fgPhtoosh();
        // This grid has no heading row: one photograph means one row, and it is row 0.
        QCOMPARE(list->rows(), 1);
        QCOMPARE(list->textMatrix(0, PhotoTab::File), QStringLiteral("godown.jpg"));
    }

    void printShowsTheLayoutOfTheTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("layout");
        QTest::newRow("report text") << int(Investigation::ReportTextTab) << "Investigationreport";
        QTest::newRow("details") << int(Investigation::DetailsTab) << "Investigationreport";
        QTest::newRow("fee bill") << int(Investigation::FeeBillTab) << "Billreport";
        // An empty layout name stands for a tab from which no preview opens.
        QTest::newRow("photographs: nothing") << int(Investigation::PhotoTabIndex) << "";
    }
    void printShowsTheLayoutOfTheTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, layout);
        Investigation* w = newReport();
        QVERIFY(w);
        m_script->clear();
        // Printing an unsaved report is refused with a single message and opens no preview.
        w->Print_report();
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, QStringLiteral("Please Save Report First And Then Click On Save Button ! "));
        QCOMPARE(m_script->shown().first().title, QStringLiteral("Save Report First "));
        w->Save_data();
        clickTab(*w, tab);
        bool seen = false;
        QString shownLayout;
        qint32 shownReport = 0;
        // Set up before printing, because the preview is modal. Layout and report number are read
        // while it is up and kept in local variables for the checks afterwards.
        test::whenModalShown<PrintPreview>(this, seen, [&](PrintPreview& preview) {
            shownLayout = PreviewReport ? PreviewReport->name() : QString();
            shownReport = preview.Cur_TrnNo;
        });
        w->Print_report();
        // A preview must appear exactly when a layout is expected. For the photographs both names
        // stay empty, so the next comparison holds as well.
        QCOMPARE(seen, !layout.isEmpty());
        QCOMPARE(shownLayout, layout);
        if (seen)
            QCOMPARE(shownReport, w->transactionno());
        // The count still stands at the one refusal from before the save, so printing the saved
        // report brought no message on any tab.
        QCOMPARE(m_script->shown().size(), 1);
    }
};

// Supplies main with a QApplication, which the windows need. The moc output is included after it
// because the test class is declared in this .cpp file.
QTEST_MAIN(TestInvestigation)
#include "tst_investigation.moc"
