#pragma once

#include <QString>

class QWidget;

namespace vesk {

// The text of a field whatever its kind: line edit, plain or rich text edit (its plain
// text), label, or any widget with a "text" property; empty for none. Setting the text of a
// rich text edit to RTF loads the RTF.
QString controlText(const QWidget* control);
void setControlText(QWidget* control, const QString& text);

} // namespace vesk
