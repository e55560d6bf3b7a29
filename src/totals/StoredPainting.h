#pragma once

#include "totals/PaintStore.h"

#include <optional>

namespace vesk {

class PaintingPage;

// The painting percentages and summary lines of one painting page as last stored, so that
// they are stored again only when they change.
class StoredPainting
{
public:
    explicit StoredPainting(PaintSheet sheet) : m_sheet(sheet) {}

    // The report's stored percentages and lines into the page; the percentages, when any.
    std::optional<PaintPercentages> load(qint32 transactionno, PaintingPage& page);
    // The same without a page: the stored lines, in their order, into stored.
    std::optional<PaintPercentages> load(qint32 transactionno, std::vector<PaintSummaryLine>& stored);
    // Stores what differs from the last stored.
    void store(qint32 transactionno, const PaintPercentages& percent, const PaintingSummary::Lines& lines);

private:
    PaintSheet m_sheet;
    std::optional<PaintPercentages> m_percent;
    std::optional<PaintingSummary::Lines> m_lines;
};

} // namespace vesk
