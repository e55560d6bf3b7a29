/*
 * Lays out the group boxes of one tab in a row and picks a size for each so that the row fits.
 * fitTo tries sizes in a local list and sets them on the boxes only when the choice is final, then
 * place positions the boxes. resizeEvent makes the choice again only when the width differs from
 * the one last fitted.
 */
#include "platform/commandbars/RibbonPage.h"

#include "platform/commandbars/RibbonTab.h"

#include <QResizeEvent>
#include <QStyle>

namespace vesk {

namespace {
constexpr int PageMargin = 4;
constexpr int Spacing = 4;
constexpr GroupSize Steps[] = {GroupSize::Small, GroupSize::ImagesOnly, GroupSize::Collapsed};
} // namespace

RibbonPage::RibbonPage(RibbonTab* tab, ControlSizes sizes, QWidget* parent) : QWidget(parent)
{
    for (RibbonGroup* g : tab->groups())
        m_groups << new RibbonGroupBox(g, sizes, this);
}

QSize RibbonPage::sizeHint() const
{
    int width = 2 * PageMargin;
    int height = 0;
    for (RibbonGroupBox* g : m_groups) {
        width += g->sizeHint().width() + Spacing;
        height = std::max(height, g->sizeHint().height());
    }
    return {width, height + 2 * PageMargin};
}

QSize RibbonPage::minimumSizeHint() const
{
    // The zero width lets the window become narrower than the large groups; otherwise they would
    // never have to shrink.
    return {0, sizeHint().height()};
}

void RibbonPage::fitTo(int width)
{
    m_fittedWidth = width;
    const int n = int(m_groups.size());
    QList<GroupSize> sizes(n, GroupSize::Large);
    // Two groups of 100 need 8 + 4 + 200 = 212. At a width of 180 the right one becomes small, and
    // if it then takes 60 the row is 172 and fits. When even collapsed groups are too wide, the
    // row runs past the edge.
    const auto total = [&] {
        int sum = 2 * PageMargin + std::max(0, n - 1) * Spacing;
        for (int i = 0; i < n; ++i)
            sum += m_groups[i]->widthAt(sizes[i]);
        return sum;
    };
    // Each step shrinks the groups one by one from the right until the row fits.
    for (GroupSize step : Steps)
        for (int i = n - 1; i >= 0 && total() > width; --i)
            sizes[i] = step;
    // Room left over goes back to the groups, the left-most first, a size at a time.
    for (int i = 0; i < n; ++i)
        while (sizes[i] != GroupSize::Large) {
            const GroupSize was = sizes[i];
            // Relies on the order of GroupSize: one less is the next larger size.
            sizes[i] = GroupSize(int(was) - 1);
            if (total() > width) {
                sizes[i] = was;
                break;
            }
        }
    for (int i = 0; i < n; ++i)
        m_groups[i]->setSize(sizes[i]);
    place();
}

void RibbonPage::place()
{
    int x = PageMargin;
    const int h = height() - 2 * PageMargin;
    for (RibbonGroupBox* g : m_groups) {
        const int w = g->widthAt(g->size());
        // x counts from the leading edge; visualRect mirrors the rectangle when the layout runs
        // right to left.
        g->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(x, PageMargin, w, h)));
        x += w + Spacing;
    }
}

void RibbonPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() != m_fittedWidth)
        fitTo(event->size().width());
    else
        place();
}

void RibbonPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        place(); // right to left: the first group at the right end
}

} // namespace vesk
