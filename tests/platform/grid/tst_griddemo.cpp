/*
 * Opens the demo window, waits until it is exposed, compares a few of its grid's cells with known
 * values, and saves a grab of the window as a PNG.
 */
#include "GridDemoWindow.h"

#include "platform/grid/VeskGrid.h"

#include <QTableView>
#include <QTest>

using namespace vesk;

class TestGridDemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void demoWindowShowsItsParts()
    {
        GridDemoWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VeskGrid& grid = *window.grid();
        QCOMPARE(grid.rows(), 10); // heading row, 6 lines, 3 group headings
        QVERIFY(grid.isHeadingRow(1));
        QCOMPARE(grid.displayText(2, 3), QString("New India Assurance"));
        QCOMPARE(grid.displayText(2, 4), QString("15/01/2026"));
        QCOMPARE(grid.displayText(9, 5), QString("12345.50"));
        QVERIFY(grid.isChecked(2, 6));

        // a picture of it, for a person to look at
        const QImage picture = window.grab().toImage();
        QVERIFY(!picture.isNull());
        // Unless the variable is set, the picture goes to the current directory. A folder named by
        // it must exist already, as QImage::save creates none.
        const QString path = qEnvironmentVariable("VESK_GRAB_DIR", QDir::currentPath()) + "/grid-demo.png";
        QVERIFY(picture.save(path));
        qInfo("grabbed %s", qPrintable(path));
    }
};

QTEST_MAIN(TestGridDemo)
#include "tst_griddemo.moc"
