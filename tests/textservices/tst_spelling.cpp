/*
 * Drives the spelling service through real rich-text boxes and checks both ways a misspelt word is
 * offered. Spell Check and direct calls show a menu through a runner that init() replaces with a
 * scripted one: m_answer picks the item, m_menus and m_captions record what came up. Words
 * finished by typing are offered in the separate TypingSuggestions list, which the tests click
 * with the mouse. A test that types shows and focuses its box before attaching it, and init()
 * builds a new service each time so that options and auto-correct pairs do not carry over.
 */
#include "PacedTyping.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBoxScript.h"
#include "textservices/AutoCorrectLibrary.h"
#include "textservices/CurRichText.h"
#include "textservices/SpellingService.h"
#include "textservices/TypingSuggestions.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTimer>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace vesk;

// The spelling checker on rich-text boxes: marking, the misspelt-word handling with its
// suggestion menu (answered by a script), typing with the menu that never takes the
// keyboard, Spell Check and the auto-correct list.
class TestSpelling : public QObject
{
    Q_OBJECT

    std::unique_ptr<SpellingService> m_spelling;
    QStringList m_captions;   // what the last suggestion menu showed (visible items)
    int m_answer = -1;        // the item to click, or -1 to close the menu without a choice
    // Calls of the scripted runner since init(). A count of 0 after typing shows that the word was
    // not sent through Spell Check's menu.
    int m_menus = 0;

    // Puts a function in place of showing the menu, so no popup opens and no test waits for a
    // user. The runner belongs to the current service and has to be set again on every new one.
    void answerMenus()
    {
        m_spelling->setMenuRunner([this](QMenu& menu, const QPoint&) {
            ++m_menus;
            m_captions.clear();
            for (QAction* a : menu.actions()) {
                // Hidden items are left out, so m_captions holds what a user could read and its
                // indexes need not match the positions in the menu.
                if (!a->isSeparator() && a->isVisible())
                    m_captions << a->text();
            }
            // Item 0 is the header and 1 the first suggestion. With -1 nothing is triggered, which
            // to the service is a menu closed without a choice.
            if (m_answer >= 0)
                m_spelling->suggestionItem(m_answer)->trigger();
        });
    }

    // Types text into the box key by key, letting the queued word checks run.
    static void type(RichTextBox& box, const QString& text)
    {
        for (QChar c : text) {
            QTest::keyClick(&box, c.toLatin1());
            // The word check is queued, so without this it would not have run when the next key
            // arrives or when the caller looks at the suggestions.
            QCoreApplication::processEvents();
        }
    }

    // A click on item `index` of the menu shown under the word just typed.
    void clickTypingItem(int index)
    {
        TypingSuggestions* menu = m_spelling->typingSuggestions();
        // A failed check leaves just this helper. The calling test is marked as failed but goes on
        // with its next line.
        QVERIFY(menu->isVisible());
        // An item view takes its mouse events on the viewport, so the click goes there and not to
        // the list itself.
        QTest::mouseClick(menu->list()->viewport(), Qt::LeftButton, {}, menu->itemRect(index).center());
        QCoreApplication::processEvents();
    }

    // The marked words of the first line, in the order of the format ranges. The first block
    // starts at position 0, so a range's start is also an index into the whole text; for a later
    // block that would not hold.
    static QStringList marked(const RichTextBox& box)
    {
        QStringList words;
        for (const QTextLayout::FormatRange& r : box.document()->begin().layout()->formats())
            words << box.text().mid(r.start, r.length);
        return words;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before every test and every data row. The runner is installed at the end because it
        // needs the new service.
        m_spelling = std::make_unique<SpellingService>();
        QVERIFY(m_spelling->loadDictionary());
        m_answer = -1;
        m_menus = 0;
        m_captions.clear();
        answerMenus();
    }
    // Runs after the test function has returned, so the service outlives the boxes that the test
    // had on its stack.
    void cleanup() { m_spelling.reset(); }

