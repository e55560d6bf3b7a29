#pragma once

#include <QString>

namespace vesk {

// An amount as "RUPEES ... ONLY" in the Indian grouping (hundred, thousand, lac, crore);
// empty text for 0 or less. The blanks each group brings are kept as the printed forms
// have them ("RUPEES  TEN ONLY").
QString AmountInWords(int amount);

} // namespace vesk
