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

QString holdsText(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Integer:
        return QStringLiteral("it holds whole numbers from -2147483648 to 2147483647");
    case ColumnKind::Single:
        return QStringLiteral("it holds at most 9999999, and amounts with paise up to 99999.99");
    default:
        return QStringLiteral("it holds finite numbers only");
    }
}

[[noreturn]] void refuseTyped(int number, const QString& field, const QString& text, const QString& why)
{
    throw VeskError(number, QStringLiteral("\"%1\" cannot hold %2: %3.").arg(field, text, why));
}

} // namespace

TypedNumber typedNumber(const QString& text, const ColumnInfo& column, const QString& field)
{
    const ColumnKind kind = column.kind;
    if (kind != ColumnKind::Integer && kind != ColumnKind::Single && kind != ColumnKind::Double)
        return {text, text};
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    const TextNumber read = readNumberText(typed);
    if (read.kind == TextNumber::None)
        refuseTyped(ErrNo::TypeMismatch, field, QStringLiteral("\"%1\"").arg(typed), QStringLiteral("it is not a number"));
    if (read.kind == TextNumber::BeyondRange)
        refuseTyped(ErrNo::Overflow, field, typed, holdsText(kind));
    const double value = read.value;
    switch (kind) {
    case ColumnKind::Integer: {
        const std::optional<qint64> whole =
            value == std::trunc(value)
                ? wholeInRange(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())
                : std::nullopt;
        if (!whole)
            refuseTyped(ErrNo::Overflow, field, typed, holdsText(kind));
        return {*whole, QString::number(*whole)};
    }
    case ColumnKind::Single: {
        const float single = float(value);
        const QString shown = singleText(single);
        const std::optional<double> back = numberOfText(shown);
        if (!std::isfinite(single) || std::fabs(double(single)) >= SingleLimit ||
            std::fabs(double(single) - value) >= HalfPaisa || !back || float(*back) != single)
            refuseTyped(ErrNo::Overflow, field, typed, holdsText(kind));
        return {double(single), shown};
    }
    default:
        return {value, doubleText(value)};
    }
}

} // namespace vesk
