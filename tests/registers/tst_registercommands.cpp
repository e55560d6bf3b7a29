#include "ModalSteps.h"
#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/frmPane.h"
#include "platform/ui/MessageBoxScript.h"
#include "registers/OutstandingBill.h"
#include "registers/Registprn.h"
#include "registers/Surveyregister.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;

// The office commands open their windows: the outstanding-bills window once, modeless, and
// the two register dialogs modally.
class TestRegisterCommands : public QObject
{
    Q_OBJECT

    template <class W>
    static int windows(const MainMenu& main)
    {
        int count = 0;
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            count += qobject_cast<W*>(sub->widget()) ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void oneOutstandingBillWindow()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        main.dispatcher().execute(Cmd::OutstandingBill);
        QCOMPARE(windows<OutstandingBill>(main), 1);
        QMdiSubWindow* letter = main.mdiArea()->activeSubWindow();
        QCOMPARE(letter->widget()->windowTitle(), QStringLiteral("Outstanding Bill Report"));
        auto* other = main.mdiArea()->addSubWindow(new QWidget);
        other->show();
        main.mdiArea()->setActiveSubWindow(other);
        QPushButton* button = main.pane()->button(QStringLiteral("Command1"));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(windows<OutstandingBill>(main), 1);
        QCOMPARE(main.mdiArea()->activeSubWindow(), letter);
        QCOMPARE(script.shown().size(), 0);
    }

    void registerDialogs_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("survey registers") << Cmd::SurveyRegisters << QStringLiteral("Survey Register");
        QTest::newRow("register print") << Cmd::RegisterPrint << QStringLiteral(" Register Print");
    }
    void registerDialogs()
    {
        QFETCH(int, command);
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        bool seen = false;
        QString shownTitle;
        test::whenModalShown<QDialog>(&main, seen, [&](QDialog& dialog) { shownTitle = dialog.windowTitle(); });
        main.dispatcher().execute(command);
        QVERIFY(seen);
        QTEST(shownTitle, "title");
    }
};

QTEST_MAIN(TestRegisterCommands)
#include "tst_registercommands.moc"
