#pragma once

#include "billcheck/BillCheckLine.h"

#include <QObject>
#include <functional>

class QComboBox;
class QPushButton;

namespace vesk {

class AssessmentHost;
class BillCheckTaxes;
class VeskGrid;

// The bill-check sheet BillCheckGrid with its item search, its delete button and the entry
// row AddNewGrid: the load of the stored lines under their sub-group headings, the store
// of a line at each commit, the delete, the cursor after Enter and the new item.
class BillCheckSheet : public QObject
{
    Q_OBJECT

public:
    BillCheckSheet(AssessmentHost& host, BillCheckTaxes& taxes, VeskGrid& grid, VeskGrid& addNew,
                   QComboBox& search, QPushButton& deleteRow, QObject* parent = nullptr);

    // Query_BillcheckSums, run after every stored or deleted line.
    std::function<void()> sumsStep;

    // The report's stored lines into the grid (a report without lines keeps the grid as
    // it is), then the search list.
    void Load_Billcheck();
    void Fill_BillcheckSearchList();
    // Stores a row that carries a group; a new line's key comes back into its IdNo cell.
    void Save_BillcheckRow(int row);
    // Asks, then deletes the row's stored line.
    void Delete_BillcheckRow(int row);
    // The cursor after an edit of (row, col) ended with Enter.
    void Next_BillcheckCell(int row, int col);
    // The first line whose particular is the text becomes the current and top row.
    void findItem(const QString& text);
    void setMetalHeading(int intDep);

    // The entry row: sub-group 1, tax type 1, no endorsement; the sub-group list.
    void Init_NewItem();
    void Next_FbcItemSrno();
    void Set_FbcNewItemTax();
    // "Add To Bill Check": the entry row as a new stored line.
    void Cmdadd_Click();

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }

private:
    void afterEdit(int row, int col, int how);
    void addNewAfterEdit(int col);
    void showNote(int row);
    // The row carries a group: a stored line, or one emptied by a delete that is stored again.
    bool isLine(int row) const;
    void sums();
    QWidget* window() const;

    AssessmentHost& m_host;
    BillCheckTaxes& m_taxes;
    VeskGrid& m_grid;
    VeskGrid& m_addNew;
    QComboBox& m_search;
    QPushButton& m_deleteRow;
    bool m_busy = false;
};

} // namespace vesk
