#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vesk {

class RichTextBox;

// The small pieces both valuation windows are built of.
namespace ValuationWidgets {

QLineEdit* box(QWidget* parent, const char* name, int maxLength = 0);
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
QLabel* label(QWidget* parent, const QString& text, QWidget* buddy);
// F10 in the box stores its text as the default text of that id.
void storesDefaultOnF10(RichTextBox* box, const QString& defaId);

} // namespace ValuationWidgets
} // namespace vesk
