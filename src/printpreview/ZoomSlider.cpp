/*
 * Turns what the user does on two buttons and a slider into one signal, command, and leaves the
 * new zoom to whoever receives it. The slider does not move by itself: a receiver that accepts a
 * command calls setValue, and the thumb then settles there.
 */
#include "printpreview/ZoomSlider.h"

#include "printpreview/ZoomRules.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace vesk {

using namespace ZoomRules;

ZoomSlider::ZoomSlider(QWidget* parent)
    : QWidget(parent), m_out(new QToolButton(this)), m_slider(new QSlider(Qt::Horizontal, this)), m_in(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_out->setText(QStringLiteral("-"));
    m_out->setToolTip(QStringLiteral("Zoom Out"));
    m_out->setAutoRaise(true);
    m_in->setText(QStringLiteral("+"));
    m_in->setToolTip(QStringLiteral("Zoom In"));
    m_in->setAutoRaise(true);
    m_slider->setRange(SliderMin, SliderMax);
    m_slider->setValue(100);
    m_slider->setPageStep(20);
    m_slider->setSingleStep(10);
    m_slider->setToolTip(QStringLiteral("Zoom"));
    m_slider->setFixedWidth(120);
    layout->addWidget(m_out);
    layout->addWidget(m_slider);
    layout->addWidget(m_in);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    connect(m_out, &QToolButton::clicked, this, [this] { Q_EMIT command(LineLeft, value()); });
    connect(m_in, &QToolButton::clicked, this, [this] { Q_EMIT command(LineRight, value()); });
    // Letting go of the thumb is reported apart from ThumbTrack; sliderZoom leaves the zoom
    // unchanged for it.
    connect(m_slider, &QSlider::sliderReleased, this, [this] { Q_EMIT command(ThumbPosition, m_slider->sliderPosition()); });
    // Qt has already moved the slider position when this signal arrives, but takes it over as the
    // value afterwards. At 100, a page step shows position 120 while value() still gives 100, the
    // zoom that the command has to start from.
    connect(m_slider, &QSlider::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            Q_EMIT command(LineLeft, value());
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            Q_EMIT command(LineRight, value());
            break;
        case QAbstractSlider::SliderPageStepSub:
            Q_EMIT command(PageLeft, value());
            break;
        case QAbstractSlider::SliderPageStepAdd:
            Q_EMIT command(PageRight, value());
            break;
        case QAbstractSlider::SliderToMinimum:
            Q_EMIT command(ToLeft, value());
            break;
        case QAbstractSlider::SliderToMaximum:
            Q_EMIT command(ToRight, value());
            break;
        case QAbstractSlider::SliderMove:
            Q_EMIT command(ThumbTrack, m_slider->sliderPosition());
            break;
        default:
            break;
        }
        // the slider follows only what the command decides
        m_slider->setSliderPosition(m_slider->value());
    });
}

int ZoomSlider::value() const
{
    return m_slider->value();
}

void ZoomSlider::setValue(int value)
{
    // The blocker keeps valueChanged from anyone connected through slider(). The range still
    // holds: 250 is stored as 200.
    const QSignalBlocker block(m_slider);
    m_slider->setValue(value);
}

} // namespace vesk
