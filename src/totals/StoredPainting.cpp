/*
 * Mirrors what the database holds for one page's percentages and summary lines, so that store can
 * skip unchanged parts. load fills the mirror and store moves it forward after each save. The
 * comparison does not look at transactionno, so load must run before the same object stores for
 * another report.
 */
#include "totals/StoredPainting.h"

#include "totals/PaintingPage.h"

#include "platform/db/Connection.h"

#include <algorithm>

namespace vesk {

std::optional<PaintPercentages> StoredPainting::load(qint32 transactionno, PaintingPage& page)
{
    std::vector<PaintSummaryLine> stored;
    const std::optional<PaintPercentages> percent = load(transactionno, stored);
    if (percent)
        page.setPercentages(*percent);
    page.showStoredSummary(stored);
    return percent;
}

std::optional<PaintPercentages> StoredPainting::load(qint32 transactionno, std::vector<PaintSummaryLine>& stored)
{
    m_percent = PaintStore::loadPercentages(m_sheet, transactionno);
    stored = PaintStore::loadSummary(m_sheet, transactionno);
    m_lines.reset();
    // Another number of lines leaves m_lines empty, which differs from any full set, so the next
    // store writes the lines.
    if (stored.size() == PaintingSummary::LineCount) {
        PaintingSummary::Lines lines;
        std::copy(stored.begin(), stored.end(), lines.begin());
        m_lines = lines;
    }
    return m_percent;
}

void StoredPainting::store(qint32 transactionno, const PaintPercentages& percent,
                           const PaintingSummary::Lines& lines)
{
    // The old values are captured by copy before they change; the callback also holds this, so the
    // object must outlive the transaction.
    if (m_percent != percent || m_lines != lines) {
        // Rolled back, what is stored is what was stored before.
        DbCon().onRollback([this, percent = m_percent, lines = m_lines] {
            m_percent = percent;
            m_lines = lines;
        });
    }
    if (m_percent != percent) {
        PaintStore::savePercentages(m_sheet, transactionno, percent);
        m_percent = percent;
    }
    if (m_lines != lines) {
        PaintStore::saveSummary(m_sheet, transactionno, lines);
        m_lines = lines;
    }
}

} // namespace vesk
