#pragma once

#include <QWidget>

namespace vesk {

struct AssessmentTotals;
class VeskGrid;

// The "Summary" page of the assessment: the summary by class fgsum, the add and less lines
// fgtotal and the grand total FgGt. It only shows what the totals computed.
class SummaryPage : public QWidget
{
    Q_OBJECT

public:
    explicit SummaryPage(QWidget* parent = nullptr);

    void showTotals(const AssessmentTotals& totals);
    // The metal column's heading: "Metal " with the rate and "%".
    void setMetalRate(int intDep);

    VeskGrid* fgsum() const { return m_sum; }
    VeskGrid* fgtotal() const { return m_total; }
    VeskGrid* FgGt() const { return m_grandTotal; }

    // Wide enough for every column of the three grids side by side, high enough for the
    // summary by class, and for the lines too where they stand below it.
    QSize sizeHint() const override;

protected:
    // The lines stand below the summary by class where the page is too narrow for both beside
    // each other, so that neither scrolls sideways.
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupSum();
    void setupTotal();
    void setupGrandTotal();

    VeskGrid* m_sum;
    VeskGrid* m_total;
    VeskGrid* m_grandTotal;
};

} // namespace vesk
