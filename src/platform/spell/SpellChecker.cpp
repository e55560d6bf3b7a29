/*
 * Checks words against a Hunspell dictionary that a background task loads, and keeps a separate
 * table of automatic corrections. open() starts the load and returns; the first check or
 * suggestion that needs the dictionary waits for it. Answers are cached until close() or until the
 * cache grows too large. The const methods change this state without a lock, so calls on one
 * object must not overlap.
 */
#include "platform/spell/SpellChecker.h"

#include "platform/core/ThreadPriority.h"
#include "platform/spell/SpellWords.h"

#include <QFileInfo>
#include <hunspell.hxx>

namespace vesk {

SpellChecker::SpellChecker() = default;
// If a load is still running, destroying its std::async future waits for it to finish.
SpellChecker::~SpellChecker() = default;

QString SpellChecker::defaultDictionary()
{
    return QStringLiteral("/usr/share/hunspell/en_GB");
}

bool SpellChecker::open(const QString& base)
{
    // The old dictionary is dropped first, so it is gone even when this returns false. True means
    // that both files are readable, not that they are loaded.
    close();
    const QString aff = base + QLatin1String(".aff");
    const QString dic = base + QLatin1String(".dic");
    const QFileInfo affInfo(aff);
    const QFileInfo dicInfo(dic);
    if (!affInfo.isFile() || !affInfo.isReadable() || !dicInfo.isFile() || !dicInfo.isReadable())
        return false;
    // The start's own work comes first: the word lists take the time it leaves.
    m_reading = std::async(std::launch::async, [aff = QFile::encodeName(aff), dic = QFile::encodeName(dic)] {
        giveWayToOtherThreads();
        return std::make_unique<Hunspell>(aff.constData(), dic.constData());
    });
    return true;
}

Hunspell* SpellChecker::dictionary() const
{
    // get() leaves the future invalid, so this block runs once per load. m_utf8 is set here, so
    // callers must fetch the dictionary before they encode a word.
    if (m_reading.valid()) {
        m_hunspell = m_reading.get();
        m_utf8 = QString::fromStdString(m_hunspell->get_dict_encoding()).compare(u"UTF-8", Qt::CaseInsensitive) == 0;
    }
    return m_hunspell.get();
}

void SpellChecker::close()
{
    if (m_reading.valid())
        m_reading.wait();
    m_reading = {};
    m_hunspell.reset();
    // Cached answers belong to the dictionary that gave them.
    m_known.clear();
}

bool SpellChecker::isCorrect(const QString& word) const
{
    // Codes, registration numbers and abbreviations are never marked.
    if (word.isEmpty() || isCodeLike(word) || isIgnoredWord(m_options, word))
        return true;
    Hunspell* hunspell = dictionary();
    // Without a dictionary every word counts as correct, so nothing is marked.
    if (!hunspell)
        return true;
    const auto it = m_known.constFind(word);
    if (it != m_known.constEnd())
        return it.value();
    const QByteArray bytes = m_utf8 ? word.toUtf8() : word.toLatin1();
    const bool correct = hunspell->spell(bytes.toStdString());
    // The whole cache is dropped once it holds more than 50000 words, which bounds memory without
    // tracking use.
    if (m_known.size() > 50000)
        m_known.clear();
    m_known.insert(word, correct);
    return correct;
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    QStringList out;
    Hunspell* hunspell = word.isEmpty() ? nullptr : dictionary();
    if (!hunspell)
        return out;
    const QByteArray bytes = m_utf8 ? word.toUtf8() : word.toLatin1();
    for (const std::string& s : hunspell->suggest(bytes.toStdString()))
        out << (m_utf8 ? QString::fromStdString(s) : QString::fromLatin1(s.data(), qsizetype(s.size())));
    return out;
}

void SpellChecker::addAutoCorrect(const QString& word, const QString& replacement)
{
    // Adding the same word again replaces its earlier correction.
    if (!word.isEmpty())
        m_pairs.insert(word, replacement);
}

std::optional<QString> SpellChecker::autoCorrection(const QString& word) const
{
    if (!m_options.autoCorrect)
        return std::nullopt;
    // The lookup is exact, including case, and needs no dictionary.
    const auto it = m_pairs.constFind(word);
    if (it == m_pairs.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace vesk
