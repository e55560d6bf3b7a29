/*
 * Carries out the clipboard commands by testing which kind of control it was given, a rich-text
 * box first and then a line edit. Line edits use their own Qt clipboard methods, while rich-text
 * boxes go through RTF conversion here. Copy and cut share one helper that fills the clipboard.
 */
#include "settings/EditorClipboard.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/Rtf.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace vesk::EditorClipboard {

namespace {

const QString rtfMime = QStringLiteral("text/rtf");

void putSelection(RichTextBox* box)
{
    // The converter takes a whole document, so the selected fragment is first placed in a
    // temporary one of its own.
    QTextDocument selection;
    QTextCursor(&selection).insertFragment(box->textCursor().selection());
    auto* mime = new QMimeData;
    mime->setData(rtfMime, documentToRtf(&selection).toUtf8());
    mime->setText(box->textCursor().selection().toPlainText());
    // The clipboard takes ownership of the mime object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(mime);
}

} // namespace

bool hasSelection(const QWidget* control)
{
    if (auto* box = qobject_cast<const RichTextBox*>(control))
        return box->textCursor().hasSelection();
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->hasSelectedText();
    return false;
}

void copy(QWidget* control)
{
    if (auto* box = qobject_cast<RichTextBox*>(control)) {
        if (box->textCursor().hasSelection())
            putSelection(box);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->copy();
    }
}

void cut(QWidget* control)
{
    if (auto* box = qobject_cast<RichTextBox*>(control)) {
        if (!box->textCursor().hasSelection() || box->isReadOnly())
            return;
        // The selection must reach the clipboard before the next line removes it from the box.
        putSelection(box);
        box->textCursor().removeSelectedText();
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->cut();
    }
}

void paste(QWidget* control)
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (auto* box = qobject_cast<RichTextBox*>(control)) {
        if (box->isReadOnly() || !mime)
            return;
        // RTF is tried first because putSelection() offers both formats; testing plain text first
        // would drop the formatting.
        if (mime->hasFormat(rtfMime)) {
            QTextDocument pasted;
            rtfToDocument(QString::fromUtf8(mime->data(rtfMime)), &pasted);
            // Inserting through the box's cursor replaces a selection, if there is one.
            box->textCursor().insertFragment(QTextDocumentFragment(&pasted));
        } else if (mime->hasText()) {
            box->textCursor().insertText(mime->text());
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->paste();
    }
}

} // namespace vesk::EditorClipboard
