/*
 * Builds the tooltip of a control as a small piece of HTML from its title, tip text and enabled
 * state.
 */
#include "platform/commandbars/ControlTips.h"

#include "platform/commandbars/CommandControl.h"

namespace vesk {

QString unavailableText()
{
    return QStringLiteral("This command is unavailable.");
}

QString controlToolTip(const CommandControl& control)
{
    QString title = control.tooltipTitle();
    if (title.isEmpty())
        title = CommandControl::plainCaption(control.caption()).trimmed();
    const QString tip = control.tipText().trimmed();
    // Without title and tip there is no tooltip, even for a disabled control.
    if (title.isEmpty() && tip.isEmpty())
        return {};
    // Title and tip are plain text, so they are escaped; otherwise a "<" would be taken as markup.
    QString html = QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b>");
    if (!tip.isEmpty())
        html += QStringLiteral("<br/>") + tip.toHtmlEscaped();
    if (!control.isEnabled())
        html += QStringLiteral("<br/><i>") + unavailableText() + QStringLiteral("</i>");
    return QStringLiteral("<div style='max-width:180px'>") + html + QStringLiteral("</div>");
}

} // namespace vesk
