/*
 * Exercises the command bar library through Qt Test: image strips, key tips, saved layouts,
 * nesting limits, command signals, the ribbon widget and notice pop-ups. Helpers at the top
 * produce the inputs: image files, deeply nested state as text or as objects, and a sample ribbon.
 * Tests that need bars build their own on a local widget, so they don't depend on one another's
 * order. Layout tests mostly compare the text of saveState before and after an operation, which
 * makes that text the measure of whether anything changed. Widget tests show real windows and wait
 * for exposure or for animations before checking geometry.
 */
#include "VeskAsserts.h"
#include "platform/core/NestingGuard.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"
#include "platform/commandbars/KeyTipOverlay.h"
#include "platform/commandbars/MenuBuilder.h"
#include "platform/commandbars/PopupControl.h"
#include "platform/commandbars/RibbonWidget.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace vesk;

namespace {

// An image strip of n squares of the size, each filled with its own colour.
QString writeStrip(const QTemporaryDir& dir, const QString& name, int n, int size, bool magentaCorner = false)
{
    QImage image(n * size, size, QImage::Format_RGB32);
    // The red part tells the squares apart: square 0 gets 10, square 1 gets 20, square 2 gets 30.
    // Tests read a single pixel to learn which square, and from which strip, an id was given.
    for (int i = 0; i < n; ++i)
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                image.setPixel(i * size + x, y, qRgb(10 * (i + 1), 100, 200));
    // Only the top left pixel of the first square turns magenta, so a test can check transparency
    // at (0, 0) of the first id.
    if (magentaCorner)
        image.setPixel(0, 0, qRgb(255, 0, 255));
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// A state of one bar with pop-ups dropping down levels deep.
QString nestedState(int levels)
{
    // Each repeat opens a control and its drop-down, and the matching closing pair is repeated
    // equally often below, so the text is well-formed at any depth. The innermost drop-down stays
    // empty.
    const QString open = "<Control kind=\"Popup\" id=\"1\" caption=\"x\"><DropDown name=\"d\" kind=\"Popup\">";
    return "<Settings><CommandBars><Bar name=\"Deep\" kind=\"Popup\">" + open.repeated(levels)
           + QString("</DropDown></Control>").repeated(levels) + "</Bar></CommandBars></Settings>";
}

// The same built in code: the bar of the top.
CommandBar* buildNested(CommandBars& bars, int levels)
{
    CommandBar* top = bars.addCommandBar("Deep", CommandBar::Kind::Popup);
    CommandBar* bar = top;
    // Each round hangs a new bar under a control of the previous one and then descends into it.
    // With levels 2 the result is top, a bar below it and an empty bar below that, so levels
    // counts the drop-downs and not the top bar.
    for (int i = 0; i < levels; ++i) {
        CommandControl* c = bar->addControl(ControlKind::Popup, 1, "x");
        bar = new CommandBar(CommandBar::Kind::Popup, "d", &bars, c);
        c->setCommandBar(bar);
    }
    return top;
}

// Fills the bars with the ribbon that several tests share. They rely on its ids, captions and
// positions: the group id 1027 names the launcher button, the combo box must stay second in its
// group, and the captions decide the expected key tips.
void buildSample(CommandBars& bars)
{
    RibbonBar* ribbon = bars.addRibbonBar("The Ribbon");
    ribbon->setSystemButtonImage(1200);
    ribbon->systemMenu()->addControl(ControlKind::Button, 57601, "&Open...");
    RibbonTab* tab = ribbon->insertTab(0, "&Survey Report");
    tab->setId(1021);
    ribbon->setSystemButtonCaption("&File");
    RibbonGroup* file = tab->addGroup("File", 1027);
    file->optionButton()->setId(5060);
    file->optionButton()->setTooltipTitle("Clipboard");
    file->optionButton()->setKeyTip("FO");
    file->setShowOptionButton(true);
    CommandControl* save = file->addControl(ControlKind::SplitButton, 57603, "Save");
    auto* drop = new CommandBar(CommandBar::Kind::Popup, QString(), &bars, save);
    // This control sits only in the drop-down of the split button, so looking up 1028 from the
    // ribbon has to descend into drop-downs.
    drop->addControl(ControlKind::Button, 1028, "Save As")->setBeginGroup(true);
    save->setCommandBar(drop);
    CommandControl* box = file->addControl(ControlKind::ComboBox, 1051, QString());
    box->setKeyTip("FS");
    box->setText("10");
    auto* popup = new CommandBar(CommandBar::Kind::GalleryPopup, "Combo Popup", &bars, box);
    CommandControl* gallery = popup->addControl(ControlKind::Gallery, 1051, QString());
    auto* items = new GalleryItems(1051, gallery);
    // A label counts as an entry beside the items, so this gallery has 1 + 2 = 3 entries, the
    // number the round trip test expects.
    items->addLabel("Sizes");
    items->addItem(8, "8");
    items->addItem(9, "9");
    gallery->setItems(items);
    box->setCommandBar(popup);
    ribbon->insertTab(1, "&Edit")->setId(1022);
    ribbon->tabRowControls()->addControl(ControlKind::Popup, 0, "Options")->setAlignRight(true);
    // Shares the id 57603 with the Save button in the group, so the id stands for a command and
    // not for one single control.
    ribbon->quickAccess()->addControl(ControlKind::Button, 57603, "&Save");
}

} // namespace

// The private slots are the test cases. A slot whose name ends in _data supplies the rows for the
// slot of the same name without that ending.
class TestCommandBars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stripsSplitAndLaterRegistrationsReplaceTheirSize()
    {
        QTemporaryDir dir;
        QWidget host;
        CommandBars bars(&host);
        ImageManager& images = bars.images();
        // Ids go to the squares from left to right, so id 2 gets the second square, whose red is
        // 20.
        images.setIcons(writeStrip(dir, "strip.png", 3, 16), {1, 2, 3});
        QCOMPARE(images.pixmap(2, QSize(16, 16)).toImage().pixel(0, 0), qRgb(20, 100, 200));
        images.setIcons(writeStrip(dir, "big.png", 1, 32), {2});
        images.setIcons(writeStrip(dir, "small.png", 1, 16), {2}); // replaces the 16 of the strip
        // Id 2 now has a 16 and a 32 pixel image. The second 16 pixel strip took the place of the
        // first instead of adding a third size, which is why red is now 10 and not 20.
        QCOMPARE(images.sizes(2).size(), 2);
        QCOMPARE(images.pixmap(2, QSize(16, 16)).toImage().pixel(0, 0), qRgb(10, 100, 200));
        // Replacing the image of id 2 must leave its neighbours from the same strip alone.
        QCOMPARE(images.pixmap(3, QSize(16, 16)).toImage().pixel(0, 0), qRgb(30, 100, 200));

