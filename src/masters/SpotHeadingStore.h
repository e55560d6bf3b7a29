#pragma once

#include <QString>

namespace vesk {

class Recordset;

// The spot-damage headings (SpotMaster1) and the stock sentences under each (SpotMaster2).
namespace SpotHeadingStore {

inline constexpr int HeadingSize = 80;

// Every heading in stored order, every column as stored (text, number).
void openHeadings(Recordset& rs);
// The sentences of one heading in stored order, every column as stored (text, heading, key).
void openSentences(Recordset& rs, int headingNumber);

// Adds a heading (number 0) or rewrites the heading of the number; returns its number.
int saveHeading(int headingNumber, const QString& heading);
// Whether a stock sentence stands under the heading.
bool Heading_InUse(int headingNumber);
void deleteHeading(int headingNumber);

// Adds a sentence (key 0) or rewrites the sentence of the key, under the heading;
// returns its key.
int saveSentence(int subHedNo, int headingNumber, const QString& text);
void deleteSentence(int subHedNo);

} // namespace SpotHeadingStore
} // namespace vesk
