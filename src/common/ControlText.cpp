/*
 * Reads and writes a widget's text by trying the known widget classes in turn, with the "text"
 * property as the last resort. The two directions are not mirror images: RTF can be written into a
 * rich text edit, but reading gives back plain text without the formatting.
 */
#include "common/ControlText.h"

#include "platform/richtext/Rtf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vesk {

QString controlText(const QWidget* control)
{
    if (!control)
        return {};
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    // QPlainTextEdit does not derive from QTextEdit, so each needs a cast of its own.
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // A widget without this property yields an invalid variant, which converts to an empty text.
    return control->property("text").toString();
}

void setControlText(QWidget* control, const QString& text)
{
    if (!control)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        // As a rich-text box does, a text that is RTF is read as RTF.
        if (text.startsWith(QLatin1String("{\\rtf")))
            rtfToDocument(text, rich->document());
        else
            rich->setPlainText(text);
    }
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else
        control->setProperty("text", text);
}

} // namespace vesk
