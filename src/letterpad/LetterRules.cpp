/*
 * Decides on plain strings, without widgets or database, what a letter's boxes keep, whether it
 * may be saved and how a stock text is joined.
 */
#include "letterpad/LetterRules.h"

namespace vesk::LetterRules {

// Cuts before it trims, so leading blanks use up the limit: "  To The" with limit 4 gives "To".
QString leftBox(const QString& text, int limit)
{
    return text.left(limit).trimmed();
}

Refusal saveRefusal(const QString& toLine, const QString& name)
{
    if (toLine.isEmpty())
        return Refusal::NoToLine;
    if (name.isEmpty())
        return Refusal::NoName;
    return Refusal::None;
}

QString refusalMessage(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NoToLine:
        return QStringLiteral("Please Select To Name Then Click Save ! ");
    case Refusal::NoName:
        return QStringLiteral("Please Enter Name Then Click Save ! ");
    case Refusal::None:
        break;
    }
    return QString();
}

// With one text empty the other stands alone, without the blank line.
QString stockBody(const QString& opening, const QString& closing)
{
    if (closing.isEmpty())
        return opening;
    if (opening.isEmpty())
        return closing;
    return opening + QStringLiteral("\n\n") + closing;
}

} // namespace vesk::LetterRules
