#include "textservices/RichField.h"

#include "platform/richtext/RichTextBox.h"

namespace vesk {

RichTextBox* makeRichField(QWidget* parent, const QString& name, const RtfFieldOptions& options)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    // A field of a form: Tab moves on to the next field, Ctrl+Tab types a tab.
    RtfFieldOptions field = options;
    field.tabMovesOn = true;
    RtfFieldConvention::attach(box, field);
    return box;
}

} // namespace vesk
