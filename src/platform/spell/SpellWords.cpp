/*
 * Finds word boundaries by scanning forwards through a whole text or backwards from a given end,
 * under one shared rule: letters, numbers and combining marks make up a word, and an apostrophe
 * belongs to it only between two such characters. The test for code-like words looks at a single
 * word's characters and does not depend on the scans.
 */
#include "platform/spell/SpellWords.h"

namespace vesk {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing
           || c.category() == QChar::Mark_SpacingCombining;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == QChar(0x2019);
}

// The end of the word that starts at `start`.
int wordEnd(QStringView text, int start)
{
    int i = start;
    const int size = int(text.size());
    while (i < size) {
        // In "dogs' tails" the apostrophe at 4 is followed by a space, so the first word ends at
        // 4; in "don't" it is followed by a letter and the scan runs on to 5.
        if (isWordChar(text.at(i)))
            ++i;
        else if (isApostrophe(text.at(i)) && i + 1 < size && isWordChar(text.at(i + 1)) && i > start)
            ++i;
        else
            break;
    }
    return i;
}

} // namespace

QList<WordSpan> wordsIn(QStringView text)
{
    QList<WordSpan> words;
    int i = 0;
    const int size = int(text.size());
    while (i < size) {
        if (!isWordChar(text.at(i))) {
            ++i;
            continue;
        }
        const int end = wordEnd(text, i);
        words.append({i, end - i});
        i = end;
    }
    return words;
}

bool wordEndingAt(QStringView text, int end, WordSpan* word)
{
    // On false the caller's span is left untouched.
    if (end <= 0 || end > text.size() || !isWordChar(text.at(end - 1)))
        return false;
    int start = end;
    while (start > 0) {
        const QChar c = text.at(start - 1);
        // Mirrors wordEnd: with "don't" and end 5 the scan steps over the apostrophe because an
        // "n" stands before it, giving start 0 and length 5.
        if (isWordChar(c))
            --start;
        else if (isApostrophe(c) && start - 2 >= 0 && isWordChar(text.at(start - 2)))
            --start;
        else
            break;
    }
    // A null word asks only whether a word ends here.
    if (word)
        *word = {start, end - start};
    return true;
}

bool isCodeLike(QStringView word)
{
    bool anyLetter = false;
    bool anyLower = false;
    for (QChar c : word) {
        if (c.isDigit())
            return true;
        if (c.isLetter()) {
            anyLetter = true;
            anyLower = anyLower || c.isLower();
        }
    }
    return anyLetter && !anyLower;
}

} // namespace vesk
