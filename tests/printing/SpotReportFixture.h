#pragma once

#include <QtGlobal>

namespace vesk::test {

// A saved motor spot report (transaction 401, the spot heading): the letterhead, the insurer
// and its office, make and model, the particulars and the second page, lineCount damage
// lines and photoCount photographs in Photo/SPOT_401. No final second page (FinalSheet2).
struct SpotReportFixture
{
    static constexpr qint32 Transactionno = 401;
    static void add(int lineCount, int photoCount);
};

} // namespace vesk::test
