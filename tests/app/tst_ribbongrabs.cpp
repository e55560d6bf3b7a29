/*
 * Builds a main window for each data row, sets its style, font size, window size and tab through
 * the same commands and ribbon calls the program has, and grabs it twice, without and with key
 * tips. The program folder, its database connection and the message script are made once and
 * shared by all rows, so a row sets whatever an earlier one may have changed.
 */
#include "TestProgramFolder.h"
#include "WindowGrab.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"
#include "platform/commandbars/KeyTipOverlay.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/MessageBoxScript.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;

// The main window in each style at the window sizes users have, each tab, and with key
// tips, as pictures: shown and grabbed, and written as PNG into the folder VESK_GRAB_DIR
// names (when it is set) for a look.
class TestRibbonGrabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A settings file left by an earlier run could otherwise change how the bars look in the
        // pictures.
        QFile::remove(settingsPath("VESK.ini"));
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->installResources();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
    }

    void cleanupTestCase()
    {
        // The settings object is a singleton that outlives the windows, so its style file is
        // cleared before the program folder goes.
        CommandBarsGlobalSettings::instance().setStyleFile(QString());
        m_script.reset();
        m_folder.reset();
    }

    void mainWindow_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("font");
        const struct
        {
            const char* name;
            int id;
        } styles[] = {{"Blue", Cmd::StyleBlue}, {"Black", Cmd::StyleBlack}, {"Silver", Cmd::StyleSilver},
                      {"Aqua", Cmd::StyleAqua}};
        // Four styles at three sizes make 12 rows, all on tab 0; font 0 means that the row asks
        // for no size of its own.
        for (const auto& s : styles)
            for (const QSize size : {QSize(1024, 700), QSize(800, 600), QSize(1920, 1080)})
                QTest::addRow("%s-%dx%d", s.name, size.width(), size.height()) << s.id << size << 0 << 0;
        // Tab 0 is left out because the Blue-800x600 row above already shows it.
        for (int tab = 1; tab < 7; ++tab)
            QTest::addRow("Blue-800x600-tab%d", tab) << int(Cmd::StyleBlue) << QSize(800, 600) << tab << 0;
        QTest::addRow("Blue-1024x700-ExtraLarge") << int(Cmd::StyleBlue) << QSize(1024, 700) << 1 << int(Cmd::FontExtraLarge);
        QTest::addRow("Black-1024x700-Large") << int(Cmd::StyleBlack) << QSize(1024, 700) << 0 << int(Cmd::FontLarge);
    }

    void mainWindow()
    {
        QFETCH(int, style);
        QFETCH(QSize, size);
        QFETCH(int, tab);
        QFETCH(int, font);
        MainMenu main;
        main.dispatcher().execute(style);
        // Run even for font 0, so that the ExtraLarge row's size does not carry over into a later
        // window.
        main.dispatcher().execute(font ? font : int(Cmd::FontSystemDefault));
        main.resize(size);
        main.ribbon()->setCurrentTab(tab);
        test::grabWindow(main, QString("MainMenu-%1").arg(QTest::currentDataTag()));
        // Comes after the first grab, which must show the ribbon without tips; the data tag keeps
        // the two pictures' names apart from other rows', as in
        // MainMenu-Blue-800x600-tab3-keytips.
        main.ribbon()->keyTips()->showCommandTips(tab);
        test::grabWindow(main, QString("MainMenu-%1-keytips").arg(QTest::currentDataTag()));
        main.ribbon()->keyTips()->hide();
    }
};

QTEST_MAIN(TestRibbonGrabs)
#include "tst_ribbongrabs.moc"
