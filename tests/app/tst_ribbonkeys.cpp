#include "MainMenuFixture.h"
#include "PacedTyping.h"
#include "common/AppState.h"
#include "platform/commandbars/ColorSelector.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/CurRichText.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace vesk;

// The ribbon's Edit, View, Window and Help tabs reached by their key tips, as a typist does.
class TestRibbonKeys : public QObject, test::MainMenuFixture
{
    Q_OBJECT

    static void pressAlt()
    {
        QTest::keyPress(test::keyboardReceiver(), Qt::Key_Alt);
        QTest::keyRelease(test::keyboardReceiver(), Qt::Key_Alt);
    }

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The font colour's pop-up opened by its key tip takes the arrow keys through its swatches
    // and Enter picks the one reached, for the selected words.
    void aColourIsPickedByTheKeys()
    {
        start();
        auto* box = openChild<RichTextBox>();
        box->setPlainText(QStringLiteral("fire in the godown"));
        box->setFocus();
        box->setSel(0, 4);
        CurRichText = box;
        pressAlt();
        test::typeAtPace(QStringLiteral("ea"), 15, [] {
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
                QTest::keyClick(test::keyboardReceiver(), key);
        });
        QCOMPARE(box->selColor(), ColorSelector::palette().at(12)); // second row, third swatch
    }

    // About by its key tips: the keyboard is on OK, Tab stays there, past the read-only contact
    // box, and Enter closes it.
    void aboutTakesTabOnOkAndEnterCloses()
    {
        start();
        leaveThePane();
        pressAlt();
        test::typeAtPace(QStringLiteral("h"));
        // The About key tip shows the box modally: from a timer of its own, so that the keys
        // typed on reach the box.
        QTimer::singleShot(0, [] { QTest::keyClick(test::keyboardReceiver(), 'a'); });
        QString focused;
        test::typeAtPace(QStringLiteral("\t\t"), 15, [&] {
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            QTest::keyClick(test::keyboardReceiver(), Qt::Key_Return);
        });
        QCOMPARE(focused, QStringLiteral("cmdOK"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestRibbonKeys)
#include "tst_ribbonkeys.moc"
