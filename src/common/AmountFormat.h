#pragma once

#include <QString>

class QWidget;

namespace vesk {

// A text as money "#00.00": its leading number (0 when it has none), at least two digits
// before the point, two after it, no grouping ("5" -> "05.00", "-5" -> "-05.00").
QString formatAmountText(const QString& text);

// Rewrites the text of a line edit or label (or any widget with a text property) as money.
void FormatAmount(QWidget* control);

} // namespace vesk
