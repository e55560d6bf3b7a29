/*
 * Runs each listed command id through the main window's dispatcher and checks which dialog comes
 * up, whose child it is and where it stands. Each data row pairs one command with the object name
 * its dialog must carry. The dialog holds up the test while it is open, so a timer queued
 * beforehand reads its name, parent and frame from inside the dialog's event loop and then closes
 * it. The checks after that work on the saved values.
 */
#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace vesk;

// The ribbon's Master Files commands open the master windows modally over the main window.
class TestMastersCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void commandOpensItsMaster_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("window");
        QTest::newRow("1069") << Cmd::InsuranceCompanyMaster << "Compbrch";
        QTest::newRow("1070") << Cmd::PlaceOfSurvey << "PlaceofMaster";
        QTest::newRow("1071") << Cmd::MakeModel << "MakeModel";
        QTest::newRow("1073") << Cmd::SpotDamage << "Spot3Master";
        QTest::newRow("1074") << Cmd::MiscEngFireHeading << "ELEMACHed";
        QTest::newRow("1670") << Cmd::Remarks << "RemarkMaster";
        QTest::newRow("1672") << Cmd::PartLabourShedule << "Assessmentlabour";
        QTest::newRow("1093") << Cmd::AssessmentRemark << "Assessmentremarkmaster";
    }
    void commandOpensItsMaster()
    {
        QFETCH(int, id);
        QFETCH(QString, window);
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        // Shown normal, not maximised as at a first start, so that it takes the geometry below.
        main.showNormal();
        main.setGeometry(QRect(QPoint(40, 30), main.minimumSizeHint().expandedTo(QSize(760, 540))));
        QVERIFY(main.dispatcher().hasAction(id));

        QString opened;
        QWidget* parent = nullptr;
        QRect placed;
        // Queued before execute(), because nothing after that call runs until the dialog closes;
        // without reject() the test would hang there. If no dialog is modal when the timer fires,
        // opened stays empty and the name comparison fails.
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->objectName();
                parent = dialog->parentWidget();
                placed = dialog->frameGeometry();
                dialog->reject();
            }
        });
        main.dispatcher().execute(id);
        QCOMPARE(opened, window);
        QCOMPARE(parent, &main);
        // Every master opens centred over the main window, as far as the screen lets it, and
        // wholly on the screen where it fits.
        const QRect screen = main.screen()->availableGeometry();
        if (placed.width() <= screen.width() && placed.height() <= screen.height()) {
            QVERIFY2(screen.contains(placed), qPrintable(QString("%1 at %2,%3").arg(window).arg(placed.x()).arg(placed.y())));
            const QPoint off = placed.center() - main.frameGeometry().center();
            // A dialog pushed back from a screen edge touches that edge and need not be centred.
            // With the main window's frame at x 40 and 760 wide, the centre is near 419; a dialog
            // 900 wide would start near -30, so it is moved to the edge instead.
            const bool clamped = placed.left() == screen.left() || placed.top() == screen.top() ||
                                 placed.right() == screen.right() || placed.bottom() == screen.bottom();
            QVERIFY2(clamped || (std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2),
                     qPrintable(QString("%1 off centre by %2,%3").arg(window).arg(off.x()).arg(off.y())));
        }
        QVERIFY(script.shown().isEmpty());
    }
};

QTEST_MAIN(TestMastersCommands)
#include "tst_masterscommands.moc"
