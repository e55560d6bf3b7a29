#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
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
        main.show();
        QVERIFY(main.dispatcher().hasAction(id));

        QString opened;
        QWidget* parent = nullptr;
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->objectName();
                parent = dialog->parentWidget();
                dialog->reject();
            }
        });
        main.dispatcher().execute(id);
        QCOMPARE(opened, window);
        QCOMPARE(parent, &main);
        QVERIFY(script.shown().isEmpty());
    }
};

QTEST_MAIN(TestMastersCommands)
#include "tst_masterscommands.moc"
