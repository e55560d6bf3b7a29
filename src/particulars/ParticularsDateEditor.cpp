#include "particulars/ParticularsDateEditor.h"

#include "platform/grid/GridDate.h"
#include "platform/ui/MessageBox.h"

#include <QCalendarWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <utility>

namespace vesk {

ParticularsDateEditor::ParticularsDateEditor(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]{0,10}")), this));
    setFrame(false);
    // Read from the style once: every report window's grid has its date editor.
    static const QIcon* const arrow = new QIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    QAction* pick = addAction(*arrow, QLineEdit::TrailingPosition);
    connect(pick, &QAction::triggered, this, &ParticularsDateEditor::showCalendar);
    hide();
}

void ParticularsDateEditor::setCellText(const QString& text, const QString& typed)
{
    m_cellText = text;
    m_escaped = false;
    // A cell may hold a time of day after its date ("10/07/2024 12:00"): the editor takes
    // the date, and the time stays with whatever date is taken.
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    const QDate own = parseGridDate(blank < 0 ? trimmed : trimmed.left(blank));
    m_timeOfDay = blank < 0 || !own.isValid() ? QString() : trimmed.mid(blank);
    setDate(own.isValid() ? own : QDate::currentDate());
    selectAll();
    if (!typed.isEmpty())
        insert(typed); // a key that is no part of a date leaves the date selected
}

std::optional<QString> ParticularsDateEditor::take()
{
    hide();
    if (std::exchange(m_escaped, false))
        return m_cellText;
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return QString();
    const QDate taken = date();
    if (taken.isValid())
        return formatGridDate(taken) + m_timeOfDay;
    messageBox(QStringLiteral("\"%1\" is not a date; type it as dd/mm/yyyy.").arg(typed), QStringLiteral("VESK"),
               MsgIcon::Information, MsgButtons::OkOnly, parentWidget());
    return std::nullopt;
}

QDate ParticularsDateEditor::date() const
{
    return parseTypedDate(text());
}

void ParticularsDateEditor::setDate(const QDate& date)
{
    setText(formatGridDate(date));
}

bool ParticularsDateEditor::event(QEvent* event)
{
    // Tab takes the date and goes on as Enter does, before the focus chain would take it.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Q_EMIT entered();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void ParticularsDateEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT entered();
        return;
    case Qt::Key_Escape:
        m_escaped = true;
        Q_EMIT escaped();
        return;
    case Qt::Key_Down:
        if (event->modifiers() & Qt::AltModifier) {
            showCalendar();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void ParticularsDateEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && isVisible())
        Q_EMIT left();
}

void ParticularsDateEditor::showCalendar()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        const auto picked = [this](const QDate& date) {
            setDate(date);
            m_calendar->hide();
        };
        connect(m_calendar, &QCalendarWidget::clicked, this, picked);
        connect(m_calendar, &QCalendarWidget::activated, this, picked);
    }
    const QDate shown = date();
    m_calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    m_calendar->adjustSize();
    m_calendar->move(mapToGlobal(rect().bottomLeft()));
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

} // namespace vesk
