/*
 * Holds the master windows to one set of rules by running the same tests over a table of them.
 * Each table row gives a function that builds the window, plus the object names of its list, its
 * main text box and its buttons. A test calls open() to build and show the window of the current
 * row, then finds the widgets by name and works them with clicks and keys. A few further tests
 * cover single windows, and one checks the text conversion behind the list headings.
 */
#include "MasterFixture.h"
#include "common/AppState.h"
#include "masters/AssMntgrp.h"
#include "masters/Assessmentlabour.h"
#include "masters/Assessmentremarkmaster.h"
#include "masters/Combomaster.h"
#include "masters/Compbrch.h"
#include "masters/ELEMACHed.h"
#include "masters/GroupMaster.h"
#include "masters/MakeModel.h"
#include "masters/MasterGrid.h"
#include "masters/PlaceofMaster.h"
#include "masters/RemarkMaster.h"
#include "masters/Spot3Master.h"
#include "masters/Surveyour.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>

using namespace vesk;

using WindowMaker = std::function<QWidget*()>;
// QTest keeps column values in its metatype system, so without this the builder functions could
// not be a column of the table or be fetched from it.
Q_DECLARE_METATYPE(WindowMaker)

namespace {

// Reads the text of whichever kind of box a window uses, so that one test can serve them all. Any
// other widget gives an empty string, which then fails the comparison with a filled cell.
QString boxText(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    return {};
}

// text() returns a copy, so taking out the shortcut mark leaves the button itself alone: "&Save"
// is compared as "Save".
QString plainCaption(const QPushButton* button)
{
    return button->text().remove(QLatin1Char('&')).trimmed();
}

// The place of a command in the one order of the master windows; -1 for other buttons.
int commandRank(const QPushButton* button)
{
    static const QStringList order{"New", "Save", "Delete", "Close"};
    const QString caption = plainCaption(button);
    // Exit takes the place of Close, rank 3, so a window may use either word.
    return order.indexOf(caption == QLatin1String("Exit") ? QStringLiteral("Close") : caption);
}

// Builds a function that creates the window, turns to the given tab and then runs the extra step,
// if there is one. The tab and the step are captured by value because the function is called long
// after this one has returned. The caller owns the window.
template <class W>
WindowMaker onTab(int tab, std::function<void(W&)> more = {})
{
    return [tab, more] {
        auto* w = new W;
        w->C1Tab1()->setCurrentIndex(tab);
        if (more)
            more(*w);
        return w;
    };
}

} // namespace

