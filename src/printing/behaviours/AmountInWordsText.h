#pragma once

namespace vesk::report {
class ReportObject;
}

namespace vesk {

// Sets the text object to the amount field's value in words as the field prints it: to
// its decimals ("fixed:N", else two), a half going to the even neighbour, paise included. A
// Null or non-number amount raises 94 or 13, one past the words' limit 6, and leaves the text.
void formatAmountInWords(const report::ReportObject& amountField, report::ReportObject& textObject);

} // namespace vesk
