#pragma once

#include <QtGlobal>

namespace vesk {
struct LossLine;
}

namespace vesk::test {

// A line of a loss basis as the surveyor enters it.
LossLine lossLine(int lossId, const char* basis, int srno, const char* caption, const char* amount, const char* symbol);

// A saved motor final report (transaction 301) for the final layouts: the letterhead, the
// insurer and its office, make and model, the particulars, assessment lines of parts,
// labour, painting and denting (one of them in the addendum, one deleted), the report's tax
// set applied, towing charges, painting shares, two loss bases (the first ticked for printing) and photoCount
// photographs in Photo/FINAL_301.
struct FinalReportFixture
{
    static constexpr qint32 Transactionno = 301;
    static void add(int photoCount);
    // More assessment lines of spare parts in the front bumper's sub-group (rubber, 100 each)
    // and of labour, after those the report has, so that the tables run over pages.
    static void addLines(int parts, int labour);
    // A bill check of the report with taxes added: parts, labour and painting lines on the
    // bill-check tax set, painting split 60 / 40.
    static void addBillCheck();
};

} // namespace vesk::test
