#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace vesk {

// A box that shows a stored value and takes no keys: Tab passes it, a click still lets its
// text be selected and copied.
QLineEdit* shownBox(QWidget* parent, const QString& name);

} // namespace vesk
