/*
 * Puts the question into the shared Dialog, places it over its owner window and blocks in exec
 * until it is closed.
 */
#include "common/ConfirmDialog.h"

#include "common/Dialog.h"
#include "platform/ui/DialogPlacement.h"

#include <QPlainTextEdit>

namespace vesk {

void ShowConfirmDialog(const QString& question)
{
    Dialog& dialog = Dialog::instance();
    dialog.Text1->setPlainText(question);
    placeOver(&dialog, ownerWindow(dialog.parentWidget()));
    dialog.exec();
}

} // namespace vesk
