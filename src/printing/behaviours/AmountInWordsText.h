#pragma once

namespace vesk::report {
class ReportObject;
}

namespace vesk {

// Sets the text object to the amount field's value in words, the amount taken to the
// nearest whole number with a half going to the even neighbour (1234.5 gives 1234,
// 1235.5 gives 1236). A Null or non-number amount raises 94 or 13 and leaves the text.
void formatAmountInWords(const report::ReportObject& amountField, report::ReportObject& textObject);

} // namespace vesk
