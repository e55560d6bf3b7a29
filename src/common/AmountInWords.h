#pragma once

#include <QString>

namespace vesk {

// A whole amount in capital words in the Indian grouping, "RUPEES ... ONLY"; the empty
// text for 0 or less. Each group piece brings its own leading blank, so the text often
// holds two blanks in a row ("RUPEES  ONE LAC  FIFTY ONLY"). Past six digits it goes on
// in the same way with TEN LAC to NINETY NINE LAC, then CRORE.
QString AmountInWords(qint32 amount);

} // namespace vesk
