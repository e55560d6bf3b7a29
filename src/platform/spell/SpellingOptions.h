#pragma once

#include <QString>

namespace vesk {

// What the user chose for spelling in the program's options; by default every word is
// checked and nothing is replaced.
struct SpellingOptions
{
    bool autoCorrect = false;     // replace the listed words as they are typed
    bool ignoreNumbers = false;   // words with a digit count as correct
    bool ignoreUpperCase = false; // words in capitals count as correct
    bool ignoreMixedCase = false; // words like "McLaren" or "iPhone" count as correct
    bool showSuggestions = true;  // a misspelt word just typed opens the suggestion menu

    bool operator==(const SpellingOptions&) const = default;
};

// Whether a word falls in a kind the options leave unchecked.
bool isIgnoredWord(const SpellingOptions& options, const QString& word);

} // namespace vesk