// Every master window follows the same rules: one order of its command buttons, a click
// or an arrow key in its list loading that row into the boxes, and Delete enabled only
// while a saved row is in them.
class TestMasterWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::MasterFolder> m_folder;
    // Owns the window that the row's function made. It is declared after the folder, so it is also
    // destroyed before it if cleanup() has not run.
    std::unique_ptr<QWidget> m_window;

    // The data functions run before init(), when no test folder exists yet. The rows therefore
    // hold functions that build a window later and not the windows themselves. LookupKey is set
    // inside those functions for the same reason: init() puts it back to "0" before each row.
    void table()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<int>("textCol");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("deleteName"); // empty: the window has no Delete
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("row"); // the data row clicked, counted from the first

        // Delete removes offices only: on the company tab it stays disabled.
        QTest::newRow("companies") << WindowMaker([] { return new Compbrch; }) << "fg1" << 1 << "CompanyName"
                                   << "" << "Command1_1" << 0;
        // LookupKey has to be set before the constructor runs, so that the window opens with
        // company 7 and its offices.
        QTest::newRow("offices") << WindowMaker([] {
            LookupKey = QStringLiteral("7");
            return new Compbrch;
        }) << "fg2" << 2 << "BranchCode" << "Command1_2" << "Command1_1" << 0;
        QTest::newRow("makes") << WindowMaker([] { return new MakeModel; }) << "DataGrid1" << 1 << "MakeEr" << ""
                               << "Command1_1" << 0;
        QTest::newRow("models") << WindowMaker([] {
            LookupKey = QStringLiteral("12");
            return new MakeModel;
        }) << "DataGrid2" << 3 << "Modeltxt" << "" << "Command1_1" << 0;
        QTest::newRow("places") << WindowMaker([] { return new PlaceofMaster; }) << "Fgs" << 1 << "Placeofsurvey"
                                << "Command3" << "Command2" << 0;
        QTest::newRow("lists") << WindowMaker([] {
            auto* w = new Combomaster;
            w->wherData(QStringLiteral("Typeofbody"), QStringLiteral("Type of Body"));
            return w;
        }) << "Fgs" << 1 << "Combolist" << "Command3" << "Command2" << 0;
        QTest::newRow("part labour items") << onTab<Assessmentlabour>(Assessmentlabour::MasterTab) << "fgsearch" << 1
                                           << "partlabour" << "btndelete" << "btnnew" << 0;
        QTest::newRow("assessment remarks") << WindowMaker([] { return new Assessmentremarkmaster; }) << "fgremark"
                                            << 1 << "Remark" << "Command3" << "Command2" << 0;
        QTest::newRow("stock remarks") << WindowMaker([] { return new RemarkMaster; }) << "fg" << 2 << "Remark"
                                       << "CmdDelete" << "CmdNew" << 0;
        QTest::newRow("spot headings") << WindowMaker([] { return new Spot3Master; }) << "Vs1" << 1 << "Heading"
                                       << "Command1_2" << "Command1_1" << 0;
        // The sentences belong to a heading, so heading 1 is chosen once the tab is showing; it
        // fills the list that the tests click in.
        QTest::newRow("spot sentences") << onTab<Spot3Master>(Spot3Master::SentenceTab,
                                                              [](Spot3Master& w) { w.chooseHeading(1); })
                                        << "Vs2" << 1 << "particuler" << "Command1_2" << "Command1_1" << 0;
        QTest::newRow("kind headings") << WindowMaker([] {
            auto* w = new ELEMACHed;
            w->Combo1()->setCurrentText(QStringLiteral("FIR"));
            return w;
        }) << "VSFlexGrid1" << 2 << "TxtDesc" << "" << "CmdNew" << 0;
        QTest::newRow("surveyors") << WindowMaker([] { return new Surveyour; }) << "fg1" << 2 << "Surname" << ""
                                   << "Command1_1" << 0;
        QTest::newRow("valuation groups") << WindowMaker([] { return new GroupMaster; }) << "fg" << 1
                                          << "TxtGroupnm" << "CmdDel" << "CmdNew" << 0;
        // The first groups are the program's own, closed to editing.
        QTest::newRow("assessment groups") << WindowMaker([] { return new AssMntgrp; }) << "fggrp" << 2
                                           << "SubgroupName" << "" << "Command2" << 12;
    }

    // Fetches the builder from the current data row, so it works only in tests whose data function
    // is table(). reset() takes ownership of the new window. A window that does not appear in time
    // only gives a warning, and the test goes on to its own checks.
    QWidget& open()
    {
        QFETCH(WindowMaker, make);
        m_window.reset(make());
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("window not exposed");
        return *m_window;
    }

    // Looks below the current window, so open() has to come first. A name that is not found gives
    // a warning and null, which tells a wrong name in the table apart from a wrong behaviour.
    template <class T>
    T* child(const QString& name)
    {
        T* found = m_window->findChild<T*>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }

