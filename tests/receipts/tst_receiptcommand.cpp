#include "TestProgramFolder.h"
#include "TypedNumbers.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/frmPane.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBoxScript.h"
#include "receipts/ReceiptForm.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;

namespace {

// A program folder and the main window on it, loaded; message boxes answered by a script.
struct MainRun
{
    MainRun()
    {
        folder.installResources();
        folder.connect();
        main = std::make_unique<MainMenu>();
        main->show();
        main->finishLoad();
    }
    test::TestProgramFolder folder;
    MessageBoxScript script;
    std::unique_ptr<MainMenu> main;
};

} // namespace

// The ribbon's Receipt Form command and the pane's button show the one receipt window,
// modeless, and bring it forward when it is open.
class TestReceiptCommand : public QObject
{
    Q_OBJECT

    static int receiptWindows(const MainMenu& main)
    {
        int count = 0;
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            count += qobject_cast<ReceiptForm*>(sub->widget()) ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void oneReceiptWindow()
    {
        MainRun run;
        MainMenu& main = *run.main;
        MessageBoxScript& script = run.script;
        QVERIFY(main.dispatcher().hasAction(Cmd::ReceiptForm));
        main.dispatcher().execute(Cmd::ReceiptForm);
        QCOMPARE(receiptWindows(main), 1);
        QMdiSubWindow* receipt = main.mdiArea()->activeSubWindow();
        QVERIFY(receipt && qobject_cast<ReceiptForm*>(receipt->widget()));
        QCOMPARE(receipt->widget()->windowTitle(), QStringLiteral("Receipt Form"));

        // Another window in front, then the pane's button.
        auto* other = main.mdiArea()->addSubWindow(new QWidget);
        other->show();
        main.mdiArea()->setActiveSubWindow(other);
        QPushButton* button = main.pane()->button(QStringLiteral("PushButton5"));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(receiptWindows(main), 1);
        QCOMPARE(main.mdiArea()->activeSubWindow(), receipt);
        QCOMPARE(script.shown().size(), 0);
    }

    // Mended: the ribbon's Save with a number still being typed in a box checks it first: a
    // text that is not one number is refused, nothing is saved, and the box has the focus
    // with the typed text selected, to be typed again.
    void saveChecksTheBoxBeingTyped()
    {
        MainRun run;
        MainMenu& main = *run.main;
        MessageBoxScript& script = run.script;
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.dispatcher().execute(Cmd::ReceiptForm);
        auto* form = qobject_cast<ReceiptForm*>(main.mdiArea()->activeSubWindow()->widget());
        QVERIFY(form);
        QLineEdit& received = *form->TxtReceivedAmt();
        QTest::mouseClick(&received, Qt::LeftButton);
        QTest::keyClicks(&received, QStringLiteral("12abc"));
        QVERIFY(received.hasFocus());
        script.clear();
        main.dispatcher().execute(Cmd::Save);
        QCOMPARE(test::messagesSaid(script),
                 QStringList{"\"Received Amount\" cannot hold \"12abc\": it is not a number."});
        QCOMPARE(received.text(), QStringLiteral("12abc"));
        QCOMPARE(received.selectedText(), QStringLiteral("12abc"));
        QVERIFY(received.hasFocus());
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM Receipt")).toInt(), 0);
    }
};

QTEST_MAIN(TestReceiptCommand)
#include "tst_receiptcommand.moc"
