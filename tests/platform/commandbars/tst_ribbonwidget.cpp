/*
 * Drives a ribbon as a user would, with keys, clicks, window resizes and menu openings, and checks
 * what it builds, shows, draws and runs. Most tests start from a RibbonWindow: its constructor
 * fills the CommandBars model with images, tabs and controls before it makes the widget over them,
 * and the test then changes either the model or the widget. Commands are observed through the
 * signals of CommandBars, so a test sees that a command was raised without any handler behind it.
 * Layout and resizing partly wait for the event loop, which is why some results are polled and
 * others are read at once. The key tip assignment and the button style are also tested directly,
 * without a window.
 */
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ControlTips.h"
#include "platform/commandbars/KeyTipAssigner.h"
#include "platform/commandbars/KeyTipOverlay.h"
#include "platform/commandbars/RibbonLook.h"
#include "platform/commandbars/RibbonLookStyle.h"
#include "platform/commandbars/RibbonPage.h"
#include "platform/commandbars/RibbonWidget.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace vesk;

namespace {

// One flat colour makes any pixel stand for the whole image, so a test can tell from a single one
// whether an icon was greyed.
QPixmap square(int size, QColor color)
{
    QPixmap p(size, size);
    p.fill(color);
    return p;
}

// A window with a ribbon of two tabs: "&Home" with three groups, "&Edit" with controls whose
// captions mark no access letter or mark the same one twice.
struct RibbonWindow
{
    // The window comes first because bars is built with its address. Members go in reverse order,
    // so bars is destroyed before the window, and the ribbon, a child of the window, is deleted
    // with the window.
    QMainWindow window;
    CommandBars bars{&window};
    RibbonWidget* ribbon = nullptr;

