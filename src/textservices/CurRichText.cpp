/*
 * Turns the CurRichText pointer into a reference and throws when it is null, so callers need no
 * check of their own.
 */
#include "textservices/CurRichText.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

namespace vesk {

RichTextBox& requireCurRichText()
{
    if (!CurRichText)
        throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return *CurRichText;
}

} // namespace vesk
