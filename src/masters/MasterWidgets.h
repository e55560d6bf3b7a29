#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// src/masters, the master-data windows (Compbrch, MakeModel, PlaceofMaster, Combomaster,
// Assessmentlabour, AssMntgrp/UserControl1, Assessmentremarkmaster, RemarkMaster, Spot3Master,
// ELEMACHed, Surveyour, GroupMaster): thin dialogs, their reading, writing and rules in the
// *Store files beside them, a save one updatable recordset in one transaction (writeRow), names
// trimmed before they are tested. Shared: MasterWidgets (this file: New, Save, Delete, Close;
// Delete enabled exactly while a saved row is loaded), MasterGrid (pickRows; headingOf where the
// window designs none), ListTypeAhead, and the lookup protocol: MasterLookup on the master's
// side, MasterPicks on the report windows' (LookupKey set, LookupValue/LookupText taken back).
// Uses: common, grid, richtext, textservices.

namespace vesk {

class Recordset;

// The controls the master windows are made of.
namespace MasterWidgets {

// A command button that Enter in a box never presses.
QPushButton* makeButton(QWidget* parent, const QString& caption, const QString& name);
// The buttons in a row at the right, in the one order of every master window: New, Save,
// Delete, any other, and Close (or Exit) last; the Tab key follows the same order.
QHBoxLayout* buttonRow(const QList<QPushButton*>& buttons);
// Delete acts on a saved row only: it is enabled exactly while the window has one to delete,
// and so disabled on opening, after New and after a delete.
void showSavedRow(QPushButton* deleteButton, bool saved);
// A control array of buttons, named name_0, name_1, ... in caption order, in a button row.
QHBoxLayout* makeButtonArray(QWidget* parent, const QStringList& captions, const QString& name, QPushButton** buttons);
// A text box limited to maxLength characters (0 or below: no limit of its own).
QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength);
// A text box limited to the size of the field it is saved into.
QLineEdit* makeFieldBox(QWidget* parent, const QString& name, const QString& table, const QString& field);

// A data-bound drop-down: one entry per row, showing textField, keyed by keyField; none is
// chosen afterwards, and no change signal is sent.
void fillKeyedCombo(QComboBox& combo, Recordset& rs, const QString& textField, const QString& keyField);
// Chooses the entry of the key (none when no entry has it) without a change signal.
void chooseKey(QComboBox& combo, qint64 key);
// The key of the chosen entry; 0 when none is chosen.
qint64 chosenKey(const QComboBox& combo);

} // namespace MasterWidgets
} // namespace vesk
