/*
 * Builds the Qt widget that shows a command control and keeps it in step with that control.
 * createControlWidget picks a combo box, a check box or a tool button by the control's kind, and
 * the control's look and images decide whether a button is large. The button and the check box
 * each copy the control's state through their own sync, once when made and again at every changed
 * signal, while clicks go the other way through execute. Both hold the control by a guarded
 * pointer, so a widget that outlives its control stays inert.
 */
#include "platform/commandbars/ControlWidgets.h"

#include "platform/commandbars/CommandBar.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ControlTips.h"
#include "platform/commandbars/DeferredMenu.h"
#include "platform/commandbars/GalleryComboBox.h"

#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

namespace vesk {

namespace {

// A large button's caption of two words or more stands on two lines, split near its middle.
QString largeCaption(const QString& caption)
{
    const QString text = caption.trimmed();
    if (text.size() < 10)
        return text;
    // The split falls at the space nearest the middle, and the earlier one wins a tie. "Save As
    // Picture" has 15 characters, so the middle is 7; its spaces stand at 4 and 7, and it becomes
    // "Save As" over "Picture". With no space, best stays -1 and the text is left whole.
    int best = -1;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char(' ') && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    if (best <= 0)
        return text;
    return text.left(best) + QLatin1Char('\n') + text.mid(best + 1).trimmed();
}

// Draws the colour of the colour pop-up as a bar under its image, at single and double density.
QIcon colorIcon(const CommandControl* c)
{
    const QIcon icon = controlIcon(c, 16);
    QIcon out;
    for (int density : {1, 2}) {
        QPixmap base(16 * density, 16 * density);
        // With the pixel ratio set, the drawing below uses the same 16 by 16 logical units at both
        // densities: the image takes rows 0 to 12 and the colour bar rows 13 to 15.
        base.setDevicePixelRatio(density);
        base.fill(Qt::transparent);
        QPainter p(&base);
        if (!icon.isNull())
            icon.paint(&p, QRect(0, 0, 16, 13));
        else {
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold));
            p.drawText(QRect(0, 0, 16, 13), Qt::AlignCenter, QStringLiteral("A"));
        }
        // A control without a valid colour shows a red bar.
        p.fillRect(QRect(1, 13, 14, 3), c->color().isValid() ? c->color() : QColor(Qt::red));
        // The painter must let go of the pixmap before the icon takes its copy.
        p.end();
        out.addPixmap(base);
    }
    return out;
}

class ControlButton : public QToolButton
{
public:
    ControlButton(CommandControl* control, bool large, bool imageOnly, ControlSizes sizes, QWidget* parent)
        : QToolButton(parent), m_control(control), m_large(large), m_imageOnly(imageOnly), m_sizes(sizes)
    {
        setObjectName(QStringLiteral("Control%1").arg(control->id()));
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
        switch (control->kind()) {
        case ControlKind::SplitButton:
            setPopupMode(QToolButton::MenuButtonPopup);
            break;
        case ControlKind::Popup:
        case ControlKind::ColorPopup:
            setPopupMode(QToolButton::InstantPopup);
            break;
        default:
            break;
        }
        // setMenu does not take ownership, so the button is made the menu's parent and deletes it.
        if (control->commandBar())
            setMenu(new DeferredMenu(control->commandBar(), this));
        // Pop-ups open their menu at a press and have no command of their own to run; the main
        // part of a split button does run its command.
        if (control->kind() != ControlKind::Popup && control->kind() != ControlKind::ColorPopup)
            connect(this, &QToolButton::clicked, this, [this] {
                if (m_control)
                    m_control->execute();
            });
        connect(control, &CommandControl::changed, this, [this] { sync(); });
        sync();
    }

