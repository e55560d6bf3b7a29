#pragma once

#include <QList>
#include <QString>

#include <utility>

class QGridLayout;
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
// The addressee's boxes and the valued party's side by side, each under the other with its
// caption before it; the boxes take the width.
using CaptionedBox = std::pair<QString, QWidget*>;
QGridLayout* partiesGrid(QWidget* parent, const QList<CaptionedBox>& addressee, const QList<CaptionedBox>& party);
// F10 in the box stores its text as the default text of that id.
void storesDefaultOnF10(RichTextBox* box, const QString& defaId);

} // namespace ValuationWidgets
} // namespace vesk
