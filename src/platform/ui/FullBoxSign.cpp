#include "platform/ui/FullBoxSign.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace vesk {

FullBoxSign::FullBoxSign(QLineEdit& box) : QObject(&box), m_box(&box)
{
    box.installEventFilter(this);
    // An editable drop-down hands the keys to its box itself, past the box's filters.
    if (auto* combo = qobject_cast<QComboBox*>(box.parentWidget()); combo && combo->lineEdit() == &box)
        combo->installEventFilter(this);
}

void FullBoxSign::attach(QLineEdit& box)
{
    if (!box.findChild<FullBoxSign*>(QString(), Qt::FindDirectChildrenOnly))
        new FullBoxSign(box);
}

QString FullBoxSign::text(int maxLength)
{
    return QStringLiteral("This box holds at most %1 characters.").arg(maxLength);
}

bool FullBoxSign::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_box || watched == m_box->parentWidget()) && event->type() == QEvent::KeyPress &&
        !m_box->isReadOnly()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const bool printable =
            !typed.isEmpty() && typed.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const qsizetype kept = m_box->text().size() - m_box->selectedText().size();
        if (printable && kept + typed.size() > m_box->maxLength())
            QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())), text(m_box->maxLength()),
                               m_box);
    }
    return false;
}

} // namespace vesk
