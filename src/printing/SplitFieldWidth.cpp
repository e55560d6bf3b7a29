/*
 * Places two report objects on one spot or side by side, from their designed rectangles.
 */
#include "printing/SplitFieldWidth.h"

#include "platform/reportengine/ReportObject.h"

#include <cmath>

namespace vesk {

void SplitFieldWidth(report::ReportObject& a, report::ReportObject& b, bool flag)
{
    const QRect da = a.designedRect();
    const QRect db = b.designedRect();
    a.setLeft(da.left());
    if (flag) {
        b.setLeft(da.left());
        b.setWidth(db.width());
        a.setWidth(db.width());
        return;
    }
    // A width of 3000 gives half 1400; b starts 1500 in and is 1500 wide, ending at a's designed
    // right edge.
    const int half = int(std::nearbyint(da.width() / 2.0 - 100));
    a.setWidth(half);
    b.setLeft(da.left() + half + 100);
    b.setWidth(half + 100);
}

} // namespace vesk