        images.setIcons(writeStrip(dir, "strip.bmp", 2, 16, true), {7, 8});
        QCOMPARE(qAlpha(images.pixmap(7, QSize(16, 16)).toImage().pixel(0, 0)), 0); // magenta is transparent
        // A file that can't be read raises error 481, and the id must not be left half registered.
        QVERIFY_VESK_ERROR(images.setIcons(dir.filePath("missing.png"), {9}), 481);
        QVERIFY(!images.contains(9));
    }

    void keyTipsComeFromTheAccessLetter()
    {
        // The letter after a single ampersand becomes the tip in upper case, wherever it stands in
        // the caption. A doubled ampersand is a literal one and gives no tip, and a tip set
        // explicitly works without any caption.
        CommandControl a(ControlKind::Button, 1, "&Survey Report", nullptr);
        CommandControl b(ControlKind::Button, 2, "Pr&int Setup...", nullptr);
        CommandControl c(ControlKind::Button, 3, "Fish && Chips", nullptr);
        CommandControl d(ControlKind::ComboBox, 4, QString(), nullptr);
        d.setKeyTip("FF");
        QCOMPARE(a.keyTip(), QString("S"));
        QCOMPARE(b.keyTip(), QString("I"));
        QCOMPARE(c.keyTip(), QString());
        QCOMPARE(d.keyTip(), QString("FF"));
        QCOMPARE(CommandControl::plainCaption("Fish && &Chips"), QString("Fish & Chips"));
    }

