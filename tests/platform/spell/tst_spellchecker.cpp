/*
 * Checks word splitting, dictionary lookups, automatic corrections and the marking of misspelt
 * words in a document. The free functions that find words are tested on plain strings and need no
 * dictionary. Tests that do need one open the system's default dictionary and fail if it is
 * absent. A checker without a dictionary accepts words as correct, so several tests use
 * "surveyer", which only a loaded dictionary rejects, to tell the two states apart.
 */
#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellHighlighter.h"
#include "platform/spell/SpellWords.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace vesk;

class TestSpellChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordsOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << "The car, damaged." << QStringList{"The", "car", "damaged"};
        // An apostrophe, straight or curly, belongs to the word only between letters; as a
        // quotation mark around a word it is left out.
        QTest::newRow("apostrophes") << "don't 'quoted' insured\u2019s" << QStringList{"don't", "quoted", "insured\u2019s"};
        // Digits and letters together form one word, while a hyphen or a full stop divides.
        QTest::newRow("codes") << "MH-12 AB1234 Rs.500" << QStringList{"MH", "12", "AB1234", "Rs", "500"};
        // The virama and the vowel sign are combining marks, not letters, and must not break the
        // word.
        QTest::newRow("devanagari") << "\u0936\u0930\u094D\u092E\u093E ji" << QStringList{"\u0936\u0930\u094D\u092E\u093E", "ji"};
        QTest::newRow("none") << " -- ! " << QStringList{};
    }

    void wordsOfAText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QStringList found;
        for (const WordSpan& w : wordsIn(text))
            found << text.mid(w.start, w.length);
        QCOMPARE(found, words);
    }

    void wordEndingAtTheCaret()
    {
        const QString text = QStringLiteral("the insured's car ");
        WordSpan word;
        // "insured's" covers offsets 4 to 12, so 13 is the caret position right behind it. At 18
        // the character before the caret is a space, and at 0 there is none.
        QVERIFY(wordEndingAt(text, 13, &word));
        QCOMPARE(text.mid(word.start, word.length), QStringLiteral("insured's"));
        QVERIFY(!wordEndingAt(text, 18, &word));
        QVERIFY(!wordEndingAt(text, 0, &word));
    }

    void codeLikeWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("codeLike");
        // A digit anywhere or capitals throughout make a word code-like; a single leading capital,
        // as in "Insured", does not.
        QTest::newRow("registration") << "MH12AB1234" << true;
        QTest::newRow("capitals") << "NIACL" << true;
        QTest::newRow("digit") << "1st" << true;
        QTest::newRow("word") << "Insured" << false;
        QTest::newRow("lower") << "surveyer" << false;
    }

    void codeLikeWords()
    {
        QFETCH(QString, word);
        QFETCH(bool, codeLike);
        QCOMPARE(isCodeLike(word), codeLike);
    }

    void withoutDictionaryEverythingPasses()
    {
        SpellChecker checker;
        QVERIFY(!checker.open(QStringLiteral("/nonexistent/xx_XX")));
        QVERIFY(!checker.isOpen());
        // With no dictionary a misspelling passes, so a missing one does not mark whole texts as
        // wrong.
        QVERIFY(checker.isCorrect(QStringLiteral("surveyer")));
        QVERIFY(checker.suggestions(QStringLiteral("surveyer")).isEmpty());
    }

    void checksAndSuggestsWithTheSystemDictionary()
    {
        SpellChecker checker;
        QVERIFY(checker.open(SpellChecker::defaultDictionary()));
        QVERIFY(checker.isCorrect(QStringLiteral("insured")));
        QVERIFY(checker.isCorrect(QStringLiteral("don't")));
        QVERIFY(!checker.isCorrect(QStringLiteral("surveyer")));
        QCOMPARE(checker.suggestions(QStringLiteral("surveyer")).value(0), QStringLiteral("surveyor"));
    }

    // The dictionary is read in the background: closing or reopening while it is still being
    // read, and a failed reopen, leave the checker in the state the last call asked for.
    void closingOrReopeningWhileTheDictionaryIsRead()
    {
        SpellChecker checker;
        QVERIFY(checker.open(SpellChecker::defaultDictionary()));
        QVERIFY(checker.isOpen());
        checker.close();
        QVERIFY(!checker.isOpen());
        QVERIFY(checker.isCorrect(QStringLiteral("surveyer")));
        QVERIFY(checker.open(SpellChecker::defaultDictionary()));
        QVERIFY(checker.open(SpellChecker::defaultDictionary()));
        // The rejection proves that the dictionary is in use straight after reopening, since a
        // closed checker would accept this word.
        QVERIFY(!checker.isCorrect(QStringLiteral("surveyer")));
        // A failed open also gives up the dictionary that was loaded before.
        QVERIFY(!checker.open(QStringLiteral("/nonexistent/xx_XX")));
        QVERIFY(!checker.isOpen());
        QVERIFY(checker.isCorrect(QStringLiteral("surveyer")));
    }

    void autoCorrectPairs()
    {
        SpellChecker checker;
        checker.addAutoCorrect(QStringLiteral("teh"), QStringLiteral("the"));
        // A pair with an empty first word is not stored, so the count stays at 1.
        checker.addAutoCorrect(QString(), QStringLiteral("ignored"));
        QCOMPARE(checker.autoCorrectCount(), 1);
        QVERIFY(!checker.autoCorrection(QStringLiteral("teh"))); // switched off
        checker.setAutoCorrect(true);
        QCOMPARE(checker.autoCorrection(QStringLiteral("teh")).value_or(QString()), QStringLiteral("the"));
        // The lookup is case-sensitive.
        QVERIFY(!checker.autoCorrection(QStringLiteral("Teh")));
        // Adding the same word again replaces its correction.
        checker.addAutoCorrect(QStringLiteral("teh"), QStringLiteral("then"));
        QCOMPARE(checker.autoCorrection(QStringLiteral("teh")).value_or(QString()), QStringLiteral("then"));
    }

    void highlighterMarksOnlyMisspeltWords()
    {
        SpellChecker checker;
        QVERIFY(checker.open(SpellChecker::defaultDictionary()));
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("The surveyer came"));
        // Cleared here so that the last check can show that marking leaves the document
        // unmodified.
        doc.setModified(false);
        SpellHighlighter highlighter(checker, &doc);
        // A new QSyntaxHighlighter does its first pass from the event loop, which does not run
        // here, so the pass is requested directly.
        highlighter.rehighlight();
        // The marks live in the block's layout and not in the character formats of the document.
        // "The " takes four characters, so "surveyer" starts at 4 and is 8 long.
        const QList<QTextLayout::FormatRange> marks = doc.begin().layout()->formats();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.first().start, 4);
        QCOMPARE(marks.first().length, 8);
        QCOMPARE(marks.first().format.underlineStyle(), QTextCharFormat::WaveUnderline);
        QVERIFY(!doc.isModified());
    }
};

QTEST_MAIN(TestSpellChecker)
#include "tst_spellchecker.moc"
