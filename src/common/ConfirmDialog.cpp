#include "common/ConfirmDialog.h"

#include "common/Dialog.h"

#include <QPlainTextEdit>

namespace vesk {

void ShowConfirmDialog(const QString& question)
{
    Dialog& dialog = Dialog::instance();
    dialog.Text1->setPlainText(question);
    dialog.exec();
}

} // namespace vesk
