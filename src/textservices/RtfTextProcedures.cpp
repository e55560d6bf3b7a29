/*
 * Fills rich-text boxes with prepared text: one procedure replaces a placeholder, the other loads
 * a default into an empty box. Both throw on a null box before doing anything else.
 */
#include "textservices/RtfTextProcedures.h"

#include "common/DefaultTexts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/richtext/RichTextBox.h"

namespace vesk {

namespace {

RichTextBox& requireBox(RichTextBox* box)
{
    if (!box)
        throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return *box;
}

} // namespace

void RtfFindReplace(RichTextBox* box, const QString& find, const QString& replacement)
{
    RichTextBox& target = requireBox(box);
    // With no replacement the placeholder stays in the text.
    if (replacement.isEmpty())
        return;
    // The search starts at 0 and runs once, so one call replaces one occurrence.
    const int at = target.find(find, 0, true);
    if (at < 0)
        return;
    target.setSel(at, int(find.size()));
    target.setSelText(replacement);
}

void LoadDefaultIfEmpty(RichTextBox* box, const QString& defaId)
{
    RichTextBox& target = requireBox(box);
    // What the user types in such a box follows the text it proposes.
    target.setEnteredAtEnd(true);
    QString text = target.text();
    // Works on a copy, so the box keeps its spaces. A box holding three spaces counts as empty;
    // one holding a line break does not.
    while (text.endsWith(u' '))
        text.chop(1);
    if (!text.isEmpty())
        return;
    GetSetDefaultText(&target, defaId, 0);
}

} // namespace vesk
