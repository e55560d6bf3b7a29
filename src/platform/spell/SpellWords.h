#pragma once

#include <QList>
#include <QStringView>

namespace vesk {

// A word in a text: letters and digits, with apostrophes inside ("don't").
struct WordSpan
{
    int start = 0;
    int length = 0;
    bool operator==(const WordSpan&) const = default;
};

// The words of a text, in order.
QList<WordSpan> wordsIn(QStringView text);

// The word that ends exactly at `end` (just before it), if any.
bool wordEndingAt(QStringView text, int end, WordSpan* word);

// Words with a digit or with capitals only (registration numbers, codes).
bool isCodeLike(QStringView word);

} // namespace vesk