    void misspeltWordsAreMarked()
    {
        RichTextBox box;
        box.setPlainText(QStringLiteral("The vehical was damagd"));
        m_spelling->attach(&box);
        // The text was there before attach(), and its marks are looked for once the waiting events
        // have run.
        QCoreApplication::processEvents();
        QStringList marked;
        for (const QTextLayout::FormatRange& r : box.document()->begin().layout()->formats())
            marked << box.text().mid(r.start, r.length);
        QCOMPARE(marked, (QStringList{"vehical", "damagd"}));
        QVERIFY(!box.textRtf().contains(QLatin1String("ulwave"))); // the marks are not stored
    }

    // The columns are the item to click (as in m_answer), whether a menu must come up, the value
    // misspeltWord() must leave in its last argument, and the text afterwards. The header and a
    // closed menu both count as not handled and change nothing.
    void handlingOfAMisspeltWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("after");
        QTest::newRow("one suggestion, asked like the others") << "acheive office" << -1 << true << false
                                                               << "acheive office";
        QTest::newRow("one suggestion chosen") << "acheive office" << 1 << true << true << "achieve office";
        // Words in capitals are not marked, but misspeltWord() is called directly here and so
        // still asks.
        QTest::newRow("one suggestion, capitals: asked") << "KUMAR office" << -1 << true << false << "KUMAR office";
        QTest::newRow("menu closed without a choice") << "surveyer came" << -1 << true << false << "surveyer came";
        QTest::newRow("header chosen") << "surveyer came" << 0 << true << false << "surveyer came";
        QTest::newRow("first suggestion chosen") << "surveyer came" << 1 << true << true << "surveyor came";
        // A suggestion may hold a space, so one word can become two.
        QTest::newRow("third suggestion chosen") << "surveyer came" << 3 << true << true << "survey er came";
        // Answer 1 is never used, as no menu comes up. The word stays and is reported as not
        // handled.
        QTest::newRow("no suggestion") << "xqzjkw came" << 1 << false << false << "xqzjkw came";
    }

    void handlingOfAMisspeltWord()
    {
        QFETCH(QString, text);
        QFETCH(int, answer);
        QFETCH(bool, menu);
        QFETCH(bool, handled);
        QFETCH(QString, after);
        RichTextBox box;
        box.setPlainText(text);
        // Just the first two letters are made bold. The check at the end reads the first letter,
        // so it fails if the replacement drops the format of the word it replaces.
        box.setSel(0, 2);
        box.setSelBold(true); // the replacement keeps the word's look
        m_answer = answer;
        bool wasHandled = false;
        // The word starts at 0, so the index of the space is both its end and its length, 7 for
        // "acheive office".
        m_spelling->misspeltWord(&box, 0, int(text.indexOf(u' ')), wasHandled);
        QCOMPARE(m_menus, menu ? 1 : 0);
        QCOMPARE(wasHandled, handled);
        QCOMPARE(box.text(), after);
        box.setSel(0, 1);
        QVERIFY(box.selBold());
    }

    void menuShowsTheHeaderAndFiveSuggestions()
    {
        RichTextBox box;
        box.setPlainText(QStringLiteral("stenter"));
        bool handled = false;
        // m_answer is still -1 from init(), so the menu is only read and the word stays.
        m_spelling->misspeltWord(&box, 0, 7, handled);
        // The checker finds nine suggestions, yet the menu shows six items: the header and five of
        // the nine.
        QCOMPARE(m_spelling->checker().suggestions(QStringLiteral("stenter")).size(), 9);
        QCOMPARE(m_captions, (QStringList{"stenter (not in dictionary)", "tenter", "stinter", "s tenter",
                                          "stent er", "stent-er"}));
        QCOMPARE(m_spelling->suggestionMenu()->title(), QStringLiteral("Suggestion"));
    }

    // A misspelt word just typed is offered, never replaced unasked; a click takes a
    // suggestion and typing goes on after it.
    void typingChecksTheFinishedWord()
    {
        RichTextBox box;
        box.show();
        box.setFocus();
        m_spelling->attach(&box);
        // The space after "goverment" finishes the word and brings up the suggestions. Without it
        // the word would still be in progress.
        type(box, QStringLiteral("the goverment "));
        QCOMPARE(box.text(), QStringLiteral("the goverment "));
        QCOMPARE(m_spelling->typingSuggestions()->captions(),
                 (QStringList{"goverment (not in dictionary)", "government", "overgarment"}));
        clickTypingItem(1);
        QCOMPARE(box.text(), QStringLiteral("the government "));
        QVERIFY(!m_spelling->typingSuggestions()->isVisible());
        QCOMPARE(QApplication::focusWidget(), &box);
        // The replacement is one letter longer, so the caret moves from 14 to 15 and stays behind
        // the space that was already typed.
        QCOMPARE(box.textCursor().position(), 15); // typing goes on after the word
        // A full stop finishes a word just as a space does.
        type(box, QStringLiteral("surveyer."));
        clickTypingItem(0); // the header keeps the word
        QCOMPARE(box.text(), QStringLiteral("the government surveyer."));
        QVERIFY(!m_spelling->typingSuggestions()->isVisible());
        QCOMPARE(m_menus, 0); // Spell Check's menu is not used while typing
    }

    // Names, places and trade words have one wrong suggestion or a few: they are underlined
    // and offered, and stay as typed; British spellings, codes and capitals are not marked.
    void typedWordsAreKeptAsTyped_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("offered");
        for (const char* word : {"Vadodara", "Kulkarni", "Panchavati", "Deshpande", "Udhna", "acheive", "stenter"})
            QTest::newRow(word) << QString::fromLatin1(word) << true;
        // None of these may be underlined. The last four are left alone for their digits or
        // capitals, not because a dictionary would have to know them.
        for (const char* word : {"cheque", "colour", "labour", "moulding", "MH12AB1234", "NIACL", "GJ", "1st"})
            QTest::newRow(word) << QString::fromLatin1(word) << false;
    }
    void typedWordsAreKeptAsTyped()
    {
        QFETCH(QString, word);
        QFETCH(bool, offered);
        RichTextBox box;
        box.show();
        box.setFocus();
        m_spelling->attach(&box);
        const QString text = QStringLiteral("the ") + word + QStringLiteral(" office");
        const QList<QPointer<QWidget>> receivers = test::typeAtPace(text);
        QCOMPARE(box.text(), text);
        // There is one entry for each key, so "the cheque office" must give 17 times the box. The
        // entries are guarded pointers: a widget deleted in the meantime compares as null and the
        // check fails cleanly.
        QCOMPARE(receivers, QList<QPointer<QWidget>>(text.size(), &box));
        // "the" and "office" are correct, so the word under test is the only one that can be
        // marked.
        QCOMPARE(marked(box), offered ? QStringList{word} : QStringList{});
        // Finishes the last word too, which must not change the text either.
        type(box, QStringLiteral(" "));
        QCOMPARE(box.text(), text + u' ');
    }

    // At a fast typist's pace every key goes into the box, also while the suggestions of a
    // word just typed are shown.
    void typingAtPaceKeepsTheKeyboardInTheBox()
    {
        // Declared before the box, so the box is destroyed first and the service is still there
        // when that happens.
        SpellingService spelling; // its menus as the program shows them, not answered
        QVERIFY(spelling.loadDictionary());
        RichTextBox box;
        box.show();
        box.setFocus();
        spelling.attach(&box);
        const QString text = QStringLiteral("The stenter frame of Nashik burnt");
        const QList<QPointer<QWidget>> receivers = test::typeAtPace(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(receivers, QList<QPointer<QWidget>>(text.size(), &box));
        QCOMPARE(QApplication::focusWidget(), &box);
        // An open Qt popup takes the keyboard from the focused widget, so none may be open here.
        QVERIFY(!QApplication::activePopupWidget());
    }

    void typingReplacesAutoCorrectWords()
    {
        m_spelling->checker().setAutoCorrect(true);
        m_spelling->checker().addAutoCorrect(QStringLiteral("ins"), QStringLiteral("insured"));
        RichTextBox box;
        box.show();
        box.setFocus();
        m_spelling->attach(&box);
        // The pair is applied when the space finishes "ins"; the letters of "car" then go in after
        // the longer word.
        type(box, QStringLiteral("the ins car"));
        QCOMPARE(box.text(), QStringLiteral("the insured car"));
        QCOMPARE(m_menus, 0);
    }

    void spellCheckGoesThroughTheWholeBox()
    {
        RichTextBox box;
        box.setPlainText(QStringLiteral("A goverment surveyer and an acheive\nof the surveyer"));
        // Check_Spelling() takes no box as an argument and works on CurRichText, so this has to be
        // set first.
        CurRichText = &box;
        m_answer = 1;
        Check_Spelling(*m_spelling);
        // Each replacement moves the rest of the text: "government" is one letter longer than
        // "goverment", so the words after it sit one place further on. "surveyer" on the second
        // line is asked about again although it was already answered on the first.
        QCOMPARE(box.text(), QStringLiteral("A government surveyor and an achieve\nof the surveyor"));
        QCOMPARE(m_menus, 4); // every misspelt word asks, one suggestion or more
        // Without a current box the check must raise ObjectNotSet. This differs from spelling
        // being turned off, where it returns quietly.
        CurRichText = nullptr;
        QVERIFY_VESK_ERROR(Check_Spelling(*m_spelling), ErrNo::ObjectNotSet);
    }

    void curRichTextBecomesNoneWhenItsBoxGoesAway()
    {
        // On the heap, so that the test can delete the box while both CurRichText and the service
        // still refer to it. Both must then read as none.
        auto* box = new RichTextBox;
        CurRichText = box;
        m_spelling->attach(box);
        delete box;
        QVERIFY(!CurRichText);
        QVERIFY(!m_spelling->attachedBox());
        // Attaching no box must also work once the earlier one is gone.
        m_spelling->attach(nullptr);
    }

    void missingDictionarySaysSoOnceAndTurnsSpellingOff()
    {
        // Has to exist before the first load, as it answers the message box and records it. Two
        // failed loads must leave one entry.
        MessageBoxScript script;
        SpellingService spelling;
        QVERIFY(!spelling.loadDictionary(QStringLiteral("/nonexistent/en_GB")));
        QVERIFY(!spelling.loadDictionary(QStringLiteral("/nonexistent/en_GB")));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Spell Check"));
        QVERIFY(!spelling.isOn());
        RichTextBox box;
        box.setPlainText(QStringLiteral("surveyer"));
        spelling.attach(&box);
        // There is a current box with a misspelt word in it, so the unchanged text is due to
        // spelling being off and not to a missing box.
        CurRichText = &box;
        Check_Spelling(spelling); // nothing to do, no failure
        QCOMPARE(box.text(), QStringLiteral("surveyer"));
        CurRichText = nullptr;
    }

    // The menu shown under a word just typed takes no key: the next key closes it and goes on
    // into the box; Escape only closes it.
    void suggestionMenuTakesNoTyping_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("a letter closes it and is typed") << QList<int>{Qt::Key_W} << "the vehical w";
        QTest::newRow("a space, then letters") << QList<int>{Qt::Key_Space} << "the vehical  ";
        QTest::newRow("backspace") << QList<int>{Qt::Key_Backspace} << "the vehical";
        QTest::newRow("escape only closes") << QList<int>{Qt::Key_Escape} << "the vehical ";
        // The caret stands at 12, after the space. Left closes the menu and moves it to 11, so the
        // x lands between the word and the space.
        QTest::newRow("arrows move the caret") << QList<int>{Qt::Key_Left, Qt::Key_X} << "the vehicalx ";
        QTest::newRow("Return is typed") << QList<int>{Qt::Key_Return} << "the vehical \n";
    }
    void suggestionMenuTakesNoTyping()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, text);
        RichTextBox box;
        box.show();
        box.setFocus();
        m_spelling->attach(&box);
        type(box, QStringLiteral("the vehical "));
        QVERIFY(m_spelling->typingSuggestions()->isVisible());
        // value(0) gives an empty string if the list is empty, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(m_spelling->typingSuggestions()->captions().value(0), QStringLiteral("vehical (not in dictionary)"));
        for (int key : keys) {
            // The key goes to the widget that test::keyboardReceiver() returns and not straight to
            // the box; sent to the box directly, it would arrive there even if the menu had taken
            // the keyboard.
            QTest::keyClick(test::keyboardReceiver(), Qt::Key(key));
            QCoreApplication::processEvents();
        }
        QVERIFY(!m_spelling->typingSuggestions()->isVisible());
        QCOMPARE(box.text(), text);
        QCOMPARE(QApplication::focusWidget(), &box);
        QCOMPARE(m_menus, 0);
    }

    // A click elsewhere, also on a button that takes no focus, closes the suggestions and
    // leaves the word as typed.
    void aClickElsewhereClosesTheSuggestions()
    {
        QWidget window;
        auto* box = new RichTextBox(&window);
        auto* button = new QPushButton(QStringLiteral("Bold"), &window);
        // The click then leaves the focus in the box, so the suggestions cannot rely on a focus
        // change to close.
        button->setFocusPolicy(Qt::NoFocus);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(button);
        window.show();
        box->setFocus();
        m_spelling->attach(box);
        type(*box, QStringLiteral("the vehical "));
        QVERIFY(m_spelling->typingSuggestions()->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!m_spelling->typingSuggestions()->isVisible());
        QCOMPARE(box->text(), QStringLiteral("the vehical "));
    }

    // In a modal window, as the zoom editor is, a click on a suggestion takes it.
    void suggestionsInAModalWindowTakeAClick()
    {
        QWidget main;
        main.show();
        // Declared after its parent, so it is destroyed first and main does not try to delete an
        // object on the stack.
        QDialog dialog(&main);
        auto* box = new RichTextBox(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(box);
        // Qt blocks input to the other windows while a modal one is open. The suggestions must not
        // be blocked with them.
        dialog.setModal(true);
        dialog.show();
        // The focus widget is the one in the active window, so the dialog has to be active before
        // the box is focused and typed into.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        m_spelling->attach(box);
        type(*box, QStringLiteral("the goverment "));
        clickTypingItem(1);
        QCOMPARE(box->text(), QStringLiteral("the government "));
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Words with a digit and words in capitals are never marked, whatever the options say.
    void spellingOptionsTakeEffect_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("markedWithout");
        QTest::addColumn<bool>("markedWith");
        QTest::newRow("words with a number") << "MH12AB" << "ignoreNumbers" << false << false;
        QTest::newRow("words in capitals") << "VEHICAL" << "ignoreUpperCase" << false << false;
        // The one row where the option changes the result: marked with the default options,
        // accepted once ignoreMixedCase is on.
        QTest::newRow("words in mixed case") << "McVehical" << "ignoreMixedCase" << true << false;
        QTest::newRow("capitals are not mixed case") << "VEHICAL" << "ignoreMixedCase" << false << false;
        QTest::newRow("a misspelt word stays marked") << "vehical" << "ignoreMixedCase" << true << true;
    }
    void spellingOptionsTakeEffect()
    {
        QFETCH(QString, typed);
        QFETCH(QString, option);
        QFETCH(bool, markedWithout);
        QFETCH(bool, markedWith);
        QCOMPARE(!m_spelling->checker().isCorrect(typed), markedWithout);
        // At most one of the three ignore flags is true, so a changed result can be put down to
        // that option. The checker is asked for the same word before and after.
        SpellingOptions options;
        options.ignoreNumbers = option == "ignoreNumbers";
        options.ignoreUpperCase = option == "ignoreUpperCase";
        options.ignoreMixedCase = option == "ignoreMixedCase";
        m_spelling->setOptions(options);
        QCOMPARE(!m_spelling->checker().isCorrect(typed), markedWith);
    }

    void typingFollowsTheOptions()
    {
        RichTextBox box;
        box.show();
        box.setFocus();
        m_spelling->attach(&box);
        // The pair is in the list from the start but is not used until autoCorrect is turned on
        // further down.
        m_spelling->checker().addAutoCorrect(QStringLiteral("ins"), QStringLiteral("insured"));
        SpellingOptions options;
        options.showSuggestions = false;
        m_spelling->setOptions(options);
        type(box, QStringLiteral("the ins surveyer goverment "));
        QCOMPARE(box.text(), QStringLiteral("the ins surveyer goverment ")); // no menu, no replacement
        QCOMPARE(m_menus, 0);
        options.autoCorrect = true;
        m_spelling->setOptions(options);
        // Turning the option on does not touch text already in the box: the first "ins" stays and
        // only the one typed now is replaced.
        type(box, QStringLiteral("ins "));
        QCOMPARE(box.text(), QStringLiteral("the ins surveyer goverment insured "));
    }

    void storedOptionsAndLibraryReachTyping()
    {
        test::TestProgramFolder folder;
        folder.connect();
        const SpellingOptions seeded = readSpellingOptions();
        QVERIFY(seeded.autoCorrect && seeded.ignoreNumbers && seeded.ignoreUpperCase && seeded.showSuggestions);
        QVERIFY(!seeded.ignoreMixedCase);
        // Each of the three columns is set to the opposite of its seeded value, so a field that
        // readSpellingOptions() did not take from the table would show.
        DbCon().execute(QStringLiteral("UPDATE Settings SET isautocorrect = 0, Iwmixedcase = 1, Suggetion = 0"));
        const SpellingOptions changed = readSpellingOptions();
        QVERIFY(!changed.autoCorrect && changed.ignoreMixedCase && !changed.showSuggestions);

        DbCon().execute(QStringLiteral("UPDATE Settings SET isautocorrect = 1"));
        m_spelling->setOptions(readSpellingOptions());
        RichTextBox box;
        box.show();
        box.setFocus();
        m_spelling->attach(&box);
        AutoCorrectLibrary library;
        library.open();
        library.add(QStringLiteral("abt"), QStringLiteral("about"));
        // The pair was added to the table through the library; the running service takes it up
        // with this call. It must not switch the auto-correct option, which is checked next.
        m_spelling->reloadAutoCorrect();
        QVERIFY(m_spelling->checker().autoCorrect()); // the option stays as stored
        type(box, QStringLiteral("abt "));
        QCOMPARE(box.text(), QStringLiteral("about "));
    }

    void autoCorrectListComesFromTheTable()
    {
        test::TestProgramFolder folder;
        folder.connect();
        // Holds a word given twice and an empty word; the row with a NULL word follows separately.
        // Of the five rows two pairs remain, for "teh" and "abt".
        for (const auto& [word, with] : {std::pair{"teh", "the"}, {"", "empty"}, {"abt", "about"}, {"teh", "then"}})
            DbCon().execute(QStringLiteral("INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES (?, ?)"),
                            {QString::fromLatin1(word), QString::fromLatin1(with)});
        DbCon().execute(QStringLiteral("INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES (NULL, 'x')"));
        SpellChecker checker;
        LoadAutoCorrectList(checker);
        QVERIFY(checker.autoCorrect());
        QCOMPARE(checker.autoCorrectCount(), 2); // no empty word; one pair per word
        QCOMPARE(checker.autoCorrection(QStringLiteral("abt")).value_or(QString()), QStringLiteral("about"));
        // Only the presence of a pair is checked, so the test does not settle whether "the" or
        // "then" wins.
        QVERIFY(checker.autoCorrection(QStringLiteral("teh")).has_value());
        QVERIFY(!checker.autoCorrection(QString()).has_value());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
