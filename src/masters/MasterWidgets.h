#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vesk {

class Recordset;

// The controls the master windows are made of.
namespace MasterWidgets {

// A command button that Enter in a box never presses.
QPushButton* makeButton(QWidget* parent, const QString& caption, const QString& name);
// A text box limited to its field's size.
QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength);

// A data-bound drop-down: one entry per row, showing textField, keyed by keyField; none is
// chosen afterwards, and no change signal is sent.
void fillKeyedCombo(QComboBox& combo, Recordset& rs, const QString& textField, const QString& keyField);
// Chooses the entry of the key (none when no entry has it) without a change signal.
void chooseKey(QComboBox& combo, int key);
// The key of the chosen entry; 0 when none is chosen.
int chosenKey(const QComboBox& combo);

} // namespace MasterWidgets
} // namespace vesk
