/*
 * Drives the report windows with simulated key presses and clicks, then reads the results back
 * from the grids and from the list of commands raised. A test calls start() to bring up the main
 * window and record its commands, then open() to execute a command and get the window it leaves
 * active, and the helpers find grids, put the focus in place and work the lookup windows. The
 * fixture, the m_seen flag and the command list are shared by the tests. Steps for a modal window
 * have to be registered through whenShown before the key that brings it up.
 */
#include "MainMenuFixture.h"
#include "MasterFixture.h"
#include "ModalSteps.h"
#include "UserInput.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/OpenRepor.h"
#include "feebill/FeeBillPage.h"
#include "masters/Combomaster.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "miscreport/LossPage.h"
#include "miscreport/Macelepolicy.h"
#include "miscreport/NarrativePage.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "motor/SpotDamagePage.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsMemoEditor.h"
#include "particulars/ParticularsModel.h"
#include "particulars/ParticularsRow.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QKeySequence>

// Qt's switch of the buttons' Alt+letter keys, which its offscreen platform leaves off.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool on);

using namespace vesk;
using namespace vesk::test;

// The keys of a desktop program in the report windows, typed as a person types them in the
// main window: Ctrl+S, Ctrl+P and Ctrl+O wherever the focus is, Tab and Enter in the grids,
// and the F2 lookups of the particulars from the key to the value in the report's row.
class TestReportKeys : public QObject
{
    Q_OBJECT

    test::MainMenuFixture f;
    // Handed to whenModalShown along with the steps; the tests wait on it after the key press to
    // learn that the expected window did come up.
    bool m_seen = false;
    QList<int> m_commands; // the commands the main window's bars raised

    // Call it before the key that opens the window. A modal window can run an event loop of its
    // own, and code placed after the key press would then wait until the window had closed.
    template <class T> void whenShown(std::function<void(T&)> steps) { test::whenModalShown<T>(this, m_seen, steps); }

    // The connection needs the main window, so it is made after f.start(). One test object serves
    // all the tests and their data rows, so the commands left by an earlier one are dropped here.
    void start()
    {
        f.start();
        m_commands.clear();
        connect(f.m_main->commandBars(), &CommandBars::executed, this,
                [this](CommandControl* c) { m_commands << c->id(); });
    }

    // Returns null when the command leaves no active child window, which callers check. The events
    // are processed before returning because callers go on to look for visible widgets and click
    // on them, which needs the maximized layout in place.
    QWidget* open(int command)
    {
        f.m_main->dispatcher().execute(command);
        QWidget* w = f.m_main->activeChild();
        if (w)
            f.m_main->mdiArea()->activeSubWindow()->showMaximized();
        QCoreApplication::processEvents();
        return w;
    }

