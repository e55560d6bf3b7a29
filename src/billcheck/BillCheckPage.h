#pragma once

#include "billcheck/BillCheckLine.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

// src/billcheck, the final bill check of a motor final report: BillCheckPage (this file, the
// "&Bill Check" tab; the import from the assessment in one transaction), BillCheckSheet with
// BillCheckGrid (the columns of BillCheckColumns, cells in BillCheckCells, each commit storing
// its FinalBillcheck line at once, BillCheckRules) and the entry row AddNewGrid, BillCheckAddLess
// (Excessgrid), BillCheckTotals (rules on plain input) run by BillCheckEngine and shown by
// BillCheckSummaryPage and totals' PaintingPage, the SQL in BillCheckStore.
// Uses: common, grid, richtext, textservices, assessment, totals.

namespace vesk {

class AssessmentHost;
class BillCheckAddLess;
class BillCheckEngine;
class BillCheckSheet;
class BillCheckSummaryPage;
class BillCheckTaxes;
class DatePicker;
class PaintingPage;
class Recordset;
class RichTextBox;
class VeskGrid;

// What the import takes from the assessment tab.
struct BillCheckSource
{
    std::function<const VeskGrid*()> taxGrid;     // Fgtax
    std::function<bool()> applyTax;               // Addtax
    std::function<const VeskGrid*()> addLessGrid; // Fgaddless
    std::function<bool()> addendumShown;          // the addendum is the sheet shown
};

// The "&Bill Check" tab of a motor final report: the sheet with its search, delete and
// import buttons, the date and covering text, and the inner pages Summary, Tax and
// add/less values, Remark, Add New Billcheck item and Painting Calc.
class BillCheckPage : public QWidget
{
    Q_OBJECT

public:
    enum InnerTab { Summary = 0, TaxAndAddLess, Remark, AddNewItem, PaintingCalc };

    BillCheckPage(AssessmentHost& host, BillCheckTaxes& taxes, BillCheckSource source,
                  QWidget* parent = nullptr);

    // At every load of a final report: the entry row and its sub-group list.
    void Init_BillCheck();
    // A saved report: its lines, add/less values, totals, texts and painting figures, as
    // stored (nothing is written).
    void Load_SavedBillCheck(const Recordset& finalPage2);
    // Showing the tab: the add/less page, then the excesses.
    void tabShown();
    // The default texts into the description and remark boxes that are empty.
    void fillDefaultTexts();
    // The page save: the texts and the date into the report's FinalSheet2 record.
    void Save_BillCheckTexts(Recordset& finalPage2) const;
    void setMetalRate(int intDep);
    // "Import Data From Assessment".
    void PushButton2_Click();

    BillCheckSheet& sheet() const { return *m_sheet; }
    BillCheckEngine& engine() const { return *m_engine; }
    BillCheckAddLess& addLess() const { return *m_addLess; }
    BillCheckSummaryPage* summary() const { return m_summary; }
    PaintingPage* painting() const { return m_painting; }
    VeskGrid* BillCheckGrid() const { return m_grid; }
    VeskGrid* AddNewGrid() const { return m_addNew; }
    QComboBox* findrowgrid() const { return m_search; }
    QPushButton* CmdFbcDelRow() const { return m_deleteRow; }
    QPushButton* PushButton2() const { return m_import; }
    QPushButton* Cmdadd() const { return m_add; }
    DatePicker* FbcDate() const { return m_date; }
    RichTextBox* FBCDesc() const { return m_desc; }
    RichTextBox* fbcremark() const { return m_remark; }
    QTabWidget* C1Tab3() const { return m_inner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void importLines(const std::vector<BillCheckLine>& lines);
    void excessEdited(int row);

    AssessmentHost& m_host;
    BillCheckTaxes& m_taxes;
    BillCheckSource m_source;
    VeskGrid* m_grid;
    VeskGrid* m_addNew;
    QComboBox* m_search;
    QPushButton* m_deleteRow;
    QPushButton* m_import;
    QPushButton* m_add;
    DatePicker* m_date;
    RichTextBox* m_desc;
    RichTextBox* m_remark;
    QTabWidget* m_inner;
    BillCheckSummaryPage* m_summary;
    BillCheckAddLess* m_addLess;
    PaintingPage* m_painting;
    BillCheckSheet* m_sheet;
    BillCheckEngine* m_engine;
};

} // namespace vesk
