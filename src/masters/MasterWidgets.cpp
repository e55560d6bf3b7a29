/*
 * Builds the buttons, text boxes and keyed drop-downs of the master windows. Button captions
 * decide the order in a row, so renaming a button can move it. The drop-down functions work as a
 * set: fillKeyedCombo stores each row's key as item data, chooseKey finds an entry by it and
 * chosenKey reads it back.
 */
#include "masters/MasterWidgets.h"

#include "common/FieldSize.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FullBoxSign.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vesk::MasterWidgets {

QPushButton* makeButton(QWidget* parent, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without this, a button in a dialog becomes an auto-default one that Enter can press.
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    return button;
}

namespace {

// Ranks by the caption without its mnemonic sign and letter case, so "&Save" ranks as save.
// Unknown captions get 3, which puts them between Delete and Close.
int buttonRank(const QPushButton* button)
{
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed().toLower();
    if (caption == QLatin1String("new"))
        return 0;
    if (caption == QLatin1String("save"))
        return 1;
    if (caption == QLatin1String("delete"))
        return 2;
    if (caption == QLatin1String("close") || caption == QLatin1String("exit"))
        return 4;
    return 3;
}

} // namespace

QHBoxLayout* buttonRow(const QList<QPushButton*>& buttons)
{
    QList<QPushButton*> ordered = buttons;
    // The stable sort keeps buttons of equal rank in the order the caller gave.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QPushButton* a, const QPushButton* b) { return buttonRank(a) < buttonRank(b); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : ordered)
        row->addWidget(button);
    // Each button is linked to the one before it; a row of one button needs no link.
    for (int i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered.at(i - 1), ordered.at(i));
    return row;
}

void showSavedRow(QPushButton* deleteButton, bool saved)
{
    deleteButton->setEnabled(saved);
}

QHBoxLayout* makeButtonArray(QWidget* parent, const QStringList& captions, const QString& name,
                             QPushButton** buttons)
{
    // The caller's array must have room for one pointer per caption. It keeps caption order, so
    // buttons[0] is the first caption even where the row shows it elsewhere.
    QList<QPushButton*> made;
    for (int i = 0; i < captions.size(); ++i) {
        buttons[i] = makeButton(parent, captions.at(i), name + QLatin1Char('_') + QString::number(i));
        made << buttons[i];
    }
    return buttonRow(made);
}

QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
        FullBoxSign::attach(*box);
    }
    return box;
}

QLineEdit* makeFieldBox(QWidget* parent, const QString& name, const QString& table, const QString& field)
{
    return makeBox(parent, name, fieldSize(table, field));
}

void fillKeyedCombo(QComboBox& combo, Recordset& rs, const QString& textField, const QString& keyField)
{
    const QSignalBlocker blocker(&combo);
    combo.clear();
    if (rs.recordCount() > 0) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            combo.addItem(rs.text(textField), rs.value(keyField));
    }
    // Adding the first item to an empty combo selects it, so the choice is cleared here while
    // signals are still blocked.
    combo.setCurrentIndex(-1);
}

void chooseKey(QComboBox& combo, qint64 key)
{
    const QSignalBlocker blocker(&combo);
    // findData gives -1 for an unknown key, which clears the choice.
    combo.setCurrentIndex(combo.findData(key));
}

qint64 chosenKey(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toLongLong();
}

} // namespace vesk::MasterWidgets
