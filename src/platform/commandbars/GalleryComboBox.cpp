/*
 * Shows a control's gallery in an editable combo box and sends the chosen or typed text back to
 * the control. refill turns the gallery's entries into a model, where labels are rows that cannot
 * be selected. A pick and the Enter key both end in take, which sets the control's text, runs its
 * command and hands the keyboard back to the widget noted by the focusChanged handler. The
 * control's changed signal updates the text and the enabled state, but not the rows.
 */
#include "platform/commandbars/GalleryComboBox.h"

#include "platform/commandbars/CommandBar.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/commandbars/ControlTips.h"
#include "platform/commandbars/GalleryItems.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace vesk {

namespace {

class RowHeightDelegate : public QStyledItemDelegate
{
public:
    RowHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // A height of 0 or less keeps the height the style gives the row.
        if (m_height > 0)
            s.setHeight(m_height);
        return s;
    }

private:
    int m_height;
};

} // namespace

GalleryComboBox::GalleryComboBox(CommandControl* control, QWidget* parent) : QComboBox(parent), m_control(control)
{
    setObjectName(QStringLiteral("Combo%1").arg(control->id()));
    setEditable(true);
    // Typed text goes to the control and is not added as a new row.
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::ClickFocus); // a click or its key tip, not Tab from a field
    if (control->width() > 0)
        setFixedWidth(control->width());
    setToolTip(controlToolTip(*control));
    refill();
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // Label rows lack the selectable flag, so activating one does nothing.
        if (index >= 0 && (model()->flags(model()->index(index, 0)) & Qt::ItemIsSelectable))
            take(itemText(index));
    });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { take(currentText()); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a move from outside this box to inside it counts, and only within one window. Moves
        // between the box and its line edit would otherwise overwrite the widget to return to.
        if (now && (now == this || isAncestorOf(now)) && old && old != this && !isAncestorOf(old) &&
            old->window() == window())
            m_cameFrom = old;
    });
    connect(control, &CommandControl::changed, this, [this] {
        // Equal text is left alone, since setting it again would move the cursor and drop the
        // selection.
        if (m_control && lineEdit()->text() != m_control->text())
            lineEdit()->setText(m_control->text());
        setEnabled(m_control && m_control->isEnabled());
    });
}

void GalleryComboBox::refill()
{
    auto* items = new QStandardItemModel(this);
    GalleryItems* gallery = nullptr;
    if (m_control) {
        gallery = m_control->items();
        // The items may hang on the control itself or on the first control of its drop-down bar,
        // which is where addGalleryCombo puts them. showPopup looks in the same order.
        if (!gallery && m_control->commandBar() && m_control->commandBar()->count() > 0)
            gallery = m_control->commandBar()->at(0)->items();
    }
    if (gallery) {
        for (const GalleryItems::Entry& e : gallery->entries()) {
            auto* item = new QStandardItem(e.text);
            if (e.isLabel) {
                item->setFlags(Qt::ItemIsEnabled);
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setBackground(QColor(221, 231, 238));
            } else {
                item->setData(e.number, Qt::UserRole);
            }
            items->appendRow(item);
        }
        setItemDelegate(new RowHeightDelegate(gallery->itemHeight(), this));
    }
    setModel(items);
    // QComboBox selects the first selectable row of a new model. Clearing the index, then writing
    // the control's text, keeps that row from showing as the value.
    setCurrentIndex(-1);
    if (m_control)
        lineEdit()->setText(m_control->text());
}

void GalleryComboBox::showPopup()
{
    QComboBox::showPopup();
    GalleryItems* gallery = m_control ? m_control->items() : nullptr;
    if (!gallery && m_control && m_control->commandBar() && m_control->commandBar()->count() > 0)
        gallery = m_control->commandBar()->at(0)->items();
    if (gallery && gallery->galleryWidth() > 0) {
        QWidget* popup = view()->window();
        // The gallery's width is a minimum and its height a maximum, itself at least 60. A popup
        // of 120 by 400 with a gallery of 200 by 300 becomes 200 by 300.
        popup->resize(std::max(popup->width(), gallery->galleryWidth()),
                      std::min(popup->height(), std::max(gallery->galleryHeight(), 60)));
    }
}

void GalleryComboBox::take(const QString& text)
{
    if (!m_control)
        return;
    // The text is set before execute so that the command finds the new value on the control.
    m_control->setText(text);
    lineEdit()->setText(text);
    // A local copy is kept because focus changes during the command may replace m_cameFrom; it
    // turns null if the widget is deleted.
    const QPointer<QWidget> back = m_cameFrom;
    m_control->execute();
    // Focus goes back only while it is still in this box, so a command that moved it elsewhere, to
    // a dialog for instance, is not overruled.
    if (back && back->isVisible() && back->isEnabled() && (hasFocus() || isAncestorOf(QApplication::focusWidget())))
        back->setFocus(Qt::OtherFocusReason);
}

} // namespace vesk
