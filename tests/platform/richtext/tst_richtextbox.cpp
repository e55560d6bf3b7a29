/*
 * Checks the rich text box as a form field and as an editor: keys and focus, selection by plain
 * text positions, formatting, word search, and RTF in both directions. Most tests set a selection,
 * act on it and read it back, because the formatting calls work on the current selection.
 * Positions count characters of the plain text, with a paragraph end as one. The RTF tests load a
 * text, write it out again and compare the result with a second box or with the converters used
 * directly.
 */
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/Rtf.h"
#include "platform/richtext/RtfProps.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <QTextBlock>

using namespace vesk;

class TestRichTextBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A box that is one field of a child window: Tab moves on, Ctrl+Tab types a tab and
    // does not switch to the other child window; a long text's box keeps Tab as a tab.
    void tabInAFieldOfAForm_data()
    {
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("one field") << true;
        QTest::newRow("long text") << false;
    }
    void tabInAFieldOfAForm()
    {
        QFETCH(bool, movesOn);
        // Ctrl+Tab is the key a QMdiArea switches its windows with, so the test needs a second
        // child window to switch to.
        QMdiArea area;
        auto* form = new QWidget;
        auto* box = new RichTextBox(form);
        box->setTabMovesOn(movesOn);
        auto* next = new QLineEdit(form);
        auto* layout = new QVBoxLayout(form);
        layout->addWidget(box);
        layout->addWidget(next);
        QMdiSubWindow* first = area.addSubWindow(form);
        area.addSubWindow(new QLineEdit)->show();
        first->show();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Makes the form's window the active one again before the click, since the keys have to
        // reach the box inside it.
        area.setActiveSubWindow(first);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("unpaid"));
        if (movesOn) {
            QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
            // The box must take the key before the area does: the window stays active and the tab
            // lands in the text.
            QCOMPARE(area.activeSubWindow(), first);
            QCOMPARE(box->toPlainText(), QStringLiteral("unpaid\t"));
        }
        QTest::keyClicks(box, QStringLiteral("bill"));
        QTest::keyClick(box, Qt::Key_Tab);
        // The plain Tab does one thing or the other: it moves the focus to the next field and
        // leaves the text alone, or it stays and adds a tab after "bill".
        QCOMPARE(next->hasFocus(), movesOn);
        QCOMPARE(box->toPlainText().endsWith(QStringLiteral("bill\t")), !movesOn);
    }

    void selectionIsPlainTextStartAndLength()
    {
        RichTextBox box;
        box.setPlainText(QStringLiteral("first line\nsecond"));
        box.setSel(6, 9); // across the paragraph end
        QCOMPARE(box.selStart(), 6);
        QCOMPARE(box.selLength(), 9);
        // Four characters, the paragraph end and four more make the 9. The end reads as a newline,
        // where QTextCursor's own selected text would hold U+2029.
        QCOMPARE(box.selText(), QStringLiteral("line\nseco"));
        box.setSel(100, 5);
        // The text is 10 + 1 + 6 = 17 characters long, so a start of 100 is drawn back to its end
        // and nothing is left to select.
        QCOMPARE(box.selStart(), 17);
        QCOMPARE(box.selLength(), 0);
    }

    void replacingKeepsTheLookOfTheFirstCharacter()
    {
        RichTextBox box;
        box.setPlainText(QStringLiteral("To <CA> office"));
        box.setSel(3, 4);
        box.setSelBold(true);
        box.setSelColor(Qt::red);
        box.setSelText(QStringLiteral("National Insurance"));
        QCOMPARE(box.text(), QStringLiteral("To National Insurance office"));
        // The new text is 18 characters against the 4 it replaced, and all of it must be bold and
        // red.
        box.setSel(3, 18);
        QVERIFY(box.selBold());
        QCOMPARE(box.selColor(), QColor(Qt::red));
        box.setSel(0, 2);
        QVERIFY(!box.selBold());
    }

    void boldOfAMixedSelectionIsOff()
    {
        RichTextBox box;
        box.setPlainText(QStringLiteral("ab cd"));
        box.setSel(0, 2);
        box.setSelBold(true);
        QVERIFY(box.selBold());
        // Only "ab" is bold, and one plain character in the selection is enough to turn the answer
        // off.
        box.setSel(0, 5);
        QVERIFY(!box.selBold());
    }

    void findsWholeWordsWithoutLetterCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");
        QTest::newRow("case") << "the Car and the car" << "CAR" << 0 << 4;
        // Starting at 5 is already inside the first "Car", so the match is the one at 16.
        QTest::newRow("from") << "the Car and the car" << "car" << 5 << 16;
        QTest::newRow("not inside a word") << "scarf car" << "car" << 0 << 6;
        QTest::newRow("none") << "scarf" << "car" << 0 << -1;
        // The brackets are part of the searched text, and the colon right before them does not
        // stop it from counting as a whole word.
        QTest::newRow("placeholder") << "To:<CA>, <CA>" << "<ca>" << 0 << 3;
        // The paragraph end counts as one character: "x" is 0, the end is 1, the match is 2.
        QTest::newRow("second line") << "x\n<RG>" << "<RG>" << 0 << 2;
    }

    void findsWholeWordsWithoutLetterCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(int, from);
        QFETCH(int, found);
        RichTextBox box;
        box.setPlainText(text);
        QCOMPARE(box.find(word, from), found);
    }

    void formattingGoesOutAndBackInAsRtf()
    {
        RichTextBox box;
        // The rupee sign lies outside the 8-bit character sets, so it shows whether such
        // characters survive the way through RTF.
        box.setPlainText(QStringLiteral("Heading\nBody text \u20B9 500"));
        box.setSel(0, 7);
        box.setSelBold(true);
        box.setSelFontName(QStringLiteral("Arial"));
        box.setSelFontSize(16);
        box.setSelAlignment(Qt::AlignHCenter);
        // The heading and the paragraph end take 8 characters and "Body " takes 5, so 13 is the
        // start of "text".
        box.setSel(13, 5);
        box.setSelUnderline(true);
        box.setSelItalic(true);
        box.setSelColor(QColor(0, 0, 200));

        RichTextBox copy;
        copy.setTextRtf(box.textRtf());
        QCOMPARE(copy.text(), box.text());
        copy.setSel(0, 7);
        QVERIFY(copy.selBold());
        QCOMPARE(copy.selFontName(), QStringLiteral("Arial"));
        QCOMPARE(copy.selFontSize(), 16.0);
        QCOMPARE(copy.selAlignment(), Qt::AlignHCenter);
        copy.setSel(13, 5);
        QVERIFY(copy.selUnderline() && copy.selItalic() && !copy.selBold());
        QCOMPARE(copy.selColor(), QColor(0, 0, 200));
        // No font was set on the second paragraph, so it must come back in the box's default look
        // and not in the heading's Arial 16.
        QCOMPARE(copy.selFontName(), QStringLiteral("Tahoma"));
        QCOMPARE(copy.selFontSize(), 10.0);
        // Writing the copy gives the same RTF again, so repeated loading and saving does not
        // change a text.
        QCOMPARE(copy.textRtf(), box.textRtf());
    }

    void loadingDamagedRtfShowsWhatCanBeRead()
    {
        RichTextBox box;
        // The outer group is never closed and the text breaks off in the middle of a bold word;
        // what came before the break is still shown.
        box.setTextRtf(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Loss of \\b vehic"));
        QCOMPARE(box.text(), QStringLiteral("Loss of vehic"));
        // Loading is not an edit, so the document must not count as modified afterwards.
        QVERIFY(!box.document()->isModified());
        // Text that does not begin as RTF is shown as it stands.
        box.setTextRtf(QStringLiteral("not rtf at all"));
        QCOMPARE(box.text(), QStringLiteral("not rtf at all"));
    }

    // A long text loaded into a shown box shows all of it, its paragraphs and their looks, from
    // its start, laid out to its end.
    void aLongTextLoadedIntoAShownBoxShowsAllOfIt()
    {
        QString rtf = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\sa120\\f0\\fs20 ");
        for (int i = 1; i <= 3000; ++i)
            rtf += QStringLiteral("Paragraph %1 of the survey, \\b assessed\\b0  loss.\\par ").arg(i);
        rtf += u'}';
        RichTextBox box;
        box.resize(400, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setTextRtf(rtf);
        // Every paragraph ends in \par, the last one too, and that last one must not leave an
        // empty block behind.
        QCOMPARE(box.document()->blockCount(), 3000);
        QCOMPARE(box.document()->lastBlock().text(), QStringLiteral("Paragraph 3000 of the survey, assessed loss."));
        QVERIFY(box.document()->firstBlock().layout()->lineCount() > 0);
        QCOMPARE(box.textCursor().position(), 0);
        // The 120 twips of \sa120 come out as the block's bottom margin in pixels.
        QCOMPARE(box.document()->lastBlock().blockFormat().bottomMargin(), 120 / RtfTwipsPerPixel);
        // "Paragraph 3000 of the survey, " is 30 characters long, so the selection is the bold
        // word "assessed".
        box.setSel(int(box.document()->lastBlock().position()) + 30, 8);
        QVERIFY(box.selBold());
        // Asking for the size makes Qt finish a layout that may still be under way, so the last
        // paragraph has its lines when they are counted next.
        box.document()->documentLayout()->documentSize();
        QVERIFY(box.document()->lastBlock().layout()->lineCount() > 0);
        QCOMPARE(box.toPlainText(), rtfToPlainText(rtf));
    }

    // The same RTF loaded again shows it again after any change in between: typing, a
    // format, another text; and what goes out follows every change, the font's included.
    void loadingAgainAndWritingFollowEveryChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("nothing") << 0;
        QTest::newRow("typed") << 1;
        QTest::newRow("formatted") << 2;
        QTest::newRow("other text") << 3;
        QTest::newRow("font") << 4;
    }

    void loadingAgainAndWritingFollowEveryChange()
    {
        QFETCH(int, change);
        const QString rtf = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Loss of \\b vehicle\\b0 .}");
        RichTextBox box;
        box.setTextRtf(rtf);
        // Both are taken before the change, as the state that the second load has to bring back.
        const QString written = box.textRtf();
        const QString shown = box.text();
        switch (change) {
        case 1:
            box.setSel(0, 0);
            box.insertAtCaret(QStringLiteral("Total "));
            break;
        case 2:
            box.setSel(0, 4);
            box.setSelItalic(true);
            break;
        case 3:
            box.setPlainText(QStringLiteral("other"));
            break;
        case 4:
            box.setFont(QFont(QStringLiteral("Tahoma"), 14));
            break;
        default:
            break;
        }
        const QString changed = box.textRtf();
        if (change != 4) // a font change alters the RTF only where the text takes the box's font
            QCOMPARE(changed == written, change == 0);
        // Compares with the writer run directly on the document, so RTF kept by the box from
        // before the change would be noticed.
        QCOMPARE(changed, documentToRtfOf(box));
        // Set by hand so that every row, the one without a change included, shows that loading
        // clears the mark.
        box.document()->setModified(true);
        box.setTextRtf(rtf);
        QCOMPARE(box.text(), shown);
        QVERIFY(!box.document()->isModified());
        // Loads the same RTF once more with no edit in between; even then the caret must go back
        // to the start.
        box.setSel(5, 2);
        box.setTextRtf(rtf);
        QCOMPARE(box.selStart(), 0);
        QCOMPARE(box.selLength(), 0);
        RichTextBox fresh;
        // The box's font can show in the RTF, so the new box needs the same one before the two are
        // compared. Equal output means that nothing of the change is left.
        fresh.setFont(box.font());
        fresh.setTextRtf(rtf);
        QCOMPARE(box.textRtf(), fresh.textRtf());
    }

private:
    // The RTF of the box's document as it is now, written without the box.
    static QString documentToRtfOf(const RichTextBox& box) { return documentToRtf(box.document()); }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
