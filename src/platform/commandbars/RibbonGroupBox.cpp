/*
 * Shows one ribbon group as a body of controls above a caption strip, and rebuilds the body when
 * the group changes size. Large, small and image-only bodies come from the same builder; the
 * collapsed body is a single button that drops the group down. Each new body is styled, swapped
 * into the layout and the old one deleted, so pointers to widgets inside a body last only until
 * the next change of size. Measuring a width goes through the same swap.
 */
#include "platform/commandbars/RibbonGroupBox.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ControlTips.h"
#include "platform/commandbars/MenuBuilder.h"
#include "platform/commandbars/RibbonGroup.h"
#include "platform/commandbars/RibbonLookStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace vesk {

namespace {

// Groups whose controls are more than buttons drop down the controls themselves when
// collapsed; the others drop down a menu of their commands.
bool holdsOnlyButtons(const RibbonGroup* group)
{
    for (const CommandControl* c : group->controls())
        if (c->kind() == ControlKind::ComboBox || c->kind() == ControlKind::ColorPopup)
            return false;
    return true;
}

} // namespace

RibbonGroupBox::RibbonGroupBox(RibbonGroup* group, ControlSizes sizes, QWidget* parent)
    : QWidget(parent), m_group(group), m_look(RibbonLookStyle::of(parent)), m_sizes(sizes),
      m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("RibbonGroup"));
    setProperty("groupId", group->id());
    m_layout->setContentsMargins(3, 3, 3, 0);
    m_layout->setSpacing(2);
    // The first body is built directly, because setSize can only replace a body that is already in
    // the layout.
    m_body = styled(buildControls(GroupSize::Large, this));
    m_layout->addWidget(m_body, 1);
    m_caption = styled(buildCaption());
    m_layout->addWidget(m_caption);
}

// Hands back the widget it was given, so a build call can be wrapped in place. It takes a finished
// widget, children included; without a look the widget keeps its ordinary style.
QWidget* RibbonGroupBox::styled(QWidget* built) const
{
    if (m_look)
        m_look->apply(built);
    return built;
}

void RibbonGroupBox::paintEvent(QPaintEvent* event)
{
    if (!m_look) {
        QWidget::paintEvent(event);
        return;
    }
    // A rounded box shaded from white down to the groups' colour, its caption in a strip.
    const RibbonLook& look = m_look->look();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, look.body);
    p.setPen(look.border);
    p.setBrush(shade);
    // The half-pixel inset puts the one-pixel outline on pixel centres, so it stays crisp under
    // antialiasing: a box 100 wide is outlined from 0.5 to 99.5.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // A collapsed group hides its caption, and the strip must go with it. The caption is a direct
    // child, so its geometry is already in this widget's coordinates.
    if (m_caption && m_caption->isVisible()) {
        const QRect caption = m_caption->geometry();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(caption, look.groupCaption);
        p.drawLine(caption.topLeft(), caption.topRight());
    }
}

// The parent is this box for a body in the ribbon, or the drop-down menu of a collapsed group.
QWidget* RibbonGroupBox::buildControls(GroupSize size, QWidget* parent)
{
    auto* body = new QWidget(parent);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const ControlLook look = size == GroupSize::Large   ? ControlLook::ByImage
                             : size == GroupSize::Small ? ControlLook::Small
                                                        : ControlLook::ImageOnly;
    QVBoxLayout* column = nullptr;
    int inColumn = 0;
    for (CommandControl* c : m_group->controls()) {
        QWidget* w = createControlWidget(c, look, body, m_sizes);
        w->setProperty("controlId", c->id());
        // A large control takes a place of its own in the row and ends the current column. Small,
        // small, large, small gives a column of two, the large control, then a new column of one.
        if (look == ControlLook::ByImage && isLargeControl(c)) {
            column = nullptr;
            row->addWidget(w, 0, Qt::AlignTop);
            continue;
        }
        // Small controls stand three to a column.
        if (!column || inColumn == 3) {
            // Five small controls in a row make a column of three and one of two.
            column = new QVBoxLayout;
            column->setSpacing(1);
            row->addLayout(column);
            inColumn = 0;
        }
        column->addWidget(w, 0, Qt::AlignLeft);
        ++inColumn;
    }
    // Keeps the controls of a short last column together at the top. After a large control no
    // column is open and there is nothing to stretch.
    if (column)
        column->addStretch();
    return body;
}

