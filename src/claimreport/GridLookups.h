#pragma once

#include <QVariantList>

class QWidget;

namespace vesk {

class ParticularsGrid;
struct ParticularsRow;

// The particulars grid's side of the master lookups: F2 in a row's cell editor shows the
// master of the row as a pick (the insurer and its office, the make and its model, the
// place of survey, the surveyor, the user's own lists), writes what comes back into the
// row, reads the row's list again and opens the editor again on the cell. The lookup globals are empty
// before and after every lookup.
class GridLookups
{
public:
    GridLookups(ParticularsGrid& fg, QWidget* window);

    // F2 in the cell editor of the grid row.
    void F2InCellEditor(int gridRow);

    // After an entry of a "Combo" row was taken: the office or model row below lists the
    // offices of the insurer or the models of the make just chosen. An office that is not
    // one of the new insurer's is taken out of its row. A failing query raises its error.
    void Build_DependentList(int gridRow);

private:
    void Open_LookupMaster(int gridRow);
    // The row's list read again; a failing query leaves it without a drop-down (logged).
    void Rebuild_GridRowList(const ParticularsRow& row, const QVariantList& params);
    void Open_ListMaster(int gridRow);
    void restartEditor(int gridRow);

    ParticularsGrid& m_fg;
    QWidget* m_window;
};

} // namespace vesk
