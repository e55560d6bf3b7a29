#pragma once

#include <QString>

namespace vesk {

class Recordset;

// The spot-damage headings (SpotMaster1) and the stock sentences under each (SpotMaster2).
namespace SpotHeadingStore {

// What a refused save says; the window shows the same words where it has them.
inline const QString NoHeadingText = QStringLiteral("The spot heading has no text.");
inline const QString NoSentence = QStringLiteral("Please Enter Sub Heading Then Click On Save ! ");
inline const QString NoHeading = QStringLiteral("Please Select main Heading ");

// Every heading in stored order, every column as stored (text, number).
void openHeadings(Recordset& rs);
// The sentences of one heading in stored order, every column as stored (text, heading, key).
void openSentences(Recordset& rs, qint64 headingNumber);

// Adds a heading (number 0) or rewrites the heading of the number; returns its number. A
// heading of blanks only is refused (3314).
qint64 saveHeading(qint64 headingNumber, const QString& heading);
// Whether a stock sentence stands under the heading.
bool Heading_InUse(qint64 headingNumber);
void deleteHeading(qint64 headingNumber);

// Adds a sentence (key 0) or rewrites the sentence of the key, under the heading;
// returns its key. A new sentence of blanks only (3314) and a heading that does not exist
// (3201) are refused; a sentence already stored may be emptied.
qint64 saveSentence(qint64 subHedNo, qint64 headingNumber, const QString& text);
void deleteSentence(qint64 subHedNo);

} // namespace SpotHeadingStore
} // namespace vesk
