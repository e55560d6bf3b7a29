/*
 * Searches with the box's own find and edits through its selection, so both work on the same
 * plain-text positions. A search runs to the end of the text and does not wrap round to the start.
 */
#include "platform/richtext/FindReplace.h"

#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QTextCursor>

namespace vesk::FindReplace {

namespace {

bool none()
{
    QApplication::beep();
    return false;
}

int replaceAt(RichTextBox& box, int at, int length, const QString& replacement)
{
    box.setSel(at, length);
    box.setSelText(replacement);
    return at + int(replacement.size());
}

} // namespace

bool findNext(RichTextBox& box, const QString& text, bool wholeWord)
{
    // With "aa" selected at 0 in "aaa", the search starts at 1 and finds the overlapping match
    // there.
    const int from = box.selLength() > 0 ? box.selStart() + 1 : box.selStart();
    const int at = box.find(text, from, wholeWord);
    if (at < 0)
        return none();
    box.setSel(at, int(text.size()));
    return true;
}

bool replaceNext(RichTextBox& box, const QString& text, const QString& replacement, bool wholeWord)
{
    // Searching from the start of the selection, not after it, replaces the match that findNext
    // has just selected.
    const int at = box.find(text, box.selStart(), wholeWord);
    if (at < 0)
        return none();
    replaceAt(box, at, int(text.size()), replacement);
    return true;
}

int replaceAll(RichTextBox& box, const QString& text, const QString& replacement, bool wholeWord)
{
    int at = box.find(text, box.selStart(), wholeWord);
    if (at < 0)
        return none();
    QTextCursor block = box.textCursor();
    // The block belongs to the document, so the edits made through the box's other cursors join
    // it.
    block.beginEditBlock();
    int count = 0;
    while (at >= 0) {
        const int after = replaceAt(box, at, int(text.size()), replacement);
        ++count;
        // Searching from at + 1 instead would never end when "a" is replaced by "aa".
        at = box.find(text, after, wholeWord);
    }
    block.endEditBlock();
    return count;
}

} // namespace vesk::FindReplace
