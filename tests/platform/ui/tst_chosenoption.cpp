/*
 * Checks how the keyboard moves through radio buttons once the ChosenOption filter is installed on
 * the application. Tab and Shift+Tab walk from a field through three options to a button and back,
 * with an arrow key changing the choice on the way.
 */
#include "platform/ui/ChosenOption.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace vesk;

// A choice of options is one Tab stop entered on its chosen option, as on a desktop.
class TestChosenOption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qApp->installEventFilter(new ChosenOption(this)); }

    void tabEntersOnTheChosenOptionAndLeavesTheChoice_data()
    {
        QTest::addColumn<bool>("buttonGroup");
        // Radio buttons exclude one another either as children of one parent or through a
        // QButtonGroup, and the filter has to recognise both.
        QTest::newRow("options under one parent") << false;
        QTest::newRow("options of a button group") << true;
    }
    void tabEntersOnTheChosenOptionAndLeavesTheChoice()
    {
        QFETCH(bool, buttonGroup);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        layout->addWidget(before);
        QList<QRadioButton*> options;
        QButtonGroup group;
        for (const char* name : {"Insurer", "Insured", "Both"}) {
            auto* option = new QRadioButton(QString::fromLatin1(name), &window);
            layout->addWidget(option);
            if (buttonGroup)
                group.addButton(option);
            options << option;
        }
        auto* after = new QPushButton(QStringLiteral("Save"), &window);
        layout->addWidget(after);
        // The middle option is chosen, so entering on the first or last one by mere position would
        // be noticed.
        options.at(1)->setChecked(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();

        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), options.at(1));
        QTest::keyClick(options.at(1), Qt::Key_Down); // the arrow chooses the next option
        QVERIFY(options.at(2)->isChecked());
        // One Tab must leave the whole choice, not step to another option.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        // Going backwards enters on the newly chosen option, which is the last one, and the next
        // step skips the other two.
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), options.at(2));
        QTest::keyClick(options.at(2), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);
    }
};

QTEST_MAIN(TestChosenOption)
#include "tst_chosenoption.moc"