    void stateRoundTripsAndBadStateChangesNothing()
    {
        QWidget host;
        CommandBars bars(&host);
        buildSample(bars);
        bars.addCommandBar("Context", CommandBar::Kind::ContextMenu)->addControl(ControlKind::Button, 57634, "&Copy");
        const QString state = bars.saveState();
        QVERIFY(state.contains("<Settings>"));
        QVERIFY(state.contains("<CommandBars>"));

        QWidget other;
        CommandBars restored(&other);
        QVERIFY(restored.loadState(state));
        // Comparing the saved text of both sides covers whatever the state records, without
        // checking the objects one by one.
        QCOMPARE(restored.saveState(), state);
        // The path leads through the first tab and group to the combo box, into its pop-up, and to
        // the gallery there.
        QCOMPARE(restored.ribbonBar()->tabs().at(0)->groups().at(0)->at(1)->commandBar()->at(0)->items()->entries().size(),
                 3);

        // The last text is cut off and names an unknown control kind only after valid outer
        // elements. Reading has to fail as a whole there, without leaving a partly built ribbon
        // behind.
        for (const QString& bad : {QString(), QString("<Settings><Other/></Settings>"), QString("not xml at all"),
                                   QString("<Settings><CommandBars><Ribbon><Tab><Group><Control kind=\"Nope\"/>")}) {
            QVERIFY(!restored.loadState(bad));
            QCOMPARE(restored.saveState(), state);
        }
    }

