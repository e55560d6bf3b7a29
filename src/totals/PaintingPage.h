#pragma once

#include "totals/PaintStore.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QPushButton;

namespace vesk {

class VeskGrid;

// The "Painting Calc." page: the four painting and denting percentages (Fgpaintcalc), the
// eighteen summary lines (fgpaintdentsummary), the switch "Bifurcate Paint/Dent Labour" and
// the print of the summary. One page serves the assessment and the bill check, whose grids
// and switch carry the Fbc names and whose switch does nothing.
class PaintingPage : public QWidget
{
    Q_OBJECT

public:
    explicit PaintingPage(PaintSheet sheet, QWidget* parent = nullptr);

    PaintSheet sheet() const { return m_sheet; }
    PaintPercentages percentages() const;
    void setPercentages(const PaintPercentages& percent);
    void showSummary(const PaintingSummary::Lines& lines);
    // Stored lines into the summary grid, line by line in their order.
    void showStoredSummary(const std::vector<PaintSummaryLine>& lines);
    // The percentages as the page shows them once set; the lines it shows for stored ones
    // (none: it keeps what it shows).
    static PaintPercentages asShown(const PaintPercentages& percent);
    static std::optional<PaintingSummary::Lines> storedShown(const std::vector<PaintSummaryLine>& lines);

    VeskGrid* Fgpaintcalc() const { return m_percent; }
    VeskGrid* fgpaintdentsummary() const { return m_summary; }
    QCheckBox* Chkbifurpaint() const { return m_bifurcate; }
    QPushButton* Command2() const { return m_print; }

Q_SIGNALS:
    // A percentage was typed, or the split was switched off (all four back to 0).
    void percentagesEdited();

private:
    void setupPercent();
    void setupSummary();
    void bifurcateClicked();

    PaintSheet m_sheet;
    VeskGrid* m_percent;
    VeskGrid* m_summary;
    QCheckBox* m_bifurcate;
    QPushButton* m_print;
};

} // namespace vesk
