#pragma once

#include <QObject>
#include <functional>

namespace vesk {

class VeskGrid;

// A message a grid gives before the user types into a cell rather than under a key: when a
// cell is clicked, or entered by the keyboard (Tab, a move, the grid's page shown), so that a
// user who closes it types on into the cell; an edit begun without it shows it first. A
// message box shown between two keys takes the keys that follow, as on any desktop. Once
// shown it stands until the next edit begins, so that a click, a move and an edit's end
// following each other without typing say it once.
class GridNotice : public QObject
{
public:
    // show is called while applies() holds.
    GridNotice(VeskGrid* grid, std::function<bool()> applies, std::function<void()> show);

    // At an edit's end: show (the same message, or one of its own words), unless the message
    // was given since the edit began, as by a move to another cell.
    void showAfterEdit(const std::function<void()>& show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOnce();
    bool gridHasFocus() const;

    VeskGrid* m_grid;
    std::function<bool()> m_applies;
    std::function<void()> m_show;
    bool m_given = false;    // since the last edit began
    bool m_pressed = false;  // a mouse button went down on the grid
    Qt::FocusReason m_enteredBy = Qt::NoFocusReason; // why the grid last took the focus
};

} // namespace vesk
