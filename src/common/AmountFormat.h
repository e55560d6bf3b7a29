#pragma once

#include <QString>

class QWidget;

namespace vesk {

// A text as money "#00.00": its leading number (0 when it has none), at least two digits
// before the point, two after it, no grouping ("5" -> "05.00", "-5" -> "-05.00").
QString formatAmountText(const QString& text);

// The mask of an amount as the screen and the page show it: to the paisa, no grouping.
inline const QString PaisaMask = QStringLiteral("0.00");

// An amount shown to the paisa, half to even ("6299.985" -> "6299.98"); what is stored stays
// as computed.
QString paisaText(double amount);

// Rewrites the text of a line edit or label (or any widget with a text property) as money.
void FormatAmount(QWidget* control);

} // namespace vesk
