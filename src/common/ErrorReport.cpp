#include "common/ErrorReport.h"

#include "platform/core/VeskError.h"
#include "platform/ui/MessageBox.h"

namespace vesk {

void showError(const VeskError& error, const QString& title, QWidget* parent, const QString& separator)
{
    messageBox(QString::number(error.number()) + separator + error.description(), title, MsgIcon::Critical,
               MsgButtons::OkOnly, parent);
}

} // namespace vesk
