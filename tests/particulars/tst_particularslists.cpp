#include "TestProgramFolder.h"
#include "UserInput.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

using namespace vesk;

// The make and model rows of every window that has them take only an entry of their list.
class TestParticularsLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A name typed where the row's list has none (no makes in the masters; a model before
    // its make is chosen) is refused at the row, naming it, and the row keeps nothing of it.
    void aNameNotInTheListIsRefused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const QString notListed =
            QStringLiteral("\"%1\" cannot hold \"%2\": it is not in the list. Pick it from the list, or add it with F2.");
        for (const char* window : {"motor", "reinspection", "theft opinion"}) {
            QTest::addRow("%s make", window) << window << "Makeno" << "Vayu Motors" << notListed.arg("Make", "Vayu Motors");
            QTest::addRow("%s model", window) << window << "Modlno" << "Zephyr VXi" << notListed.arg("Model", "Zephyr VXi");
        }
    }
    void aNameNotInTheListIsRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        test::TestProgramFolder folder;
        folder.connect();
        DbCon().execute(QStringLiteral("DELETE FROM Model"));
        DbCon().execute(QStringLiteral("DELETE FROM Make"));
        MessageBoxScript script;
        const ParticularsPolicy policy = window == QLatin1String("motor")          ? ParticularsPolicy::motor()
                                         : window == QLatin1String("reinspection") ? ParticularsPolicy::reinspection()
                                                                                   : ParticularsPolicy::theftOpinion();
        QWidget shown;
        auto* fg = new ParticularsGrid(policy, &shown);
        (new QVBoxLayout(&shown))->addWidget(fg);
        shown.resize(1000, 700);
        fg->build({QStringLiteral("SF1")});
        shown.show();
        QApplication::setActiveWindow(&shown);
        QVERIFY(QTest::qWaitForWindowActive(&shown));

        VeskGrid& g = *fg->grid();
        const int row = fg->rowOf(field);
        QVERIFY(row > 0);
        g.showCell(row, ParticularsCol::Value);
        test::clickCell(g, row, ParticularsCol::Value);
        test::type(typed);
        test::press(Qt::Key_Return);
        // Said once, the typed name back in the row's editor to be mended.
        QTRY_COMPARE(script.shown().size(), qsizetype(1));
        QCOMPARE(script.shown().first().text, refusal);
        QTRY_VERIFY(g.isEditing());
        QCOMPARE(g.row(), row);
        QCOMPARE(g.editText(), typed);
        test::press(Qt::Key_Escape);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(fg->valueOf(field), QString());
        QCOMPARE(fg->keyOf(field), QString());
        QCOMPARE(script.shown().size(), qsizetype(1));
    }
};

QTEST_MAIN(TestParticularsLists)
#include "tst_particularslists.moc"
