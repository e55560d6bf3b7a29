/*
 * Checks that an access key such as Alt+S clicks its button at once, before the next key is
 * handled. Each test shows a dialog with a field and a Save button, types through the helpers in
 * PacedTyping.h, and looks at what the click handler recorded.
 */
#include "PacedTyping.h"
#include "platform/ui/AccessKeyClick.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace vesk;

class TestAccessKeyClick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installed on the application, the filter sees the key events of all the dialogs below, so it
    // is set up once.
    void initTestCase() { qApp->installEventFilter(new AccessKeyClick(this)); }

    // A key typed right after Alt+S lands after the save, not in the saved text.
    void clicksBeforeTheNextKey()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* name = new QLineEdit(&dialog);
        auto* save = new QPushButton(QStringLiteral("&Save"), &dialog);
        layout->addWidget(name);
        layout->addWidget(save);
        QStringList saved;
        // The text is taken at the moment of the click: a late click would record the "X" as well.
        connect(save, &QPushButton::clicked, &dialog, [&] { saved.append(name->text()); });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        name->setFocus();

        test::typeAtPace(QStringLiteral("Sai Motors Garage"), 15);
        QTest::keyClick(test::keyboardReceiver(), Qt::Key_S, Qt::AltModifier);
        test::typeAtPace(QStringLiteral("X"), 15);

        QCOMPARE(saved, QStringList{QStringLiteral("Sai Motors Garage")});
        QCOMPARE(name->text(), QStringLiteral("Sai Motors GarageX"));
        // Qt's own access key handling clicks after a short animation, so the wait gives a second
        // click time to show up.
        QTest::qWait(150);
        QCOMPARE(saved.size(), 1);
    }

    // A disabled button's key does nothing.
    void disabledButtonStaysUnclicked()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* name = new QLineEdit(&dialog);
        auto* save = new QPushButton(QStringLiteral("&Save"), &dialog);
        layout->addWidget(name);
        layout->addWidget(save);
        save->setEnabled(false);
        int clicks = 0;
        connect(save, &QPushButton::clicked, &dialog, [&] { ++clicks; });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        name->setFocus();
        QTest::keyClick(test::keyboardReceiver(), Qt::Key_S, Qt::AltModifier);
        // Without the wait a delayed click would go uncounted.
        QTest::qWait(150);
        QCOMPARE(clicks, 0);
    }
};

QTEST_MAIN(TestAccessKeyClick)
#include "tst_accesskeyclick.moc"