    RibbonWindow()
    {
        // The Home commands get 32-pixel images and those of the Edit tab 16-pixel ones. 1041 gets
        // none, so one command in the window has no image of its own.
        for (int id : {57601, 57603, 1034, 1035, 1036, 1040})
            bars.images().setIcon(id, square(32, Qt::red));
        for (int id : {57634, 57635, 1046, 1047})
            bars.images().setIcon(id, square(16, Qt::blue));
        RibbonBar* r = bars.addRibbonBar("The Ribbon");
        RibbonTab* home = r->insertTab(0, "&Home");
        RibbonGroup* file = home->addGroup("File", 1027);
        file->addControl(ControlKind::Button, 57601, "&Open");
        // This Save marks no letter while the quick access one below marks S. Both have id 57603,
        // so a test that wants one of them has to search in the right part of the ribbon.
        file->addControl(ControlKind::Button, 57603, "Save");
        RibbonGroup* survey = home->addGroup("New Motor Survey Type", 1088);
        survey->addControl(ControlKind::Button, 1034, "Spot")->setTipText("Create New Spot Survey Report ");
        survey->addControl(ControlKind::Button, 1035, "Final");
        survey->addControl(ControlKind::Button, 1036, "Reinspection");
        RibbonGroup* other = home->addGroup("Other Survey", 1089);
        other->addControl(ControlKind::Button, 1040, "Engineering");
        other->addControl(ControlKind::Button, 1041, "Miscellaneous");
        RibbonTab* edit = r->insertTab(1, "&Edit");
        RibbonGroup* editing = edit->addGroup("Editing", 1098);
        editing->addControl(ControlKind::Button, 57634, "&Copy");
        editing->addControl(ControlKind::Button, 57635, "&Cut");
        editing->addControl(ControlKind::Button, 1046, "Bold");
        editing->addControl(ControlKind::Button, 1047, "Italic");
        // The popup has id 0 and is later found under the object name Control0.
        r->tabRowControls()->addControl(ControlKind::Popup, 0, "Options")->setAlignRight(true);
        r->quickAccess()->addControl(ControlKind::Button, 57603, "&Save");
        ribbon = new RibbonWidget(&bars, &window);
        window.setMenuWidget(ribbon);
        window.resize(1200, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Keys go to the widget that has the focus, as from a real keyboard, and to the window itself
    // when nothing has it. Call it again for each key, since the key before may have moved the
    // focus.
    QWidget* focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : &window; }
    // Alt pressed and released with no key between is what opens the tips; Alt held with a letter
    // is sent by the tests themselves as one key click with a modifier.
    void pressAlt()
    {
        QTest::keyPress(focus(), Qt::Key_Alt);
        QTest::keyRelease(focus(), Qt::Key_Alt);
    }
    // The keys must be Latin-1 characters, as keyClick takes a plain char; key tips are letters
    // and digits here.
    void type(const QString& keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(focus(), c.toLatin1());
    }
};

// Tells whether typed letters always lead to one tip: no tip may be empty, equal to another or the
// start of another. F beside FF fails, because FF starts with F, and C twice fails, because a
// string starts with itself; FF beside FS passes. A list of one has no pair to compare and passes
// whatever it holds.
bool prefixFree(const QStringList& tips)
{
    for (int i = 0; i < tips.size(); ++i)
        for (int j = 0; j < tips.size(); ++j)
            if (i != j && (tips[i].isEmpty() || tips[j].startsWith(tips[i])))
                return false;
    return true;
}

} // namespace

class TestRibbonWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tab from a window's fields never goes into its ribbon: the system button, the tab strip
    // and a font box are reached by their key tips and by clicks only.
    void tabFromTheFieldsPassesTheRibbon()
    {
        QMainWindow window;
        CommandBars bars(&window);
        RibbonBar* r = bars.addRibbonBar("The Ribbon");
        // The system button, the Home tab and the combo box are the three kinds of ribbon widget
        // that could take the focus on the way round.
        r->setSystemButtonCaption("&File");
        r->insertTab(0, "&Home")->addGroup("Font", 1092)->addControl(ControlKind::ComboBox, 7618, "Font");
        window.setMenuWidget(new RibbonWidget(&bars, &window));
        auto* central = new QWidget(&window);
        auto* layout = new QVBoxLayout(central);
        auto* first = new QLineEdit(central);
        layout->addWidget(first);
        layout->addWidget(new QLineEdit(central));
        window.setCentralWidget(central);
        window.show();
        // Waits for the window to be active and not just exposed, since QApplication has no focus
        // widget without an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        // Four Tabs go twice round the two fields. The step from the last field back to the first
        // is the one where the focus could slip into the ribbon.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            // The class name of the widget that took the focus is the failure message; the null
            // test covers a focus that went nowhere.
            QVERIFY2(central->isAncestorOf(now), now ? now->metaObject()->className() : "nothing");
        }
    }

    void keyTipsAreUniqueAndKeepTheGivenOnes_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("expected"); // empty: only unique and prefix-free
        // Captions without a given tip take their first letter when it is free: Save gets S and
        // Print gets P.
        QTest::newRow("access letters kept") << QStringList{"&Open", "Save", "Print"} << QStringList{"O", "", ""}
                                             << QStringList{"O", "S", "P"};
        // The first caption keeps the C given twice, and Cut moves on to its next letter, U. The P
        // of Paste is not disturbed.
        QTest::newRow("a letter marked twice") << QStringList{"&Copy", "&Cut", "&Paste"} << QStringList{"C", "C", "P"}
                                               << QStringList{"C", "U", "P"};
        // FF and FS rule out a lone F, which would be the start of both, so Font Color takes C
        // from its second word.
        QTest::newRow("two-letter tips bar their first letter")
            << QStringList{"", "", "Font Color"} << QStringList{"FF", "FS", ""} << QStringList{"FF", "FS", "C"};
        // Spot takes S. Spot Damage and Survey Registers then take the initial of their second
        // word, D and R, while Settings has only one word and takes its second letter, E.
        QTest::newRow("same initials") << QStringList{"Spot", "Spot Damage", "Settings", "Survey Registers"}
                                       << QStringList{"", "", "", ""} << QStringList{"S", "D", "E", "R"};
        // Forty equal captions are more than the 26 letters, and Report itself offers only five
        // different ones, so tips must come from outside the caption and cannot all be a single
        // letter.
        QStringList many, none;
        for (int i = 0; i < 40; ++i) {
            many << "Report";
            none << QString();
        }
        QTest::newRow("more items than letters") << many << none << QStringList();
    }

    void keyTipsAreUniqueAndKeepTheGivenOnes()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        const QStringList tips = assignKeyTips(captions, given);
        // Tips are matched to captions by position, so the list must keep its length and order.
        QCOMPARE(tips.size(), captions.size());
        QVERIFY2(prefixFree(tips), qPrintable(tips.join(',')));
        // An empty expected list leaves the exact tips open and asks just for the right number and
        // no clashes.
        if (!expected.isEmpty())
            QCOMPARE(tips, expected);
    }

    // The groups of the shown tab are built at once, those of another tab when it is first
    // shown, and once.
    void tabsAreBuiltWhenFirstShown()
    {
        RibbonWindow w;
        QVERIFY(w.ribbon->builtPage(0));
        QVERIFY(!w.ribbon->builtPage(1));
        // 1046 is Bold on the Edit tab; its widget does not exist before that page is built, and
        // the lookup gives null.
        QVERIFY(!w.ribbon->controlWidget(1046));
        // Kept to compare after the switches: a tab with small images must not change the ribbon's
        // height, or the window's content would jump with each change of tab.
        const int height = w.ribbon->height();
        w.ribbon->setCurrentTab(1);
        RibbonPage* edit = w.ribbon->builtPage(1);
        QVERIFY(edit);
        QCOMPARE(w.ribbon->currentPage(), edit);
        QVERIFY(w.ribbon->controlWidget(1046));
        w.ribbon->setCurrentTab(0);
        QVERIFY(w.ribbon->controlWidget(1034));
        w.ribbon->setCurrentTab(1);
        // The same pointer as before shows that the page was kept while hidden and not built a
        // second time.
        QCOMPARE(w.ribbon->builtPage(1), edit);
        QCOMPARE(w.ribbon->height(), height);
        // A new layout builds the shown tab again, and only that one.
        w.bars.ribbonBar()->tabs().at(0)->addGroup("Late", 1090)->addControl(ControlKind::Button, 1037, "Theft");
        // The Edit tab is the shown one here. The checks follow without a turn of the event loop,
        // so builtPage has to answer for the new layout at once, and the Home page built earlier
        // must no longer count.
        w.bars.recalcLayout();
        QVERIFY(w.ribbon->builtPage(1));
        QVERIFY(!w.ribbon->builtPage(0));
    }

    void keyTipsReachACommandInsideATab()
    {
        RibbonWindow w;
        KeyTipOverlay* tips = w.ribbon->keyTips();
        QSignalSpy executed(&w.bars, &CommandBars::executed);

        w.pressAlt();
        QVERIFY(tips->isShowing());
        QVERIFY(!tips->showsTabCommands());
        QVERIFY(tips->shownTips().contains("H"));
        QVERIFY(tips->shownTips().contains("E"));
        QWidget* quickSave = nullptr;
        // The quick access button is found by its property, because its id is also that of the
        // Save button in the Home tab.
        for (QWidget* c : w.ribbon->topRow()->findChildren<QWidget*>())
            if (c->property("quickAccess").toBool())
                quickSave = c;
        QVERIFY(quickSave);
        // Quick access commands are numbered, which keeps them clear of the tabs' letters.
        QCOMPARE(tips->tipOf(quickSave), QString("1"));

        // The tab's letter moves the tips to that tab's commands, not to the top row.
        w.type("E");
        QVERIFY(tips->showsTabCommands());
        QCOMPARE(w.ribbon->currentTab(), 1);
        QVERIFY(tips->tipOf(quickSave).isEmpty());
        const QStringList shown = tips->shownTips();
        // The four commands of the Editing group. Copy and Cut both mark C, so the check for
        // clashes below means something.
        QCOMPARE(shown.size(), 4);
        QVERIFY(prefixFree(shown));
        QWidget* bold = w.ribbon->controlWidget(1046);
        // Kept as text because the tips are closed before it is used: it is typed after the tips
        // have been opened again, so a tab must give its commands the same tips each time.
        const QString boldTip = tips->tipOf(bold);
        QVERIFY(!boldTip.isEmpty());

        // Escape steps back to the tabs, and again closes the tips.
        QTest::keyClick(w.focus(), Qt::Key_Escape);
        QVERIFY(tips->isShowing());
        QVERIFY(!tips->showsTabCommands());
        QTest::keyClick(w.focus(), Qt::Key_Escape);
        QVERIFY(!tips->isShowing());
        // Moving among the tips and leaving them with Escape must not run a command.
        QCOMPARE(executed.size(), 0);

        // Alt with the tab's letter goes straight to its commands; the command's tip runs it.
        QTest::keyClick(w.focus(), Qt::Key_E, Qt::AltModifier);
        QVERIFY(tips->showsTabCommands());
        w.type(boldTip);
        QCOMPARE(executed.size(), 1);
        // The signal carries the control itself, so its id shows that the tip ran Bold and not
        // just some command.
        QCOMPARE(executed.at(0).at(0).value<CommandControl*>()->id(), 1046);
        QVERIFY(!tips->isShowing());

        // A click closes them.
        QTest::keyClick(w.focus(), Qt::Key_H, Qt::AltModifier);
        QVERIFY(tips->isShowing());
        // The Edit tab was still current, so Alt with H also had to switch back to Home before the
        // click is tried.
        QCOMPARE(w.ribbon->currentTab(), 0);
        QTest::mouseClick(w.ribbon->tabBar(), Qt::LeftButton);
        QVERIFY(!tips->isShowing());
    }

    void childWindowsAccessKeysComeFirst()
    {
        RibbonWindow w;
        KeyTipOverlay* tips = w.ribbon->keyTips();
        auto* area = new QMdiArea(&w.window);
        w.window.setCentralWidget(area);
        // Made without a parent, since addSubWindow puts it into a sub-window that takes
        // ownership.
        auto* child = new QWidget;
        auto* edit = new QPushButton("&Edit line", child); // the letter of the ribbon's "&Edit"
        auto* next = new QPushButton("&New", child);
        auto* layout = new QVBoxLayout(child);
        layout->addWidget(edit);
        layout->addWidget(next);
        area->addSubWindow(child)->show();
        // Lets the sub-window be shown and activated first; the focus set next must stay inside it
        // for its access keys to count.
        QCoreApplication::processEvents();
        next->setFocus();
        QSignalSpy edited(edit, &QPushButton::clicked);
        QSignalSpy nexted(next, &QPushButton::clicked);

        // Both the button and the ribbon's Edit tab claim E. The button must be clicked once, with
        // no tips shown and the tab unchanged.
        QTest::keyClick(w.focus(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(edited.size(), 1);
        QVERIFY(!tips->isShowing());
        QCOMPARE(w.ribbon->currentTab(), 0);

        // No tab of the ribbon marks N, but the key must still not open the tips on its way to the
        // button.
        QTest::keyClick(w.focus(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(nexted.size(), 1);
        QVERIFY2(!tips->isShowing(), qPrintable(tips->shownTips().join(' ')));

        // A letter the child does not use is still the ribbon's.
        QTest::keyClick(w.focus(), Qt::Key_H, Qt::AltModifier);
        QVERIFY(tips->showsTabCommands());
    }

    void disabledCommandsLookAndSayUnavailable()
    {
        RibbonWindow w;
        // The second control of the first group is Save, id 57603. The test changes this model
        // object and reads the result from the button, with no event loop between, so the button
        // must follow at once.
        CommandControl* save = w.bars.ribbonBar()->tabs().at(0)->groups().at(0)->at(1);
        save->setTipText("Save Final Report 12");
        save->setEnabled(false);
        // Searched for within the page, as the quick access row holds a control with the same id.
        auto* button = w.ribbon->currentPage()->findChild<QToolButton*>("Control57603");
        QVERIFY(button);
        QVERIFY(!button->isEnabled());
        QVERIFY(button->toolTip().contains("Save Final Report 12"));
        QVERIFY(button->toolTip().contains(unavailableText()));
        QCOMPARE(unavailableText(), QString("This command is unavailable."));

        // The label takes the disabled text colour, paler than the enabled one.
        const QColor on = button->palette().color(QPalette::Active, QPalette::ButtonText);
        // Both colours are read from the palette and not from the screen, so the comparison does
        // not depend on how the text is drawn. Lightness runs from 0 to 255, and the difference
        // has to be more than 40.
        const QColor off = button->palette().color(QPalette::Disabled, QPalette::ButtonText);
        QVERIFY2(off.lightness() > on.lightness() + 40, qPrintable(on.name() + " " + off.name()));
        // The image is drawn grey and faded.
        const QImage normal = button->icon().pixmap(32, QIcon::Normal).toImage();
        const QImage greyed = button->icon().pixmap(32, QIcon::Disabled).toImage();
        // The middle of the 32-pixel image. It starts as pure red, so equal red and green parts in
        // the disabled one can only come from greying, and an alpha below 160 of 255 from fading.
        const QColor n = normal.pixelColor(16, 16);
        const QColor g = greyed.pixelColor(16, 16);
        QCOMPARE(n, QColor(Qt::red));
        QCOMPARE(g.red(), g.green());
        QVERIFY(g.alpha() < 160);

        QSignalSpy executed(&w.bars, &CommandBars::executed);
        // The click reaches a disabled button and must raise nothing.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(executed.size(), 0);

        save->setEnabled(true);
        QVERIFY(button->isEnabled());
        QVERIFY(!button->toolTip().contains(unavailableText()));
    }

    void narrowRibbonShrinksGroupsWithoutOverlap_data()
    {
        // From a width where every group is large down to one where the last has collapsed; the
        // checks below apply according to the width.
        QTest::addColumn<int>("width");
        QTest::newRow("1200") << 1200;
        QTest::newRow("500") << 500;
        QTest::newRow("330") << 330;
        QTest::newRow("150") << 150;
    }

    void narrowRibbonShrinksGroupsWithoutOverlap()
    {
        QFETCH(int, width);
        RibbonWindow w;
        w.window.resize(width, 400);
        QTRY_COMPARE(w.ribbon->width(), width);
        RibbonPage* page = w.ribbon->currentPage();
        QVERIFY(page);
        QCOMPARE(page->groups().size(), 3);
        // An empty rectangle intersects nothing, so the first group passes; each later one is
        // compared with its left neighbour.
        QRect previous;
        for (RibbonGroupBox* g : page->groups()) {
            QVERIFY(g->isVisible());
            QVERIFY(g->width() > 0);
            QVERIFY(!g->geometry().intersects(previous));
            // At 150 pixels the groups need not all fit into the page; they must still be visible,
            // have a width and not overlap.
            if (width >= 330)
                QVERIFY2(page->rect().contains(g->geometry()), qPrintable(QString::number(g->width())));
            previous = g->geometry();
        }
        if (width == 1200)
            for (RibbonGroupBox* g : page->groups())
                QCOMPARE(g->size(), GroupSize::Large);
        // At 500 and 330 the last group must have given up its large form, whatever size it took
        // instead; at 150 it must be collapsed. The other groups are left free.
        if (width <= 500)
            QVERIFY(page->groups().last()->size() != GroupSize::Large);
        if (width <= 150)
            QCOMPARE(page->groups().last()->size(), GroupSize::Collapsed);

        // Widening gives every group its room back.
        w.window.resize(1200, 400);
        // The page pointer from before is used again, so a resize has to change the groups in
        // place and not build the page anew.
        QTRY_COMPARE(w.ribbon->width(), 1200);
        for (RibbonGroupBox* g : page->groups())
            QCOMPARE(g->size(), GroupSize::Large);
    }

    void collapsedGroupDropsDownItsCommands()
    {
        RibbonWindow w;
        w.window.resize(150, 400);
        QTRY_COMPARE(w.ribbon->width(), 150);
        RibbonGroupBox* last = w.ribbon->currentPage()->groups().last();
        QCOMPARE(last->size(), GroupSize::Collapsed);
        // A collapsed group is one button with a menu. Its entries can be read without opening the
        // menu, unlike those of split buttons and of the system menu.
        auto* button = qobject_cast<QToolButton*>(last->collapsedButton());
        QVERIFY(button && button->menu());
        QStringList items;
        for (QAction* a : button->menu()->actions())
            items << a->text();
        QCOMPARE(items, QStringList({"Engineering", "Miscellaneous"}));
        QSignalSpy executed(&w.bars, &CommandBars::executed);
        button->menu()->actions().at(1)->trigger();
        QCOMPARE(executed.size(), 1);
    }

    // A split button's menu and the system menu get their entries when first measured or
    // opened: the same entries, in the states their controls have then, each raising its
    // command; the entries ask for their controls' states as they open.
    void dropDownMenusFillWhenFirstNeeded_data()
    {
        // A menu may be asked for its size before it is shown, to place it on the screen, so the
        // entries have to be there by whichever comes first.
        QTest::addColumn<bool>("measuredFirst");
        QTest::newRow("placed by its size, then shown") << true;
        QTest::newRow("shown at once") << false;
    }

    void dropDownMenusFillWhenFirstNeeded()
    {
        QFETCH(bool, measuredFirst);
        QMainWindow window;
        CommandBars bars(&window);
        RibbonBar* r = bars.addRibbonBar("The Ribbon");
        r->systemMenu()->addControl(ControlKind::Button, 57601, "&Open...");
        r->systemMenu()->addControl(ControlKind::Button, 57602, "&Close");
        RibbonGroup* file = r->insertTab(0, "&Home")->addGroup("File", 1027);
        CommandControl* save = file->addControl(ControlKind::SplitButton, 57603, "Save");
        auto* drop = new CommandBar(CommandBar::Kind::Popup, QString(), &bars, save);
        drop->addControl(ControlKind::Button, 1028, "Save As");
        CommandControl* copy = drop->addControl(ControlKind::Button, 1029, "Save a Copy");
        save->setCommandBar(drop);
        auto* ribbon = new RibbonWidget(&bars, &window);
        window.setMenuWidget(ribbon);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* saveButton = qobject_cast<QToolButton*>(ribbon->controlWidget(57603));
        auto* systemButton = ribbon->topRow()->findChild<QToolButton*>("SystemButton");
        QVERIFY(saveButton && saveButton->menu() && systemButton && systemButton->menu());
        // Disabled after the ribbon was built. The entry comes out disabled later only if the menu
        // reads the control's state when it fills.
        copy->setEnabled(false); // a change after the button was made
        // One row for each menu: its entries in order, the index of the entry to trigger and the
        // id its command must have. The system menu triggers its second entry, so an index mixed
        // up with the first would show.
        const struct
        {
            QMenu* menu;
            QStringList entries;
            int chosen;
            int command;
        } menus[] = {{saveButton->menu(), {"Save As", "Save a Copy"}, 0, 1028},
                     {systemButton->menu(), {"&Open...", "&Close"}, 1, 57602}};
        for (const auto& m : menus) {
            QVERIFY(m.menu->actions().isEmpty()); // nothing is made before it is needed
            // Set up before the menu is measured, so requests made during measuring count as well
            // as those made on opening.
            QSignalSpy asked(&bars, &CommandBars::updateRequested);
            // An unfilled menu would report little more than its margins, and would then be placed
            // by a wrong size; more than 20 pixels means that the entries were counted.
            if (measuredFirst)
                QVERIFY(m.menu->sizeHint().height() > 20);
            // popup returns at once, where exec would block the test until the menu closed.
            m.menu->popup(window.mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(m.menu));
            QStringList entries;
            for (QAction* a : m.menu->actions())
                entries << a->text();
            QCOMPARE(entries, m.entries);
            // At least one request for each entry; more are allowed, since measuring and opening
            // may both ask.
            QVERIFY(asked.size() >= entries.size());
            if (m.menu == saveButton->menu())
                QVERIFY(!m.menu->actions().at(1)->isEnabled());
            QSignalSpy executed(&bars, &CommandBars::executed);
            m.menu->actions().at(m.chosen)->trigger();
            QCOMPARE(executed.size(), 1);
            QCOMPARE(qvariant_cast<CommandControl*>(executed.at(0).at(0))->id(), m.command);
            m.menu->close();
            // A menu filled again on a second need would hold its entries twice, which the
            // unchanged number rules out for the measured and then shown case.
            QCOMPARE(m.menu->actions().size(), entries.size()); // filled once
        }
    }

    void everyStyleIsReadable_data()
    {
        QTest::addColumn<QString>("style");
        for (const char* s : {"", "Black", "Silver", "Aqua"})
            QTest::newRow(*s ? s : "Blue") << QString(s);
    }

    void everyStyleIsReadable()
    {
        QFETCH(QString, style);
        const RibbonLook look = RibbonLook::forStyle(style);
        // Checks the colours alone, for each background that text can stand on; the part below
        // checks what is really drawn.
        for (const QColor& back : {look.top, look.body, look.groupCaption, look.hover, look.checked})
            QVERIFY2(RibbonLook::contrast(RibbonLook::readableOn(back), back) >= 4.5, qPrintable(back.name()));

        // The selected tab stands on the body colour, the others and "Options" on the top row.
        RibbonWindow w;
        w.ribbon->setStyleName(style);
        QTabBar* tabs = w.ribbon->tabBar();
        const QImage grab = tabs->grab().toImage();
        const QRect selected = tabs->tabRect(tabs->currentIndex());
        // Starting from the opposite ends lets the pixels narrow both down to the extremes found.
        // These stand for text and background, as the blended edge pixels of the letters lie
        // between them.
        QColor darkest = Qt::white, lightest = Qt::black;
        // The margins leave out the tab's border, whose colour could otherwise pass for the text
        // and hide an unreadable caption.
        for (int x = selected.left() + 2; x < selected.right() - 2; ++x)
            for (int y = selected.top() + 4; y < selected.bottom() - 2; ++y) {
                const QColor c = grab.pixelColor(x, y);
                if (c.lightness() < darkest.lightness())
                    darkest = c;
                if (c.lightness() > lightest.lightness())
                    lightest = c;
            }
        QVERIFY2(RibbonLook::contrast(darkest, lightest) >= 4.5, qPrintable(darkest.name() + " on " + lightest.name()));
        auto* options = w.ribbon->topRow()->findChild<QToolButton*>("Control0");
        QVERIFY(options);
        QVERIFY(RibbonLook::contrast(options->palette().color(QPalette::ButtonText), look.top) >= 4.5);
    }

    // Every button and tab of the ribbon is drawn in its look, also those built when a group
    // shrinks or a tab is first shown, and the look follows a change of style.
    void buttonsAndTabsCarryTheLook()
    {
        RibbonWindow w;
        // Compares pointers, so the tab strip and all tool buttons under the ribbon have to share
        // one style object. A button made later that was not given it is found here, whichever
        // page or row it is in.
        const auto allStyled = [&] {
            const QStyle* look = w.ribbon->tabBar()->style();
            if (!qobject_cast<const RibbonLookStyle*>(look))
                return false;
            for (QToolButton* b : w.ribbon->findChildren<QToolButton*>())
                if (b->style() != look)
                    return false;
            return true;
        };
        QVERIFY(allStyled());
        // Shrinking makes the button of a collapsed group, and the tab shown next builds its page;
        // both come after the first check, so the second one covers widgets that did not exist
        // then.
        w.window.resize(150, 400);
        QTRY_COMPARE(w.ribbon->currentPage()->groups().last()->size(), GroupSize::Collapsed);
        w.ribbon->setCurrentTab(1);
        QVERIFY(w.ribbon->builtPage(1));
        QVERIFY(allStyled());
        w.ribbon->setStyleName("Black");
        // Fetched again from the tab strip, since a change of style may put a new object in place
        // of the old.
        const auto* look = qobject_cast<const RibbonLookStyle*>(w.ribbon->tabBar()->style());
        QCOMPARE(look->look().top, RibbonLook::forStyle("Black").top);
        QCOMPARE(w.ribbon->topRow()->palette().color(QPalette::ButtonText), RibbonLook::forStyle("Black").topText());
    }

    // A button is flat until the mouse is over it or it is checked; its text then reads on the
    // colour it lights up with.
    void buttonsLightUpUnderTheMouseAndWhenChecked_data()
    {
        // The state flags travel as an int and are turned back into a QStyle::State before
        // drawing.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<bool>("checked");
        QTest::newRow("plain") << int(QStyle::State_Enabled | QStyle::State_Raised) << false << false;
        QTest::newRow("under the mouse") << int(QStyle::State_Enabled | QStyle::State_MouseOver) << true << false;
        QTest::newRow("checked") << int(QStyle::State_Enabled | QStyle::State_On) << true << true;
        // The mouse is over the button but State_Enabled is missing, so it must stay flat.
        QTest::newRow("disabled under the mouse") << int(QStyle::State_MouseOver) << false << false;
    }

    void buttonsLightUpUnderTheMouseAndWhenChecked()
    {
        QFETCH(int, state);
        QFETCH(bool, lit);
        QFETCH(bool, checked);
        const RibbonLook colors = RibbonLook::forStyle("Silver");
        RibbonLookStyle look(colors);
        QImage image(40, 20, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; cleared ones let an alpha of 0 mean that nothing
        // was drawn.
        image.fill(Qt::transparent);
        QPainter p(&image);
        QStyleOptionToolButton option;
        option.rect = image.rect();
        option.state = QStyle::State(state);
        // Painted straight from an option, so hovering needs neither a widget nor a real mouse
        // pointer.
        look.drawPrimitive(QStyle::PE_PanelButtonTool, &option, &p);
        p.end();
        // The middle is clear of any border, so it shows the fill. A checked button must take the
        // checked colour there, another lit one the hover colour.
        const QColor middle = image.pixelColor(20, 10);
        if (!lit)
            QCOMPARE(middle.alpha(), 0);
        else
            QCOMPARE(middle, checked ? colors.checked : colors.hover);
    }

    void layoutChangesBuildTheWidgetsOnce()
    {
        RibbonWindow w;
        QCOMPARE(w.ribbon->buildCount(), 1);
        // Two changes in a row with no event loop between: neither may build at once, so the count
        // stays at 1, and the loop run by the polling check then makes one build for both.
        w.bars.recalcLayout();
        w.bars.setFontHeight(16);
        QCOMPARE(w.ribbon->buildCount(), 1);
        QTRY_COMPARE(w.ribbon->buildCount(), 2);
        QCOMPARE(w.ribbon->font().pixelSize(), 16);
        // Looked up after the second build, because widgets from the first may be gone.
        auto* open = qobject_cast<QToolButton*>(w.ribbon->controlWidget(57601));
        QVERIFY(open);
        // The image registered for this command is 32 pixels, so the 48 comes from the layout with
        // the larger font and not from the image.
        QCOMPARE(open->iconSize(), QSize(48, 48));
    }
};

QTEST_MAIN(TestRibbonWidget)
#include "tst_ribbonwidget.moc"
