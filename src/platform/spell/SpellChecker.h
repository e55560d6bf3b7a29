#pragma once

#include "platform/spell/SpellingOptions.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <optional>

class Hunspell;

// platform/spell: SpellChecker (this file, hunspell's British English with the auto-correct pairs),
// SpellHighlighter (the marks, drawn and never stored), SpellWords and SpellingOptions.
// Uses: core (hunspell inside).

namespace vesk {

// A spelling checker over hunspell, with the user's auto-correct pairs. Without a
// dictionary every word counts as correct and nothing is suggested.
class SpellChecker
{
public:
    SpellChecker();
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // The British English (en_GB) dictionary of the system, as a path without ".aff"/".dic".
    static QString defaultDictionary();

    // Opens the dictionary base + ".aff" and base + ".dic"; false when either is missing
    // or unreadable (the checker is then closed). The word lists are read on a thread of
    // their own at a lowered priority, so that opening does not hold up the start; the first
    // check waits for them.
    bool open(const QString& base);
    void close();
    bool isOpen() const { return m_hunspell != nullptr || m_reading.valid(); }

    // A word with a digit, a word in capitals and a word of a kind the options ignore count
    // as correct.
    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;

    void setOptions(const SpellingOptions& options) { m_options = options; }
    const SpellingOptions& options() const { return m_options; }
    void setAutoCorrect(bool on) { m_options.autoCorrect = on; }
    bool autoCorrect() const { return m_options.autoCorrect; }
    // A later pair for the same word replaces the earlier one.
    void addAutoCorrect(const QString& word, const QString& replacement);
    void clearAutoCorrect() { m_pairs.clear(); }
    int autoCorrectCount() const { return int(m_pairs.size()); }
    // The replacement of a typed word when auto-correct is on and the word is listed.
    std::optional<QString> autoCorrection(const QString& word) const;

private:
    // The dictionary, once read; null when closed.
    Hunspell* dictionary() const;

    mutable std::future<std::unique_ptr<Hunspell>> m_reading;
    mutable std::unique_ptr<Hunspell> m_hunspell;
    mutable bool m_utf8 = true;
    mutable QHash<QString, bool> m_known;
    SpellingOptions m_options;
    QHash<QString, QString> m_pairs;
};

} // namespace vesk
