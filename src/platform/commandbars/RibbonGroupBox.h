#pragma once

#include "platform/commandbars/ControlWidgets.h"
#include "platform/commandbars/RibbonGroup.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace vesk {

class RibbonLookStyle;


// How much room a group of the ribbon takes, from the most to the least: large buttons,
// small images with their captions, small images alone, and the whole group as one button
// that drops down its commands.
enum class GroupSize { Large, Small, ImagesOnly, Collapsed };

// The widget of one ribbon group: its controls over the caption strip with the launcher.
// It shows at one of the sizes and measures each size once.
class RibbonGroupBox : public QWidget
{
    Q_OBJECT
public:
    RibbonGroupBox(RibbonGroup* group, ControlSizes sizes, QWidget* parent);

    RibbonGroup* group() const { return m_group; }
    GroupSize size() const { return m_size; }
    void setSize(GroupSize size);
    // The width the group takes at the size.
    int widthAt(GroupSize size);
    // The button standing for the collapsed group, null at the other sizes.
    QWidget* collapsedButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Gives what was built the ribbon's look.
    QWidget* styled(QWidget* built) const;
    QWidget* buildControls(GroupSize size, QWidget* parent);
    QWidget* buildCollapsed();
    QWidget* buildCaption();

    QPointer<RibbonGroup> m_group;
    QPointer<RibbonLookStyle> m_look;
    ControlSizes m_sizes;
    GroupSize m_size = GroupSize::Large;
    QVBoxLayout* m_layout;
    QWidget* m_body = nullptr;
    QWidget* m_caption = nullptr;
    QHash<int, int> m_widths;
};

} // namespace vesk
