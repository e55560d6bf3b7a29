/*
 * Spells an amount by splitting off the Indian groups from the largest down. AmountInWords turns
 * the double into whole paisa once and works in integers from there; words picks a branch by size
 * and passes the remainder on to belowLac, belowThousand and twoDigits. The helpers supply the
 * blanks themselves, so a change to one blank changes the finished text.
 */
#include "common/AmountInWords.h"

#include "platform/core/NumberText.h"

#include <array>
#include <cmath>

namespace vesk {

namespace {

const std::array<const char*, 20> units = {
    "",        "ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",    "SIX",
    "SEVEN",   "EIGHT",   "NINE",      "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN",
    "FOURTEEN", "FIFTEEN", "SIXTEEN",  "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
const std::array<const char*, 10> tens = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                          "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// The words of 1 to 99.
QString twoDigits(int m)
{
    if (m < 20)
        return QString::fromLatin1(units[size_t(m)]);
    if (m % 10 == 0)
        return QString::fromLatin1(tens[size_t(m / 10)]);
    return QString::fromLatin1(tens[size_t(m / 10)]) + u' ' + QString::fromLatin1(units[size_t(m % 10)]);
}

// The rest below a thousand: hundreds, then the rest below a hundred, each blank-led.
QString belowThousand(int r)
{
    QString words;
    if (r / 100 > 0)
        words += u' ' + twoDigits(r / 100) + QLatin1String(" HUNDRED");
    if (r % 100 > 0)
        words += u' ' + twoDigits(r % 100);
    return words;
}

// A thousands count of 1 to 99; a compound count above twenty takes no leading blank.
QString thousands(int t)
{
    // 25 gives "TWENTY FIVE THOUSAND" without a leading blank, while 20 and 12 give " TWENTY
    // THOUSAND" and " TWELVE THOUSAND" with one.
    if (t > 20 && t % 10 != 0)
        return twoDigits(t) + QLatin1String(" THOUSAND");
    return u' ' + twoDigits(t) + QLatin1String(" THOUSAND");
}

// The rest below a lac (thousands and below) as the six-digit amounts have it.
QString belowLac(int r)
{
    QString words;
    if (r / 1000 > 0)
        words += thousands(r / 1000);
    return words + belowThousand(r % 1000);
}

QString words(qint64 n)
{
    if (n < 10)
        return twoDigits(int(n));
    if (n < 100)
        return u' ' + twoDigits(int(n));
    if (n < 1000)
        return belowThousand(int(n));
    if (n < 10000)
        return u' ' + twoDigits(int(n / 1000)) + QLatin1String(" THOUSAND") + belowThousand(int(n % 1000));
    if (n < 100000)
        return thousands(int(n / 1000)) + belowThousand(int(n % 1000));
    // 150000 splits into 1 lac and 50000, giving " ONE LAC " and then " FIFTY THOUSAND", so two
    // blanks meet.
    if (n < 10000000)
        return u' ' + twoDigits(int(n / 100000)) + QLatin1String(" LAC ") + belowLac(int(n % 100000));
    const qint64 crore = n / 10000000;
    const int rest = int(n % 10000000);
    // AmountInWordsLimit keeps the crore count at 999 or less, the most belowThousand can spell.
    QString text = (crore < 100 ? u' ' + twoDigits(int(crore)) : belowThousand(int(crore))) + QLatin1String(" CRORE ");
    if (rest / 100000 > 0)
        text += u' ' + twoDigits(rest / 100000) + QLatin1String(" LAC ");
    return text + belowLac(rest % 100000);
}

} // namespace

QString AmountInWords(double amount)
{
    if (!std::isfinite(amount) || amount > AmountInWordsLimit)
        return {};
    // llround is needed after the multiplication: 1.15 * 100 comes out just under 115 in binary,
    // and plain truncation would lose a paisa.
    const qint64 paisa = qint64(std::llround(roundHalfEven(amount, 2) * 100));
    if (paisa <= 0)
        return {};
    const qint64 rupees = paisa / 100;
    const int paise = int(paisa % 100);
    if (paise == 0)
        return QLatin1String("RUPEES ") + words(rupees) + QLatin1String(" ONLY");
    const QString paiseWords = QLatin1String("PAISE ") + twoDigits(paise) + QLatin1String(" ONLY");
    if (rupees == 0)
        return paiseWords;
    return QLatin1String("RUPEES ") + words(rupees) + QLatin1String(" AND ") + paiseWords;
}

} // namespace vesk
