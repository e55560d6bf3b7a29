#include "UserInput.h"

#include "app/MainMenu.h"
#include "platform/commandbars/RibbonWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace vesk::test {

void activeWindowBack()
{
    // A modal window just shown is made active as a desktop makes it; a window manager may
    // not have done so yet when the next key comes; nor have made the main window active
    // again when a modal window closed.
    QWidget* window = QApplication::activeModalWidget();
    QWidget* active = QApplication::activeWindow();
    if (window ? active == window : active && active->isVisible())
        return;
    if (!window)
        window = MainMenu::instance();
    if (!window)
        return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    activeWindowBack();
    // With no widget focused the key goes to the active window itself.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY2(focus, "no window is active");
    QTest::keyPress(focus, key, modifiers);
    QCoreApplication::processEvents();
    // The key comes up where the focus is then, as a keyboard's does: in the editor the
    // press opened, not in the grid below it.
    QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (now)
        QTest::keyRelease(now, key, modifiers);
    QCoreApplication::processEvents();
}

void type(const QString& text)
{
    activeWindowBack();
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        QTest::keyClick(focus, c.toLatin1());
    }
    QCoreApplication::processEvents();
}

void click(QWidget* widget, QPoint at)
{
    QVERIFY(widget && widget->isVisible());
    activeWindowBack();
    // A box or option laid out wider than its caption takes a click on its mark or caption.
    if (at.isNull() && (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)))
        at = QPoint(std::min(widget->width() / 2, 8), widget->height() / 2);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    QCoreApplication::processEvents();
}

void typeInto(QWidget* box, const QString& text)
{
    click(box);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    click(bar, bar->tabRect(index).center());
}

void showTabsOf(QWidget* w)
{
    QList<std::pair<QTabWidget*, int>> tabs;
    for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget())
        if (auto* tabWidget = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget()))
            if (const int index = tabWidget->indexOf(child); index >= 0)
                tabs.prepend({tabWidget, index});
    for (auto [tabWidget, index] : tabs)
        if (tabWidget->currentIndex() != index)
            clickTab(tabWidget, index);
}

void choose(QComboBox* combo, const QString& entry)
{
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no entry \"%1\" in %2").arg(entry, combo->objectName())));
    click(combo);
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), entry);
}

void clickRibbon(int tab, int id)
{
    MainMenu* main = MainMenu::instance();
    QVERIFY2(main, "no main window");
    RibbonWidget* ribbon = main->ribbon();
    click(ribbon->tabBar(), ribbon->tabBar()->tabRect(tab).center());
    QWidget* button = ribbon->controlWidget(id);
    QVERIFY2(button, qPrintable(QStringLiteral("no ribbon button %1").arg(id)));
    click(button);
}

QString pdfText(const QString& pdf)
{
    const QString folder = qEnvironmentVariable("VESK_GRAB_DIR");
    if (!folder.isEmpty()) {
        const QString copy = QDir(folder).filePath(QStringLiteral("journey-") + QFileInfo(pdf).fileName());
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000))
        return {};
    // A font's ligatures (the "fi" of a rich text) read as their letters.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
}

} // namespace vesk::test