    // The layout file is written when it does not hold the layout, and left alone when it does.
    void layoutFileIsWrittenOnlyWhenItDiffers()
    {
        QWidget host;
        CommandBars bars(&host);
        buildSample(bars);
        QTemporaryDir dir;
        const QString path = dir.filePath("Layout.xml");
        QVERIFY(bars.saveStateToFile(path));
        const QByteArray state = bars.saveState().toUtf8();
        const auto content = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QCOMPARE(content(), state);

        // A modification time far in the past makes any write visible, since writing would move it
        // to the present.
        const QDateTime old = QDateTime::fromSecsSinceEpoch(1000000000, Qt::UTC);
        const auto age = [&] {
            QFile f(path);
            // ReadWrite opens the file without truncating it, so setting the time leaves the
            // content as it was.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        };
        age();
        QVERIFY(bars.saveStateToFile(path));
        QCOMPARE(QFileInfo(path).lastModified(), old);

        // The second text has the same length as the right one and differs only in letters, so
        // comparing file sizes would not be enough to notice it.
        for (const QByteArray& other : {QByteArray("<Settings/>"), QByteArray(state).replace("Settings", "Settingz")}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(other);
            // Closing flushes the buffered bytes, so that the save below compares against the
            // complete wrong content.
            f.close();
            QVERIFY(bars.saveStateToFile(path));
            QCOMPARE(content(), state);
        }
        QVERIFY(!bars.saveStateToFile(dir.filePath("missing/Layout.xml")));
    }

    // 16,000 nested drop-downs were read in full, and freeing them overflowed the stack.
    void tooDeepStateIsRefusedAndLogged_data()
    {
        QTest::addColumn<int>("levels");
        QTest::newRow("16000 levels") << 16000;
        // The smallest depth that must be refused. Together with the test that loads exactly
        // MaxNesting levels it pins the limit from both sides.
        QTest::newRow("one level too deep") << CommandBar::MaxNesting + 1;
    }

    void tooDeepStateIsRefusedAndLogged()
    {
        QFETCH(int, levels);
        QWidget host;
        CommandBars bars(&host);
        buildSample(bars);
        const QString before = bars.saveState();
        // The expected warning has to be announced before the call that logs it. Qt Test also
        // fails the test if the message never arrives, so this line checks the logging too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("CommandBarsState::read: error 28: .*nested more "
                                                                      "than %1 levels deep")
                                                                  .arg(CommandBar::MaxNesting)));
        QVERIFY(!bars.loadState(nestedState(levels)));
        QCOMPARE(bars.saveState(), before);
    }

    void nestingUpToTheLimitRoundTrips()
    {
        QWidget host;
        CommandBars bars(&host);
        QVERIFY(bars.loadState(nestedState(CommandBar::MaxNesting)));
        const QString state = bars.saveState();
        // Counting "<DropDown" finds opening tags only, as closing ones start with "</", so the
        // count equals the number of levels.
        QCOMPARE(state.count("<DropDown"), CommandBar::MaxNesting);
        std::unique_ptr<QMenu> menu(buildMenu(bars.commandBars().at(0), nullptr));
        int depth = 0;
        // Counts the menus that have an entry, following the first entry down until the empty
        // innermost menu. With two levels the top menu and its sub-menu count and the third is
        // empty, giving 2.
        for (QMenu* m = menu.get(); !m->actions().isEmpty(); m = m->actions().at(0)->menu())
            ++depth;
        QCOMPARE(depth, CommandBar::MaxNesting);
    }

    void tooDeepBarsAreNotWrittenNorShown()
    {
        QWidget host;
        CommandBars bars(&host);
        // Built in code because loadState refuses such a depth. Saving and menu building therefore
        // have to enforce the limit themselves.
        CommandBar* deep = buildNested(bars, CommandBar::MaxNesting + 1);
        QVERIFY_VESK_ERROR_SAYING(bars.saveState(), ErrNo::OutOfStackSpace, "command bar drop-downs nested");
        QVERIFY_VESK_ERROR_SAYING(buildMenu(deep, &host), ErrNo::OutOfStackSpace, "sub-menus nested");
    }

    void controlsRaiseTheirCommand()
    {
        QWidget host;
        CommandBars bars(&host);
        buildSample(bars);
        QSignalSpy spy(&bars, &CommandBars::executed);
        bars.ribbonBar()->find(57603)->execute();
        // No control of the sample has the id 57600; executing by id on the bars still emits the
        // signal.
        bars.execute(57600);
        QCOMPARE(spy.size(), 2);
        CommandControl* disabled = bars.ribbonBar()->find(1028);
        disabled->setEnabled(false);
        // Executing a disabled control must emit nothing, so the count stays at 2.
        disabled->execute();
        QCOMPARE(spy.size(), 2);
    }

    void ribbonWidgetShowsTabsGroupsAndKeyTips()
    {
        QMainWindow window;
        CommandBars bars(&window);
        buildSample(bars);
        auto* ribbon = new RibbonWidget(&bars, &window);
        window.setMenuWidget(ribbon);
        window.resize(800, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(ribbon->tabBar()->count(), 2);
        QVERIFY(ribbon->controlWidget(57603));
        QVERIFY(ribbon->controlWidget(1051));

        // The object name is made from the group's id, 1027 in the sample, so the launcher can be
        // found without knowing the widget tree.
        auto* launcher = ribbon->findChild<QToolButton*>("GroupOption1027");
        QVERIFY(launcher);
        QVERIFY(launcher->toolTip().contains("Clipboard"));
        QSignalSpy spy(&bars, &CommandBars::executed);
        launcher->click();
        QCOMPARE(spy.size(), 1);
        // The change is made on the control, not on the button, and must reach the tool button
        // that already exists.
        bars.ribbonBar()->tabs().at(0)->groups().at(0)->optionButton()->setEnabled(false);
        QVERIFY(!launcher->isEnabled());

        ribbon->keyTips()->showTabTips();
        // The system button and the tabs by their letters, the quick-access button numbered, "Options".
        QCOMPARE(ribbon->keyTips()->shownTips(), QStringList({"F", "S", "E", "1", "O"}));
        ribbon->keyTips()->hide();
        QVERIFY(!ribbon->keyTips()->isShowing());

        // A restored layout rebuilds the widget.
        const QString state = bars.saveState();
        // The state has to be taken before clear, which empties the bars and hides the widget.
        // Loading it then has to bring both tabs back into the same widget.
        bars.clear();
        QVERIFY(!ribbon->isVisible());
        QVERIFY(bars.loadState(state));
        QCOMPARE(ribbon->tabBar()->count(), 2);
    }

    void styleNameComesFromTheStyleFile()
    {
        // The settings are a single shared instance, so a style file set here outlasts the test
        // unless it is reset, as the end of the test does.
        CommandBarsGlobalSettings& s = CommandBarsGlobalSettings::instance();
        s.setStyleFile("/prog/Styles/Office2007Aqua.dll");
        QCOMPARE(s.styleName(), QString("Aqua"));
        s.setStyleFile(QString());
        QCOMPARE(s.styleName(), QString());
    }

    void popupItemsReportTheirId()
    {
        PopupControl popup;
        // The rectangles are given by their corners, both inclusive. The clicks at (260, 10) and
        // (60, 30) fall into the first and the second item.
        popup.addItem(QRect(QPoint(253, 3), QPoint(275, 19)), "V").id = 3357;
        popup.addItem(QRect(QPoint(50, 27), QPoint(200, 45)), "Reminder");
        popup.resize(270, 100);
        popup.showPopup();
        QVERIFY(popup.isShowing());
        QSignalSpy spy(&popup, &PopupControl::itemClicked);
        QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(260, 10));
        QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(60, 30));
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 3357);
        // An item that was given no id still emits the signal and reports 0.
        QCOMPARE(spy.at(1).at(0).toInt(), 0);
        popup.closePopup();
        QVERIFY(!popup.isShowing());
    }

    // Inside a window the notice slides into its owner's bottom right corner, keeps to it when
    // the owner changes size, and leaves the owner's area when it closes.
    // A notice of no show delay stays until it is closed: it outlives one that goes at once,
    // also after the pointer has been over it and left.
    void popupWithoutDelayStaysUntilClosed()
    {
        QWidget owner;
        owner.resize(800, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        PopupControl staying(&owner);
        staying.setShowDelay(0);
        staying.setAnimateDelay(1);
        staying.showPopup();
        // Waits for the slide to finish: the notice must lie wholly inside the owner before the
        // pointer is moved over it.
        QTRY_VERIFY(owner.rect().contains(staying.geometry()));
        QTest::mouseMove(&owner, staying.geometry().center());
        QTest::mouseMove(&owner, QPoint(5, 5));
        PopupControl going(&owner);
        going.setShowDelay(1);
        going.showPopup();
        // Once this second notice has gone by itself, enough time has passed for a show delay to
        // expire, so the first one still showing proves that 0 means no expiry.
        QTRY_VERIFY(!going.isShowing());
        QVERIFY(staying.isShowing());
        QVERIFY(owner.rect().contains(staying.geometry()));
        staying.closePopup();
        QVERIFY(!staying.isShowing());
    }

    void popupInsideAWindowKeepsToItsCorner()
    {
        QWidget owner;
        owner.resize(600, 400);
        PopupControl popup(&owner);
        popup.setAnimateDelay(10);
        popup.addItem(QRect(QPoint(50, 27), QPoint(200, 45)), "Reminder");
        popup.setPopupSize(QSize(270, 100));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Until it is shown, the notice lies outside the owner's area, from where it can slide in.
        QVERIFY(!owner.rect().intersects(popup.geometry()));
        popup.showPopup();
        QVERIFY(popup.isShowing());
        const QPoint corner(600 - 8, 400 - 8);
        // The notice keeps 8 pixels from both edges. QRect's bottomRight is the last pixel inside,
        // hence the added (1, 1): at 270 by 100 that pixel is (591, 391), and adding one gives
        // (592, 392).
        QTRY_COMPARE(popup.geometry().bottomRight() + QPoint(1, 1), corner);
        owner.resize(800, 500);
        // No waiting here: the notice has to follow within the resize itself, without sliding
        // again.
        QCOMPARE(popup.geometry().bottomRight() + QPoint(1, 1), QPoint(800 - 8, 500 - 8));
        QSignalSpy spy(&popup, &PopupControl::itemClicked);
        QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(60, 30));
        QCOMPARE(spy.size(), 1);
        popup.closePopup();
        QVERIFY(!popup.isShowing());
        QVERIFY(!owner.rect().intersects(popup.geometry()));
    }

    // A text longer than its box widens the pop-up so that it shows whole, the close mark
    // staying at the right edge.
    void popupTextsShowWhole()
    {
        PopupControl popup;
        popup.addItem(QRect(QPoint(253, 3), QPoint(275, 19)), "V").id = 3357;
        const QString prompt = QString("Please Click This Message To Show Details ").repeated(2);
        popup.addItem(QRect(QPoint(50, 45), QPoint(270, 65)), prompt);
        popup.setPopupSize(QSize(270, 100));
        const PopupControl::Item& shown = popup.items().at(1);
        // The left edge of the text stays at 50, so the right edge must lie at least the measured
        // text width further on. Measuring with the item's own font keeps the check independent of
        // the platform's fonts.
        QVERIFY(shown.rect.right() >= 50 + QFontMetrics(shown.font).horizontalAdvance(prompt));
        QVERIFY(popup.width() > shown.rect.right());
        QCOMPARE(popup.height(), 100);
        const PopupControl::Item& mark = popup.items().at(0);
        // The mark's distance from the right edge is kept, 270 - 253 = 17 pixels. Were the pop-up
        // widened to 500, the mark would have to start at 483.
        QCOMPARE(popup.width() - mark.rect.left(), 270 - 253);
    }
};

// Generates main with an application object, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCommandBars)
#include "tst_commandbars.moc"
