/*
 * Passes a plain notice to messageBox without naming a parent window.
 */
#include "common/InfoMessage.h"

#include "platform/ui/MessageBox.h"

namespace vesk {

void ShowInfoMsg(const QString& text, const QString& title)
{
    messageBox(text, title, MsgIcon::Information, MsgButtons::OkOnly);
}

} // namespace vesk
