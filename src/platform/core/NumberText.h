#pragma once

#include <QString>
#include <optional>

// Number texts as the windows read and write them: one reader, one rounding rule and one
// mask formatter for every amount, cell and label.
namespace vesk {

// The leading number of a text: blanks are skipped, grouping commas between digits are
// ignored ("1,50,000" is 150000), an optional exponent is taken, anything after the number
// is ignored ("12abc" is 12). An empty or non-numeric text reads as 0.
double leadingNumber(const QString& text);

// A whole text read as one number in the sense above, a number beyond double's range
// ("1e309") told apart from no number at all ("NaN", "inf", "12abc"). Read whole, a comma
// must group the digits ("1,500", "1,25,000", "1,250,000"); any other ("2,5", "1250,50")
// makes the text no number.
struct TextNumber
{
    // Exponent and StrayBlank: what readTypedNumber refuses in a text read as a number.
    enum Kind { None, Number, BeyondRange, Exponent, StrayBlank };
    Kind kind = None;
    double value = 0; // a Number's value; -0 reads as 0
};
TextNumber readNumberText(const QString& text);

// A whole text a person typed for a figure, read as readNumberText reads it, except that an
// exponent makes it Exponent ("1e3", "2E5": a slip of a key must not multiply the figure) and
// a blank inside it is taken only where a comma could group the digits ("4 000",
// "1 25 000"); any other ("4 00", "12 50", "- 5", "1 .5") makes it StrayBlank.
TextNumber readTypedNumber(const QString& text);

// The whole number a double holds, rounded half to even, when it lies within [low, high];
// none outside it and for NaN or infinity, so that no conversion leaves an integer's range.
std::optional<qint64> wholeInRange(double value, qint64 low, qint64 high);

// The leading number of a text (read as leadingNumber does) as a 32-bit whole number,
// rounded half to even; throws 6 naming the text when the number lies outside that range.
qint32 wholeOfText(const QString& text);
// The same in 64 bits, for the keys a cell or box holds.
qint64 keyOfText(const QString& text);

// True when the whole text (blanks around it allowed) is one number as readNumberText reads it.
bool isNumberText(const QString& text);

// The number a whole text holds, read as readNumberText reads it; none when anything but
// blanks follows it.
std::optional<double> numberOfText(const QString& text);

// Rounds half to even at the given number of decimals (1234.5 -> 1234, 1235.5 -> 1236).
double roundHalfEven(double value, int decimals = 0);

// Formats a number with a digit mask: "0" a digit always shown, "#" a digit shown when
// significant, "," thousands grouping, "." the decimal point (always shown when the mask
// has one). "#00.00" gives "05.00", "##.##" gives "5.", "#,###.##" gives "1,234.5".
QString formatMask(double value, const QString& mask);

// The plain text of a single-precision value: at most 7 significant digits, no grouping
// ("33.33333", "379.452", "1.234568E+07").
QString singleText(float value);

// The plain text of a double-precision value: at most 15 significant digits, no grouping.
QString doubleText(double value);

} // namespace vesk
