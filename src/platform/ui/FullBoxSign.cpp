/*
 * Watches the keys going to a text box and puts a tooltip by it when a typed character or a paste
 * would exceed the limit. The filter only measures and never consumes the key, so the box itself
 * still refuses or cuts the text. Showing the sign lets Qt create the tip first, then moves it to
 * the first spot that overlaps no other field.
 */
#include "platform/ui/FullBoxSign.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWindow>

namespace vesk {

namespace {

QRect globalRect(const QWidget& w)
{
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

QWidget* shownTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("qtooltip_label"))
            return w;
    return nullptr;
}

} // namespace

FullBoxSign::FullBoxSign(QLineEdit& box, int limit) : QObject(&box), m_box(&box), m_limit(limit)
{
    box.installEventFilter(this);
    // An editable drop-down hands the keys to its box itself, past the box's filters.
    if (auto* combo = qobject_cast<QComboBox*>(box.parentWidget()); combo && combo->lineEdit() == &box)
        combo->installEventFilter(this);
}

void FullBoxSign::attach(QLineEdit& box, int limit)
{
    // One sign per box: a second call changes nothing, so the limit given first stays.
    if (!box.findChild<FullBoxSign*>(QString(), Qt::FindDirectChildrenOnly))
        new FullBoxSign(box, limit);
}

QString FullBoxSign::text(int maxLength)
{
    return QStringLiteral("This box holds at most %1 characters.").arg(maxLength);
}

bool FullBoxSign::coversAField(const QRect& area) const
{
    auto* combo = qobject_cast<const QComboBox*>(m_box->parentWidget());
    const QWidget* own = combo && combo->lineEdit() == m_box ? static_cast<const QWidget*>(combo) : m_box;
    // Fields here are the visible widgets that Tab can reach. For an editable drop-down, the whole
    // drop-down and its inner parts count as the box itself.
    for (const QWidget* w : m_box->window()->findChildren<QWidget*>())
        if (w != own && w != m_box && !own->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            area.intersects(globalRect(*w)))
            return true;
    return false;
}

void FullBoxSign::showSign(int limit)
{
    const QRect box = globalRect(*m_box);
    // The tip has its size only once Qt has shown it, so the placing below comes after this call.
    QToolTip::showText(box.topRight(), text(limit), m_box);
    QWidget* tip = shownTip();
    if (!tip)
        return;
    // The sign never takes a click meant for the window below it.
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget attribute works only inside Qt; the window flag makes the window system pass
    // clicks through as well.
    if (QWindow* handle = tip->windowHandle())
        handle->setFlag(Qt::WindowTransparentForInput);
    // Beside the box, else above or below it where no other field is, else over the box itself.
    constexpr int Gap = 2;
    const QSize size = tip->size();
    // QRect::right() is the last pixel inside: a box at x 100, 80 wide, has right 179, so the tip
    // starts at 182 and leaves pixels 180 and 181 free.
    const QList<QPoint> places{{box.right() + 1 + Gap, box.top()},
                               {box.left() - size.width() - Gap, box.top()},
                               {box.left(), box.top() - size.height() - Gap},
                               {box.left(), box.bottom() + 1 + Gap}};
    for (const QPoint& at : places)
        if (!coversAField(QRect(at, size))) {
            tip->move(at);
            return;
        }
    tip->move(box.topLeft() + QPoint(std::max(0, box.width() - size.width()), 0));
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
        // Selected text will be replaced, so it doesn't count. With limit 10, ten characters and
        // three selected, 7 are kept: one key makes 8 and fits, a paste of 5 makes 12 and shows
        // the sign.
        const qsizetype kept = m_box->text().size() - m_box->selectedText().size();
        const int limit = m_limit > 0 ? m_limit : m_box->maxLength();
        if (adds && kept + typed.size() > limit)
            showSign(limit);
    }
    return false;
}

} // namespace vesk
