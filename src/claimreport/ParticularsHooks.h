#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace vesk {

class ParticularsGrid;

// The frame's reactions to a report window's particulars grid, hooked on in the window's
// constructor: F2 in a cell editor opens the row's master (queued, once the key has left the
// editor; a failure is shown), a picked entry gives the dependent row below its list, a
// policy number fills the insurer and office, and a period's start date its end (failures
// logged). None runs while the window is busy (a load or a save writes the grid).
class ParticularsHooks : public QObject
{
public:
    ParticularsHooks(ParticularsGrid& fg, QWidget* window, std::function<bool()> busy);

private:
    void lookupRequested(int row);
    void comboPicked(int row);
    void editEnded(int row);
    void dateEdited(int row);

    ParticularsGrid& m_fg;
    QWidget* m_window;
    std::function<bool()> m_busy;
};

} // namespace vesk
