#pragma once

#include <QString>

class QWidget;

namespace vesk::test {

// Types into a date box as a person does: a click into it (its window active), the keys,
// then Tab to leave it.
void typeDate(QWidget& box, const QString& keys);

} // namespace vesk::test
