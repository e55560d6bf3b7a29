#include "TestProgramFolder.h"
#include "WindowGrab.h"
#include "app/MainMenu.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/ui/MessageBoxScript.h"

#include <QStandardPaths>
#include <QTest>

using namespace vesk;

// The main window, maximised, with each ribbon tab in front, as pictures of its command images: grabbed,
// and written as PNG into the folder VESK_GRAB_DIR names (when it is set) for a look.
class TestRibbonGrabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyTab()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        folder.connect();
        MessageBoxScript script;
        MainMenu main;
        main.showMaximized();
        for (int tab = 0; tab < 7; ++tab) {
            main.ribbon()->setCurrentTab(tab);
            test::grabWindow(main, QStringLiteral("ribbon-tab%1").arg(tab));
        }
    }
};

QTEST_MAIN(TestRibbonGrabs)
#include "tst_ribbongrabs.moc"
