#include "platform/ui/FullBoxSign.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace vesk {

FullBoxSign::FullBoxSign(QLineEdit& box, int limit) : QObject(&box), m_box(&box), m_limit(limit)
{
    box.installEventFilter(this);
    // An editable drop-down hands the keys to its box itself, past the box's filters.
    if (auto* combo = qobject_cast<QComboBox*>(box.parentWidget()); combo && combo->lineEdit() == &box)
        combo->installEventFilter(this);
}

void FullBoxSign::attach(QLineEdit& box, int limit)
{
    if (!box.findChild<FullBoxSign*>(QString(), Qt::FindDirectChildrenOnly))
        new FullBoxSign(box, limit);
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
        const bool paste = key->matches(QKeySequence::Paste);
        const QString typed = paste ? QGuiApplication::clipboard()->text() : key->text();
        const bool adds = !typed.isEmpty() &&
                          (paste || (typed.at(0).isPrint() &&
                                     !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))));
        const qsizetype kept = m_box->text().size() - m_box->selectedText().size();
        const int limit = m_limit > 0 ? m_limit : m_box->maxLength();
        if (adds && kept + typed.size() > limit)
            QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())), text(limit), m_box);
    }
    return false;
}

} // namespace vesk
