#pragma once

#include "platform/ui/OpenEdit.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class QTabWidget;
class QWidget;

namespace vesk {

// A tab page shown again, and a child window of an MDI area activated again, give the
// keyboard to the widget in them that had it last (a grid whose cell editor has gone: the
// grid), not to the window's first field, so that what is typed next lands where the typist
// was; an edit the other window's opening ended is open again as it stood. Tab passes over
// tab strips, and typing on a strip goes to its page's first field. One for the program.
class FocusReturn : public QObject
{
    Q_OBJECT

public:
    explicit FocusReturn(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    void remember(QWidget& container, QWidget* widget);
    void pageShown(QTabWidget& tabs, int index);
    void frameComesBack(QMdiSubWindow& frame);
    static void giveBack(QWidget& container, QWidget* last);

    // Each tab page's and child window's widget that had the keyboard last.
    QHash<const QObject*, QPointer<QWidget>> m_last;
    // The child window whose open edit lost the keyboard to another window, and what opens
    // that edit again when the window comes back.
    QPointer<QWidget> m_leftWindow;
    OpenEdit::Reopen m_leftEdit;
};

} // namespace vesk
