#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QPropertyAnimation;
class QTimer;

namespace vesk {

// A pop-up notice that slides in at the bottom right of its parent widget (of the screen when
// it has none), holds items laid out by rectangles (texts in their colours and fonts, icons),
// stays a while (or until it is closed) and goes. A click on an item raises itemClicked with
// the item's id.
class PopupControl : public QWidget
{
    Q_OBJECT
public:
    struct Item
    {
        QRect rect;
        QString text;
        QColor color;
        QFont font;
        QIcon icon;
        int id = 0;
    };

    explicit PopupControl(QWidget* parent = nullptr);

    void removeAllItems();
    Item& addItem(const QRect& rect, const QString& text, const QColor& color = QColor());
    Item& addIconItem(const QRect& rect, const QIcon& icon);
    const QList<Item>& items() const { return m_items; }

    void setTheme(int theme) { m_theme = theme; update(); }
    int theme() const { return m_theme; }
    // The size given, wider where a text item would not show whole.
    void setPopupSize(const QSize& size);
    // How long the notice stays before it goes, in milliseconds (0: until it is closed), and
    // how long it slides.
    void setShowDelay(int ms) { m_showDelay = ms; }
    void setAnimateDelay(int ms) { m_animateDelay = ms; }

    void showPopup();
    void closePopup();
    bool isShowing() const { return m_showing; }

Q_SIGNALS:
    void itemClicked(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect area() const;
    QPoint shownPlace() const;

    QList<Item> m_items;
    int m_theme = 0;
    int m_showDelay = 5000;
    int m_animateDelay = 200;
    bool m_showing = false;
    QTimer* m_hideTimer;
    QPointer<QPropertyAnimation> m_slide;
};

} // namespace vesk
