/*
 * Maps a command id to an action on one of two targets. Clipboard and undo commands go through
 * sendKey to whichever widget has the focus, while formatting changes the selection of
 * CurRichText, so the two can act on different widgets. The return value tells whether the id was
 * recognised, not whether anything changed.
 */
#include "textservices/RichTextCommands.h"
#include "platform/core/NumberText.h"
#include "platform/ui/MessageBox.h"

#include "textservices/CurRichText.h"
#include "textservices/RichTextCommandIds.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace vesk {

namespace {

// The clipboard and undo keys of the focused widget. Text boxes are told directly (the
// platform's key for Redo differs); anything else gets Ctrl with the key.
void sendKey(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    // With no focused widget the command does nothing, yet executeRichTextCommand still returns
    // true.
    if (!target)
        return;
    if (auto* edit = qobject_cast<QTextEdit*>(target)) {
        switch (key) {
        case Qt::Key_C: edit->copy(); return;
        case Qt::Key_X: edit->cut(); return;
        case Qt::Key_V: edit->paste(); return;
        case Qt::Key_Z: edit->undo(); return;
        case Qt::Key_Y: edit->redo(); return;
        // A key without a direct call leaves the switch and ends up as a key event below.
        default: break;
        }
    }
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        switch (key) {
        case Qt::Key_C: line->copy(); return;
        case Qt::Key_X: line->cut(); return;
        case Qt::Key_V: line->paste(); return;
        case Qt::Key_Z: line->undo(); return;
        case Qt::Key_Y: line->redo(); return;
        default: break;
        }
    }
    // sendEvent delivers at once and does not take ownership, so the events may live on the stack.
    // postEvent would need them on the heap.
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace

bool executeRichTextCommand(int id, const QVariant& value)
{
    using namespace RichTextCommand;
    switch (id) {
    case Copy: sendKey(Qt::Key_C); return true;
    case Cut: sendKey(Qt::Key_X); return true;
    case Paste: sendKey(Qt::Key_V); return true;
    case Undo: sendKey(Qt::Key_Z); return true;
    case Redo: sendKey(Qt::Key_Y); return true;
    case Bold: {
        RichTextBox& box = requireCurRichText();
        // The new state is the opposite of the one read from the selection, so the same id
        // switches bold on and off.
        box.setSelBold(!box.selBold());
        return true;
    }
    case Italic: {
        RichTextBox& box = requireCurRichText();
        box.setSelItalic(!box.selItalic());
        return true;
    }
    case Underline: {
        RichTextBox& box = requireCurRichText();
        box.setSelUnderline(!box.selUnderline());
        return true;
    }
    case FontName:
        requireCurRichText().setSelFontName(value.toString());
        return true;
    case FontSize: {
        // The box is fetched before the text is checked, so a missing box raises its error before
        // any message about the size.
        RichTextBox& box = requireCurRichText();
        const std::optional<double> points = numberOfText(value.toString());
        // A size that is no number, or none a box shows, is said and changes nothing.
        if (!points || *points < 1 || *points > 1638) {
            messageBox(QStringLiteral("The font size must be a number from 1 to 1638."), QStringLiteral("Font Size"),
                       MsgIcon::Information);
            // The id was recognised and the user has been told, so this counts as handled.
            return true;
        }
        box.setSelFontSize(*points);
        return true;
    }
    case FontColor:
        // A value that cannot be converted to a colour arrives here as an invalid QColor.
        requireCurRichText().setSelColor(value.value<QColor>());
        return true;
    case AlignLeft:
        requireCurRichText().setSelAlignment(Qt::AlignLeft);
        return true;
    case AlignRight:
        requireCurRichText().setSelAlignment(Qt::AlignRight);
        return true;
    case AlignCenter:
        requireCurRichText().setSelAlignment(Qt::AlignHCenter);
        return true;
    default:
        // False lets the caller try the id elsewhere.
        return false;
    }
}

} // namespace vesk
