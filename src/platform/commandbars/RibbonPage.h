#pragma once

#include "platform/commandbars/RibbonGroupBox.h"

#include <QList>
#include <QWidget>

namespace vesk {

class RibbonTab;

// The groups of one ribbon tab side by side. When they do not fit the width, groups shrink
// a size at a time, the right-most first (large buttons, then small images with captions,
// then images alone, then collapsed); widening gives the room back.
class RibbonPage : public QWidget
{
    Q_OBJECT
public:
    RibbonPage(RibbonTab* tab, ControlSizes sizes, QWidget* parent);

    const QList<RibbonGroupBox*>& groups() const { return m_groups; }
    // Chooses the groups' sizes for the width and places them.
    void fitTo(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void place();

    QList<RibbonGroupBox*> m_groups;
    int m_fittedWidth = -1;
};

} // namespace vesk
