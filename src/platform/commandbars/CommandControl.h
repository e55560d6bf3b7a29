#pragma once

#include "platform/commandbars/GalleryItems.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

namespace vesk {

class CommandBar;
class CommandBars;


// The kinds of control a command bar holds.
enum class ControlKind { Button, Popup, SplitButton, ComboBox, Gallery, RadioItem, ColorPopup, ColorSelector, Label, CheckBox };

// One control of a command bar: its id is its command. The same id on several controls is
// one command. The widgets that show a control follow its state through changed().
class CommandControl : public QObject
{
    Q_OBJECT
public:
    CommandControl(ControlKind kind, int id, const QString& caption, CommandBars* owner, QObject* parent = nullptr);

    ControlKind kind() const { return m_kind; }
    int id() const { return m_id; }
    void setId(int id);
    CommandBars* owner() const { return m_owner; }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const QString& tipText() const { return m_tipText; }
    void setTipText(const QString& text);
    const QString& tooltipTitle() const { return m_tooltipTitle; }
    void setTooltipTitle(const QString& title);
    // The key tip: the explicit one, or the access letter marked by "&" in the caption.
    QString keyTip() const;
    void setKeyTip(const QString& keyTip);
    const QString& explicitKeyTip() const { return m_keyTip; }
    bool beginGroup() const { return m_beginGroup; }
    void setBeginGroup(bool on);
    int width() const { return m_width; }
    void setWidth(int width);
    int height() const { return m_height; }
    void setHeight(int height);
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int style() const { return m_style; }
    void setStyle(int style);
    const QString& category() const { return m_category; }
    void setCategory(const QString& category);
    bool alignRight() const { return m_alignRight; }
    void setAlignRight(bool on);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // The bar that a pop-up, split button or combo box drops down.
    CommandBar* commandBar() const;
    void setCommandBar(CommandBar* bar);
    // The items of a gallery control (the drop-down of a combo box).
    GalleryItems* items() const { return m_items; }
    void setItems(GalleryItems* items);

    // Raises the command of this control through its command bars.
    void execute();

    // The caption without the "&" access markers ("&&" stands for "&").
    static QString plainCaption(const QString& caption);
    // The access letter a caption marks with "&", in capitals; empty when it marks none.
    static QString accessLetter(const QString& caption);

Q_SIGNALS:
    void changed();

private:
    ControlKind m_kind;
    int m_id;
    QString m_caption;
    QString m_tipText;
    QString m_tooltipTitle;
    QString m_keyTip;
    bool m_beginGroup = false;
    int m_width = 0;
    int m_height = 0;
    QString m_text;
    QColor m_color;
    int m_style = 0;
    QString m_category;
    bool m_alignRight = false;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    CommandBars* m_owner;
    QPointer<CommandBar> m_commandBar;
    QPointer<GalleryItems> m_items;
};

} // namespace vesk
