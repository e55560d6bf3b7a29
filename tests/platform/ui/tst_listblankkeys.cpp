#include "PacedTyping.h"
#include "platform/ui/ListBlankKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace vesk;

class TestListBlankKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qApp->installEventFilter(new ListBlankKeys(this)); }

    // A name with a blank typed whole into a drop-down list finds its entry, and the Tab and
    // the keys after it go on to the next box; the blank opened the list, which took them all.
    void aNameWithABlankIsTypedWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("the first entry") << "Maruti Suzuki" << "Maruti Suzuki";
        QTest::newRow("the second entry") << "Tata Motors" << "Tata Motors";
    }
    void aNameWithABlankIsTypedWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* make = new QComboBox(&dialog);
        make->addItems({QStringLiteral("Maruti Suzuki"), QStringLiteral("Tata Motors")});
        make->setCurrentIndex(-1);
        auto* model = new QLineEdit(&dialog);
        layout->addWidget(make);
        layout->addWidget(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        make->setFocus();
        QTRY_VERIFY(make->hasFocus());
        test::typeAtPace(typed + QStringLiteral("\tSwift VXi"));
        QTRY_COMPARE(model->text(), QStringLiteral("Swift VXi"));
        QCOMPARE(make->currentText(), found);
        QVERIFY(!make->view()->isVisible());
    }
};

QTEST_MAIN(TestListBlankKeys)
#include "tst_listblankkeys.moc"
