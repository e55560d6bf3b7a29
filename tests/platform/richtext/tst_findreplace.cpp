/*
 * Checks searching and replacing in a rich text box, first through the FindReplace functions and
 * then through the dialog's buttons. The selection is the state shared by all of them: a search
 * starts from it and moves it to the match, and a replacement acts on the match it marks. Each
 * test therefore sets the selection before it calls anything, and reads the result back from the
 * box's selection and text.
 */
#include "platform/richtext/FindReplace.h"
#include "platform/richtext/FindReplaceDialog.h"
#include "platform/richtext/RichTextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vesk;

class TestFindReplace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findNextStartsAtTheCaret_data();
    void findNextStartsAtTheCaret();
    void noMatchLeavesTheSelection();
    void replaceTakesTheMatchAtTheSelection();
    void replaceAllEndsWhenTheReplacementHoldsTheText();
    void dialogOpensWithTheSelectionAndWorksTheBox();
};

void TestFindReplace::findNextStartsAtTheCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("found");
    QTest::newRow("match at the caret at the start") << "door DOOR" << 0 << 0 << "door" << false << 0;
    // The same text as above with the match already selected: the search goes on behind it, or
    // repeated searches would stay on the first match.
    QTest::newRow("a selected match leads to the next") << "door DOOR" << 0 << 4 << "door" << false << 5;
    QTest::newRow("letter case never matters") << "ABC" << 0 << 0 << "ab" << false << 0;
    QTest::newRow("inside a word without whole word") << "xdoor door" << 0 << 0 << "door" << false << 1;
    QTest::newRow("whole word skips the longer word") << "xdoor door" << 0 << 0 << "door" << true << 6;
    // The caret stands inside the first word, whose start is already behind it, so the second one
    // at 5 is found.
    QTest::newRow("caret past the first match") << "door door" << 2 << 0 << "door" << false << 5;
}

void TestFindReplace::findNextStartsAtTheCaret()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, find);
    QFETCH(bool, wholeWord);
    QFETCH(int, found);
    RichTextBox box;
    box.setPlainText(text);
    box.setSel(selStart, selLength);
    QVERIFY(FindReplace::findNext(box, find, wholeWord));
    QCOMPARE(box.selStart(), found);
    QCOMPARE(box.selLength(), int(find.size()));
}

void TestFindReplace::noMatchLeavesTheSelection()
{
    RichTextBox box;
    box.setPlainText(QStringLiteral("xdoor"));
    box.setSel(1, 2);
    // "door" does occur at 1, but only inside "xdoor", so a whole-word search fails and must leave
    // the selection where it was.
    QVERIFY(!FindReplace::findNext(box, QStringLiteral("door"), true));
    QCOMPARE(box.selStart(), 1);
    QCOMPARE(box.selLength(), 2);
    QVERIFY(!FindReplace::replaceNext(box, QStringLiteral("lamp"), QStringLiteral("x"), false));
    QCOMPARE(box.toPlainText(), QStringLiteral("xdoor"));
}

void TestFindReplace::replaceTakesTheMatchAtTheSelection()
{
    RichTextBox box;
    box.setPlainText(QStringLiteral("door door"));
    box.setSel(5, 4);
    // The selected "door" matches "DOOR" and is replaced itself, without a search for a later one.
    // The caret ends behind the new word, at 5 + 4 = 9.
    QVERIFY(FindReplace::replaceNext(box, QStringLiteral("DOOR"), QStringLiteral("gate"), false));
    QCOMPARE(box.toPlainText(), QStringLiteral("door gate"));
    QCOMPARE(box.selStart(), 9);
}

void TestFindReplace::replaceAllEndsWhenTheReplacementHoldsTheText()
{
    RichTextBox box;
    box.setPlainText(QStringLiteral("ab xab ab"));
    box.setSel(0, 0);
    // Two whole words match, at 0 and 7, and "xab" is passed over. The new text holds "ab" again
    // and must not be counted or replaced a second time.
    QCOMPARE(FindReplace::replaceAll(box, QStringLiteral("ab"), QStringLiteral("abab"), true), 2);
    QCOMPARE(box.toPlainText(), QStringLiteral("abab xab abab"));
    // One undo takes back both replacements, so they have to form a single editing step.
    box.undo();
    QCOMPARE(box.toPlainText(), QStringLiteral("ab xab ab"));
}

void TestFindReplace::dialogOpensWithTheSelectionAndWorksTheBox()
{
    QWidget window;
    auto* box = new RichTextBox(&window);
    box->setPlainText(QStringLiteral("Bumper and bumper"));
    box->setSel(0, 6);
    window.show();
    FindReplaceDialog* dialog = FindReplaceDialog::open(box);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->findWhat()->text(), QStringLiteral("Bumper"));
    // The replacement also starts as the selected text.
    QCOMPARE(dialog->replaceWith()->text(), QStringLiteral("Bumper"));
    dialog->findNextButton()->click();
    // The first word is still selected, so the search goes on to the second at 11, in spite of its
    // small letter.
    QCOMPARE(box->selStart(), 11);
    dialog->replaceWith()->setText(QStringLiteral("grille"));
    // Replaces the match that the search before it left selected.
    dialog->replaceButton()->click();
    QCOMPARE(box->toPlainText(), QStringLiteral("Bumper and grille"));
    // One dialog per window, opened again on the new selection.
    box->setSel(0, 3);
    // Compares pointers: the dialog that is already open comes back, with its search text taken
    // anew from the selection.
    QCOMPARE(FindReplaceDialog::open(box), dialog);
    QCOMPARE(dialog->findWhat()->text(), QStringLiteral("Bum"));
    dialog->findWhat()->clear();
    // An empty search text leaves nothing to replace.
    QVERIFY(!dialog->replaceAllButton()->isEnabled());
}

QTEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
