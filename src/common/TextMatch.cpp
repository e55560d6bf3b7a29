/*
 * Builds SQL fragments and bound patterns for comparisons that ignore letter case, and offers the
 * same "contains" test on texts in memory.
 */
#include "common/TextMatch.h"

#include "platform/db/Collation.h"

namespace vesk::TextMatch {

QString equalsClause(const QString& column)
{
    return column + QStringLiteral(" = ? COLLATE ") + QLatin1String(Collation::NoCase);
}

QString containsPattern(const QString& word)
{
    QString escaped;
    escaped.reserve(word.size() + 2);
    // Searching for 50%_a gives the pattern %50\%\_a%.
    for (const QChar c : word) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString containsClause(const QString& expression)
{
    // Both sides are folded alike, and ESCAPE names the backslash that containsPattern inserts.
    return QStringLiteral("vesk_fold(") + expression + QStringLiteral(") LIKE vesk_fold(?) ESCAPE '\\'");
}

QString matchForm(const QString& text)
{
    // LIKE's own ASCII case rule adds nothing after vesk_fold's folding.
    return Collation::fold(text);
}

// Exact comparison suffices because both arguments are already folded; an empty word is held by
// every text.
bool holds(QStringView textForm, QStringView wordForm)
{
    return textForm.contains(wordForm, Qt::CaseSensitive);
}

} // namespace vesk::TextMatch
