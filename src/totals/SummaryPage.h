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

    // Wide enough for every column of the three grids, high enough for the summary by class.
    QSize sizeHint() const override;

private:
    void setupSum();
    void setupTotal();
    void setupGrandTotal();

    VeskGrid* m_sum;
    VeskGrid* m_total;
    VeskGrid* m_grandTotal;
};

} // namespace vesk
