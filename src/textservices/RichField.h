#pragma once

#include "textservices/RtfFieldConvention.h"

#include <QString>

class QWidget;

namespace vesk {

class RichTextBox;

// A named rich-text box of a tab page that follows the rich-text field convention, one field
// of its form: Tab moves on, Ctrl+Tab types a tab.
RichTextBox* makeRichField(QWidget* parent, const QString& name, const RtfFieldOptions& options = {});

} // namespace vesk