QWidget* RibbonGroupBox::buildCaption()
{
    auto* captionRow = new QWidget(this);
    captionRow->setObjectName(QStringLiteral("RibbonGroupCaption"));
    auto* captionLayout = new QHBoxLayout(captionRow);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    captionLayout->setSpacing(0);
    auto* caption = new QLabel(CommandControl::plainCaption(m_group->caption()), captionRow);
    caption->setObjectName(QStringLiteral("RibbonGroupCaptionText"));
    caption->setAlignment(Qt::AlignCenter);
    captionLayout->addWidget(caption, 1);
    if (m_group->showOptionButton()) {
        // The group's launcher: a small button at the caption's right end.
        CommandControl* option = m_group->optionButton();
        auto* launcher = new QToolButton(captionRow);
        launcher->setObjectName(QStringLiteral("GroupOption%1").arg(m_group->id()));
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
        // Run once for the state at the start, then again on each change the control signals.
        sync();
        connect(option, &CommandControl::changed, launcher, sync);
        // The option is the context object, so the connection goes with it and the captured
        // pointer is never used after its deletion.
        connect(launcher, &QToolButton::clicked, option, [option] { option->execute(); });
        captionLayout->addWidget(launcher, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    return captionRow;
}

// Builds the button that stands for the whole group. Its menu is a child of the button, so both go
// when setSize deletes the body.
QWidget* RibbonGroupBox::buildCollapsed()
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("CollapsedGroup%1").arg(m_group->id()));
    button->setProperty("collapsedGroup", m_group->id());
    button->setProperty("keyTipCaption", m_group->caption());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setText(CommandControl::plainCaption(m_group->caption()));
    button->setToolTip(CommandControl::plainCaption(m_group->caption()));
    button->setIconSize(QSize(m_sizes.large, m_sizes.large));
    // The first control that has an image lends it to the button; if none has, the button shows
    // its text alone.
    for (const CommandControl* c : m_group->controls())
        if (c->owner() && c->owner()->images().contains(c->id())) {
            button->setIcon(controlIcon(c, m_sizes.large));
            break;
        }
    QMenu* menu = nullptr;
    if (holdsOnlyButtons(m_group)) {
        menu = buildMenu(m_group, button);
    } else {
        menu = new QMenu(button);
        auto* action = new QWidgetAction(menu);
        // The action takes ownership of the controls, which are real widgets here so that combo
        // boxes and colour pop-ups keep working inside the menu.
        action->setDefaultWidget(buildControls(GroupSize::Small, menu));
        menu->addAction(action);
    }
    button->setMenu(menu);
    return button;
}

// Null unless the group is collapsed. Don't keep the pointer: setSize deletes the button, and so
// does widthAt when it has to measure another size.
QWidget* RibbonGroupBox::collapsedButton() const
{
    return m_size == GroupSize::Collapsed ? m_body : nullptr;
}

void RibbonGroupBox::setSize(GroupSize size)
{
    if (size == m_size || !m_group)
        return;
    QWidget* body = styled(size == GroupSize::Collapsed ? buildCollapsed() : buildControls(size, this));
    // The layout hands back the item that held the old body: it is ours to delete.
    delete m_layout->replaceWidget(m_body, body);
    // replaceWidget only takes the old body out of the layout; it would remain a child of this
    // box, so it is deleted here.
    delete m_body;
    m_body = body;
    m_size = size;
    // The collapsed button carries the caption as its own text.
    m_caption->setVisible(size != GroupSize::Collapsed);
    // A child created after its parent is on screen starts hidden, so the new body is shown
    // explicitly.
    m_body->show();
    updateGeometry();
}

// The first request for a size other than the current one rebuilds the body twice: a large group
// asked for its small width becomes small, is measured and becomes large again. The result is
// cached by size, so later calls rebuild nothing.
int RibbonGroupBox::widthAt(GroupSize size)
{
    const int key = int(size);
    if (!m_widths.contains(key)) {
        const GroupSize was = m_size;
        setSize(size);
        // Drops the layout's remembered hints, so that sizeHint measures the body just put in.
        m_layout->invalidate();
        m_widths.insert(key, sizeHint().width());
        setSize(was); // measuring leaves the group at the size it had
    }
    return m_widths.value(key);
}

} // namespace vesk
