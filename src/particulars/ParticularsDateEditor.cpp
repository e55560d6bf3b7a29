#include "particulars/ParticularsDateEditor.h"

#include "platform/grid/GridDate.h"

#include <QKeyEvent>

namespace vesk {

ParticularsDateEditor::ParticularsDateEditor(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(QDate(1752, 9, 14)); // stands for "no date"
    setSpecialValueText(QStringLiteral(" "));
    setFrame(false);
    hide();
}

void ParticularsDateEditor::setCellText(const QString& text)
{
    m_cellText = text;
    const QDate date = parseGridDate(text);
    setDate(date.isValid() ? date : QDate::currentDate());
}

QString ParticularsDateEditor::cellText() const
{
    return isEmptyDate() ? QString() : formatGridDate(date());
}

void ParticularsDateEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT entered();
        return;
    case Qt::Key_Escape: {
        const QDate own = parseGridDate(m_cellText);
        if (own.isValid())
            setDate(own);
        else
            clearDate();
        Q_EMIT escaped();
        return;
    }
    case Qt::Key_Delete:
        clearDate();
        return;
    default:
        QDateEdit::keyPressEvent(event);
    }
}

void ParticularsDateEditor::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && isVisible())
        Q_EMIT left();
}

} // namespace vesk
