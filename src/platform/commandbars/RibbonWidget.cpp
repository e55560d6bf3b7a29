/*
 * Builds the ribbon's widgets on demand: a top row with the buttons and tabs over a stack of
 * pages. A layout change only sets m_dirty; ensureBuilt, reached from the getters, the size hints
 * and the show and polish events, then runs rebuild, which deletes the old widgets and makes the
 * top row and an empty stack. showPage adds a tab's page when the tab is first chosen. Buttons and
 * tabs share one style object, so a new style name changes colours without a rebuild.
 */
#include "platform/commandbars/RibbonWidget.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ControlWidgets.h"
#include "platform/commandbars/CustomizeDialog.h"
#include "platform/commandbars/DeferredMenu.h"
#include "platform/commandbars/KeyTipOverlay.h"
#include "platform/commandbars/RibbonLook.h"
#include "platform/commandbars/RibbonLookStyle.h"
#include "platform/commandbars/RibbonPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vesk {

RibbonWidget::RibbonWidget(CommandBars* bars, QWidget* parent) : QWidget(parent), m_bars(bars)
{
    setObjectName(QStringLiteral("Ribbon"));
    m_lookStyle = new RibbonLookStyle(RibbonLook::forStyle(m_style));
    // Widgets do not own the style set on them, so the ribbon owns it as a child.
    m_lookStyle->setParent(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_keyTips = new KeyTipOverlay(this);
    connect(bars, &CommandBars::layoutChanged, this, &RibbonWidget::layoutChanged);
    auto* timer = new QTimer(this);
    timer->setInterval(250);
    // The timer keeps ticking four times a second while the ribbon is hidden, but updates nothing
    // then.
    connect(timer, &QTimer::timeout, this, [this] {
        if (m_bars && isVisible())
            m_bars->updateAll();
    });
    timer->start();
    applyLook();
}

void RibbonWidget::layoutChanged()
{
    // Comes before the early returns, so the tips go away even when a build is already pending.
    m_keyTips->hide();
    if (!m_bars || !m_bars->ribbonBar()) {
        hide();
        // Stays dirty while there is no ribbon, so the next one is built from scratch.
        m_dirty = true;
        return;
    }
    // Before the first build the ribbon does not show itself; that is left to the code that placed
    // it.
    if (isHidden() && m_buildCount > 0)
        show();
    if (m_dirty)
        return;
    // If a getter builds before the queued call runs, the flag is clear by then and the call does
    // nothing. While hidden nothing is queued, as the show event builds.
    m_dirty = true;
    // Several changes in a row cost one build.
    if (isVisible())
        QTimer::singleShot(0, this, [this] { ensureBuilt(); });
}

void RibbonWidget::ensureBuilt() const
{
    if (m_dirty)
        const_cast<RibbonWidget*>(this)->rebuild();
}

bool RibbonWidget::event(QEvent* event)
{
    // Builds before the base class handles the event, so the child widgets exist when the ribbon
    // appears.
    if (event->type() == QEvent::Show || event->type() == QEvent::Polish)
        ensureBuilt();
    return QWidget::event(event);
}

QSize RibbonWidget::sizeHint() const
{
    // Without the build the layout would still be empty or hold outdated widgets, and the hint
    // would be wrong.
    ensureBuilt();
    return QWidget::sizeHint();
}

QSize RibbonWidget::minimumSizeHint() const
{
    ensureBuilt();
    return QWidget::minimumSizeHint();
}

QTabBar* RibbonWidget::tabBar() const
{
    ensureBuilt();
    return m_tabs;
}

QWidget* RibbonWidget::topRow() const
{
    ensureBuilt();
    return m_topRow;
}

RibbonPage* RibbonWidget::currentPage() const
{
    ensureBuilt();
    return m_pages ? static_cast<RibbonPage*>(m_pages->currentWidget()) : nullptr;
}

int RibbonWidget::currentTab() const
{
    // Calling tabBar() first matters: it may rebuild and so replace m_tabs. The result is -1 when
    // there is no ribbon.
    return tabBar() ? m_tabs->currentIndex() : -1;
}

void RibbonWidget::setCurrentTab(int index)
{
    if (tabBar())
        m_tabs->setCurrentIndex(index);
}

void RibbonWidget::setStyleName(const QString& name)
{
    // Before the first build even an unchanged name goes through, so styleChanged is emitted for
    // it.
    if (m_style == name && m_buildCount > 0)
        return;
    m_style = name;
    applyLook();
    Q_EMIT styleChanged(name);
}

void RibbonWidget::applyLook()
{
    // The palettes are derived from the style's look, so the look has to change first.
    m_lookStyle->setLook(RibbonLook::forStyle(m_style));
    applyPalettes();
    // The buttons and tabs keep their style object, whose colours changed.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->style() == m_lookStyle)
            w->update();
    update();
}

void RibbonWidget::applyPalettes()
{
    // Texts, enabled and disabled, read on the row of the tabs and on the groups below.
    const RibbonLook& look = m_lookStyle->look();
    // An area is null before the first build, as in the constructor's call. The palette set on an
    // area is inherited by the widgets in it.
    const auto paint = [](QWidget* area, const QColor& text, const QColor& background) {
        if (!area)
            return;
        QPalette p = area->palette();
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText}) {
            p.setColor(QPalette::Active, role, text);
            p.setColor(QPalette::Inactive, role, text);
            p.setColor(QPalette::Disabled, role, RibbonLook::greyed(text, background));
        }
        area->setPalette(p);
    };
    paint(m_topRow, look.topText(), look.top);
    paint(m_pages, look.bodyText(), look.body);
}

void RibbonWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const RibbonLook& look = m_lookStyle->look();
    QPainter p(this);
    if (m_topRow)
        p.fillRect(m_topRow->geometry(), look.top);
    if (m_pages) {
        const QRect pages = m_pages->geometry();
        p.fillRect(pages, look.body);
        p.setPen(look.border);
        p.drawLine(pages.topLeft(), pages.topRight());
        p.drawLine(pages.bottomLeft(), pages.bottomRight());
    }
}

void RibbonWidget::applyFont()
{
    if (m_bars && m_bars->fontHeight() > 0) {
        QFont f = font();
        f.setPixelSize(m_bars->fontHeight());
        setFont(f);
    } else {
        // A default QFont drops the earlier pixel size and returns to the inherited font.
        setFont(QFont());
    }
}

void RibbonWidget::rebuild()
{
    // Cleared before the work starts, so that a getter or size hint called during the build does
    // not start another one.
    m_dirty = false;
    // The chosen tab is remembered by position, so after tabs were inserted or removed it may be a
    // different one.
    const int previousTab = m_tabs ? m_tabs->currentIndex() : -1;
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // takeAt hands over the layout item but not its widget, so both are deleted. The system
    // button, tabs and pages go with their parents, which is why the members are reset right
    // after.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_tabs = nullptr;
    m_pages = nullptr;
    m_pageOfTab.clear();
    m_topRow = nullptr;
    m_systemButton = nullptr;
    RibbonBar* ribbon = m_bars ? m_bars->ribbonBar() : nullptr;
    if (!ribbon) {
        hide();
        return;
    }
    ++m_buildCount;
    applyFont();
    // Follows applyFont, because without a height from the bars the sizes come from the font just
    // set.
    const ControlSizes sizes = ControlSizes::forFontHeight(m_bars->fontHeight() > 0 ? m_bars->fontHeight()
                                                                                     : fontInfo().pixelSize());

    m_topRow = new QWidget(this);
    m_topRow->setObjectName(QStringLiteral("RibbonTop"));
    m_topRow->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_topRow, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* customize = menu.addAction(QStringLiteral("Customize..."));
        // Dismissing the menu returns null, which matches no action. m_bars is tested after exec,
        // since the bars may be destroyed while the menu runs its event loop.
        if (menu.exec(m_topRow->mapToGlobal(pos)) == customize && m_bars) {
            CustomizeDialog dialog(m_bars, window());
            dialog.exec();
        }
    });
    auto* top = new QHBoxLayout(m_topRow);
    top->setContentsMargins(2, 2, 4, 0);
    top->setSpacing(2);

    m_systemButton = new QToolButton(m_topRow);
    m_systemButton->setObjectName(QStringLiteral("SystemButton"));
    m_systemButton->setAutoRaise(true);
    m_systemButton->setIconSize(QSize(26, 26));
    m_systemButton->setIcon(m_bars->images().icon(ribbon->systemButtonImage()));
    m_systemButton->setPopupMode(QToolButton::InstantPopup);
    // The ribbon is reached by its key tips, never by Tab from a window's fields.
    m_systemButton->setFocusPolicy(Qt::NoFocus);
    if (!ribbon->systemButtonCaption().isEmpty()) {
        m_systemButton->setToolTip(CommandControl::plainCaption(ribbon->systemButtonCaption()));
        m_systemButton->setProperty("keyTip", CommandControl::accessLetter(ribbon->systemButtonCaption()));
    }
    QMenu* system = new DeferredMenu(ribbon->systemMenu(), m_systemButton);
    system->setStyleSheet(QStringLiteral("QMenu::icon { padding-left: 4px; } QMenu::item { padding: 6px 24px 6px 34px; }"));
    m_systemButton->setMenu(system);
    top->addWidget(m_systemButton);

    auto* qat = new QHBoxLayout;
    qat->setSpacing(0);
    for (CommandControl* c : ribbon->quickAccess()->controls()) {
        QWidget* w = createControlWidget(c, ControlLook::ImageOnly, m_topRow);
        // controlWidget finds the widget by this property.
        w->setProperty("controlId", c->id());
        w->setProperty("quickAccess", true);
        qat->addWidget(w);
    }
    top->addLayout(qat);
    top->addSpacing(12);

    m_tabs = new QTabBar(m_topRow);
    m_tabs->setObjectName(QStringLiteral("RibbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    for (RibbonTab* t : ribbon->tabs()) {
        const int index = m_tabs->addTab(t->caption());
        m_tabs->setTabEnabled(index, t->isEnabled());
        // The tab bar is the context object, so the connection ends when a rebuild deletes it, and
        // an outdated index cannot reach the new tabs.
        connect(t, &RibbonTab::enabledChanged, m_tabs, [this, index](bool enabled) { setTabInUse(index, enabled); });
    }
    // The stretch gives the tabs all spare width and so pushes the tab-row controls to the end of
    // the row.
    top->addWidget(m_tabs, 1, Qt::AlignBottom | Qt::AlignLeading);
    for (CommandControl* c : ribbon->tabRowControls()->controls()) {
        QWidget* w = createControlWidget(c, ControlLook::Small, m_topRow);
        w->setProperty("controlId", c->id());
        top->addWidget(w, 0, Qt::AlignBottom);
    }
    layout->addWidget(m_topRow);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("RibbonPages"));
    m_pages->setStyle(m_lookStyle); // the groups built on it find their look there
    m_lookStyle->apply(m_topRow);
    applyPalettes();
    // One empty slot for each tab, filled by showPage.
    m_pageOfTab = QList<RibbonPage*>(m_tabs->count(), nullptr);
    // Kept for the pages built later, so they match the sizes of this build.
    m_sizes = sizes;
    // Collapsed or shrunk groups never need more height than the large ones, with room for
    // three rows of small buttons.
    m_minimumPageHeight = std::max(96, 3 * (sizes.small + 8) + fontMetrics().height() + 16);
    // With small images of 16 and a font height of 15 this is 3 * 24 + 15 + 16 = 103; for smaller
    // values the floor of 96 holds.
    m_pages->setFixedHeight(m_minimumPageHeight);
    m_pages->setMinimumWidth(0);
    layout->addWidget(m_pages);
    // Connected only after the tabs were added, because the first addTab already makes a tab
    // current and would call showPage before the stack exists.
    connect(m_tabs, &QTabBar::currentChanged, this, &RibbonWidget::showPage);
    if (previousTab >= 0 && previousTab < m_tabs->count() && m_tabs->isTabEnabled(previousTab))
        m_tabs->setCurrentIndex(previousTab);
    // Needed because currentChanged is not emitted when the index stays the same. If the line
    // above did switch tabs, the page exists already and is just shown again.
    showPage(m_tabs->currentIndex());
}

