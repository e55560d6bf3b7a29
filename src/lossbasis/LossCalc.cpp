/*
 * Runs the sheet's arithmetic on the texts of the lines. Two sums, plus and minus, pass from line
 * to line, so the order of the vector decides the result. setValue and setNumber must run before
 * compute if its totals are to include the values they hand in.
 */
#include "lossbasis/LossCalc.h"

#include "platform/core/NumberText.h"

namespace vesk::LossCalc {

QString plainText(double value)
{
    // Fifteen significant digits drop binary residue: 0.1 + 0.2 reads "0.3".
    const QString text = QString::number(value, 'g', 15);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void compute(std::vector<LossLine>& lines)
{
    double plus = 0;
    double minus = 0;
    for (LossLine& line : lines) {
        const double p = leadingNumber(line.percentage);
        // The net is taken before this line counts: at a net of 1180, 18 gives 18 * 1180 / 118 =
        // 180, which replaces any amount already there.
        if (p > 0)
            line.amount = formatMask(p * ((plus - minus) / (p + 100)), QStringLiteral("#00.00"));
        if (line.symbol == QLatin1String("+")) {
            plus += leadingNumber(line.amount);
        } else if (line.symbol == QLatin1String("-")) {
            minus += leadingNumber(line.amount);
        } else if (line.symbol == QLatin1String("T")) {
            plus -= minus;
            minus = 0;
            line.amount = plainText(plus);
        } else if (line.symbol == QLatin1String("GT")) {
            const double total = plus - minus;
            line.amount = plainText(total);
            line.grandTotal = formatMask(total, QStringLiteral("#00.00"));
            plus = 0;
            minus = 0;
        }
    }
}

void setValue(std::vector<LossLine>& lines, const QString& name, const QString& text)
{
    if (name.isEmpty())
        return;
    for (LossLine& line : lines)
        if (line.fieldnm == name)
            line.amount = text;
}

void setNumber(std::vector<LossLine>& lines, const QString& name, const QString& text)
{
    setValue(lines, name, plainText(leadingNumber(text)));
}

} // namespace vesk::LossCalc
