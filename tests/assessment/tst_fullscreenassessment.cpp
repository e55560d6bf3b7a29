/*
 * Drives the full-screen assessment window and the command that opens it against a database the
 * fixture sets up afresh for each test. Lines are stored first, then the window is loaded, cells
 * are committed by code or typed through an editor, and the outcome is read both from the grid and
 * from the stored rows. Tests of the window build it themselves through openWindow. Tests of the
 * command let it build its own window and work on that from a callback, which must also close it.
 */
#include "AssessmentFixture.h"
#include "ModalSteps.h"
#include "SheetEditing.h"
#include "WindowGrab.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentRules.h"
#include "assessment/FrmAssesessment.h"
#include "assessment/FullScreenCommand.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace vesk;
using namespace vesk::AssessmentCol;

// The full-screen assessment window: its load, the ways its commits differ from the
// Assessment tab's, the rows it refuses to store, its change mark and keys, and the
// command that opens it and brings its rows back into the tab's sheet.
class TestFullScreenAssessment : public QObject
{
    Q_OBJECT

    test::AssessmentFixture f;
    // Null until openWindow runs and again after cleanup. The command's tests leave it null, since
    // the command makes a window of its own.
    std::unique_ptr<FrmAssesessment> m_window;
    // Counts the runs of the step handed to the window. One test object serves every test
    // function, so init puts it back to 0.
    int m_estimateSteps = 0;

    // Dereferences the window, so openWindow must have run first.
    VeskGrid& g() { return *m_window->AssessmentGrid(); }

    // Report, model, tax column and estimate step are set before Form_Load. Lines, taxes and the
    // depreciation rate a test needs must be stored before this call to be part of the load. A
    // true taxCol hides the tax-type column.
    void openWindow(bool taxCol = true)
    {
        m_window = std::make_unique<FrmAssesessment>();
        m_window->M_TranNo = f.Report;
        m_window->M_Modlno = f.Model;
        m_window->Tax_Col = taxCol;
        m_window->setEstimateTotalsStep([this] { ++m_estimateSteps; });
        m_window->Form_Load();
        m_window->resize(1366, 768);
        m_window->show();
    }

    // Commits a cell by code, without an editor, so the window's change mark stays as it was.
    // Tests that need the mark set use test::typeIntoCell instead.
    void commit(int row, int col, const QString& text, bool enter = true)
    {
        test::commitCell(g(), m_window->sheet(), row, col, text, enter);
    }

    // An empty key cell converts to 0, so 0 stands for a row that has not been stored.
    qint64 keyOf(int row) { return g().textMatrix(row, Autotrn).toLongLong(); }

    // Only updates, so the report's FinalSheet2 row must already exist. Call it before openWindow,
    // as the load puts the rate into the Metal heading.
    static void setIntDep(int rate)
    {
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET intdep = ? WHERE Transactionno = ?"),
                        {rate, test::AssessmentFixture::Report});
    }

