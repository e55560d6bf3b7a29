#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace vesk {

class RichTextBox;

// How one rich-text field follows the convention.
struct RtfFieldOptions
{
    bool setsCurrent = true;      // focus makes the box CurRichText
    bool spelling = true;         // focus attaches the shared spelling checker
    bool clearOnFocusOut = false; // losing the focus sets CurRichText to none
    bool zoom = true;             // F2 opens the zoom editor
    QString zoomSql;              // the history query of F2 (empty: no history)
    QVariantList zoomParams;      // its bound values
    QString defaId;               // F5 edits this default text (empty: F5 does nothing)
    bool popupOnPress = false;    // the menus pop up on a button press, not on its release
    bool tabMovesOn = false;      // one field of a form: Tab moves on, Ctrl+Tab types a tab
};

// The behaviour every rich-text field shares: focus sets CurRichText and attaches the
// spelling checker, F2 opens the zoom editor, F5 the default-text window, the right
// button shows the context menu with the mini toolbar and releasing the left button over
// a selection the mini toolbar alone. Attach it once per box; it lives as long as the box.
class RtfFieldConvention : public QObject
{
    Q_OBJECT

public:
    static RtfFieldConvention* attach(RichTextBox* box, const RtfFieldOptions& options = {});

    const RtfFieldOptions& options() const { return m_options; }
    void setOptions(const RtfFieldOptions& options) { m_options = options; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RtfFieldConvention(RichTextBox* box, const RtfFieldOptions& options);
    void focusIn();
    void zoom();
    void defaultText();

    RichTextBox* m_box;
    RtfFieldOptions m_options;
};

} // namespace vesk
