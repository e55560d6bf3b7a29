#pragma once

#include <QObject>

class QTabWidget;

namespace vesk {

// The keys that turn a tab strip's pages, in every window: Ctrl+PgDn and Ctrl+PgUp turn the
// innermost strip holding the keyboard to its next or previous page from any box, a cell
// editor included; a tab's access key opens its page; Ctrl+Tab that no box took turns the
// page. The keyboard then goes to the page's first field, or to where it was on a page that
// comes back (FocusReturn), and the key types nothing. One for the program.
class PageKeys : public QObject
{
    Q_OBJECT

public:
    explicit PageKeys(QObject* parent = nullptr);

    // The page shown with the keyboard in it, as the keys show it; also for an access key run
    // by another route (the ribbon's key tips over a child window).
    static void turnTo(QTabWidget& tabs, int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vesk
