#pragma once

#include "particulars/ParticularsPolicy.h"
#include "platform/richtext/RichTextBox.h"

namespace vesk {

// The rich-text editor laid over a "Memo" cell. It follows the rich-text field convention
// (focus makes it CurRichText and binds the spelling checker); F2 opens the zoom editor
// on it with the row's history query, and it stays open meanwhile.
class ParticularsMemoEditor : public RichTextBox
{
    Q_OBJECT

public:
    explicit ParticularsMemoEditor(QWidget* parent = nullptr);

    // Shows the rich text with the caret after the last character and takes the focus.
    void open(const QString& rtf, const ParticularsZoom& zoom);
    bool isZooming() const { return m_zooming; }
    void zoom();

Q_SIGNALS:
    void left(); // the focus went elsewhere (not to the zoom editor or a menu)
    // Tab or Shift+Tab: the cell is left for the next or previous one; no tab is typed.
    void tabbed(bool forward);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ParticularsZoom m_zoom;
    bool m_zooming = false;
};

} // namespace vesk