private Q_SLOTS:
    // QtTest calls this before every test function and again before every data row, so no row sees
    // the lines of an earlier one.
    void init()
    {
        f.setUp();
        m_estimateSteps = 0;
    }
    // Runs after a failed test too. The window goes first, while the fixture it was loaded from is
    // still set up.
    void cleanup()
    {
        m_window.reset();
        f.tearDown();
    }

    // Of the three stored lines the one added with the true flag stays out, which leaves 4 rows:
    // the heading, two lines and the entry row.
    void loadShowsTheMainSheetAndAnEntryRow()
    {
        // The rate of 15 comes back below as the heading "Metal 15%".
        setIntDep(15);
        f.addLine(1, 1, 1, QStringLiteral("Bumper"), false, 1200);
        f.addLine(2, 2, 1, QStringLiteral("Bumper refitting"), false, 300);
        f.addLine(1, 1, 2, QStringLiteral("Addendum mirror"), true, 500);
        openWindow();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Assessment"));
        QVERIFY(!m_window->Save_changesdata);
        QCOMPARE(g().rows(), 4);
        QCOMPARE(g().textMatrix(1, Particular), QStringLiteral("Bumper"));
        QCOMPARE(g().textMatrix(2, Particular), QStringLiteral("Bumper refitting"));
        // The entry row follows the last loaded row.
        QCOMPARE(g().textMatrix(3, Under), QStringLiteral("2"));
        QCOMPARE(g().textMatrix(3, Qty), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(3, TaxType), QStringLiteral("3"));
        // The entry row has its defaults but no key, as nothing of it is stored yet.
        QCOMPARE(g().textMatrix(3, Autotrn), QString());
        // The cursor waits on the entry row's particular, ready for a new line to be typed.
        QCOMPARE(g().row(), 3);
        QCOMPARE(g().col(), int(Particular));
        QCOMPARE(g().textMatrix(0, Metal), QStringLiteral("Metal 15%"));
        QCOMPARE(g().textMatrix(0, Rubber), QStringLiteral("Ruber 50%"));
        QCOMPARE(g().colWidth(SrNo), 390);
        QCOMPARE(g().colWidth(Estimate), 810);
        QCOMPARE(m_window->pages()->currentIndex(), 0);
        QCOMPARE(m_window->settings().FgSet()->textMatrix(6, 1), QStringLiteral("Remove Particular and remark Combo List"));
    }

    // An empty sheet opens with one row of the first sub-group and its tax, as every later row
    // takes its own; the sub-group chosen brings the tax of parts or of labour.
    void emptySheetTakesItsTaxWithTheSubGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tax1");
        QTest::newRow("parts") << "Electrical Spares" << "1" << "12.5";
        QTest::newRow("labour") << "Welding Labour" << "3" << "14";
    }
    // Row 1 starts with tax type 1 at 12.5. "Welding Labour" turns that into type 3 at 14, while
    // "Electrical Spares" leaves both as they were. The final line count of 0 shows that choosing
    // a sub-group does not store the row by itself.
    void emptySheetTakesItsTaxWithTheSubGroup()
    {
        QFETCH(QString, group);
        QFETCH(QString, type);
        QFETCH(QString, tax1);
        openWindow();
        QCOMPARE(g().rows(), 2);
        QCOMPARE(g().textMatrix(1, Under), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(1, SrNo), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(1, TaxType), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(1, Tax1), QStringLiteral("12.5"));
        commit(1, Under, group);
        QCOMPARE(g().textMatrix(1, TaxType), type);
        QCOMPARE(g().textMatrix(1, Tax1), tax1);
        QCOMPARE(f.lineCount(), 0);
    }

    // The tax-type column is shown only when the opener says so, and offers every tax type
    // of the report, type 4 included.
    void taxColumnFollowsTheOpener_data()
    {
        // The flag is the one for hiding, so "taxes not applied" passes true and "taxes applied"
        // passes false.
        QTest::addColumn<bool>("taxCol");
        QTest::newRow("taxes not applied") << true;
        QTest::newRow("taxes applied") << false;
    }
    void taxColumnFollowsTheOpener()
    {
        QFETCH(bool, taxCol);
        // Type 4 is added before the window opens so that the combo list built at load can hold
        // it. The list is checked whether the column is hidden or shown.
        f.addTax(4, QStringLiteral("Cess on parts"), 2, 0);
        openWindow(taxCol);
        QCOMPARE(g().colHidden(TaxType), taxCol);
        const QString list = g().colComboList(TaxType);
        for (const char* tax : {"VAT on parts", "Service tax on labour", "Cess on parts"})
            QVERIFY2(list.contains(QLatin1String(tax)), qPrintable(list));
    }

    // The particular is committed first because that stores the row and gives it the key that the
    // database checks need.
    void quantityOverwritesTheAssessedQuantity()
    {
        openWindow();
        commit(1, Particular, QStringLiteral("Bumper"));
        const qint64 key = keyOf(1);
        QVERIFY(key > 0);
        // The assessed quantity is set to 1 so that the 3 found afterwards can only come from the
        // quantity committed next. Both AQty and EQty must then hold 3.
        commit(1, QtyAss, QStringLiteral("1"));
        commit(1, Qty, QStringLiteral("3"));
        QCOMPARE(g().textMatrix(1, QtyAss), QStringLiteral("3"));
        QCOMPARE(f.stored(key, "AQty").toString(), QStringLiteral("3"));
        QCOMPARE(f.stored(key, "EQty").toString(), QStringLiteral("3"));
    }

    // The text "Cess" is enough to pick "Cess on parts". The cell then holds the type's number 4,
    // and the stored line gets its own copy of both rates, 2 and 0.25, and of the description.
    void pickedTaxTypeTakesItsRates()
    {
        f.addTax(4, QStringLiteral("Cess on parts"), 2, 0.25);
        openWindow(false);
        commit(1, Particular, QStringLiteral("Bumper"));
        const qint64 key = keyOf(1);
        commit(1, TaxType, QStringLiteral("Cess"));
        QCOMPARE(g().textMatrix(1, TaxType), QStringLiteral("4"));
        QCOMPARE(f.stored(key, "TaxType").toInt(), 4);
        QCOMPARE(f.stored(key, "Tax1").toDouble(), 2.0);
        QCOMPARE(f.stored(key, "Tax2").toDouble(), 0.25);
        QCOMPARE(f.stored(key, "TaxDescription").toString(), QStringLiteral("Cess on parts"));
    }

    // A row is stored only with its serial number, group and sub-group; nothing asks for
    // the group first here.
    void rowWithoutSerialOrGroupIsNotStored_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("value");
        QTest::newRow("serial 0") << int(SrNo) << "0";
        QTest::newRow("no serial") << int(SrNo) << "";
        QTest::newRow("no group") << int(Groupcode) << "";
        QTest::newRow("no sub-group") << int(Subgroupcode) << "";
    }
    // The refusal is silent: no line is stored, the key stays empty and no message is shown,
    // although the particular itself was committed.
    void rowWithoutSerialOrGroupIsNotStored()
    {
        QFETCH(int, col);
        QFETCH(QString, value);
        openWindow();
        g().setCurrentCell(1, Particular);
        // Spoils one cell of the row directly, so that the commit of the particular below is what
        // meets the missing value.
        g().setTextMatrix(1, col, value);
        commit(1, Particular, QStringLiteral("Bumper"));
        QCOMPARE(f.lineCount(), 0);
        QCOMPARE(keyOf(1), 0);
        QVERIFY(f.m_script->shown().isEmpty());
    }

    // Committing a particular leaves the counter at 0, and the estimate raises it to exactly 1.
    // The typed "1,500" is stored as 1500, so the thousands separator must be dropped on the way.
    void estimateRunsTheOpenersStep()
    {
        openWindow();
        commit(1, Particular, QStringLiteral("Bumper"));
        QCOMPARE(m_estimateSteps, 0);
        commit(1, Estimate, QStringLiteral("1,500"));
        QCOMPARE(m_estimateSteps, 1);
        QCOMPARE(f.stored(keyOf(1), "Estimated").toDouble(), 1500.0);
        // Enter on a part's estimate leads to Metal.
        QCOMPARE(g().col(), int(Metal));
    }

    // Only a changed cell editor marks the window changed: deletes and options do not.
    void changeMarkFollowsCellEditorsOnly()
    {
        const qint64 key = f.addLine(1, 1, 1, QStringLiteral("Bumper"));
        f.addLine(1, 1, 2, QStringLiteral("Bonnet"));
        openWindow();
        // The answer is lined up before the click, because the deletion asks for confirmation and
        // goes on only with Yes.
        f.m_script->answer(MsgResult::Yes);
        g().setCurrentCell(1, Particular);
        m_window->CmdRowDel()->click();
        // An invalid QVariant means the line is gone from the table. "Bonnet" has moved up to row
        // 1, which is the row edited below.
        QCOMPARE(f.stored(key, "PartLabour"), QVariant());
        QCOMPARE(g().textMatrix(1, Particular), QStringLiteral("Bonnet"));
        QCOMPARE(f.m_script->shown().value(0).text, QStringLiteral("Are you sure do you want to delete this Part ?"));
        QCOMPARE(f.m_script->shown().value(0).title, AssessmentRules::DeleteTitle);
        m_window->settings().setTicked(AssessmentSettings::RemoveCombos, true);
        QVERIFY(!m_window->Save_changesdata);
        commit(1, Remark, QStringLiteral("Dented"));
        QVERIFY(!m_window->Save_changesdata); // set by code, not typed
        // Typing goes through a real cell editor, unlike commit, and this is what sets the mark.
        test::typeIntoCell(g(), m_window->sheet(), 1, Remark, QStringLiteral("Bent"));
        QVERIFY(m_window->Save_changesdata);
    }

    // Esc in the grid closes the window; Enter belongs to the grid and presses no button.
    void escClosesAndEnterStaysInTheGrid()
    {
        f.addLine(1, 1, 1, QStringLiteral("Bumper"));
        openWindow();
        // Keys are sent only once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::keyClick(g().view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(m_window->isVisible());
        QCOMPARE(f.lineCount(), 1);
        // Enter may have opened an editor. It is cancelled so that Esc reaches the grid and closes
        // the window instead of just ending the edit.
        if (g().isEditing())
            g().cancelEditing();
        QTest::keyClick(g().view(), Qt::Key_Escape);
        QTRY_VERIFY(!m_window->isVisible());
        // A plain QDialog ends with Rejected on Esc, but this window closes as accepted.
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
    }

    // A dozen rows of parts and labour, as the window shows them on two screen sizes.
    void grabs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    // Saves one picture for each size. The twelve lines, the heading and the entry row make the 14
    // rows checked before the grab.
    void grabs()
    {
        QFETCH(QSize, size);
        setIntDep(25);
        const struct
        {
            int subgroup;
            int group;
            const char* part;
            double estimate;
        } lines[] = {
            {1, 1, "Front bumper", 4200}, {1, 1, "Bonnet", 6500}, {1, 1, "Head lamp assembly LH", 3100},
            {1, 1, "Radiator grille", 1450}, {3, 1, "Fog lamp RH", 980}, {3, 1, "Horn assembly", 640},
            {5, 1, "Front windshield glass", 5200}, {4, 1, "Radiator", 7300}, {2, 2, "Bumper removing and refitting", 450},
            {2, 2, "Bonnet denting", 900}, {7, 2, "Painting of bonnet", 2800}, {9, 2, "Wheel alignment", 350},
        };
        int srno = 0;
        for (const auto& l : lines) {
            ++srno;
            const qint64 key = f.addLine(l.subgroup, l.group, srno, QString::fromLatin1(l.part), false, l.estimate,
                                         srno == 6);
            // Lines of group 1 get nine tenths of the estimate as AssessedXdep and the others get
            // it as labour, so 4200 for the front bumper gives 3780 and 450 for its refitting
            // gives 405. The unused column of each is 0.
            DbCon().execute(QStringLiteral("UPDATE Assessment SET remark = 'Damaged', EQty = '1', AQty = '1', "
                                           "AssessedXdep = ?, labour = ? WHERE Auttran = ?"),
                            {l.group == 1 ? l.estimate * 0.9 : 0.0, l.group == 1 ? 0.0 : l.estimate * 0.9, key});
        }
        openWindow(false);
        QCOMPARE(g().rows(), 14);
        // A maximized window would not keep the size given next, so the state is cleared first.
        m_window->setWindowState(Qt::WindowNoState);
        m_window->resize(size);
        test::grabWindow(*m_window, QStringLiteral("FrmAssesessment-%1x%2").arg(size.width()).arg(size.height()));
    }

    // ---- the command of the Assessment tab ------------------------------------------------

    void commandRefusesANewReport()
    {
        // No callback waits for a window here, so the command has to end with its single message
        // and open nothing.
        f.m_host.m_new = true;
        CmdFullScreen_Click(f.m_host, *f.m_sheet, true, f.m_window.get());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, AssessmentRules::FullScreenRefused);
        QCOMPARE(f.m_script->shown().first().title, QStringLiteral("VESK"));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Exclamation);
    }

    // The window gets the report, the model and whether the tax column is hidden.
    void commandHandsOverTheReport_data()
    {
        QTest::addColumn<bool>("taxApplied");
        QTest::newRow("tax applied") << true;
        QTest::newRow("no tax") << false;
    }
    // Tax_Col is the opposite of the command's argument: with tax applied it is false and the
    // column shows.
    void commandHandsOverTheReport()
    {
        QFETCH(bool, taxApplied);
        f.addLine(1, 1, 1, QStringLiteral("Bumper"));
        bool seen = false;
        qint32 trn = 0;
        qint32 model = 0;
        bool taxCol = !taxApplied;
        int rows = 0;
        // The callback is set up before the command runs, because it has to act while the window
        // is open and then close it. The values are copied out so they can be compared after the
        // window has closed, and seen proves that the callback ran at all.
        test::whenModalShown<FrmAssesessment>(this, seen, [&](FrmAssesessment& w) {
            trn = w.M_TranNo;
            model = w.M_Modlno;
            taxCol = w.Tax_Col;
            rows = w.AssessmentGrid()->rows();
            QCOMPARE(w.focusWidget(), w.AssessmentGrid()->view());
            w.CmdClose()->click();
        });
        CmdFullScreen_Click(f.m_host, *f.m_sheet, taxApplied, f.m_window.get());
        QVERIFY(seen);
        QCOMPARE(trn, f.Report);
        QCOMPARE(model, f.Model);
        QCOMPARE(taxCol, !taxApplied);
        // Heading, one line and the entry row.
        QCOMPARE(rows, 3);
    }

    // After a change the tab's sheet shows the rows written there and its totals follow;
    // after deletes alone it keeps what it showed.
    void commandReloadsTheSheetAfterAChange_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("cells edited") << true;
        QTest::newRow("row deleted only") << false;
    }
    // Both cases delete "Bonnet". The edited case also changes the estimate of "Bumper" and types
    // "Tail lamp" into the entry row, which has moved up to row 2, so 2 lines are stored at the
    // end instead of 1.
    void commandReloadsTheSheetAfterAChange()
    {
        QFETCH(bool, edit);
        const qint64 kept = f.addLine(1, 1, 1, QStringLiteral("Bumper"), false, 1000);
        f.addLine(1, 1, 2, QStringLiteral("Bonnet"), false, 2000);
        f.m_window->show();
        f.m_sheet->Load_AssessmentGrid();
        VeskGrid& tab = *f.m_grid;
        QCOMPARE(tab.rows(), 4);
        // Loading the tab may have called the host already. Clearing the list leaves only the
        // calls made by the command.
        f.m_host.m_calls.clear();
        bool seen = false;
        test::whenModalShown<FrmAssesessment>(this, seen, [&](FrmAssesessment& w) {
            VeskGrid& grid = *w.AssessmentGrid();
            f.m_script->answer(MsgResult::Yes);
            grid.setCurrentCell(2, Particular);
            w.CmdRowDel()->click();
            if (edit) {
                test::typeIntoCell(grid, w.sheet(), 1, Estimate, QStringLiteral("1250"));
                test::typeIntoCell(grid, w.sheet(), 2, Particular, QStringLiteral("Tail lamp"));
            }
            w.CmdClose()->click();
        });
        CmdFullScreen_Click(f.m_host, *f.m_sheet, false, f.m_window.get());
        QVERIFY(seen);
        QCOMPARE(f.lineCount(), edit ? 2 : 1);
        // The host is asked for totals and estimate after the edits, and for neither after the
        // delete alone.
        QCOMPARE(f.m_host.m_calls.contains(QStringLiteral("totals")), edit);
        QCOMPARE(f.m_host.m_calls.contains(QStringLiteral("estimate")), edit);
        if (edit) {
            QCOMPARE(tab.rows(), 4);
            QCOMPARE(tab.textMatrix(1, Particular), QStringLiteral("Bumper"));
            QCOMPARE(tab.textMatrix(1, Estimate), QStringLiteral("1250"));
            QCOMPARE(tab.textMatrix(2, Particular), QStringLiteral("Tail lamp"));
        } else {
            // Still 4 rows, with "Bonnet" shown although its line is no longer stored.
            QCOMPARE(tab.rows(), 4);
            QCOMPARE(tab.textMatrix(2, Particular), QStringLiteral("Bonnet"));
        }
        // The tab's row set reads the rows as they are now: its next store finds the row.
        QVERIFY(f.m_sheet->RsAssessment().recordCount() == (edit ? 2 : 1));
        // The value must reach the line kept from the start. The unchanged line count shows that
        // the store updated that line and did not insert another.
        test::commitCell(tab, *f.m_sheet, 1, Glass, QStringLiteral("50"));
        QCOMPARE(f.stored(kept, "NilDep").toDouble(), 50.0);
        QCOMPARE(f.lineCount(), edit ? 2 : 1);
    }
};

QTEST_MAIN(TestFullScreenAssessment)
#include "tst_fullscreenassessment.moc"
