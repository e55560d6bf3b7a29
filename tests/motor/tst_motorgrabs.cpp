/*
 * Starts the main window for each data row, gives it the row's size, opens a new final or spot
 * report through the command dispatcher and takes a picture with the wanted tab in front. The rows
 * carry the command, a name for the picture, the size and the tab. Apart from the heading's
 * position, the pictures are meant to be looked at and are not compared with anything.
 */
#include "MainMenuFixture.h"
#include "WindowGrab.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"

#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// The motor report window of each mode inside the main window, at the two screen sizes, as
// pictures (written into VESK_GRAB_DIR when it is set).
class TestMotorGrabs : public QObject
{
    Q_OBJECT

    test::MainMenuFixture f;

private Q_SLOTS:
    // Sends the standard paths to Qt's test locations before any window starts, so the user's own
    // settings and data stay out of it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void eachModeAtEachSize_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("tab");
        // The enum value is cast because the column is declared as int, and QFETCH must ask for
        // the type that was stored.
        QTest::newRow("final 1366") << Cmd::NewFinal << "final" << QSize(1366, 768) << int(MotorTabs::Particulars);
        QTest::newRow("spot 1366") << Cmd::NewSpot << "spot" << QSize(1366, 768) << int(MotorTabs::Particulars);
        QTest::newRow("final 1920") << Cmd::NewFinal << "final" << QSize(1920, 1080) << int(MotorTabs::Particulars);
        QTest::newRow("spot 1920") << Cmd::NewSpot << "spot" << QSize(1920, 1080) << int(MotorTabs::Particulars);
        QTest::newRow("final letter 1366") << Cmd::NewFinal << "final-letter" << QSize(1366, 768)
                                           << int(MotorTabs::AttachLetter);
        QTest::newRow("spot remark 1366") << Cmd::NewSpot << "spot-remark" << QSize(1366, 768)
                                          << int(MotorTabs::EndRemark);
        QTest::newRow("final bill 1366") << Cmd::NewFinal << "final-bill" << QSize(1366, 768)
                                         << int(MotorTabs::SurveyBill);
    }

    void eachModeAtEachSize()
    {
        QFETCH(int, command);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, tab);
        f.start();
        f.m_main->resize(size);
        f.m_main->dispatcher().execute(command);
        // The cast gives null when the active child is missing or is another kind of window, which
        // the check below turns into a failure.
        auto* w = qobject_cast<MotorReport*>(f.m_main->activeChild());
        QVERIFY(w);
        f.m_main->mdiArea()->activeSubWindow()->showMaximized();
        w->C1Tab1()->setCurrentIndex(tab);
        // Name and size make the picture's name, such as MotorReport-final-letter-1366x768, so
        // rows that share a size do not overwrite each other.
        test::grabWindow(*f.m_main, QStringLiteral("MotorReport-%1-%2x%3").arg(name).arg(size.width()).arg(size.height()));
        // The heading line stays on one line above the tab strip.
        QVERIFY(w->C1Tab1()->geometry().top() > 0);
    }
};

QTEST_MAIN(TestMotorGrabs)
#include "tst_motorgrabs.moc"