    CommandControl* control() const { return m_control; }

private:
    void sync()
    {
        if (!m_control)
            return;
        const QString caption = m_large ? largeCaption(m_control->caption()) : m_control->caption().trimmed();
        setText(caption);
        if (m_control->kind() == ControlKind::ColorPopup) {
            setIcon(colorIcon(m_control));
            setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            const QIcon icon = controlIcon(m_control, m_large ? m_sizes.large : m_sizes.small);
            setIcon(icon);
            if (m_large) {
                setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                setIconSize(QSize(m_sizes.large, m_sizes.large));
                int textWidth = 0;
                for (const QString& line : caption.split(QLatin1Char('\n')))
                    textWidth = std::max(textWidth, fontMetrics().horizontalAdvance(line));
                setMinimumWidth(std::max(m_sizes.large + 12, textWidth + 12));
            } else if (m_imageOnly && !icon.isNull()) {
                setToolButtonStyle(Qt::ToolButtonIconOnly);
                setIconSize(QSize(m_sizes.small, m_sizes.small));
            } else {
                setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
                setIconSize(QSize(m_sizes.small, m_sizes.small));
            }
        }
        setToolTip(controlToolTip(*m_control));
        // Checkable goes first because Qt ignores setChecked(true) on a button that is not
        // checkable. An unchecked control leaves its button uncheckable, so a click alone cannot
        // make it look pressed; that waits for the control's own state.
        setCheckable(m_control->isChecked());
        setChecked(m_control->isChecked());
        setEnabled(m_control->isEnabled());
        setVisible(m_control->isVisible());
    }

    QPointer<CommandControl> m_control;
    bool m_large;
    bool m_imageOnly;
    ControlSizes m_sizes;
};

// A check box with its caption beside the tick; a click runs the control, whose state the
// tick then shows.
class ControlCheckBox : public QCheckBox
{
public:
    ControlCheckBox(CommandControl* control, QWidget* parent) : QCheckBox(parent), m_control(control)
    {
        setObjectName(QStringLiteral("Control%1").arg(control->id()));
        setFocusPolicy(Qt::NoFocus);
        setProperty("keyTip", control->keyTip());
        connect(this, &QCheckBox::clicked, this, [this] {
            if (m_control)
                m_control->execute();
            // Qt has already flipped the tick when clicked arrives. Reading the state back puts
            // the tick right even when the command left the control unchanged and no changed
            // signal came.
            sync();
        });
        connect(control, &CommandControl::changed, this, [this] { sync(); });
        sync();
    }

private:
    void sync()
    {
        if (!m_control)
            return;
        setText(m_control->caption().trimmed());
        setToolTip(controlToolTip(*m_control));
        setChecked(m_control->isChecked());
        setEnabled(m_control->isEnabled());
        setVisible(m_control->isVisible());
    }

    QPointer<CommandControl> m_control;
};

} // namespace

// Steps the image sizes up with the font, large always being twice small: a font 12 pixels high
// gives 16 and 32, 14 gives 20 and 40, and 16 or more gives 24 and 48.
ControlSizes ControlSizes::forFontHeight(int pixelHeight)
{
    if (pixelHeight >= 16)
        return {24, 48};
    if (pixelHeight >= 13)
        return {20, 40};
    return {16, 32};
}

// A control without an owner has no image store to ask, so it gets a null icon, which the callers
// must handle.
QIcon controlIcon(const CommandControl* c, int height)
{
    if (!c->owner())
        return {};
    return c->owner()->images().icon(c->id(), height, true);
}

// The test is on the images the id has, not on the size it will be drawn at: one image at least 32
// high is enough, even when ControlSizes asks for 40 or 48. Combo boxes, colour pop-ups, check
// boxes and controls without an owner are never large.
bool isLargeControl(const CommandControl* control)
{
    if (control->kind() == ControlKind::ComboBox || control->kind() == ControlKind::ColorPopup ||
        control->kind() == ControlKind::CheckBox || !control->owner())
        return false;
    for (const QSize& s : control->owner()->images().sizes(control->id()))
        if (s.height() >= 32)
            return true;
    return false;
}

QWidget* createControlWidget(CommandControl* control, ControlLook look, QWidget* parent, ControlSizes sizes)
{
    if (control->kind() == ControlKind::ComboBox) {
        auto* combo = new GalleryComboBox(control, parent);
        combo->setProperty("keyTip", control->keyTip());
        return combo;
    }
    if (control->kind() == ControlKind::CheckBox)
        return new ControlCheckBox(control, parent);
    // Only ByImage can give a large button; Small and ImageOnly stay small whatever images exist.
    return new ControlButton(control, look == ControlLook::ByImage && isLargeControl(control),
                             look == ControlLook::ImageOnly, sizes, parent);
}

} // namespace vesk
