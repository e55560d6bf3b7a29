/*
 * Checks how the program finds and loads its browser as a shared library, and how the OnlineHelp
 * command behaves with and without it. The tests that need a window first point BrowserLoader at a
 * folder, then call startMainWindow, then execute the command and look at the MDI area, the
 * scripted messages and the log. init and cleanup give each test its own program folder, message
 * script and log. A loaded module is the state that passes from one test to the next, so the order
 * of the slots matters.
 */
#include "TestProgramFolder.h"
#include "app/BrowserLoader.h"
#include "app/BrowserModule.h"
#include "app/BrowserOpening.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/LogFile.h"
#include "platform/core/VeskError.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace vesk;

namespace {

QString fileText(const QString& path)
{
    // A file that cannot be opened gives a null string, so the caller's own check on the text
    // fails.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A folder whose "module" is a file of text, which no loader takes.
void writeFakeModule(const QString& folder)
{
    // The name is taken from the loader, so the loader finds this file and gets as far as trying
    // to load it.
    QFile file(folder + u'/' + BrowserLoader::moduleFileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a shared library\n");
}

} // namespace

// The failing cases come first: once the real module is loaded it stays loaded.
class TestBrowserModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    QTemporaryDir m_logFolder;
    MainMenu* m_main = nullptr;

    // Call this after BrowserLoader::setFolder: the tests expect the command's state to be settled
    // by the folder in force when the window is made.
    void startMainWindow()
    {
        m_folder->connect();
        m_main = new MainMenu;
        m_main->show();
    }

    QString logText()
    {
        // The log is uninstalled before its file is read, so this belongs at the end of a test;
        // init installs it again.
        LogFile::uninstall();
        return fileText(m_logFolder.filePath(LogFile::fileName(0)));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->installResources();
        m_script = std::make_unique<MessageBoxScript>();
        // The log folder lives as long as the test object. Without the removal, a test could find
        // its message in text left by an earlier one.
        QFile::remove(m_logFolder.filePath(LogFile::fileName(0)));
        QVERIFY(LogFile::install(m_logFolder.path()));
    }

    void cleanup()
    {
        LogFile::uninstall();
        // The window goes before the script and the folder it works with. The pointer is cleared
        // because a test that starts no window still passes here, where deleting null does
        // nothing.
        delete m_main;
        m_main = nullptr;
        m_script.reset();
        m_folder.reset();
        BrowserLoader::setFolder(QString());
    }

    void theProgramLooksBesideItselfThenInItsFolder()
    {
        BrowserLoader::setFolder(QString());
        const QStringList folders = BrowserLoader::folders();
        // value() gives an empty string past the end of the list, so a list that is too short
        // fails the comparison instead of the index.
        QCOMPARE(folders.value(0), QCoreApplication::applicationDirPath() + "/lib");
        QCOMPARE(folders.value(1), m_folder->path() + "/lib");
    }

    void aModuleThatIsNotThereOrDoesNotLoad_data()
    {
        QTest::addColumn<bool>("fake");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        // Both descriptions are only beginnings: the test compares them with startsWith and
        // contains, leaving out the part that depends on folders and the system's loader.
        QTest::newRow("missing") << false << ErrNo::RuntimeFileNotFound
                                 << "The browser module libveskbrowser.so is not in ";
        QTest::newRow("not a module") << true << ErrNo::DllLoadError << "The browser module ";
    }

    // Missing: the command is disabled from the start. Not loading: the first use logs the
    // failure, opens nothing and disables the command. No message either way.
    void aModuleThatIsNotThereOrDoesNotLoad()
    {
        QFETCH(bool, fake);
        QFETCH(int, number);
        QFETCH(QString, description);
        QTemporaryDir lib;
        if (fake)
            writeFakeModule(lib.path());
        BrowserLoader::setFolder(lib.path());
        // The text file counts as available, so availability tells that a file is there, not that
        // it loads.
        QCOMPARE(browserAvailable(), fake);
        try {
            BrowserLoader::module();
            QFAIL("the module loaded");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), number);
            QVERIFY2(e.description().startsWith(description), qPrintable(e.description()));
        }

        startMainWindow();
        // With the file missing there is no action from the start, and execute must pass without
        // effect. With the fake file the action exists here and is gone after the first execute.
        QCOMPARE(m_main->dispatcher().hasAction(Cmd::OnlineHelp), fake);
        m_main->dispatcher().execute(Cmd::OnlineHelp);
        QVERIFY(m_main->mdiArea()->subWindowList().isEmpty());
        QVERIFY(!m_main->dispatcher().hasAction(Cmd::OnlineHelp));
        QVERIFY(m_script->shown().isEmpty());
        const QString written = logText();
        QVERIFY2(written.contains(QString("vesk.app: Internet Browser: error %1: %2").arg(number).arg(description)),
                 qPrintable(written));
    }

    void theBuiltModuleOpensTheBrowserInTheMainWindow()
    {
        BrowserLoader::setFolder(QStringLiteral(VESK_BROWSER_MODULE_DIR));
        QVERIFY(browserAvailable());
        startMainWindow();
        QVERIFY(m_main->dispatcher().hasAction(Cmd::OnlineHelp));
        m_main->dispatcher().execute(Cmd::OnlineHelp);
        QCOMPARE(m_main->mdiArea()->subWindowList().size(), 1);
        QWidget* browser = m_main->mdiArea()->subWindowList().first()->widget();
        QCOMPARE(browser->objectName(), QString("FrmBrowser"));
        // The start page is the program's help index.
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("VESK Help"), 20000);
        QVERIFY(m_script->shown().isEmpty());
        // A second window comes from the module already loaded.
        m_main->dispatcher().execute(Cmd::OnlineHelp);
        QCOMPARE(m_main->mdiArea()->subWindowList().size(), 2);
    }

    void theBrowserOpensLargeAndCascadeKeepsItUsable()
    {
        BrowserLoader::setFolder(QStringLiteral(VESK_BROWSER_MODULE_DIR));
        startMainWindow();
        m_main->resize(1200, 900);
        // Lets the resize reach the MDI area before its size is read; the expected window size is
        // worked out from that area.
        QApplication::processEvents();
        const QSize area = m_main->mdiArea()->viewport()->size();
        m_main->dispatcher().execute(Cmd::OnlineHelp);
        QMdiSubWindow* sub = m_main->mdiArea()->subWindowList().first();
        QCOMPARE(sub->size(), browserWindowSize(area));
        // The line above compares with the program's own browserWindowSize, so this bound checks
        // separately that the result is large.
        QVERIFY(sub->height() > area.height() / 2);
        for (auto arrange : {&QMdiArea::cascadeSubWindows, &QMdiArea::tileSubWindows}) {
            (m_main->mdiArea()->*arrange)();
            QVERIFY(sub->width() >= browserMinimumSize().width());
            QVERIFY(sub->height() >= browserMinimumSize().height());
        }
    }
};

// The variable is set before QApplication exists and before a module is loaded, since the web
// engine reads it when it starts.
int main(int argc, char** argv)
{
    // The web engine's sandbox does not run for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // As in the program, nothing about OpenGL is asked for before the module is loaded.
    QApplication app(argc, argv);
    TestBrowserModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browsermodule.moc"
