#pragma once

#include <QVariant>

namespace vesk::report {

// How formula values read as numbers, texts, yes/no and in comparisons. Null reads as 0,
// as empty text and as false; a text that is not a number raises 13 where a number is needed.
bool isNumberValue(const QVariant& v);
double numberValue(const QVariant& v);
QString textValue(const QVariant& v);
// The text as a reader sees it: the plain text of RTF, without the breaks it ends in.
QString plainTextValue(const QVariant& v);
bool boolValue(const QVariant& v);
// Numbers by value, dates by date, anything else by its text: -1, 0 or 1.
int compareValues(const QVariant& a, const QVariant& b);
// Whether two records stand in the same group of a field: Null only with Null, else by text.
bool sameGroupValue(const QVariant& a, const QVariant& b);
// A whole number as an integer, any other as a double.
QVariant numberResult(double d);

} // namespace vesk::report
