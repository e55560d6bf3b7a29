#include "JourneyMasters.h"
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "claimreport/ReportHeadingLine.h"
#include "PacedTyping.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/FirstFieldFocus.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

namespace {

// The start of a walk on the page a window opens on: its rich text box, or its grid.
enum From { RichText, Grid, CellEditor };

QChar accessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption.at(i) == u'&') {
            if (caption.at(i + 1) != u'&')
                return caption.at(i + 1).toUpper();
            ++i;
        }
    return {};
}

bool isPageOfStrip(const QWidget& w)
{
    auto* stack = qobject_cast<QStackedWidget*>(w.parentWidget());
    return stack && qobject_cast<QTabWidget*>(stack->parentWidget());
}

// The window's own strip: no page of another strip holds it.
QTabWidget* mainStrip(QWidget& window)
{
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        bool nested = false;
        for (QWidget* w = tabs->parentWidget(); w && w != &window; w = w->parentWidget())
            nested = nested || isPageOfStrip(*w);
        if (!nested)
            return tabs;
    }
    return nullptr;
}

QList<int> shownTabs(const QTabWidget& tabs)
{
    QList<int> shown;
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.isTabVisible(i) && tabs.isTabEnabled(i))
            shown << i;
    return shown;
}

template <class T> T* firstShown(QWidget& page)
{
    for (T* w : page.findChildren<T*>())
        if (w->isVisible() && w->isEnabled())
            return w;
    return nullptr;
}

QString gridText(const VeskGrid& grid)
{
    QStringList cells;
    for (int r = 0; r < grid.view()->model()->rowCount(); ++r)
        for (int c = 0; c < grid.view()->model()->columnCount(); ++c)
            cells << grid.textMatrix(r, c);
    return cells.join(u'|');
}

bool holdsFocus(const QWidget* page)
{
    QWidget* focus = QApplication::focusWidget();
    return page && focus && (page == focus || page->isAncestorOf(focus));
}

QString focusNamed()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName()
                 : QStringLiteral("nothing");
}

} // namespace

// Every tab of a report window by the keyboard: Alt with the tab's letter from a box of the
// page the window opens on shows that tab with the keyboard in it, Ctrl+PgDn and Ctrl+PgUp
// walk the pages of the strip that holds the keyboard, from a rich text box, a grid or a cell
// being typed; no key is typed anywhere.
class TestPageKeysJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("pagekeys-")};

    struct Opened
    {
        QWidget* window = nullptr;
        QTabWidget* strip = nullptr;
        int home = -1;
        RichTextBox* text = nullptr; // the home page's rich text box, if it has one
        VeskGrid* grid = nullptr;    // its grid, if it has one
    };

    Opened open(int command)
    {
        s.clickRibbon(command);
        Opened o;
        if (!QTest::qWaitFor([&] { return s.f.m_main->activeChild() != nullptr; }, 5000))
            return o;
        s.maximizeChild();
        o.window = s.f.m_main->activeChild();
        o.strip = mainStrip(*o.window);
        if (!o.strip)
            return o;
        o.home = o.strip->currentIndex();
        QWidget& page = *o.strip->currentWidget();
        for (RichTextBox* box : page.findChildren<RichTextBox*>())
            if (box->isVisible() && !box->isReadOnly() && !o.text)
                o.text = box;
        o.grid = firstShown<VeskGrid>(page);
        return o;
    }

    // The keyboard put in the start box as a user puts it there.
    static QWidget* enter(const Opened& o, int from)
    {
        if (from == RichText) {
            click(o.text->viewport());
            return o.text->focusProxy() ? o.text->focusProxy() : o.text;
        }
        o.grid->view()->setFocus(Qt::TabFocusReason); // as Tab reaches it: its first editable cell
        QCoreApplication::processEvents();
        if (from == CellEditor) {
            type(QStringLiteral("7"));
            if (!QTest::qWaitFor([&] { return o.grid->isEditing(); }, 3000))
                return nullptr;
        }
        return QApplication::focusWidget();
    }

    static QString reportText(QWidget& window)
    {
        auto* heading = window.findChild<ReportHeadingLine*>();
        return heading ? heading->reporttext()->text() : QString();
    }

    static void addWindows()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("motor final") << int(Cmd::NewFinal);
        QTest::newRow("motor spot") << int(Cmd::NewSpot);
        QTest::newRow("re-inspection") << int(Cmd::NewReinspection);
        QTest::newRow("theft opinion") << int(Cmd::NewTheftOpinion);
        QTest::newRow("investigation") << int(Cmd::NewInvestigation);
        QTest::newRow("fire") << int(Cmd::NewFire);
        QTest::newRow("engineering") << int(Cmd::NewEngineering);
        QTest::newRow("motor valuation") << int(Cmd::NewMotorValuation);
        QTest::newRow("machinery valuation") << int(Cmd::MachinaryValuation);
    }