private Q_SLOTS:
    // The rows are added before any window is built, because the windows fill their lists from
    // them. LookupKey is shared by the whole program and would otherwise carry over from the row
    // before.
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        test::addMoreMasterRows();
        LookupKey = QStringLiteral("0");
    }
    void cleanup()
    {
        // The window goes before the folder whose data it was opened on.
        m_window.reset();
        m_folder.reset();
        LookupKey = QStringLiteral("0");
    }

    void commandsStandInOneOrder_data() { table(); }
    void commandsStandInOneOrder()
    {
        QWidget& window = open();
        QList<QPushButton*> commands;
        // Buttons on a tab that is not showing are not visible and drop out, as do buttons with
        // other captions, whose rank is -1.
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->isVisible() && commandRank(button) >= 0)
                commands << button;
        QVERIFY(commands.size() >= 2);
        // The buttons may sit in different containers, so their positions are compared in the
        // window's own coordinates.
        std::sort(commands.begin(), commands.end(), [&window](const QPushButton* a, const QPushButton* b) {
            return a->mapTo(&window, QPoint()).x() < b->mapTo(&window, QPoint()).x();
        });
        QStringList seen;
        // Each rank must be higher than the one to its left. New, Save, Close gives 0, 1, 3 and
        // passes, since a window may lack Delete. Save before New fails, and so do two buttons of
        // the same rank.
        for (int i = 0; i < commands.size(); ++i) {
            seen << plainCaption(commands.at(i));
            if (i > 0)
                QVERIFY2(commandRank(commands.at(i - 1)) < commandRank(commands.at(i)), qPrintable(seen.join(", ")));
        }
    }

    void aClickLoadsTheRowAndDeleteFollowsIt_data() { table(); }
    // Follows one list through opening, click, Down, New and Enter, comparing the box with the
    // list's cell after each load. The comparisons trim both sides, so blanks around a value do
    // not count.
    void aClickLoadsTheRowAndDeleteFollowsIt()
    {
        QFETCH(QString, gridName);
        QFETCH(int, textCol);
        QFETCH(QString, boxName);
        QFETCH(QString, deleteName);
        QFETCH(QString, newName);
        QFETCH(int, row);
        MessageBoxScript script;
        open();
        auto* grid = child<VeskGrid>(gridName);
        auto* box = child<QWidget>(boxName);
        QVERIFY(grid && box);
        QPushButton* del = deleteName.isEmpty() ? nullptr : child<QPushButton>(deleteName);
        // Tells a window that has no Delete, where the name is empty, from one whose Delete button
        // was not found.
        QVERIFY(deleteName.isEmpty() || del);
        if (del)
            QVERIFY(!del->isEnabled()); // nothing loaded at opening

        // The table counts data rows from 0 and the grid counts its heading rows too: with one
        // heading row, row 12 of the assessment groups is grid row 13. The next check asks for one
        // more row below it, which the Down key needs.
        const int first = grid->fixedRows() + row;
        QVERIFY(grid->rows() >= first + 2);
        test::clickCell(*grid, first, textCol);
        QCOMPARE(boxText(box).trimmed(), grid->textMatrix(first, textCol).trimmed());
        if (del)
            QVERIFY(del->isEnabled());

        // The keys move through the list and load each row on the way.
        grid->view()->setFocus();
        QTest::keyClick(grid->view(), Qt::Key_Down);
        QCOMPARE(grid->row(), first + 1);
        QCOMPARE(boxText(box).trimmed(), grid->textMatrix(first + 1, textCol).trimmed());

        // New ends the hold on the loaded row, so Delete must go dead although the list still has
        // a current row. Enter then loads that row again.
        child<QPushButton>(newName)->click();
        if (del)
            QVERIFY(!del->isEnabled());
        // Enter on the list's row loads it, as a click does.
        grid->view()->setFocus();
        QTest::keyClick(grid->view(), Qt::Key_Return);
        QCOMPARE(boxText(box).trimmed(), grid->textMatrix(grid->row(), textCol).trimmed());
        QVERIFY(script.shown().isEmpty());
    }

    void aClickOnTheHeadingLoadsNothing()
    {
        Spot3Master window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VeskGrid& grid = *window.findChild<VeskGrid*>(QStringLiteral("Vs1"));
        // The click is aimed 5 pixels into column 1 of the heading. A hidden section reports a
        // position of -1, and then the left end of the heading is used.
        const QPoint heading = grid.view()->horizontalHeader()->sectionViewportPosition(1) >= 0
                                   ? QPoint(grid.view()->horizontalHeader()->sectionViewportPosition(1) + 5, 5)
                                   : QPoint(5, 5);
        QTest::mouseClick(grid.view()->horizontalHeader()->viewport(), Qt::LeftButton, {}, heading);
        QVERIFY(window.Heading()->text().isEmpty());
        QVERIFY(window.IsNewHeading());
        QVERIFY(!window.Command1(Spot3Master::DeleteButton)->isEnabled());
    }

    // Picking an office enables Delete. Turning to the company tab disables it, and turning back
    // enables it again without another pick, so the window must keep the loaded office while the
    // tab changes.
    void deleteFollowsTheTabShowing()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch window;
        window.officePicked(1);
        QVERIFY(window.Command1(Compbrch::DeleteButton)->isEnabled());
        window.C1Tab1()->setTabEnabled(Compbrch::CompanyTab, true);
        window.C1Tab1()->setCurrentIndex(Compbrch::CompanyTab); // Delete removes offices only
        QVERIFY(!window.Command1(Compbrch::DeleteButton)->isEnabled());
        window.C1Tab1()->setCurrentIndex(Compbrch::OfficeTab);
        QVERIFY(window.Command1(Compbrch::DeleteButton)->isEnabled());
    }

    void deleteAfterSavingANewRow()
    {
        MessageBoxScript script;
        script.answer(MsgResult::Yes);
        {
            // A list entry just saved is the one Delete removes.
            Combomaster window;
            // wherData() names the list being edited, so it comes before the save, which stores
            // the entry under that list.
            window.wherData(QStringLiteral("Typeofbody"), QStringLiteral("Type of Body"));
            window.Combolist()->setText(QStringLiteral("Estate"));
            window.save();
            QPushButton* del = window.findChild<QPushButton*>(QStringLiteral("Command3"));
            QVERIFY(del->isEnabled());
            del->click();
            QCOMPARE(test::countOf("SELECT COUNT(*) FROM ComboList WHERE Combolist = 'Estate'"), 0);
            QVERIFY(!del->isEnabled());
        }
        {
            // A place just added is not opened until it is chosen in the list.
            PlaceofMaster window;
            window.Placeofsurvey()->setText(QStringLiteral("Kalpana Motors"));
            window.Save_Place();
            QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
        }
        // One message for both windows: the question before the list entry was deleted. Neither
        // save may say anything.
        QCOMPARE(script.shown().size(), 1);
    }

    // A name is split where a capital follows a small letter and before a digit, an underscore
    // becomes a blank and the first letter becomes a capital: "phone2" gives "Phone 2". Names such
    // as "BRDIV", "groupnm" and "Remarknumber" have no such break, so their headings cannot be had
    // from the letters alone.
    void headingsAreReadable_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("heading");
        QTest::newRow("words by letter case") << "CompanyName" << "Company Name";
        QTest::newRow("code") << "BranchCode" << "Branch Code";
        QTest::newRow("one word") << "City" << "City";
        QTest::newRow("small letters") << "state" << "State";
        QTest::newRow("a digit") << "phone2" << "Phone 2";
        QTest::newRow("spelt out") << "Remarknumber" << "Remark No.";
        QTest::newRow("capitals") << "BRDIV" << "Branch Division";
        QTest::newRow("letter case ignored") << "groupnm" << "Group Name";
        QTest::newRow("underscore") << "Sub_total" << "Sub total";
        QTest::newRow("a heading already") << "Branch Division" << "Branch Division";
    }
    void headingsAreReadable()
    {
        QFETCH(QString, field);
        QFETCH(QString, heading);
        QCOMPARE(MasterGrid::headingOf(field), heading);
    }

    void noListShowsAStoredName_data() { table(); }
    void noListShowsAStoredName()
    {
        QFETCH(QString, gridName);
        open();
        const VeskGrid* grid = child<VeskGrid>(gridName);
        QVERIFY(grid);
        if (grid->fixedRows() == 0)
            return; // a list without headings
        // Looks for the marks of a raw field name in the visible headings: a small first letter,
        // or a capital straight after a small letter. "CompanyName" fails at its N, while "Company
        // Name" passes because a blank stands between. Hidden columns and empty headings are
        // passed over.
        for (int c = 0; c < grid->cols(); ++c) {
            if (grid->view()->isColumnHidden(c))
                continue;
            const QString heading = grid->textMatrix(0, c).trimmed();
            if (heading.isEmpty())
                continue;
            QVERIFY2(!heading.at(0).isLower(), qPrintable(heading));
            for (int i = 1; i < heading.size(); ++i)
                QVERIFY2(!(heading.at(i).isUpper() && heading.at(i - 1).isLower()), qPrintable(heading));
        }
    }
};

QTEST_MAIN(TestMasterWindows)
#include "tst_masterwindows.moc"
