#pragma once

#include <QVariant>

namespace vesk {

// A field's yes/no value: True/False, a number (True when not 0) or the texts "True" and
// "False". Null raises 94, anything else 13.
bool yesNoValue(const QVariant& value);

// A field's amount: a number, or a text that reads as one. Null raises 94, anything else 13.
double amountValue(const QVariant& value);

} // namespace vesk