    // The places the focus can be in a window: each line edit, rich-text box and grid that
    // shows, a grid with its cell editor open.
    static QList<QWidget*> focusPlaces(QWidget* window)
    {
        // The result holds for the tab page showing at the time of the call, as widgets on the
        // other pages are not visible. Ask again after each change of tab.
        QList<QWidget*> places;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
                continue;
            // An editable combo box has a line edit as its child. That one is left out here, so
            // only line edits standing on their own count as boxes.
            const bool box = qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
            // For a grid the place is a focusable child of the VeskGrid, not the VeskGrid itself.
            // focusOn makes the same step from the child to its parent to find the grid again.
            if (box || qobject_cast<RichTextBox*>(w) || qobject_cast<VeskGrid*>(w->parentWidget()))
                places << w;
        }
        return places;
    }

    // The focus put there; on a grid, its first cell's editor opened by typing.
    static QWidget* focusOn(QWidget* place)
    {
        // QApplication::focusWidget() reports a widget of the active window, so the window must be
        // active before the focus is set.
        activeWindowBack();
        place->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        if (auto* grid = qobject_cast<VeskGrid*>(place->parentWidget())) {
            // A grid with nothing below its fixed rows, or one that is not editable, has no editor
            // to open; the focus then stays on the place itself.
            if (grid->rows() > grid->fixedRows() && grid->editable()) {
                // The row after the fixed ones is the first data row. With one fixed row and four
                // columns this is cell (1, 1); a grid of a single column gives (1, 0).
                grid->setCurrentCell(grid->fixedRows(), grid->cols() > 1 ? 1 : 0);
                QTest::keyClick(place, Qt::Key_1);
                QCoreApplication::processEvents();
            }
        }
        // This may be the cell editor rather than the place passed in, or null, so callers must
        // check it before use.
        return QApplication::focusWidget();
    }

    // Expects the Makeno row to be current and leaves the grid on the row after Modlno. A failed
    // check in here returns from this helper only: the test is marked as failed, but its caller
    // carries on.
    void pickMakeAndModel(MotorReport* w, bool byMouse)
    {
        VeskGrid* g = w->fg()->grid();
        for (const QString& field : {QStringLiteral("Makeno"), QStringLiteral("Modlno")}) {
            // On the second round this proves that the make's pick moved the grid to the model row
            // by itself, as no key is pressed between the two rounds.
            QCOMPARE(g->row(), w->fg()->rowOf(field));
            press(Qt::Key_Return);
            QTRY_VERIFY(g->isEditing());
            auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
            QVERIFY2(combo, qPrintable(field));
            // Alt+Down opens the drop-down list; a plain Down would change the combo box's entry
            // with the list still closed.
            press(Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(combo->view()->isVisible());
            // Row 1 counts from 0, so this is the second entry. The keyboard branch reaches the
            // same one with a single Down, which relies on the list opening with its first entry
            // current.
            const QModelIndex second = combo->model()->index(1, 0);
            if (byMouse) {
                QAbstractItemView* list = combo->view();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
            } else {
                press(Qt::Key_Down);
                press(Qt::Key_Return);
            }
            // The pick alone has to end the edit. The wait also keeps the next round from reading
            // the row too early.
            QTRY_VERIFY(!g->isEditing());
        }
    }

    // The particulars grid of the active window that holds the field (the first one when
    // none does), its tab shown.
    ParticularsGrid* particulars(const QString& field = {}) const
    {
        // The active child window must exist. The result is null when that window holds no
        // particulars grid.
        const QList<ParticularsGrid*> grids = f.m_main->activeChild()->findChildren<ParticularsGrid*>();
        ParticularsGrid* fg = grids.value(0);
        for (ParticularsGrid* g : grids)
            if (!field.isEmpty() && g->rowOf(field) > 0)
                fg = g;
        // A page of a QTabWidget sits in an inner stacked widget, so the tab widget is two parents
        // up from the page. The indexOf test rejects widgets that merely have a tab widget at that
        // distance. The climb goes on until the grid shows, which also handles tabs within tabs,
        // inner ones first.
        for (QWidget* page = fg; page && !fg->isVisible(); page = page->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(page) >= 0)
                    clickTab(tabs, tabs->indexOf(page));
        return fg;
    }
    void clickValue(const QString& field)
    {
        ParticularsGrid* fg = particulars(field);
        const int row = fg->rowOf(field);
        QVERIFY2(row > 0, qPrintable(field));
        // An edit still open from an earlier step is waited out, so that the row compared below
        // results from this click.
        QTRY_VERIFY(!fg->grid()->isEditing());
        clickCell(*fg->grid(), row, ParticularsCol::Value);
        QCOMPARE(fg->grid()->row(), row);
    }

    // The first field of a list the list master keeps.
    QString listField() const
    {
        // Searches the grid that holds Companycode for a writable "Lists" row whose key field is
        // Combolist. An empty result means the report has no such field, and the caller then skips
        // that lookup.
        const ParticularsModel& rows = particulars(QStringLiteral("Companycode"))->model();
        for (int i = 0; i < rows.count(); ++i)
            if (rows.at(i).definition.keyFieldName == QLatin1String("Combolist") && rows.at(i).is("Lists") &&
                !rows.at(i).readOnly())
                return rows.at(i).fieldName();
        return {};
    }

    // F2 on the field, the entry double-clicked in the master's list, saved with its Save
    // button, the master closed with its Exit button when it stays open. Alt+S is that
    // button's key; it is not typed here, as Qt's offscreen platform does not hand a
    // button's Alt+letter to it.
    template <class Master>
    void pickWithF2(const QString& field, std::function<VeskGrid*(Master&)> list, const QString& entry,
                    std::function<QPushButton*(Master&)> save, std::function<QPushButton*(Master&)> exit)
    {
        // Makes the field's row the current one, as F2 is pressed without naming a field.
        clickValue(field);
        whenShown<Master>([&](Master& m) {
            // A desktop makes the window it shows the active one.
            m.activateWindow();
            QApplication::setActiveWindow(&m);
            (void)QTest::qWaitForWindowActive(&m);
            VeskGrid* g = list(m);
            int found = -1;
            // Looks for the first visible cell whose trimmed text equals the entry. Hidden columns
            // are passed over because they cannot be double-clicked. Both loops stop at the first
            // hit.
            for (int r = g->fixedRows(); r < g->rows() && found < 0; ++r)
                for (int c = 0; c < g->cols() && found < 0; ++c)
                    if (!g->colHidden(c) && g->textMatrix(r, c).trimmed() == entry)
                        found = c;
            QVERIFY2(found >= 0, qPrintable(entry));
            // The search kept the column only, so findRow looks the row up again in that column,
            // starting below the fixed rows.
            doubleClickCell(*g, g->findRow(entry, g->fixedRows(), found), found);
            // Alt+S saves, as the Save button does.
            QCOMPARE(QKeySequence::mnemonic(save(m)->text()), QKeySequence(Qt::ALT | Qt::Key_S));
            click(save(m));
            // An empty exit function stands for a master that has to close on Save alone. A master
            // given an exit button may do either, hence the visibility check.
            if (exit && m.isVisible())
                click(exit(m));
        });
        press(Qt::Key_F2);
        QTRY_VERIFY(m_seen);
        // The keys below are meant for the report's grid, so the lookup window must be gone first.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        activeWindowBack();
        // Enter takes the entry and moves on.
        VeskGrid* g = particulars(field)->grid();
        // Read before Enter is pressed, because Enter moves the current row.
        const int row = g->row();
        int next = row + 1;
        // A heading row takes no entry and is stepped over: from row 6 with a heading at 7, row 8
        // is expected. One heading is allowed for, not two in succession.
        if (g->isHeadingRow(next))
            ++next;
        // After the lookup the row's editor must be open with the entry in it; the Enter that
        // follows is what ends the edit.
        QVERIFY2(g->isEditing(), qPrintable(field));
        press(Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());
        // On the grid's last row there is no next row to compare with.
        if (next < g->rows())
            QCOMPARE(g->row(), next);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Sends QStandardPaths to separate test locations, so the run does not touch the settings
        // and data of the person running it.
        QStandardPaths::setTestModeEnabled(true);
        qt_set_sequence_auto_mnemonic(true); // as on a desktop
    }
    // QtTest calls init and cleanup around each data row as well as each test, so every row gets
    // its own set-up and tear-down.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void ctrlKeysReachTheDispatcherWhereverTheFocusIs_data()
    {
        // Each row is the command that opens one kind of window. A new kind of report is covered
        // once its command is added here.
        QTest::addColumn<int>("command");
        QTest::newRow("final") << Cmd::NewFinal;
        QTest::newRow("spot") << Cmd::NewSpot;
        QTest::newRow("re-inspection") << Cmd::NewReinspection;
        QTest::newRow("theft opinion") << Cmd::NewTheftOpinion;
        QTest::newRow("investigation") << Cmd::NewInvestigation;
        QTest::newRow("motor valuation") << Cmd::NewMotorValuation;
        QTest::newRow("engineering") << Cmd::NewEngineering;
        QTest::newRow("miscellaneous") << Cmd::NewMiscellaneous;
        QTest::newRow("fire") << Cmd::NewFire;
        QTest::newRow("machinery valuation") << Cmd::MachinaryValuation;
        QTest::newRow("letter pad") << Cmd::LetterPad;
    }

    // Every tab of the window, every box, rich-text box and grid cell editor on it.
    void ctrlKeysReachTheDispatcherWhereverTheFocusIs()
    {
        QFETCH(int, command);
        start();
        QWidget* w = open(command);
        QVERIFY(w);
        QList<QTabWidget*> tabs;
        for (QTabWidget* t : w->findChildren<QTabWidget*>())
            if (t->isVisible())
                tabs << t;
        // A window without tabs counts as one page, so the loop below still runs once for it.
        const int pages = tabs.isEmpty() ? 1 : tabs.first()->count();
        // Ctrl+O opens the Open Report window from inside the report.
        focusOn(focusPlaces(w).first());
        // Done before the closer timer starts, as the timer could close the Open Report window
        // before these steps saw it.
        whenShown<OpenRepor>([](OpenRepor& o) { o.reject(); });
        m_commands.clear();
        press(Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(m_seen);
        // Then Ctrl+S and Ctrl+P. Whatever a command shows (a refusal, a preview) is closed as soon as it shows.
        QTimer closer;
        // A timer is used because a modal window may hold up the code that sent the key, while
        // timers still fire in the window's own event loop. A modal window is closed first,
        // otherwise an active top-level window other than the main one.
        connect(&closer, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            else if (QWidget* top = QApplication::activeWindow(); top && top != f.m_main)
                top->close();
        });
        closer.start(5);
        QStringList missed;
        int places = 0;
        for (int page = 0; page < pages; ++page) {
            if (!tabs.isEmpty())
                clickTab(tabs.first(), page);
            for (QWidget* place : focusPlaces(w)) {
                QWidget* focus = focusOn(place);
                // Places where the focus did not end up inside the report window are neither
                // tested nor counted.
                if (!focus || !w->isAncestorOf(focus))
                    continue;
                ++places;
                const QString where = QStringLiteral("%1 (%2)").arg(focus->metaObject()->className(),
                                                                   place->objectName());
                const QList<std::pair<Qt::Key, int>> keys{{Qt::Key_S, Cmd::Save}, {Qt::Key_P, Cmd::Print}};
                for (const auto& [key, id] : keys) {
                    m_commands.clear();
                    // Asked for again before each key, since whatever Ctrl+S showed and the closer
                    // shut may have moved the focus.
                    focus = QApplication::focusWidget();
                    QTest::keyClick(focus, key, Qt::ControlModifier);
                    QCoreApplication::processEvents();
                    // Misses are gathered rather than failed on at once, so one run names every
                    // place at fault, as in "Ctrl+S in QLineEdit (name)". Qt::Key_S has the code
                    // of the letter S, which is why QChar(key) prints as that letter.
                    if (!m_commands.contains(id))
                        missed << QStringLiteral("Ctrl+%1 in %2").arg(QChar(key)).arg(where);
                }
                // Escape leaves the cell editor that focusOn opened, before the next place gets
                // the focus.
                if (QApplication::focusWidget())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
        }
        // Without this a run that skipped every place would pass with nothing tested.
        QVERIFY(places > 0);
        closer.stop();
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral("; "))));
    }

    void listPickEndsTheEntryAndTypingGoesOn_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Enter in the open list") << false;
        QTest::newRow("click in the open list") << true;
    }

    // A make and a model chosen in their drop-downs, then the year and the chassis number
    // typed on: each value lands in its own row, whole.
    void listPickEndsTheEntryAndTypingGoesOn()
    {
        QFETCH(bool, byMouse);
        start();
        // The wanted make and model are entered second, to match the second entry that
        // pickMakeAndModel takes. Both models belong to make 2, the one picked.
        DbCon().execute("INSERT INTO Make (Makeno, Make) VALUES (1, 'Hyundai'), (2, 'Maruti Suzuki')");
        DbCon().execute("INSERT INTO Model (Modlno, Makeno, Model) VALUES (1, 2, 'Alto 800'), (2, 2, 'Swift Dzire VXI')");
        auto* w = qobject_cast<MotorReport*>(open(Cmd::NewFinal));
        QVERIFY(w);
        VeskGrid* g = w->fg()->grid();
        clickCell(*g, w->fg()->rowOf(QStringLiteral("Makeno")), ParticularsCol::Value);
        pickMakeAndModel(w, byMouse);
        QCOMPARE(w->fg()->valueOf(QStringLiteral("Makeno")), QStringLiteral("Maruti Suzuki"));
        QCOMPARE(w->fg()->valueOf(QStringLiteral("Modlno")), QStringLiteral("Swift Dzire VXI"));
        // The pick of the model must already have moved on to the year: the digits below are typed
        // with no click or Enter before them.
        QCOMPARE(g->row(), w->fg()->rowOf(QStringLiteral("MakeModalyear")));
        type(QStringLiteral("2022"));
        press(Qt::Key_Return);
        // No row is chosen here either; the text reaches chassisno only if the Enter after the
        // year moved there.
        type(QStringLiteral("MA3EWDE1S00123456"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());
        QCOMPARE(w->fg()->valueOf(QStringLiteral("MakeModalyear")), QStringLiteral("2022"));
        QCOMPARE(w->fg()->valueOf(QStringLiteral("chassisno")), QStringLiteral("MA3EWDE1S00123456"));
        QCOMPARE(g->row(), w->fg()->rowOf(QStringLiteral("enginno")));
    }

    void f2LookupsHandBackTheEntry_data()
    {
        QTest::addColumn<int>("command");
        // True for the reports in which the make and model lookups are tried as well.
        QTest::addColumn<bool>("motor");
        QTest::newRow("final") << Cmd::NewFinal << true;
        QTest::newRow("spot") << Cmd::NewSpot << true;
        QTest::newRow("re-inspection") << Cmd::NewReinspection << true;
        QTest::newRow("theft opinion") << Cmd::NewTheftOpinion << true;
        QTest::newRow("investigation") << Cmd::NewInvestigation << false;
        QTest::newRow("miscellaneous") << Cmd::NewMiscellaneous << false;
        QTest::newRow("engineering") << Cmd::NewEngineering << false;
        QTest::newRow("fire") << Cmd::NewFire << false;
    }

    // F2, a double click on the entry, Alt+S and Exit: the entry stands in the report's row.
    void f2LookupsHandBackTheEntry()
    {
        QFETCH(int, command);
        QFETCH(bool, motor);
        start();
        // The office is stored under company 5 and the model under make 2, so the lookups further
        // down take the company before the office and the make before the model.
        test::addCompany(5, QStringLiteral("Oriental Insurance Co. Ltd."));
        test::addOffice(7, 5, QStringLiteral("141100"), QStringLiteral("Divisional Office"), QStringLiteral("Ring Road"),
                        QStringLiteral("Surat"));
        test::addMake(2, QStringLiteral("Maruti Suzuki"));
        test::addModel(3, 2, QStringLiteral("Swift Dzire VXI"));
        test::addPlace(QStringLiteral("Shree Ganesh Motors"), QStringLiteral("MOT"));
        QVERIFY(open(command));
        ParticularsGrid* fg = particulars();
        QVERIFY(fg);
        const auto companyList = [](Compbrch& c) { return c.fg1(); };
        const auto officeList = [](Compbrch& c) { return c.fg2(); };
        const auto companySave = [](Compbrch& c) { return c.Command1(Compbrch::SaveButton); };
        const auto companyExit = [](Compbrch& c) { return c.Command1(Compbrch::ExitButton); };
        const auto makeList = [](MakeModel& m) { return m.DataGrid1(); };
        const auto modelList = [](MakeModel& m) { return m.DataGrid2(); };
        const auto makeSave = [](MakeModel& m) { return m.Command1(MakeModel::SaveButton); };
        const auto makeExit = [](MakeModel& m) { return m.Command1(MakeModel::ExitButton); };
        QStringList wrong;
        // Gathers faults so that one run reports all the fields. A "Combo" row must hold a key
        // besides the right text: text alone would look correct on screen but not refer to the
        // master's entry.
        const auto expect = [&](const QString& field, const QString& value) {
            ParticularsGrid* fg = particulars(field);
            if (fg->valueOf(field) != value)
                wrong << QStringLiteral("%1: \"%2\"").arg(field, fg->valueOf(field));
            else if (fg->rowAt(fg->rowOf(field))->is("Combo") && fg->keyOf(field).isEmpty())
                wrong << field + QStringLiteral(" without its key");
        };
        pickWithF2<Compbrch>(QStringLiteral("Companycode"), companyList, QStringLiteral("Oriental Insurance Co. Ltd."),
                             companySave, companyExit);
        expect(QStringLiteral("Companycode"), QStringLiteral("Oriental Insurance Co. Ltd."));
        pickWithF2<Compbrch>(QStringLiteral("Branchautocode"), officeList, QStringLiteral("141100"), companySave,
                             companyExit);
        // The office is picked by its code alone, yet the row shows the code, two spaces, and then
        // the name, street and city.
        expect(QStringLiteral("Branchautocode"), QStringLiteral("141100  Divisional Office Ring Road Surat"));
        if (motor) {
            pickWithF2<MakeModel>(QStringLiteral("Makeno"), makeList, QStringLiteral("Maruti Suzuki"), makeSave, makeExit);
            expect(QStringLiteral("Makeno"), QStringLiteral("Maruti Suzuki"));
            pickWithF2<MakeModel>(QStringLiteral("Modlno"), modelList, QStringLiteral("Swift Dzire VXI"), makeSave,
                                  makeExit);
            expect(QStringLiteral("Modlno"), QStringLiteral("Swift Dzire VXI"));
        }
        // Not every report need have this field. particulars() falls back to the first grid when
        // none holds it, so rowOf is asked again to decide.
        if (particulars(QStringLiteral("Placeofsurvy"))->rowOf(QStringLiteral("Placeofsurvy")) > 0) {
            pickWithF2<PlaceofMaster>(QStringLiteral("Placeofsurvy"), [](PlaceofMaster& p) { return p.Fgs(); },
                                      QStringLiteral("Shree Ganesh Motors"),
                                      [](PlaceofMaster& p) { return p.Command1(); }, {});
            expect(QStringLiteral("Placeofsurvy"), QStringLiteral("Shree Ganesh Motors"));
        }
        if (const QString field = listField(); !field.isEmpty()) {
            // The entry can only be added now, because the field's name comes from the open
            // report. It is still in time for the list master, which F2 opens afterwards.
            test::addListEntry(field, QStringLiteral("Comprehensive"));
            pickWithF2<Combomaster>(field, [](Combomaster& c) { return c.Fgs(); }, QStringLiteral("Comprehensive"),
                                    [](Combomaster& c) { return c.Command1(); }, {});
            expect(field, QStringLiteral("Comprehensive"));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void enterWithoutTypingMovesOn_data()
    {
        // Each row pairs a field with the one that must follow it, one pair for each kind of
        // entry, as their editors may treat Enter differently.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next");
        QTest::newRow("text") << "PolicyNo" << "Policycover";
        QTest::newRow("list") << "Policycover" << "PeriodFromdate";
        QTest::newRow("pick-only list") << "Makeno" << "Modlno";
        QTest::newRow("number") << "SumInsured" << "ConstNonEleIDV";
    }

    // Enter opens a particulars row's editor, Enter again leaves the row as it was and moves
    // on, as it does after typing.
    void enterWithoutTypingMovesOn()
    {
        QFETCH(QString, field);
        QFETCH(QString, next);
        start();
        // Gives the pick-only list an entry, so the Makeno row can show that a bare Enter does not
        // choose it.
        test::addMake(2, QStringLiteral("Maruti Suzuki"));
        auto* w = qobject_cast<MotorReport*>(open(Cmd::NewFinal));
        QVERIFY(w);
        QVERIFY2(w->fg()->rowOf(next) > 0, qPrintable(next));
        clickValue(field);
        press(Qt::Key_Return);
        QTRY_VERIFY(w->fg()->grid()->isEditing());
        press(Qt::Key_Return);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
        // Nothing was typed or picked, so the field must still be empty.
        QCOMPARE(w->fg()->valueOf(field), QString());
        QCOMPARE(w->fg()->grid()->row(), w->fg()->rowOf(next));
    }

    void tabInTheParticularsGoesOn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("next");
        QTest::newRow("text") << "PolicyNo" << "141100/31" << "Policycover";
        QTest::newRow("date") << "PeriodFromdate" << "01/04/2024" << "Periodtodate";
    }

    // Tab in a particulars cell keeps what was typed and goes on to the next row, as Enter does.
    void tabInTheParticularsGoesOn()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, next);
        start();
        auto* w = qobject_cast<MotorReport*>(open(Cmd::NewFinal));
        QVERIFY(w);
        clickValue(field);
        type(typed);
        press(Qt::Key_Tab);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
        // A date is entered in an editor of its own, which isEditing() need not reflect, so its
        // disappearance is waited for separately.
        QTRY_VERIFY(!w->fg()->dateEditor()->isVisible());
        QCOMPARE(w->fg()->valueOf(field), typed);
        QCOMPARE(w->fg()->grid()->row(), w->fg()->rowOf(next));
        // With the focus still on the grid, the next key typed goes to the new row; Tab must not
        // carry it out to another widget.
        QVERIFY(w->fg()->grid()->view()->hasFocus());
    }

    // Tab in a fee grid's text cell keeps the text and goes on to the next cell.
    void tabInAFeeGridGoesToTheNextCell()
    {
        start();
        auto* w = qobject_cast<Macelepolicy*>(open(Cmd::NewMiscellaneous));
        QVERIFY(w);
        // The tab page may be the fee bill itself or the widget around it. indexOf gives -1 for a
        // widget that is not a page, in which case the fee bill is looked up directly.
        clickTab(w->C1Tab1(), w->C1Tab1()->indexOf(w->feeBill()->parentWidget()) >= 0
                                  ? w->C1Tab1()->indexOf(w->feeBill()->parentWidget())
                                  : w->C1Tab1()->indexOf(w->feeBill()));
        QTRY_VERIFY(w->feeBill()->isVisible());
        VeskGrid& travel = *w->feeBill()->fg1();
        clickCell(travel, 1, 1);
        type(QStringLiteral("Surat"));
        press(Qt::Key_Tab);
        QTRY_VERIFY(!travel.isEditing());
        QCOMPARE(travel.textMatrix(1, 1), QStringLiteral("Surat"));
        QCOMPARE(travel.row(), 1);
        QCOMPARE(travel.col(), 2);
        QVERIFY(travel.view()->hasFocus());
        // The date cell's own editor does the same.
        type(QStringLiteral("10/03/2025"));
        // No cell is clicked first: the date goes into (1, 2), where the Tab above left the grid.
        // The date picker showing is the sign that the typing reached it.
        QTRY_VERIFY(w->feeBill()->DTPicker13()->isVisible());
        press(Qt::Key_Tab);
        QTRY_VERIFY(!w->feeBill()->DTPicker13()->isVisible());
        QCOMPARE(travel.textMatrix(1, 2), QStringLiteral("10/03/2025"));
        QCOMPARE(travel.col(), 3);
        QVERIFY(travel.view()->hasFocus());
    }

    // Tab in a loss line's description leaves it for the claimed amount, with no tab typed;
    // Enter in the description is a line break.
    void tabInALossLineDescriptionGoesToTheClaimedAmount()
    {
        start();
        auto* w = qobject_cast<Macelepolicy*>(open(Cmd::NewMiscellaneous));
        QVERIFY(w);
        LossPage* loss = w->loss();
        clickTab(w->C1Tab1(), w->C1Tab1()->indexOf(loss));
        QTRY_VERIFY(loss->isVisible());
        VeskGrid& lines = *loss->FgAs();
        clickCell(lines, 1, LossPage::Description);
        type(QStringLiteral("Motor"));
        // The rich-text box must be open before Enter is pressed, since Enter is meant as a line
        // break inside it.
        QTRY_VERIFY(loss->RichTextBox3()->isVisible());
        press(Qt::Key_Return);
        type(QStringLiteral("burnt"));
        press(Qt::Key_Tab);
        QTRY_VERIFY(!loss->RichTextBox3()->isVisible());
        // Compares the whole text: Enter became the "\n" between the words, and Tab left no
        // character behind.
        QCOMPARE(lines.textMatrix(1, LossPage::Description), QStringLiteral("Motor\nburnt"));
        QCOMPARE(lines.row(), 1);
        // QCOMPARE wants the same type on both sides, hence the cast of the enum value to int.
        QCOMPARE(lines.col(), int(LossPage::Claimed));
        QVERIFY(lines.view()->hasFocus());
    }

    // Tab in a narrative text goes on to the next heading's text, with no tab typed.
    void tabInANarrativeGoesToTheNextHeading()
    {
        start();
        // Two headings are entered so that there is a second narrative line for Tab to go to.
        DbCon().execute("INSERT INTO HeadingMaster (Heading, Shiftto, DefaSrno) VALUES ('Cause of loss', 'MIS', 1), "
                        "('Extent of loss', 'MIS', 2)");
        auto* w = qobject_cast<Macelepolicy*>(open(Cmd::NewMiscellaneous));
        QVERIFY(w);
        NarrativePage* page = w->narrative();
        clickTab(w->C1Tab1(), w->C1Tab1()->indexOf(page));
        QTRY_VERIFY(page->isVisible());
        VeskGrid& g = *page->Fgd();
        // Finds the first two rows that are not headings. If rows 1 and 3 are headings and 2 and 4
        // hold text, first is 2 and second is 4.
        int first = g.fixedRows();
        while (first < g.rows() && g.isHeadingRow(first))
            ++first;
        int second = first + 1;
        while (second < g.rows() && g.isHeadingRow(second))
            ++second;
        // Covers a missing first line too: first then stops at rows(), which puts second beyond
        // it.
        QVERIFY2(second < g.rows(), "two narrative lines");
        clickCell(g, first, NarrativePage::Description);
        type(QStringLiteral("Short circuit"));
        QTRY_VERIFY(page->RichTextBox2()->isVisible());
        press(Qt::Key_Tab);
        QTRY_VERIFY(!page->RichTextBox2()->isVisible());
        QCOMPARE(g.textMatrix(first, NarrativePage::Description), QStringLiteral("Short circuit"));
        QCOMPARE(g.row(), second);
    }

    // Tab in a spot damage's description ends it and goes on to the next line's part name.
    void tabInASpotDamageDescriptionGoesOn()
    {
        start();
        auto* w = qobject_cast<MotorReport*>(open(Cmd::NewSpot));
        QVERIFY(w);
        clickTab(w->C1Tab1(), MotorTabs::SpotDamages);
        SpotDamagePage* page = w->spotDamages();
        QTRY_VERIFY(page->isVisible());
        VeskGrid& g = *page->Spot3Grid();
        // Tab is to go from row 1 to row 2, so the grid needs at least three rows counting row 0.
        // The new-row button is clicked until they are there.
        while (g.rows() < 3)
            click(page->findChild<QPushButton*>(QStringLiteral("iNSSPNEWROW")));
        clickCell(g, 1, SpotDamagePage::DescriptionCol);
        type(QStringLiteral("Dented"));
        QTRY_VERIFY(page->Txt()->isVisible());
        press(Qt::Key_Tab);
        QTRY_VERIFY(!page->Txt()->isVisible());
        QCOMPARE(g.textMatrix(1, SpotDamagePage::DescriptionCol), QStringLiteral("Dented"));
        // Unlike the fee grid, where Tab stays in the row, the description here leads to the line
        // below, at its heading column.
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.col(), int(SpotDamagePage::HeadingCol));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestReportKeys)
#include "tst_reportkeys.moc"
