/*
 * Joins a VeskError's number and description into one line, such as 3022 and its text, with only
 * an OK button.
 */
#include "masters/MasterErrors.h"

#include "platform/core/VeskError.h"
#include "platform/ui/MessageBox.h"

namespace vesk {

void showMasterError(const VeskError& error, const QString& title, QWidget* parent)
{
    messageBox(QString::number(error.number()) + QLatin1Char(' ') + error.description(), title, MsgIcon::Critical,
               MsgButtons::OkOnly, parent);
}

} // namespace vesk
