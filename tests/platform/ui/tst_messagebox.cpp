#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxKeys.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace vesk;

class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptAnswersAndRecords()
    {
        MessageBoxScript script;
        script.answer(MsgResult::No);
        QCOMPARE(messageBox("Delete it?", "Delete", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
        // Without a queued answer the first button answers.
        QCOMPARE(messageBox("Sure?", "Again", MsgIcon::Question, MsgButtons::YesNoCancel), MsgResult::Yes);
        QCOMPARE(messageBox("Done", "Save"), MsgResult::Ok);
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(script.shown().at(0).text, QString("Delete it?"));
        QCOMPARE(script.shown().at(0).title, QString("Delete"));
        QCOMPARE(script.shown().at(0).icon, MsgIcon::Question);
        QCOMPARE(script.shown().at(1).buttons, MsgButtons::YesNoCancel);
    }

    void fileDialogFiltersAndAnswers()
    {
        QCOMPARE(CommonDialog::qtFilter("mdb Files (*.mdb)|*.mdb|All Files (*.*)|*.*"),
                 QString("mdb Files (*.mdb);;All Files (*.*)"));
        QCOMPARE(CommonDialog::qtFilter("Pictures|*.jpg;*.png"), QString("Pictures (*.jpg *.png)"));
        CommonDialogScript script;
        CommonDialog dialog;
        dialog.DefaultExt = "mdb";
        dialog.FileName = "/earlier.mdb";
        QVERIFY(!dialog.ShowOpen()); // nothing queued: cancelled
        QCOMPARE(dialog.FileName, QString("/earlier.mdb"));
        script.answer("/data/report 7.MDB");
        QVERIFY(dialog.ShowSave());
        QCOMPARE(dialog.FileName, QString("/data/report 7.MDB"));
    }

    void aBoxWithoutAParentOpensOverTheMainWindow()
    {
        // No window is active, as while a window manager hands the focus back after a progress.
        QMainWindow main;
        main.resize(700, 500);
        main.move(40, 60);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::setActiveWindow(nullptr);
        QPoint centre;
        QWidget* owner = nullptr;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            owner = box->parentWidget();
            centre = box->frameGeometry().center();
            box->button(QMessageBox::Ok)->click();
        });
        messageBox("Saved", "VESK");
        QCOMPARE(owner, &main);
        QVERIFY2((centre - main.frameGeometry().center()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    void scriptsNest()
    {
        MessageBoxScript outer;
        {
            MessageBoxScript inner;
            messageBox("inner", "t");
            QCOMPARE(inner.shown().size(), 1);
        }
        messageBox("outer", "t");
        QCOMPARE(outer.shown().size(), 1);
        QCOMPARE(outer.shown().at(0).text, QString("outer"));
    }

    // A box that came up while the user typed gives the keys back to where they went: the
    // keys after it is closed reach the box the user was in.
    void keysAfterTheBoxGoWhereTheyWent()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(&window);
        auto* clicked = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(clicked);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), clicked);
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(messageBox("Please Save first Theft Opinion Report", "VESK", MsgIcon::Critical), MsgResult::Ok);
        QTRY_COMPARE(QApplication::focusWidget(), clicked);
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        QCOMPARE(clicked->text(), QString("ab"));
        QCOMPARE(first->text(), QString());
    }

    // A box met in a burst of typing takes no key in its first moments: no letter presses
    // the button it names, no blank or Enter answers it, its buttons still take a click; and
    // none of the keys goes into the box behind it, neither then nor after it closed.
    void aBoxTakesNoKeyInItsFirstMoments_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("words") << QStringLiteral("Yellow paint chipped");
        QTest::newRow("a blank") << QStringLiteral(" ");
        QTest::newRow("Enter") << QStringLiteral("\r");
        QTest::newRow("the key of No") << QStringLiteral("n");
    }
    void aBoxTakesNoKeyInItsFirstMoments()
    {
        QFETCH(QString, typed);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* behind = new QLineEdit(&window);
        layout->addWidget(behind);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        behind->setFocus();
        // Long enough that no machine's pace reaches its end.
        const int pause = MessageBoxKeys::pause();
        MessageBoxKeys::setPause(600000);
        bool openAfterKeys = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QChar c : typed)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, c.toLatin1());
            // Keys typed before the click and still on their way when the box closes.
            QCoreApplication::postEvent(behind, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
            openAfterKeys = box->isVisible();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        const MsgResult answer = messageBox(QStringLiteral("Are you sure do you want to delete this Part ?"),
                                            QStringLiteral("Delete"), MsgIcon::Question, MsgButtons::YesNo, &window,
                                            MsgDefault::Second);
        MessageBoxKeys::setPause(pause);
        QVERIFY(openAfterKeys);
        QCOMPARE(answer, MsgResult::Yes);
        QCoreApplication::processEvents();
        QCOMPARE(behind->text(), QString());
        QCOMPARE(QApplication::focusWidget(), behind);
    }

    // A burst typed on over the box is not taken when its first moments are over: the box waits
    // for the typing to pause (a blank in the burst pressed its focused button).
    void aBurstTypedOnOverTheBoxIsNotTaken()
    {
        const int pause = MessageBoxKeys::pause();
        MessageBoxKeys::setPause(1000);
        const auto restore = qScopeGuard([pause] { MessageBoxKeys::setPause(pause); });
        bool openThroughTheBurst = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QElapsedTimer burst;
            burst.start();
            const QString typed = QStringLiteral("Yellow paint chipped ");
            for (int i = 0; burst.elapsed() < 1600 && box->isVisible(); ++i) {
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
                QTest::keyClick(target, typed.at(i % typed.size()).toLatin1());
                QTest::qWait(15);
            }
            openThroughTheBurst = box->isVisible();
            MessageBoxKeys::setPause(0); // the typing paused
            QTest::keyClick(box, Qt::Key_Return);
        });
        const MsgResult answer = messageBox(QStringLiteral("Are you sure do you want to delete this Part ?"),
                                            QStringLiteral("Delete"), MsgIcon::Question, MsgButtons::YesNo, nullptr,
                                            MsgDefault::Second);
        QVERIFY(openThroughTheBurst);
        QCOMPARE(answer, MsgResult::No);
    }

    // Once its first moments are over the box takes the keys: Enter presses its default button.
    void afterItsFirstMomentsEnterAnswers()
    {
        const int pause = MessageBoxKeys::pause();
        MessageBoxKeys::setPause(0);
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        const MsgResult answer = messageBox(QStringLiteral("Are you sure do you want to delete this Part ?"),
                                            QStringLiteral("Delete"), MsgIcon::Question, MsgButtons::YesNo, nullptr,
                                            MsgDefault::Second);
        MessageBoxKeys::setPause(pause);
        QCOMPARE(answer, MsgResult::No);
    }

    // The real box, shown without a script: a title and a close button, nothing to
    // minimise or maximise; closing it answers with its last button.
    void shownBoxHasOnlyItsCloseButton()
    {
        Qt::WindowFlags flags;
        QString title;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            flags = box->windowFlags();
            title = box->windowTitle();
            box->close();
        });
        QCOMPARE(messageBox("Please Enter Company Name", "Error Input", MsgIcon::Information, MsgButtons::YesNo),
                 MsgResult::No);
        QCOMPARE(title, QString("Error Input"));
        // Without the customise hint a window manager adds its own minimise and maximise.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    // A short text under a long title: the box is as wide as its whole title needs.
    void aLongTitleIsShownWhole()
    {
        const QString title = QStringLiteral("Can't  Print Make model in report ");
        int width = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            width = box->width();
            box->close();
        });
        messageBox("Invalid Selection Make Or Model !", title, MsgIcon::Information);
        QVERIFY(messageBoxTitleWidth(title) > QFontMetrics(QApplication::font()).horizontalAdvance(title));
        QVERIFY2(width >= messageBoxTitleWidth(title), qPrintable(QString::number(width)));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
