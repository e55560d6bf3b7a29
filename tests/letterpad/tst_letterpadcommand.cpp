#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/OpenReportQuery.h"
#include "common/AppState.h"
#include "letterpad/Letterpad.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;

// The Letter Pad command opens a new letter; a saved one is listed in Open Report and
// opens again in a window of its own.
class TestLetterpadCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void savedLetterIsListedAndReopened()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        main.dispatcher().execute(Cmd::LetterPad);
        auto* letter = qobject_cast<Letterpad*>(main.mdiArea()->activeSubWindow()->widget());
        QVERIFY(letter);
        QCOMPARE(letter->reportno()->text(), QStringLiteral("1"));
        letter->Tothe()->setFocus();
        QTest::keyClicks(letter->Tothe(), QStringLiteral("To,"));
        QTest::mouseClick(letter->NameofLet(), Qt::LeftButton);
        QTest::keyClicks(letter->NameofLet(), QStringLiteral("Mr Shah"));
        main.dispatcher().execute(Cmd::Save);
        const qint64 srNo = letter->letterId();
        QVERIFY(srNo > 0);
        QCOMPARE(SaveTooltipText, QStringLiteral("Save Letter Pad of No. 1"));

        const OpenReportQuery::ListQuery list = OpenReportQuery::listQuery(12, QString(), QString(), false);
        FastQuery rows(DbCon(), list.sql, list.params);
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toLongLong(), srNo);
        QCOMPARE(rows.text(3), QStringLiteral("Mr Shah"));

        ReportWindow* reopened = main.SurveyRepor(QStringLiteral("LET"), qint32(srNo));
        auto* second = qobject_cast<Letterpad*>(reopened);
        QVERIFY(second && second != letter);
        QCOMPARE(second->NameofLet()->text(), QStringLiteral("Mr Shah"));
        QCOMPARE(script.shown().size(), 0);
    }

    // With a name typed and no to-line, closing the letter from the ribbon drops it without a
    // question, after a refused save too; nothing is stored.
    void anUnsavedLetterClosesWithoutAQuestion_data()
    {
        QTest::addColumn<bool>("savedFirst");
        QTest::newRow("closed at once") << false;
        QTest::newRow("closed after a refused save") << true;
    }
    void anUnsavedLetterClosesWithoutAQuestion()
    {
        QFETCH(bool, savedFirst);
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.dispatcher().execute(Cmd::LetterPad);
        auto* letter = qobject_cast<Letterpad*>(main.mdiArea()->activeSubWindow()->widget());
        QVERIFY(letter);
        QCOMPARE(letter->Tothe()->currentText(), QString());
        QTest::mouseClick(letter->NameofLet(), Qt::LeftButton);
        QTest::keyClicks(letter->NameofLet(), QStringLiteral("Mr Shah"));
        if (savedFirst) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().at(0).title, QStringLiteral("Save Error"));
        }
        RibbonWidget* ribbon = main.ribbon();
        QTest::mouseClick(ribbon->tabBar(), Qt::LeftButton, {}, ribbon->tabBar()->tabRect(0).center());
        QWidget* close = ribbon->controlWidget(Cmd::Close);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
        QCOMPARE(script.shown().size(), savedFirst ? 1 : 0);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM letter")).toInt(), 0);
    }
};

QTEST_MAIN(TestLetterpadCommand)
#include "tst_letterpadcommand.moc"
