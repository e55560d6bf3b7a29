#include "MainMenuFixture.h"
#include "WindowGrab.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "reinspection/ReinspectionReport.h"

#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// The re-inspection window inside the main window, each tab at 1366x768, as pictures
// (written into VESK_GRAB_DIR when it is set).
class TestReinspectionGrabs : public QObject
{
    Q_OBJECT

    test::MainMenuFixture f;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void eachTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("report") << int(ReinspectionReport::ReportTab);
        QTest::newRow("findings") << int(ReinspectionReport::FindingsTab);
        QTest::newRow("texts") << int(ReinspectionReport::TextsTab);
        QTest::newRow("bill") << int(ReinspectionReport::BillTab);
        QTest::newRow("photos") << int(ReinspectionReport::PhotoTabIndex);
    }

    void eachTab()
    {
        QFETCH(int, tab);
        f.start();
        f.m_main->resize(1366, 768);
        f.m_main->dispatcher().execute(Cmd::NewReinspection);
        auto* w = qobject_cast<ReinspectionReport*>(f.m_main->activeChild());
        QVERIFY(w);
        f.m_main->mdiArea()->activeSubWindow()->showMaximized();
        w->C1Tab1()->setCurrentIndex(tab);
        test::grabWindow(*f.m_main, QStringLiteral("Reinspection-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        // The heading line stays on one line above the tab strip.
        QVERIFY(w->C1Tab1()->geometry().top() > 0);
    }
};

QTEST_MAIN(TestReinspectionGrabs)
#include "tst_reinspectiongrabs.moc"
