/*
 * Fills a small list window with a header row and suggestion rows, sizes it to its content and
 * places it within the screen. A click on a suggestion is passed on by the chosen signal, and the
 * receiver closes the window. While it is visible it filters the events of the whole application,
 * to notice presses in other windows.
 */
#include "textservices/TypingSuggestions.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int MaxSuggestions = 5;

} // namespace

TypingSuggestions::TypingSuggestions(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("mpopup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Box);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("mSuggest"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // itemEntered is sent only with mouse tracking on; it lets the current row follow the mouse
    // without a button held.
    m_list->setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemEntered, m_list, [this](QListWidgetItem* item) { m_list->setCurrentItem(item); });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Row numbers serve as suggestion numbers directly, because the header takes row 0.
        const int index = m_list->row(item);
        if (index > 0)
            Q_EMIT chosen(index);
        else
            hide();
    });
}

void TypingSuggestions::showAt(const QPoint& globalPos, const QString& header, const QStringList& suggestions)
{
    m_list->clear();
    auto* head = new QListWidgetItem(header, m_list);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    // Enabled but not selectable: the header never shows as chosen, yet a click on it still
    // arrives and closes the window.
    head->setFlags(Qt::ItemIsEnabled);
    for (const QString& s : suggestions.mid(0, MaxSuggestions))
        new QListWidgetItem(s, m_list);
    m_list->setCurrentRow(-1);
    int height = 0;
    for (int i = 0; i < m_list->count(); ++i)
        height += m_list->sizeHintForRow(i);
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    // Resized before it is placed, since the position below is worked out from the new width and
    // height.
    resize(m_list->sizeHintForColumn(0) + 16 + margins.left() + margins.right(),
           height + margins.top() + margins.bottom());
    QPoint at = globalPos;
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one when the window is
        // wider than the screen. With an area from 0 to 1919 and a width of 200, an x of 1800
        // becomes 1719.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        // `height` is the sum of the rows, this->height() the whole window with its margins. A
        // window that would pass the lower edge moves up by its own height, but not above the top
        // of the area.
        if (at.y() + height > area.bottom())
            at.setY(std::max(area.top(), at.y() - this->height()));
    }
    move(at);
    show();
    raise();
}

void TypingSuggestions::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Installed only while the window shows; hideEvent takes it off again.
    qApp->installEventFilter(this);
}

void TypingSuggestions::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QFrame::hideEvent(event);
}

bool TypingSuggestions::eventFilter(QObject* watched, QEvent* event)
{
    // Presses also pass through objects that are not widgets, which must not be cast. The list's
    // own window is this one, so clicks on rows do not close it, and the press still goes on to
    // its target.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() != this)
        hide();
    return QFrame::eventFilter(watched, event);
}

QStringList TypingSuggestions::captions() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

QRect TypingSuggestions::itemRect(int index) const
{
    QListWidgetItem* item = m_list->item(index);
    return item ? m_list->visualItemRect(item) : QRect();
}

} // namespace vesk
