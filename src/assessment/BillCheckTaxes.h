#pragma once

#include "assessment/TaxGrid.h"

#include <functional>

namespace vesk {

class AssessmentHost;

// The bill-check tax set of a report on the grid Fbctax with its box AddtaxFbc ("Apply
// tax"), for the bill-check tab to place. The bill-check grids come in through
// attachBillcheckGrids (BillCheckGrid and AddNewGrid: type in column 13, rates in 18 and 19,
// description in 20); the bill-check sums through billcheckSumsStep. Without them the set
// still loads, stores and rewrites the report's stored FinalBillcheck lines.
class BillCheckTaxes : public TaxGrid
{
    Q_OBJECT

public:
    explicit BillCheckTaxes(AssessmentHost& host, QWidget* parent = nullptr);

    VeskGrid* Fbctax() const { return grid(); }
    QCheckBox* AddtaxFbc() const { return box(); }

    // The bill-check grids whose rows carry these taxes; either may be null.
    void attachBillcheckGrids(VeskGrid* billCheckGrid, VeskGrid* addNewGrid);
    // Query_BillcheckSums of the bill check, run after a click on the box.
    std::function<void()> billcheckSumsStep;

    // A saved report: its stored set with the ids and its types' group captions, and its box.
    void Load_FbcTax();
    void loadApplyTax();
    // Stores the set unless the report was never saved.
    void Save_FbcTax();
    // Stores the whole set and its FinalSheet2 fields in one transaction; new rows' ids
    // come back into the last column. The first save of a report runs it directly.
    void Store_FbcTax();
    void Set_FbcTaxList();
    // Tax row r's rates into the bill-check rows of its type and into the stored lines.
    void Update_BillcheckTax(int taxRow);
    // The commit of a bill-check row's type cell: the row takes its kind's rates.
    void Set_FbcRowTax(int row);
    void AddtaxFbc_Click();
    // The bill-check grids' tax-type columns shown as the box says, the sums left alone (a
    // report being opened, whose bill check computes them once it is loaded).
    void showTaxTypeColumns();

private:
    void copyToBillcheckRows(int taxRow);
    void afterEdit(int taxRow);

    AssessmentHost& m_host;
    VeskGrid* m_billCheckGrid = nullptr;
    VeskGrid* m_addNewGrid = nullptr;
};

} // namespace vesk
