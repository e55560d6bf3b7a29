/*
 * Takes a box from MasterWidgets, makes it read-only and limits its focus to mouse clicks.
 */
#include "registers/ShownBox.h"

#include "masters/MasterWidgets.h"

#include <QLineEdit>

namespace vesk {

QLineEdit* shownBox(QWidget* parent, const QString& name)
{
    QLineEdit* box = MasterWidgets::makeBox(parent, name, 0);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace vesk
