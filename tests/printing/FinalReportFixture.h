#pragma once

#include <QtGlobal>

namespace vesk::test {

// A saved motor final report (transaction 301) for the final layouts: the letterhead, the
// insurer and its office, make and model, the particulars, assessment lines of parts,
// labour, painting and denting (one of them in the addendum, one deleted), the report's tax
// set, painting shares, two loss bases (the first ticked for printing) and photoCount
// photographs in Photo/FINAL_301.
struct FinalReportFixture
{
    static constexpr qint32 Transactionno = 301;
    static void add(int photoCount);
};

} // namespace vesk::test
