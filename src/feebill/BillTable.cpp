/*
 * Describes the four grids of the fee bill, each as one shared constant built on its first call. A
 * column's place in its list is its grid index, its heading and width lay out the grid, and its
 * field name and kind serve the checks and the storing. Other code addresses these columns by
 * number, so a column moved here has to be moved there too.
 */
#include "feebill/BillTable.h"

namespace vesk {

namespace {

using K = BillColumnKind;

BillColumn col(const char* heading, int width, const char* field, K kind, const char* given = "")
{
    return {QString::fromLatin1(heading), width, QString::fromLatin1(field), kind, QString::fromLatin1(given)};
}

} // namespace

// Compares without regard to case and gives the first match. Init_BillGrids uses the result
// unchecked, so the fields it names must stay in these lists.
int BillTable::colOf(const QString& field) const
{
    for (int c = 0; c < cols(); ++c)
        if (columns.at(c).field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Leaves out the row number, the key and the amount. A cell that still equals its given text does
// not count: a travelling row holding just the visits "1" gives false, one with visits "2" gives
// true. A list shorter than the columns reads as empty cells.
bool BillTable::typedBesideAmount(const QStringList& cells) const
{
    for (int c = 1; c < keyCol(); ++c) {
        const QString text = cells.value(c).trimmed();
        if (c != amountCol && !text.isEmpty() && text != columns.at(c).given)
            return true;
    }
    return false;
}

const BillTable& BillTable::travelling()
{
    // Callers tell tables apart by address, as in the page's map of opened rows, so each function
    // has to hand out the same object every time.
    static const BillTable t{QStringLiteral("Travelling Details"),
                             QStringLiteral("travelling_details"),
                             QStringLiteral("trn_id"),
                             8,
                             {col("Sr No.", 750, "srno", K::Whole), col("Travel From", 2265, "travel_from", K::Text),
                              col("Travel Date", 1425, "travel_date", K::Date), col("Travel To", 1590, "travel_to", K::Text),
                              col("Dist K.M.", 1200, "dist_km", K::Whole),
                              col("Mode of Travel", 1485, "mode_of_travel", K::Text),
                              col("No of Visit", 1260, "no_of_visit", K::Whole, "1"),
                              col("Per km", 870, "per_km", K::Single),
                              col("Total Amount", 1230, "total_amount", K::Single),
                              col("Person Travelled", 1620, "person_travelled", K::Text),
                              col("Trn Id", 1110, "trn_id", K::Key)}};
    return t;
}

const BillTable& BillTable::halting()
{
    static const BillTable t{QStringLiteral("Halting Details"),
                             QStringLiteral("halting_details"),
                             QStringLiteral("hetid"),
                             5,
                             {col("Sr No", 720, "srno", K::Whole), col("Class", 1215, "class", K::Text),
                              col("Days", 870, "days", K::Whole), col("Hours", 840, "hours", K::Whole),
                              col("Rate Applied", 1335, "rate_applied", K::Single), col("Amount", 1095, "amount", K::Single),
                              col("hetid", 495, "hetid", K::Key)}};
    return t;
}

const BillTable& BillTable::other()
{
    static const BillTable t{QStringLiteral("Other Details"),
                             QStringLiteral("other_details"),
                             QStringLiteral("otid"),
                             2,
                             {col("Sr No.", 690, "srno", K::Whole), col("Description", 2985, "description", K::Text),
                              col("Amount", 1725, "amount", K::Single), col("otid", 960, "otid", K::Key)}};
    return t;
}

const BillTable& BillTable::lines()
{
    // The lines do have an amount, in column 2, but -1 stands here so that a line without one is
    // stored as well.
    static const BillTable t{QStringLiteral("Survey Fee Bill"),
                             QStringLiteral("SurveyfeeBill"),
                             QStringLiteral("Billid"),
                             -1,
                             {col("Sr No", 555, "Sequence", K::Whole), col("Description", 3240, "LeftHeading", K::Text),
                              col("Amount", 1080, "Rs", K::Single), col("Fieldname", 2565, "Field1", K::Text),
                              col("GroupFields", 2490, "GroupFields", K::Text), col("Billid", 960, "Billid", K::Key)}};
    return t;
}

} // namespace vesk
