#include "platform/spell/SpellChecker.h"

#include <QFileInfo>
#include <hunspell.hxx>

namespace vesk {

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

QString SpellChecker::defaultDictionary()
{
    return QStringLiteral("/usr/share/hunspell/en_US");
}

bool SpellChecker::open(const QString& base)
{
    close();
    const QString aff = base + QLatin1String(".aff");
    const QString dic = base + QLatin1String(".dic");
    const QFileInfo affInfo(aff);
    const QFileInfo dicInfo(dic);
    if (!affInfo.isFile() || !affInfo.isReadable() || !dicInfo.isFile() || !dicInfo.isReadable())
        return false;
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                            QFile::encodeName(dic).constData());
    m_utf8 = QString::fromStdString(m_hunspell->get_dict_encoding()).compare(u"UTF-8", Qt::CaseInsensitive) == 0;
    return true;
}

void SpellChecker::close()
{
    m_hunspell.reset();
    m_known.clear();
}

bool SpellChecker::isCorrect(const QString& word) const
{
    if (!m_hunspell || word.isEmpty() || isIgnoredWord(m_options, word))
        return true;
    const auto it = m_known.constFind(word);
    if (it != m_known.constEnd())
        return it.value();
    const QByteArray bytes = m_utf8 ? word.toUtf8() : word.toLatin1();
    const bool correct = m_hunspell->spell(bytes.toStdString());
    if (m_known.size() > 50000)
        m_known.clear();
    m_known.insert(word, correct);
    return correct;
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    QStringList out;
    if (!m_hunspell || word.isEmpty())
        return out;
    const QByteArray bytes = m_utf8 ? word.toUtf8() : word.toLatin1();
    for (const std::string& s : m_hunspell->suggest(bytes.toStdString()))
        out << (m_utf8 ? QString::fromStdString(s) : QString::fromLatin1(s.data(), qsizetype(s.size())));
    return out;
}

void SpellChecker::addAutoCorrect(const QString& word, const QString& replacement)
{
    if (!word.isEmpty())
        m_pairs.insert(word, replacement);
}

std::optional<QString> SpellChecker::autoCorrection(const QString& word) const
{
    if (!m_options.autoCorrect)
        return std::nullopt;
    const auto it = m_pairs.constFind(word);
    if (it == m_pairs.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace vesk
