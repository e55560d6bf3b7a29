#pragma once

#include <QFrame>
#include <QHash>
#include <functional>

class QAction;
class QComboBox;
class QFontComboBox;
class QMenu;
class QToolButton;

namespace vesk {

// The mini formatting toolbar "MiniBar": a small floating framed tool window with the
// font-name box (wide enough for the names of the design fonts) and the font-size box, Bold, Italic, Underline, Left, Center, Right and the
// "Highlight Color" button with its "Color Popup". Every control sends its command id
// (and value) to the handler.
class MiniToolBar : public QFrame
{
    Q_OBJECT

public:
    using Handler = std::function<void(int id, const QVariant& value)>;

    explicit MiniToolBar(QWidget* parent = nullptr);

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // The action of a button's command id (1046 ... 1057), for its image and for tests.
    QAction* action(int id) const { return m_actions.value(id); }
    QFontComboBox* fontBox() const { return m_font; }
    QComboBox* sizeBox() const { return m_size; }
    QMenu* colorPopup() const { return m_colorPopup; }
    // Shows the bar just above a screen position, without taking the focus.
    void popupAt(const QPoint& globalPos);

    // The width that shows the longest of the design fonts' names whole in the font box.
    int fontBoxWidth() const;

protected:
    // A dark outline with a light inner edge, as a floating bar over the text needs.
    void paintEvent(QPaintEvent* event) override;

private:
    void send(int id, const QVariant& value = {});
    QToolButton* addButton(int id, const QString& tip);
    void buildColorPopup(QToolButton* button);

    Handler m_handler;
    QHash<int, QAction*> m_actions;
    QFontComboBox* m_font = nullptr;
    QComboBox* m_size = nullptr;
    QMenu* m_colorPopup = nullptr;
};

} // namespace vesk