void RibbonWidget::showPage(int index)
{
    // Also covers the -1 of a tab bar without tabs.
    if (index < 0 || index >= m_pageOfTab.size())
        return;
    // A reference into the list, so the assignment below fills the slot and the page is built
    // once.
    RibbonPage*& page = m_pageOfTab[index];
    if (!page) {
        RibbonBar* ribbon = m_bars ? m_bars->ribbonBar() : nullptr;
        // The ribbon may have lost tabs since the build, as a rebuild is put off.
        if (!ribbon || index >= ribbon->tabs().size())
            return;
        page = new RibbonPage(ribbon->tabs().at(index), m_sizes, m_pages);
        // The call in rebuild covered only the top row. It has to precede the size hint below,
        // since the style decides how large the buttons are.
        m_lookStyle->apply(page);
        m_pages->addWidget(page);
        // maximumHeight returns the height fixed before, so the stack only grows: from 103 a page
        // of 110 raises it to 110, and a later one of 98 leaves it there. A rebuild starts again
        // from the minimum.
        m_pages->setFixedHeight(std::max(m_pages->maximumHeight(), page->sizeHint().height()));
    }
    m_pages->setCurrentWidget(page);
}

void RibbonWidget::setTabInUse(int index, bool enabled)
{
    if (!m_tabs || index >= m_tabs->count())
        return;
    m_tabs->setTabEnabled(index, enabled);
    // The page of a tab out of use does not stay in view.
    if (!enabled && m_tabs->currentIndex() == index)
        for (int i = 0; i < m_tabs->count(); ++i)
            if (m_tabs->isTabEnabled(i)) {
                // The change of index emits currentChanged, and showPage then brings up the other
                // page.
                m_tabs->setCurrentIndex(i);
                break;
            }
}

RibbonPage* RibbonWidget::builtPage(int index) const
{
    ensureBuilt();
    return index >= 0 && index < m_pageOfTab.size() ? m_pageOfTab.at(index) : nullptr;
}

QWidget* RibbonWidget::controlWidget(int id) const
{
    ensureBuilt();
    // The top row is searched first, so it wins when a control is there and on the page too. The
    // test for a valid property matters because a missing one converts to 0 and would match the id
    // 0.
    QList<QWidget*> scopes;
    if (m_topRow)
        scopes << m_topRow;
    if (m_pages && m_pages->currentWidget())
        scopes << m_pages->currentWidget();
    for (QWidget* scope : scopes)
        for (QWidget* w : scope->findChildren<QWidget*>())
            if (w->property("controlId").isValid() && w->property("controlId").toInt() == id)
                return w;
    return nullptr;
}

} // namespace vesk
