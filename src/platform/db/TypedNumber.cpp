/*
 * Turns the text typed for a number column into the value to store and the text that shows it, or
 * throws with the reason. The checks that hold for every number column come first (blank,
 * readable, sign), then the column's kind decides whether the value fits. Each refusal goes
 * through refuseTyped, and holdsText words the reason where the column's range or precision stops
 * the value. No state is kept between calls.
 */
#include "platform/db/TypedNumber.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"

#include <cmath>
#include <limits>

namespace vesk {

namespace {

// Below this a single-precision amount is shown in plain digits.
constexpr double SingleLimit = 1e7;
// Half a paisa: a stored amount may differ from the typed one by less.
constexpr double HalfPaisa = 0.005;

// What the column holds, said when a typed value is beyond it; fraction: the value has one.
QString holdsText(ColumnKind kind, TypedFigure figure, bool fraction)
{
    // Only an INTEGER column tells a fraction apart from a range problem; the other kinds have one
    // answer for both.
    switch (kind) {
    case ColumnKind::Integer: {
        const bool rupees = figure != TypedFigure::Number;
        if (fraction)
            return rupees ? QStringLiteral("it holds whole rupees, no paise")
                          : QStringLiteral("it holds whole numbers, no fraction");
        const QString what = rupees ? QStringLiteral("whole rupees") : QStringLiteral("whole numbers");
        // The lower bound is named only for AddOrLess, since the other figures are refused below 0
        // before the range is looked at.
        return figure == TypedFigure::AddOrLess
                   ? QStringLiteral("it holds %1 from -2147483648 to 2147483647").arg(what)
                   : QStringLiteral("it holds %1 up to 2147483647").arg(what);
    }
    case ColumnKind::Single:
        return QStringLiteral("it holds at most 9999999, and amounts with paise up to 99999.99");
    default:
        return QStringLiteral("it holds finite numbers only");
    }
}

// Because it never returns, the refusing cases of the switch in typedNumber need no break.
[[noreturn]] void refuseTyped(int number, const QString& field, const QString& text, const QString& why)
{
    // One arg call with all three texts fills the places in a single pass, so a "%1" inside the
    // typed text is not taken for a place to fill.
    throw VeskError(number, QStringLiteral("\"%1\" cannot hold %2: %3.").arg(field, text, why));
}

} // namespace

TypedNumber typedNumber(const QString& text, const ColumnInfo& column, const QString& field,
                        TypedFigure figure)
{
    const ColumnKind kind = column.kind;
    // Another kind of column gets the text untrimmed, and a blank one stays a text there rather
    // than becoming null.
    if (kind != ColumnKind::Integer && kind != ColumnKind::Single && kind != ColumnKind::Double)
        return {text, text};
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    const TextNumber read = readTypedNumber(typed);
    // A text that is no number stands in quotes in the message, a number the column cannot hold
    // stands bare.
    const QString quoted = QStringLiteral("\"%1\"").arg(typed);
    switch (read.kind) {
    case TextNumber::None:
        refuseTyped(ErrNo::TypeMismatch, field, quoted, QStringLiteral("it is not a number"));
    case TextNumber::Exponent:
        refuseTyped(ErrNo::TypeMismatch, field, quoted,
                    QStringLiteral("a figure is typed in digits, without an exponent"));
    case TextNumber::StrayBlank:
        refuseTyped(ErrNo::TypeMismatch, field, quoted,
                    QStringLiteral("a blank may only group the digits, as a comma does (4 000, 1 25 000)"));
    case TextNumber::BeyondRange:
        refuseTyped(ErrNo::Overflow, field, typed, holdsText(kind, figure, false));
    case TextNumber::Number:
        break;
    }
    const double value = read.value;
    if (value < 0 && figure != TypedFigure::AddOrLess)
        refuseTyped(ErrNo::Overflow, field, typed, QStringLiteral("it holds no figure below 0"));
    switch (kind) {
    case ColumnKind::Integer: {
        const bool fraction = value != std::trunc(value);
        const std::optional<qint64> whole = fraction ? std::nullopt
                                                     : wholeInRange(value, std::numeric_limits<qint32>::min(),
                                                                    std::numeric_limits<qint32>::max());
        // The fraction is blamed only when the size would fit: 12.5 is told that no fraction is
        // held, 3000000000.5 is told the range.
        if (!whole)
            refuseTyped(
                ErrNo::Overflow, field, typed,
                holdsText(kind, figure, fraction && std::fabs(value) <= std::numeric_limits<qint32>::max()));
        return {*whole, QString::number(*whole)};
    }
    case ColumnKind::Single: {
        const float single = float(value);
        const QString shown = singleText(single);
        const std::optional<double> back = numberOfText(shown);
        // The float must lie within half a paisa of the typed value, and its shown text must read
        // back as the same float, so that the cell shows what is stored. For example, 200000.01
        // becomes 200000.015625 as a float, 0.005625 off, and is refused.
        if (!std::isfinite(single) || std::fabs(double(single)) >= SingleLimit ||
            std::fabs(double(single) - value) >= HalfPaisa || !back || float(*back) != single)
            refuseTyped(ErrNo::Overflow, field, typed, holdsText(kind, figure, false));
        return {double(single), shown};
    }
    // Only Double gets here, as the test at the top let no other kind through.
    default:
        return {value, doubleText(value)};
    }
}

} // namespace vesk
