#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

// The arithmetic of the bill lines on their amount texts (line 1 first): photo charges,
// service tax, the bill total and the grand total.
struct BillLineRules
{
    struct PhotoLine
    {
        QString amount;
        QString caption;
    };
    struct Totals
    {
        QString grandTotal; // the lines and the service tax
        QString totalFees;  // the lines alone
        QString inWords;    // the grand total in words, whole rupees
    };

    static QString photoCaption(const QString& count, const QString& rate);
    // The photo line from the count and the rate as typed.
    static PhotoLine photoCharges(const QString& count, const QString& rate);
    // Sum of the amounts that hold a number.
    static double linesSum(const QStringList& amounts);
    // The tax on the total bill (onTotal) or on the professional fee, at the rate in percent,
    // computed in single precision and rounded to the paisa ("123.85", "185.4").
    static QString serviceTax(bool onTotal, const QStringList& amounts, const QString& rate);
    static Totals totals(const QStringList& amounts, const QString& serviceTax);
    // The caption of the service-tax box for its state.
    static QString serviceTaxCaption(bool onTotal);
};

} // namespace vesk
