#pragma once

#include "TestProgramFolder.h"
#include "app/MainMenu.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>

namespace vesk::test {

// A main window over a program folder of its own (images and help pages installed), with the
// message boxes answered by a script. setUp() in init(), tearDown() in cleanup().
struct MainMenuFixture
{
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    MainMenu* m_main = nullptr;

    void setUp()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        m_folder->installResources();
        m_script = std::make_unique<MessageBoxScript>();
        // Each case starts without the options and placement an earlier one kept.
        QFile::remove(settingsPath(QStringLiteral("VESK.ini")));
        CommandBarsGlobalSettings::instance().setStyleFile(QString());
    }

    void tearDown()
    {
        delete m_main;
        m_main = nullptr;
        m_script.reset();
        m_folder.reset();
    }

    void start()
    {
        m_folder->connect();
        m_main = new MainMenu;
        m_main->show();
        (void)QTest::qWaitForWindowExposed(m_main);
        // The rest of the load follows the first paint.
        QTRY_VERIFY(m_main->isLoadFinished());
    }

    // Takes the focus from the recent pane's list, which has it after the start, so that a
    // key or a help command answers for the main window itself.
    static void leaveThePane()
    {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
    }

    // A new child window of the main window, made the active one.
    template <class W>
    W* openChild()
    {
        auto* w = new W;
        m_main->mdiArea()->addSubWindow(w)->show();
        m_main->mdiArea()->setActiveSubWindow(m_main->mdiArea()->subWindowList().last());
        return w;
    }
};

} // namespace vesk::test
