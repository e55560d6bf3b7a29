/*
 * Runs the new theft opinion command through the main window's dispatcher, turns to the page of
 * the data row and passes the whole main window to the grabber. Each row starts its own main
 * window, so no page depends on an earlier one. The checks here cover the type of the opened
 * window and its title, not the look of the picture.
 */
#include "MainMenuFixture.h"
#include "WindowGrab.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "theftopinion/Theft_Opinion.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// The theft-opinion window opened by the ribbon's command inside the main window, each of its
// pages as a picture (written into VESK_GRAB_DIR when it is set).
class TestTheftOpinionGrabs : public QObject
{
    Q_OBJECT

    test::MainMenuFixture f;

private Q_SLOTS:
    // Sends QStandardPaths to its test locations before the first fixture is set up, away from the
    // user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void eachPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::newRow("opinion") << int(Theft_Opinion::OpinionTab) << "opinion";
        QTest::newRow("continue") << int(Theft_Opinion::ContinueTab) << "continue";
        QTest::newRow("fee bill") << int(Theft_Opinion::FeeBillTab) << "bill";
        QTest::newRow("photos") << int(Theft_Opinion::PhotoPage) << "photos";
    }
    void eachPage()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        f.start();
        // The size is fixed because the picture's name states it.
        f.m_main->resize(1366, 768);
        f.m_main->dispatcher().execute(Cmd::NewTheftOpinion);
        auto* w = qobject_cast<Theft_Opinion*>(f.m_main->activeChild());
        QVERIFY(w);
        f.m_main->mdiArea()->activeSubWindow()->showMaximized();
        w->C1Tab1()->setCurrentIndex(page);
        test::grabWindow(*f.m_main, QStringLiteral("Theft_Opinion-%1-1366x768").arg(name));
        QCOMPARE(w->windowTitle(), QStringLiteral("Theft OPinion Report"));
    }
};

QTEST_MAIN(TestTheftOpinionGrabs)
#include "tst_theftopiniongrabs.moc"
