#pragma once

#include <QWidget>

namespace vesk {

class VeskGrid;

// The sheet's options grid FgSet: a tick box and a caption per row, row numbers fixed.
// The options are never stored: every window starts with the same ticks.
class AssessmentSettings : public QWidget
{
    Q_OBJECT

public:
    enum Option {
        AutoComplete = 1,
        AutoAccept = 2,
        Unused = 3,
        ShowDescription = 4,
        ShowPrevious = 5,
        RemoveCombos = 6,
    };

    explicit AssessmentSettings(QWidget* parent = nullptr);

    bool isTicked(Option option) const;
    void setTicked(Option option, bool ticked);

    VeskGrid* FgSet() const { return m_grid; }

Q_SIGNALS:
    // Any click in the grid, after its tick changed.
    void clicked();

private:
    VeskGrid* m_grid;
};

} // namespace vesk
