/*
 * Builds a frameless floating window with the font boxes in its upper row and the command buttons
 * in its lower one. Choices in the boxes, button clicks and picked colours meet in send, which
 * passes the command id and value to a single handler. The bar avoids taking the focus when it is
 * shown or a button is clicked, so the text being formatted keeps its focus and selection. popupAt
 * sizes the bar, keeps it on the screen and shows it.
 */
#include "textservices/MiniToolBar.h"

#include "platform/commandbars/ColorSelector.h"
#include "platform/ui/DesignFonts.h"
#include "textservices/CommandIcons.h"
#include "textservices/RichTextCommandIds.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace vesk {

using namespace RichTextCommand;

MiniToolBar::MiniToolBar(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("MiniBar"));
    // Showing the bar must not activate its window, or the text field would lose the focus as soon
    // as the bar appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMinimumWidth(180);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setLineWidth(1);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    rows->addLayout(top);
    rows->addLayout(bottom);

    m_font = new QFontComboBox(this);
    m_font->setObjectName(QStringLiteral("FontName"));
    m_font->setEditable(true);
    // fontBoxWidth measures with the font and style of m_font, so the box must exist before this
    // call.
    m_font->setFixedWidth(fontBoxWidth());
    m_font->setCurrentText(QStringLiteral("Tahoma"));
    m_font->lineEdit()->setCursorPosition(0); // show the name from its start
    // The box takes the focus on a click, which typing a name needs, but is skipped when the user
    // tabs.
    m_font->setFocusPolicy(Qt::ClickFocus);
    // textActivated is emitted for a choice by the user, not for setCurrentText, so setting the
    // text from code sends no command.
    connect(m_font, &QComboBox::textActivated, this, [this](const QString& name) { send(FontName, name); });
    top->addWidget(m_font);

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("FontSize"));
    m_size->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_size->addItem(QString::number(size));
    m_size->setCurrentText(QStringLiteral("10"));
    m_size->setFixedWidth(50);
    m_size->setFocusPolicy(Qt::ClickFocus);
    connect(m_size, &QComboBox::textActivated, this, [this](const QString& size) { send(FontSize, size); });
    top->addWidget(m_size);
    top->addStretch();

    bottom->addWidget(addButton(Bold, tr("Bold")));
    bottom->addWidget(addButton(Italic, tr("Italic")));
    bottom->addWidget(addButton(Underline, tr("Underline")));
    bottom->addWidget(addButton(AlignLeft, tr("Left")));
    bottom->addWidget(addButton(AlignCenter, tr("Center")));
    bottom->addWidget(addButton(AlignRight, tr("Right")));

    auto* color = new QToolButton(this);
    color->setObjectName(QStringLiteral("HighlightColor"));
    color->setText(QStringLiteral("A"));
    color->setToolTip(QStringLiteral("Highlight Color"));
    color->setStyleSheet(QStringLiteral("QToolButton { color: #c00000; font-weight: bold; }"));
    color->setAutoRaise(true);
    color->setFocusPolicy(Qt::NoFocus);
    color->setPopupMode(QToolButton::InstantPopup);
    buildColorPopup(color);
    bottom->addWidget(color);
    bottom->addStretch();
    adjustSize();
}

// Takes the widest name among the design fonts, measured in the box's own font, and lets the style
// add the room for frame and arrow. Needs m_font to be set.
int MiniToolBar::fontBoxWidth() const
{
    int text = 0;
    // Both names of a font are measured, as either may be the longer one.
    for (const DesignFont& font : designFonts())
        for (const QString& name : {font.designName, font.family})
            text = std::max(text, m_font->fontMetrics().horizontalAdvance(name));
    QStyleOptionComboBox option;
    option.initFrom(m_font);
    option.editable = true;
    // One average character is added as slack, so that the longest name does not touch the edge.
    const QSize content(text + m_font->fontMetrics().averageCharWidth(), m_font->fontMetrics().height());
    return m_font->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, m_font).width();
}

QToolButton* MiniToolBar::addButton(int id, const QString& tip)
{
    // The action belongs to the bar and is also kept in m_actions, so its image can be replaced
    // later through action(id). The button takes icon and tooltip from it and follows such
    // changes.
    auto* action = new QAction(drawnCommandIcon(id), QString(), this);
    action->setData(id);
    action->setToolTip(tip);
    connect(action, &QAction::triggered, this, [this, id] { send(id); });
    m_actions.insert(id, action);
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // Without this a click would move the focus from the text to the button.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    return button;
}

void MiniToolBar::buildColorPopup(QToolButton* button)
{
    m_colorPopup = new QMenu(button);
    m_colorPopup->setObjectName(QStringLiteral("Color Popup"));
    // "Auto" and "More Colors..." carry id 0: no command.
    QAction* automatic = m_colorPopup->addAction(QStringLiteral("Auto"));
    automatic->setData(0);
    auto* selector = new QWidgetAction(m_colorPopup);
    selector->setData(FontColor);
    auto* grid = new ColorSelector(m_colorPopup);
    selector->setDefaultWidget(grid);
    m_colorPopup->addAction(selector);
    // A click inside an embedded widget does not close the menu by itself, so it is closed here
    // before the colour is sent.
    connect(grid, &ColorSelector::colorPicked, this, [this](const QColor& color) {
        m_colorPopup->close();
        send(FontColor, color);
    });
    QAction* more = m_colorPopup->addAction(QStringLiteral("More Colors..."));
    more->setData(0);
    m_colorPopup->setMinimumWidth(148);
    button->setMenu(m_colorPopup);
}

void MiniToolBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // drawRect with a one pixel pen covers one pixel more than the rectangle's width and height,
    // so the outline is shrunk to keep its right and bottom edges inside the widget.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    QColor line = palette().color(QPalette::WindowText);
    line.setAlpha(110);
    painter.setPen(line);
    painter.drawRect(outline);
    painter.setPen(palette().color(QPalette::Light));
    // The light edge runs one pixel inside the outline, along the top and left only, which gives a
    // raised look.
    painter.drawLine(outline.topLeft() + QPoint(1, 1), outline.topRight() + QPoint(-1, 1));
    painter.drawLine(outline.topLeft() + QPoint(1, 1), outline.bottomLeft() + QPoint(1, -1));
}

void MiniToolBar::send(int id, const QVariant& value)
{
    // Until a handler is set, commands are dropped silently; calling an empty std::function would
    // throw.
    if (m_handler)
        m_handler(id, value);
}

void MiniToolBar::popupAt(const QPoint& globalPos)
{
    // The height is used on the next line, so the size must be settled first.
    adjustSize();
    QPoint pos = globalPos - QPoint(0, height() + 8);
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // On a screen from 0 to 1919 a bar 300 wide starts at 1619 at most. The inner max covers a
        // screen narrower than the bar: std::clamp needs its upper bound to be no less than its
        // lower one, and the bar then starts at the left edge.
        pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() - width())));
        pos.setY(std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(pos);
    show();
    raise();
}

} // namespace vesk
