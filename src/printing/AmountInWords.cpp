#include "printing/AmountInWords.h"

#include <QStringList>

namespace vesk {

namespace {

const QStringList Units{"",        "ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",    "SIX",
                        "SEVEN",   "EIGHT",   "NINE",      "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN",
                        "FOURTEEN", "FIFTEEN", "SIXTEEN",  "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
const QStringList Tens{"", "", "TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// Words of 1 to 99.
QString twoDigits(int m)
{
    if (m < 20)
        return Units[m];
    if (m % 10 == 0)
        return Tens[m / 10];
    return Tens[m / 10] + u' ' + Units[m % 10];
}

// The hundreds and the rest below a hundred, each led by a blank.
QString belowThousand(int n)
{
    QString w;
    if (n / 100 > 0)
        w += u' ' + Units[n / 100] + QStringLiteral(" HUNDRED");
    if (n % 100 > 0)
        w += u' ' + twoDigits(n % 100);
    return w;
}

// A count of 10 to 99 before a group name: no blank before it when above twenty and not
// a multiple of ten, otherwise a blank.
QString tensGroup(int count, const char* group)
{
    const QString name = QLatin1String(group);
    if (count > 20 && count % 10 != 0)
        return twoDigits(count) + name;
    return u' ' + twoDigits(count) + name;
}

QString words(int n);

// Everything below a lac, as six-digit amounts write it.
QString belowLac(int rest)
{
    QString w;
    const int thousands = rest / 1000;
    if (thousands >= 10)
        w += tensGroup(thousands, " THOUSAND");
    else if (thousands > 0)
        w += u' ' + Units[thousands] + QStringLiteral(" THOUSAND");
    return w + belowThousand(rest % 1000);
}

QString words(int n)
{
    if (n < 10)
        return Units[n];
    if (n < 100)
        return u' ' + twoDigits(n);
    if (n < 1000)
        return belowThousand(n);
    if (n < 10000)
        return u' ' + Units[n / 1000] + QStringLiteral(" THOUSAND") + belowThousand(n % 1000);
    if (n < 100000)
        return tensGroup(n / 1000, " THOUSAND") + belowThousand(n % 1000);
    if (n < 1000000)
        return u' ' + Units[n / 100000] + QStringLiteral(" LAC ") + belowLac(n % 100000);
    if (n < 10000000)
        return tensGroup(n / 100000, " LAC ") + belowLac(n % 100000);
    QString w = words(n / 10000000) + QStringLiteral(" CRORE");
    const int rest = n % 10000000;
    if (rest > 0) {
        const QString restWords = words(rest);
        w += restWords.startsWith(u' ') ? restWords : u' ' + restWords;
    }
    return w;
}

} // namespace

QString AmountInWords(int amount)
{
    if (amount <= 0)
        return QString();
    return QStringLiteral("RUPEES ") + words(amount) + QStringLiteral(" ONLY");
}

} // namespace vesk
