/*
 * Builds the data that sets one report window's fee bill apart from another's. Four of the five
 * factories start from otherWindow, and two of those then change the fields where their window
 * departs from it. motor() starts from the bare struct, so whatever it leaves unset keeps the
 * default given in the header. Each call returns a new value, so a change to one profile doesn't
 * reach another.
 */
#include "feebill/FeeBillProfile.h"

namespace vesk {

namespace {

// The four windows other than the motor window: the payer mark follows its tick, the rate
// per photograph starts at 15, the grids warn before the first save and refuse nothing.
FeeBillProfile otherWindow(const QString& host, const QString& tab, const QString& notSaved,
                           QList<std::pair<int, int>> travelWidths)
{
    // payerCaption has to stay empty here: payerFollowsTick() tests just that, and a text in it
    // would fix the caption and leave the two tick captions unused. feeScale stays Typed unless
    // the caller changes it.
    FeeBillProfile p;
    p.host = host;
    p.tabCaption = tab;
    p.photoRate = QStringLiteral("15");
    p.payerTicked = QStringLiteral("Paid By Insurer");
    p.payerClear = QStringLiteral("Paid By Insured");
    p.notSavedMessage = notSaved;
    p.haltingNotSavedMessage = notSaved;
    p.otherNotSavedMessage = notSaved;
    p.lineNotSavedMessage = notSaved;
    p.storesSubTotals = true;
    p.travelWidths = std::move(travelWidths);
    p.totalsRowHeight = 400;
    return p;
}

} // namespace

QString FeeBillProfile::payerCaptionFor(bool ticked) const
{
    if (!payerFollowsTick())
        return payerCaption;
    return ticked ? payerTicked : payerClear;
}

FeeBillProfile FeeBillProfile::motor()
{
    // A filled payerCaption fixes the caption whatever the tick. The messages for other charges
    // and bill lines stay empty, so an edit of those grids in a new report gives none.
    FeeBillProfile p;
    p.host = QStringLiteral("MotorReport");
    p.tabCaption = QStringLiteral("Survey Bi&ll");
    p.photoRate = QStringLiteral("10");
    p.feeScale = FeeScale::MotorEstimate;
    p.payerCaption = QStringLiteral("Cash Receipts from customer");
    p.notSavedMessage = QStringLiteral("Please Save first Current Report");
    p.travelRefusesUnsaved = true;
    p.haltingNotSavedMessage = QStringLiteral("Please Save first page ");
    p.enterStoresBillLine = true;
    return p;
}

FeeBillProfile FeeBillProfile::reinspection()
{
    return otherWindow(QStringLiteral("reinspectionreport1"), QStringLiteral("Survey Bi&ll"),
                       QStringLiteral("Please Save first Reinspection Report"), {{4, 795}, {6, 1095}, {7, 645}, {9, 1410}});
}

FeeBillProfile FeeBillProfile::theftOpinion()
{
    FeeBillProfile p = otherWindow(QStringLiteral("Theft_Opinion"), QStringLiteral("Survey fee Bi&ll"),
                                   QStringLiteral("Please Save first Theft Opinion Report"),
                                   {{4, 795}, {6, 1320}, {7, 645}, {9, 1590}});
    p.templateRowHeight = 350;
    p.otherNotSavedMessage = QStringLiteral("Please Save first Theft OPinion Report");
    // Copied from the line above, so the two must stay in this order; the grids' general message
    // and the halting one keep the text passed to otherWindow.
    p.lineNotSavedMessage = p.otherNotSavedMessage;
    return p;
}

FeeBillProfile FeeBillProfile::investigation()
{
    // Column 6 has no entry, so it keeps the table's own width.
    return otherWindow(QStringLiteral("Investigation"), QStringLiteral("Survey Fee Bi&ll"),
                       QStringLiteral("Please Save first Investigation Report"), {{4, 795}, {7, 645}, {9, 1665}});
}

FeeBillProfile FeeBillProfile::miscellaneous()
{
    FeeBillProfile p = otherWindow(QStringLiteral("Macelepolicy"), QStringLiteral("Survey Fees Bi&ll"),
                                   QStringLiteral("Please Save first Current Report"),
                                   {{4, 795}, {6, 1380}, {7, 645}, {9, 1650}});
    p.feeScale = FeeScale::AssessedSlabs;
    // A title that isn't empty is what has the page show a load error itself and end it there.
    p.loadErrorTitle = QStringLiteral("error open");
    return p;
}

} // namespace vesk
