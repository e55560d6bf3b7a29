#pragma once

#include <QWidget>

namespace vesk {

struct BillCheckTotals;
class VeskGrid;

// The bill check's "Summary" page: the summary by class fgsum2, the add/less summary
// fgtotal2 and the grand total fgFbcGt. It only shows what the totals computed.
class BillCheckSummaryPage : public QWidget
{
    Q_OBJECT

public:
    explicit BillCheckSummaryPage(QWidget* parent = nullptr);

    void showTotals(const BillCheckTotals& totals);
    // Lines 5 and 6 and the grand total.
    void showAddLess(const BillCheckTotals& totals);
    void setMetalRate(int intDep);

    VeskGrid* fgsum2() const { return m_sum; }
    VeskGrid* fgtotal2() const { return m_total; }
    VeskGrid* fgFbcGt() const { return m_grandTotal; }

protected:
    // The lines below the summary by class where the page is too narrow for both side by side.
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
