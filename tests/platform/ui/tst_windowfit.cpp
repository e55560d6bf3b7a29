#include "platform/ui/WindowFit.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

using namespace vesk;

// A window manager frames a window only after it is shown, so a window fitted as it was
// shown can still overflow the screen by its frame: fitted again with the frame, the whole
// frame lies inside the available area.
class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameKnownAfterShowingIsFittedIn_data()
    {
        // The window's geometry relative to the available area: its offset from the area's
        // top left, and how much it is smaller (negative: larger) than the area.
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QSize>("smaller");
        QTest::addColumn<QMargins>("frame");
        QTest::newRow("as tall as the area, a title bar and borders") << QPoint(100, 0) << QSize(300, 0)
                                                                        << QMargins(1, 20, 1, 5);
        QTest::newRow("taller and wider than the area") << QPoint(0, 0) << QSize(-40, -30) << QMargins(4, 24, 4, 4);
        QTest::newRow("fits, but its frame runs off the bottom right") << QPoint(60, 50) << QSize(50, 40)
                                                                         << QMargins(2, 30, 2, 2);
    }
    void frameKnownAfterShowingIsFittedIn()
    {
        QFETCH(QPoint, offset);
        QFETCH(QSize, smaller);
        QFETCH(QMargins, frame);
        QDialog window;
        const QRect area = WindowFit::availableArea(window);
        QVERIFY(!area.isEmpty());
        window.resize(area.size() - smaller);
        window.move(area.topLeft() + offset);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WindowFit::fitFrame(window, frame);
        const QRect outer(window.pos(), window.size().grownBy(frame));
        QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("frame %1,%2 %3x%4 in area %5x%6")
                                                      .arg(outer.x())
                                                      .arg(outer.y())
                                                      .arg(outer.width())
                                                      .arg(outer.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        // Sized down only as far as the frame needs.
        QCOMPARE(window.height(), std::min(area.height() - smaller.height(), area.height() - frame.top() - frame.bottom()));
    }

    void aWindowInsideWithItsFrameIsLeftAlone()
    {
        QDialog window;
        const QRect area = WindowFit::availableArea(window);
        window.resize(area.size() / 2);
        window.move(area.topLeft() + QPoint(10, 30));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        WindowFit::fitFrame(window, QMargins(1, 20, 1, 5));
        QCOMPARE(window.geometry(), before);
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
