#pragma once

#include <QObject>

class QWidget;

namespace vesk {

// Every dialog and every child window of an MDI area opens with the focus in its first field
// (the first box, tick box, list or grid of its tab order), unless the window put the focus
// in a field itself (in a dialog: a box, not its list); so the first key typed lands there.
// A dialog whose chain begins with a list or grid opens in its first box that takes typing.
class FirstFieldFocus : public QObject
{
    Q_OBJECT

public:
    explicit FirstFieldFocus(QObject* parent = nullptr);

    // The first field of the window in its tab order, or none.
    static QWidget* firstField(QWidget& window);
    // The field of a tab page that takes the first keys: its first field, or, where the page
    // begins with a choice of radio buttons, which takes no typing, the first box or grid after
    // them (the keys typed there are otherwise lost).
    static QWidget* firstTypingField(QWidget& page);
    // Whether the widget is a field that takes typing.
    static bool isField(const QWidget& widget);
    // A part of a window that keeps the focus the window gave it at opening though it is no
    // field (a preview's pages, which take the keys that page and zoom).
    static void keepsFocus(QWidget& part);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void focusFirstField(QWidget& window);
    // The first widget of the window's tab order that is wanted, or none.
    static QWidget* firstInChain(QWidget& window, bool (*wanted)(const QWidget&));
    // Whether the widget is a box that takes typing (no list, tick or drop-down list).
    static bool takesTyping(const QWidget& widget);
};

} // namespace vesk
