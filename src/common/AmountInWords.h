#pragma once

#include <QString>

namespace vesk {

// An amount in capital words in the Indian grouping, "RUPEES ... ONLY", to the paisa: the
// amount is taken to two decimals (a half to the even neighbour, as a money figure prints)
// and its paise, when any, follow as "AND PAISE ..." ("RUPEES  TWELVE AND PAISE FIFTY
// ONLY"; below a rupee "PAISE FIFTY ONLY"). The empty text for 0 or less, and past
// AmountInWordsLimit. Each group piece brings its own leading blank, so the text often holds
// two blanks in a row ("RUPEES  ONE LAC  FIFTY ONLY"). Past six digits it goes on in the
// same way with TEN LAC to NINETY NINE LAC, then CRORE.
QString AmountInWords(double amount);

// The largest amount the words spell (999 crore and more): a money figure to the paisa.
inline constexpr double AmountInWordsLimit = 9999999999.99;

} // namespace vesk
