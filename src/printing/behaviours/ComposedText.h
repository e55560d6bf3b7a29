#pragma once

#include <QVariant>
#include <initializer_list>

namespace vesk {

// A text made of fixed texts and field values: numbers written "#00.00", dates
// "DD-MMM-YYYY" (01-Jul-2014), Null as empty text, anything else as its text.
QString composedText(std::initializer_list<QVariant> parts);

} // namespace vesk
