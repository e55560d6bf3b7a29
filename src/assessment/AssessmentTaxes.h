#pragma once

#include "assessment/TaxGrid.h"

namespace vesk {

class AssessmentController;
class AssessmentHost;

// The assessment tax set of a report on the grid Fgtax with its box Addtax ("Apply tax"):
// the defaults from the tax kinds, the report's stored set, the per-row list of the sheet's
// tax-type column and the pushing of rates into the sheet's rows and stored lines.
class AssessmentTaxes : public TaxGrid
{
    Q_OBJECT

public:
    AssessmentTaxes(AssessmentHost& host, AssessmentController& sheet, QWidget* parent = nullptr);

    VeskGrid* Fgtax() const { return grid(); }
    QCheckBox* Addtax() const { return box(); }

    // The window's load, after the defaults: the list and the sheet's first row.
    void Init_GridTax(const QList<TaxRow>& kinds);
    // A saved report: its stored set (the defaults stay when it has none) and its box.
    void Load_AssTax();
    void loadApplyTax();
    // Stores the whole set and its FinalSheet2 fields in one transaction; rebuilds the list.
    void Save_AssTax();
    void Set_AssTaxList();
    // Tax row r's rates into the sheet's rows of its type (grid only), and into the stored lines.
    void Copy_TaxToRows(int taxRow);
    void Update_AssessmentTax(int taxRow);
    void Addtax_Click();

private:
    // Apply tax ticked: a line (stored or in the sheet) without a tax type takes its group's,
    // so the rates reach it; a report without a stored set stores it first.
    void giveUntypedLinesTheirType();
    void beforeEdit(bool* cancel);
    void afterEdit(int taxRow);

    AssessmentHost& m_host;
    AssessmentController& m_sheet;
};

} // namespace vesk
