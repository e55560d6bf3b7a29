/*
 * Classifies a word by its digits and letter case in one pass, then lets each option that is
 * switched on claim it.
 */
#include "platform/spell/SpellingOptions.h"

namespace vesk {

bool isIgnoredWord(const SpellingOptions& options, const QString& word)
{
    bool digit = false, upper = false, lower = false, upperAfterFirst = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        digit = digit || c.isDigit();
        if (c.isUpper()) {
            upper = true;
            upperAfterFirst = upperAfterFirst || i > 0;
        } else if (c.isLower()) {
            lower = true;
        }
    }
    if (options.ignoreNumbers && digit)
        return true;
    if (options.ignoreUpperCase && upper && !lower)
        return true;
    // "London" has its only capital at index 0 and stays checked; "iPhone" has one at index 1 and
    // is ignored.
    return options.ignoreMixedCase && lower && upperAfterFirst;
}

} // namespace vesk
