/*
 * Reads field values strictly, raising numbered errors where a plain QVariant conversion would
 * quietly give 0 or false. yesNoValue() settles booleans and the two words itself and leaves the
 * rest to amountValue(), so both refuse the same values.
 */
#include "printing/behaviours/FieldValues.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"

namespace vesk {

namespace {

[[noreturn]] void invalidUseOfNull()
{
    throw VeskError(ErrNo::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
}

[[noreturn]] void typeMismatch()
{
    throw VeskError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch"));
}

} // namespace

bool yesNoValue(const QVariant& value)
{
    if (value.isNull())
        invalidUseOfNull();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Case and outer spaces do not matter. Other text falls through and must read as a number: "0"
    // is false, while "maybe" raises the type mismatch.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return amountValue(value) != 0;
}

double amountValue(const QVariant& value)
{
    if (value.isNull())
        invalidUseOfNull();
    if (value.typeId() == QMetaType::QDate)
        typeMismatch();
    if (value.typeId() == QMetaType::QString) {
        const std::optional<double> d = numberOfText(value.toString());
        if (!d)
            typeMismatch();
        return *d;
    }
    // The flag tells a real 0 from a failed conversion, which also returns 0. A boolean converts,
    // True giving 1.
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        typeMismatch();
    return d;
}

} // namespace vesk
