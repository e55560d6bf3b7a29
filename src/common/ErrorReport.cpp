#include "common/ErrorReport.h"

#include "platform/core/VeskError.h"

namespace vesk {

void showError(const VeskError& error, const QString& title, QWidget* parent, const QString& separator,
               MsgIcon icon)
{
    messageBox(QString::number(error.number()) + separator + error.description(), title, icon,
               MsgButtons::OkOnly, parent);
}

} // namespace vesk
