#include "platform/commandbars/RibbonWidget.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ControlTips.h"
#include "platform/commandbars/ControlWidgets.h"
#include "platform/commandbars/CustomizeDialog.h"
#include "platform/commandbars/KeyTipOverlay.h"
#include "platform/commandbars/MenuBuilder.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

struct Look
{
    const char* top;
    const char* body;
    const char* border;
    const char* groupCaption;
    const char* text;
};

Look lookFor(const QString& style)
{
    if (style.compare(QLatin1String("Black"), Qt::CaseInsensitive) == 0)
        return {"#3b3b3b", "#e4e6e8", "#6d6d6d", "#c9ccd0", "#f0f0f0"};
    if (style.compare(QLatin1String("Silver"), Qt::CaseInsensitive) == 0)
        return {"#d9dce3", "#eef0f3", "#a9afb9", "#dfe2e8", "#202020"};
    if (style.compare(QLatin1String("Aqua"), Qt::CaseInsensitive) == 0)
        return {"#bfe3ee", "#e6f5f9", "#7fb7c9", "#cfeaf2", "#10303c"};
    return {"#bfdbff", "#e3efff", "#8db2e3", "#c2d9f7", "#15428b"};
}

} // namespace

RibbonWidget::RibbonWidget(CommandBars* bars, QWidget* parent) : QWidget(parent), m_bars(bars)
{
    setObjectName(QStringLiteral("Ribbon"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_keyTips = new KeyTipOverlay(this);
    connect(bars, &CommandBars::layoutChanged, this, &RibbonWidget::rebuild);
    auto* timer = new QTimer(this);
    timer->setInterval(250);
    connect(timer, &QTimer::timeout, this, [this] {
        if (m_bars && isVisible())
            m_bars->updateAll();
    });
    timer->start();
    rebuild();
}

int RibbonWidget::currentTab() const
{
    return m_tabs ? m_tabs->currentIndex() : -1;
}

void RibbonWidget::setCurrentTab(int index)
{
    if (m_tabs)
        m_tabs->setCurrentIndex(index);
}

void RibbonWidget::setStyleName(const QString& name)
{
    m_style = name;
    applyLook();
}

void RibbonWidget::applyLook()
{
    const Look l = lookFor(m_style);
    setStyleSheet(QStringLiteral(
                      "#RibbonTop { background: %1; }"
                      "#RibbonPages { background: %2; border-top: 1px solid %3; border-bottom: 1px solid %3; }"
                      "QTabBar::tab { color: %5; padding: 4px 12px; border: 1px solid transparent; margin-top: 2px; }"
                      "QTabBar::tab:selected { background: %2; border: 1px solid %3; border-bottom-color: %2; }"
                      "#RibbonGroup { border: 1px solid %3; border-radius: 3px; background: qlineargradient(x1:0, "
                      "y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 %2); }"
                      "#RibbonGroupCaption { background: %4; color: %5; border-top: 1px solid %3; }"
                      "QToolButton { color: #1e1e1e; }"
                      "QToolButton:hover { background: #ffe38f; border: 1px solid #e3b430; border-radius: 2px; }"
                      "QToolButton:checked { background: #ffd26a; border: 1px solid #c29b2b; }")
                      .arg(QLatin1String(l.top), QLatin1String(l.body), QLatin1String(l.border),
                           QLatin1String(l.groupCaption), QLatin1String(l.text)));
    if (m_bars && m_bars->fontHeight() > 0) {
        QFont f = font();
        f.setPixelSize(m_bars->fontHeight());
        setFont(f);
    } else {
        setFont(QFont());
    }
}

QWidget* RibbonWidget::buildGroup(RibbonGroup* group, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("RibbonGroup"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setProperty("groupId", group->id());
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(3, 3, 3, 0);
    v->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    QVBoxLayout* column = nullptr;
    int inColumn = 0;
    for (CommandControl* c : group->controls()) {
        const bool large = isLargeControl(c);
        QWidget* w = createControlWidget(c, ControlLook::ByImage, box);
        w->setProperty("controlId", c->id());
        if (large) {
            column = nullptr;
            row->addWidget(w, 0, Qt::AlignTop);
            continue;
        }
        // Small controls stand three to a column.
        if (!column || inColumn == 3) {
            column = new QVBoxLayout;
            column->setSpacing(1);
            row->addLayout(column);
            inColumn = 0;
        }
        column->addWidget(w, 0, Qt::AlignLeft);
        ++inColumn;
    }
    if (column)
        column->addStretch();
    v->addLayout(row, 1);
    auto* captionRow = new QWidget(box);
    captionRow->setObjectName(QStringLiteral("RibbonGroupCaption"));
    captionRow->setAttribute(Qt::WA_StyledBackground);
    auto* captionLayout = new QHBoxLayout(captionRow);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    captionLayout->setSpacing(0);
    auto* caption = new QLabel(CommandControl::plainCaption(group->caption()), captionRow);
    caption->setObjectName(QStringLiteral("RibbonGroupCaptionText"));
    caption->setAlignment(Qt::AlignCenter);
    captionLayout->addWidget(caption, 1);
    if (group->showOptionButton()) {
        // The group's launcher: a small button at the caption's right end.
        CommandControl* option = group->optionButton();
        auto* launcher = new QToolButton(captionRow);
        launcher->setObjectName(QStringLiteral("GroupOption%1").arg(group->id()));
        launcher->setProperty("controlId", option->id());
        launcher->setProperty("keyTip", option->keyTip());
        launcher->setAutoRaise(true);
        launcher->setFocusPolicy(Qt::NoFocus);
        launcher->setText(QString(QChar(0x2198)));
        launcher->setFixedSize(14, 14);
        auto sync = [launcher, option] {
            launcher->setToolTip(controlToolTip(*option));
            launcher->setEnabled(option->isEnabled());
        };
        sync();
        connect(option, &CommandControl::changed, launcher, sync);
        connect(launcher, &QToolButton::clicked, option, [option] { option->execute(); });
        captionLayout->addWidget(launcher, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    v->addWidget(captionRow);
    return box;
}

void RibbonWidget::rebuild()
{
    const int previousTab = currentTab();
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    m_tabs = nullptr;
    m_pages = nullptr;
    m_systemButton = nullptr;
    RibbonBar* ribbon = m_bars ? m_bars->ribbonBar() : nullptr;
    if (!ribbon) {
        hide();
        return;
    }
    show();

    m_topRow = new QWidget(this);
    m_topRow->setObjectName(QStringLiteral("RibbonTop"));
    m_topRow->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_topRow, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* customize = menu.addAction(QStringLiteral("Customize..."));
        if (menu.exec(m_topRow->mapToGlobal(pos)) == customize && m_bars) {
            CustomizeDialog dialog(m_bars, window());
            dialog.exec();
        }
    });
    m_topRow->setAttribute(Qt::WA_StyledBackground);
    auto* top = new QHBoxLayout(m_topRow);
    top->setContentsMargins(2, 2, 4, 0);
    top->setSpacing(2);

    m_systemButton = new QToolButton(m_topRow);
    m_systemButton->setObjectName(QStringLiteral("SystemButton"));
    m_systemButton->setAutoRaise(true);
    m_systemButton->setIconSize(QSize(26, 26));
    m_systemButton->setIcon(m_bars->images().icon(ribbon->systemButtonImage()));
    m_systemButton->setPopupMode(QToolButton::InstantPopup);
    if (!ribbon->systemButtonCaption().isEmpty()) {
        m_systemButton->setToolTip(CommandControl::plainCaption(ribbon->systemButtonCaption()));
        m_systemButton->setProperty("keyTip", CommandControl::accessLetter(ribbon->systemButtonCaption()));
    }
    QMenu* system = buildMenu(ribbon->systemMenu(), m_systemButton);
    system->setStyleSheet(QStringLiteral("QMenu::icon { padding-left: 4px; } QMenu::item { padding: 6px 24px 6px 34px; }"));
    m_systemButton->setMenu(system);
    top->addWidget(m_systemButton);

    auto* qat = new QHBoxLayout;
    qat->setSpacing(0);
    for (CommandControl* c : ribbon->quickAccess()->controls()) {
        QWidget* w = createControlWidget(c, ControlLook::ImageOnly, m_topRow);
        w->setProperty("controlId", c->id());
        qat->addWidget(w);
    }
    top->addLayout(qat);
    top->addSpacing(12);

    m_tabs = new QTabBar(m_topRow);
    m_tabs->setObjectName(QStringLiteral("RibbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    for (RibbonTab* t : ribbon->tabs())
        m_tabs->addTab(t->caption());
    top->addWidget(m_tabs, 0, Qt::AlignBottom);
    top->addStretch(1);
    for (CommandControl* c : ribbon->tabRowControls()->controls()) {
        QWidget* w = createControlWidget(c, ControlLook::Small, m_topRow);
        w->setProperty("controlId", c->id());
        top->addWidget(w, 0, Qt::AlignBottom);
    }
    layout->addWidget(m_topRow);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("RibbonPages"));
    m_pages->setAttribute(Qt::WA_StyledBackground);
    for (RibbonTab* t : ribbon->tabs()) {
        auto* page = new QWidget(m_pages);
        auto* h = new QHBoxLayout(page);
        h->setContentsMargins(4, 3, 4, 3);
        h->setSpacing(4);
        for (RibbonGroup* g : t->groups())
            h->addWidget(buildGroup(g, page));
        h->addStretch(1);
        m_pages->addWidget(page);
    }
    m_pages->setFixedHeight(std::max(96, m_pages->sizeHint().height()));
    layout->addWidget(m_pages);
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    if (previousTab >= 0 && previousTab < m_tabs->count())
        m_tabs->setCurrentIndex(previousTab);
    m_pages->setCurrentIndex(m_tabs->currentIndex());
    applyLook();
}

QWidget* RibbonWidget::controlWidget(int id) const
{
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
