#include "textservices/RichField.h"

#include "platform/richtext/RichTextBox.h"

namespace vesk {

RichTextBox* makeRichField(QWidget* parent, const QString& name, const RtfFieldOptions& options)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    RtfFieldConvention::attach(box, options);
    return box;
}

} // namespace vesk
