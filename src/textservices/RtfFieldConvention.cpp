/*
 * Adds the shared field behaviour to a rich-text box through an event filter, without subclassing
 * it. The filter sits on the box and on its viewport, and the options decide which events lead to
 * an action. Control leaves through shared state: CurRichText, ZoomSql and CurDefaID are set
 * first, then the zoom editor or default-text window is opened to work with them.
 */
#include "textservices/RtfFieldConvention.h"

#include "common/AppState.h"
#include "textservices/CurRichText.h"
#include "textservices/RtfContextMenus.h"
#include "textservices/SpellingService.h"
#include "textservices/ZOOM1.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vesk {

namespace {

// The numbers RtfMouseUp expects. A button other than these three gives 0, which shows no menu.
int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

RtfFieldConvention::RtfFieldConvention(RichTextBox* box, const RtfFieldOptions& options)
    : QObject(box), m_box(box), m_options(options)
{
    box->setContextMenuPolicy(Qt::NoContextMenu); // the shared menu takes its place
    box->setTabMovesOn(options.tabMovesOn);
    box->installEventFilter(this);
    // In a scroll area the mouse events go to the viewport, while keys and focus go to the box
    // itself, so both are watched.
    box->viewport()->installEventFilter(this);
}

RtfFieldConvention* RtfFieldConvention::attach(RichTextBox* box, const RtfFieldOptions& options)
{
    if (!box)
        return nullptr;
    // A second filter on the same box would handle each event twice, so an existing one only gets
    // the new options.
    if (auto* existing = box->findChild<RtfFieldConvention*>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->setOptions(options);
        return existing;
    }
    return new RtfFieldConvention(box, options);
}

void RtfFieldConvention::focusIn()
{
    if (m_options.setsCurrent)
        CurRichText = m_box;
    if (m_options.spelling)
        if (SpellingService* spelling = SpellingService::shared())
            spelling->attach(m_box);
}

void RtfFieldConvention::zoom()
{
    if (!m_options.zoomSql.isEmpty()) {
        ZoomSql = m_options.zoomSql;
        ZoomSqlParams = m_options.zoomParams;
    }
    // Set even when setsCurrent is off, since the editor is opened for this box.
    CurRichText = m_box;
    openZoomEditor(m_box->window());
}

void RtfFieldConvention::defaultText()
{
    // OpenDefaultTextWindow may be unset, and calling it then would fail, so it is tested along
    // with the id.
    if (m_options.defaId.isEmpty() || !OpenDefaultTextWindow)
        return;
    CurDefaID = m_options.defaId;
    OpenDefaultTextWindow();
}

bool RtfFieldConvention::eventFilter(QObject* watched, QEvent* event)
{
    RtfContextMenus* menus = RtfContextMenus::instance();
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == m_box)
            focusIn();
        break;
    case QEvent::FocusOut:
        // The comparison protects another field: if CurRichText already points to a different box,
        // it stays as it is.
        if (watched == m_box && m_options.clearOnFocusOut && CurRichText == m_box)
            CurRichText = nullptr;
        break;
    case QEvent::KeyPress:
        if (menus)
            menus->hideMiniToolBar();
        break;
    case QEvent::KeyRelease:
        if (watched == m_box) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_F2 && m_options.zoom) {
                zoom();
                // True consumes the key, so the box does not see it. With zoom off, F2 goes on to
                // the box as usual, whereas F5 is consumed even without a default text.
                return true;
            }
            if (key == Qt::Key_F5) {
                defaultText();
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
        // The bar is hidden before the line below may show it again at the new position.
        if (menus)
            menus->hideMiniToolBar();
        if (watched == m_box->viewport() && m_options.popupOnPress)
            RtfMouseUp(buttonCode(static_cast<QMouseEvent*>(event)->button()));
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_box->viewport() && !m_options.popupOnPress)
            RtfMouseUp(buttonCode(static_cast<QMouseEvent*>(event)->button()));
        break;
    default:
        break;
    }
    // Events not consumed above still reach the box, so typing and selecting work as normal.
    return QObject::eventFilter(watched, event);
}

} // namespace vesk
