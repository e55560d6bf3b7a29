/*
 * Edits a memo cell's rich text in a widget that stays hidden until open() fills and shows it. It
 * stores nothing itself: left() and tabbed() signal that the edit is over. m_zooming ties the
 * parts together, since opening the zoom editor moves the focus away, and neither that nor a save
 * run meanwhile may count as leaving.
 */
#include "particulars/ParticularsMemoEditor.h"

#include "common/AppState.h"
#include "platform/ui/CaretPlace.h"
#include "platform/ui/OpenEdit.h"
#include "textservices/RtfFieldConvention.h"
#include "textservices/ZOOM1.h"

#include <QKeyEvent>

namespace vesk {

ParticularsMemoEditor::ParticularsMemoEditor(QWidget* parent) : RichTextBox(parent)
{
    RtfFieldOptions options;
    options.zoom = false; // F2 is this editor's own, with the row's history
    RtfFieldConvention::attach(this, options);
    hide();
    // A save takes the text as leaving the editor does.
    OpenEdit::watch(
        *this,
        [this] {
            if (isVisible() && !m_zooming)
                Q_EMIT left();
            return true;
        },
        // After the save it is open again over its cell, the caret where it was.
        [this]() -> OpenEdit::Reopen {
            if (!isVisible() || m_zooming)
                return {};
            // Text and caret are captured now, because the editor may be hidden or refilled before
            // this runs; if it is visible again by then, the newer edit wins.
            return [this, rtf = textRtf(), caret = CaretPlace::of(*this)] {
                if (isVisible() || !parentWidget() || !parentWidget()->isVisible())
                    return;
                setTextRtf(rtf);
                show();
                raise();
                setFocus(Qt::OtherFocusReason);
                caret.putBack(*this);
            };
        });
}

void ParticularsMemoEditor::open(const QString& rtf, const ParticularsZoom& zoom)
{
    m_zoom = zoom;
    setTextRtf(rtf);
    moveCursor(QTextCursor::End);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void ParticularsMemoEditor::zoom()
{
    // Set before the call, or focusOutEvent would emit left() as the zoom editor takes the focus.
    m_zooming = true;
    ZoomSql = m_zoom.sql;
    ZoomSqlParams = m_zoom.params;
    CurRichText = this;
    openZoomEditor(window());
    m_zooming = false;
    show();
    setFocus(Qt::OtherFocusReason);
}

void ParticularsMemoEditor::keyPressEvent(QKeyEvent* event)
{
    // Ctrl or Alt with Tab goes on to the base class.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Q_EMIT tabbed(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    RichTextBox::keyPressEvent(event);
}

void ParticularsMemoEditor::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are skipped, so holding F2 down opens the zoom editor once.
    if (event->key() == Qt::Key_F2 && !event->isAutoRepeat()) {
        zoom();
        return;
    }
    RichTextBox::keyReleaseEvent(event);
}

void ParticularsMemoEditor::focusOutEvent(QFocusEvent* event)
{
    RichTextBox::focusOutEvent(event);
    if (!m_zooming && event->reason() != Qt::PopupFocusReason && isVisible())
        Q_EMIT left();
}

} // namespace vesk
