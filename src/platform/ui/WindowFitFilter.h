#pragma once

#include <QObject>

namespace vesk {

// Fits every window of the program into the screen's available area as it is shown, and
// every child window of an MDI area into the area's viewport (WindowFit).
class WindowFitFilter : public QObject
{
    Q_OBJECT

public:
    explicit WindowFitFilter(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vesk