private Q_SLOTS:
    void initTestCase()
    {
        s.start([] {
            addJourneyMasters();
            addKindHeading(QStringLiteral("FIR"), 1, QStringLiteral("Occurrence"));
            addKindHeading(QStringLiteral("ENG"), 1, QStringLiteral("Breakdown"));
        });
    }
    void cleanupTestCase() { s.finish(); }
    void cleanup() { s.closeChildren(); }

    // Each tab's letter is its own in the window, no button's or caption's; Alt with it, from
    // the box of the opening page, shows the tab with the keyboard in it and types nothing;
    // Alt with the opening page's letter gives the keyboard back to the box.
    void everyTabByItsLetter_data() { addWindows(); }
    void everyTabByItsLetter()
    {
        QFETCH(int, command);
        const Opened o = open(command);
        QVERIFY(o.strip);
        QVERIFY(o.text || o.grid);
        QWidget* box = enter(o, o.text ? RichText : Grid);
        QVERIFY(box);
        const QString boxText = o.text ? o.text->toPlainText() : gridText(*o.grid);
        const QString number = reportText(*o.window);
        const QList<int> shown = shownTabs(*o.strip);
        QSet<QChar> letters;
        for (int tab : shown) {
            const QChar letter = accessLetter(o.strip->tabText(tab));
            QVERIFY2(!letter.isNull(), qPrintable(o.strip->tabText(tab)));
            QVERIFY2(!letters.contains(letter), qPrintable(o.strip->tabText(tab)));
            letters.insert(letter);
        }
        const auto pressLetter = [&](int tab) {
            press(Qt::Key(accessLetter(o.strip->tabText(tab)).unicode()), Qt::AltModifier);
        };
        for (int tab : shown) {
            if (tab == o.home)
                continue;
            pressLetter(tab);
            QCOMPARE(o.strip->currentIndex(), tab);
            QTRY_VERIFY2(holdsFocus(o.strip->widget(tab)), qPrintable(o.strip->tabText(tab) + u':' + focusNamed()));
            pressLetter(o.home);
            QCOMPARE(o.strip->currentIndex(), o.home);
            QTRY_VERIFY2(QApplication::focusWidget() == box, qPrintable(focusNamed()));
            QCOMPARE(o.text ? o.text->toPlainText() : gridText(*o.grid), boxText);
        }
        // The letter of the page shown leaves the keyboard where it is.
        pressLetter(o.home);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(o.text ? o.text->toPlainText() : gridText(*o.grid), boxText);
        QCOMPARE(reportText(*o.window), number);
        // Every page has been built now: no button or caption of the window shares a letter.
        for (QAbstractButton* button : o.window->findChildren<QAbstractButton*>())
            QVERIFY2(!letters.contains(accessLetter(button->text())), qPrintable(button->text()));
        for (QLabel* label : o.window->findChildren<QLabel*>())
            if (label->buddy())
                QVERIFY2(!letters.contains(accessLetter(label->text())), qPrintable(label->text()));
    }

    // Ctrl+PgDn walks every page round to the opening one, Ctrl+PgUp back; each page has the
    // keyboard, nothing is typed, and the opening page's box has it again at the end.
    void pageKeysWalkThePages_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("from");
        QTest::newRow("motor final, cell editor") << int(Cmd::NewFinal) << int(CellEditor);
        QTest::newRow("motor spot, grid") << int(Cmd::NewSpot) << int(Grid);
        QTest::newRow("re-inspection, grid") << int(Cmd::NewReinspection) << int(Grid);
        QTest::newRow("theft opinion, cell editor") << int(Cmd::NewTheftOpinion) << int(CellEditor);
        QTest::newRow("investigation, rich text") << int(Cmd::NewInvestigation) << int(RichText);
        QTest::newRow("fire, cell editor") << int(Cmd::NewFire) << int(CellEditor);
        QTest::newRow("motor valuation, rich text") << int(Cmd::NewMotorValuation) << int(RichText);
        QTest::newRow("machinery valuation, rich text") << int(Cmd::MachinaryValuation) << int(RichText);
    }
    void pageKeysWalkThePages()
    {
        QFETCH(int, command);
        QFETCH(int, from);
        const Opened o = open(command);
        QVERIFY(o.strip);
        QVERIFY(from == RichText ? o.text != nullptr : o.grid != nullptr);
        QWidget* box = enter(o, from);
        QVERIFY(box);
        const QString number = reportText(*o.window);
        const QList<int> shown = shownTabs(*o.strip);
        const qsizetype home = shown.indexOf(o.home);
        for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
            for (qsizetype k = 1; k <= shown.size(); ++k) {
                press(key, Qt::ControlModifier);
                const int expected = shown.at(((home + step * k) % shown.size() + shown.size()) % shown.size());
                QCOMPARE(o.strip->currentIndex(), expected);
                QTRY_VERIFY2(holdsFocus(o.strip->widget(expected)),
                             qPrintable(o.strip->tabText(expected) + u':' + focusNamed()));
            }
        }
        QCOMPARE(reportText(*o.window), number);
        if (from == RichText) {
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(o.text->toPlainText(), QString());
        } else {
            // The cell typed into keeps what was typed, the grid the keyboard.
            QTRY_COMPARE(QApplication::focusWidget(), o.grid->view());
            QVERIFY(!o.grid->isEditing());
            if (from == CellEditor)
                QCOMPARE(o.grid->text(), QStringLiteral("7"));
        }
    }

    // From the report number above the tabs, where Tab from a page's last field comes, the
    // page keys turn the window's pages as from a box on a page, and type nothing.
    void pageKeysFromTheNumberAboveTheTabs_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("fire") << int(Cmd::NewFire);
        QTest::newRow("engineering") << int(Cmd::NewEngineering);
        QTest::newRow("miscellaneous") << int(Cmd::NewMiscellaneous);
        QTest::newRow("machinery valuation") << int(Cmd::MachinaryValuation);
    }
    void pageKeysFromTheNumberAboveTheTabs()
    {
        QFETCH(int, command);
        const Opened o = open(command);
        QVERIFY(o.strip);
        auto* heading = o.window->findChild<ReportHeadingLine*>();
        QVERIFY(heading && !o.strip->isAncestorOf(heading));
        click(heading->reporttext());
        QTRY_COMPARE(QApplication::focusWidget(), heading->reporttext());
        const QString number = reportText(*o.window);
        const QList<int> shown = shownTabs(*o.strip);
        const qsizetype home = shown.indexOf(o.home);
        for (const auto& [key, expected] : {std::pair{Qt::Key_PageDown, shown.at((home + 1) % shown.size())},
                                            std::pair{Qt::Key_PageUp, o.home}}) {
            press(key, Qt::ControlModifier);
            QCOMPARE(o.strip->currentIndex(), expected);
            QTRY_VERIFY2(holdsFocus(o.strip->widget(expected)), qPrintable(focusNamed()));
            if (key == Qt::Key_PageDown)
                click(heading->reporttext());
        }
        QCOMPARE(reportText(*o.window), number);
    }

    // The investigation's particulars, below its report number, shown the first time by
    // Ctrl+PgDn from the report's text: what is typed goes into the first particular.
    void particularsShownByTheKeysTakeTheFirstParticular()
    {
        const Opened o = open(Cmd::NewInvestigation);
        QVERIFY(o.text);
        QWidget* box = enter(o, RichText);
        QVERIFY(box);
        const QString number = reportText(*o.window);
        press(Qt::Key_PageDown, Qt::ControlModifier);
        auto* fg = o.window->findChild<ParticularsGrid*>();
        QVERIFY(fg);
        QTRY_COMPARE(QApplication::focusWidget(), fg->grid()->view());
        typeAtPace(QStringLiteral("Nat"), 15);
        QTRY_VERIFY(fg->grid()->isEditing());
        QCOMPARE(reportText(*o.window), number);
    }

    // A strip inside a page turns by Ctrl+PgDn and Ctrl+PgUp while the keyboard is in it; the
    // window's own strip stays where it is.
    void aStripInsideAPageTurnsItsOwnPages_data()
    {
        QTest::addColumn<int>("outerKey");
        QTest::addColumn<QString>("inner");
        QTest::newRow("assessment's tabs") << int(Qt::Key_A) << "C1Tab2";
        QTest::newRow("bill check's tabs") << int(Qt::Key_B) << "C1Tab3";
    }
    void aStripInsideAPageTurnsItsOwnPages()
    {
        QFETCH(int, outerKey);
        QFETCH(QString, inner);
        const Opened o = open(Cmd::NewFinal);
        QVERIFY(o.strip);
        press(Qt::Key(outerKey), Qt::AltModifier);
        const int outer = o.strip->currentIndex();
        auto* tabs = o.window->findChild<QTabWidget*>(inner);
        QVERIFY(tabs);
        QTRY_VERIFY(tabs->isVisible());
        QWidget* field = FirstFieldFocus::firstField(*tabs->currentWidget());
        QVERIFY(field);
        click(field);
        QVERIFY2(holdsFocus(tabs->currentWidget()), qPrintable(focusNamed()));
        const QList<int> shown = shownTabs(*tabs);
        const qsizetype start = shown.indexOf(tabs->currentIndex());
        for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
            for (qsizetype k = 1; k <= shown.size(); ++k) {
                press(key, Qt::ControlModifier);
                const int expected = shown.at(((start + step * k) % shown.size() + shown.size()) % shown.size());
                QCOMPARE(tabs->currentIndex(), expected);
                QCOMPARE(o.strip->currentIndex(), outer);
                QTRY_VERIFY2(holdsFocus(tabs->widget(expected)), qPrintable(tabs->tabText(expected) + u':' + focusNamed()));
            }
        }
    }
};

QTEST_MAIN(TestPageKeysJourney)
#include "tst_pagekeysjourney.moc"
