#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>

namespace vesk {

// The columns of an assessment grid (row 0 is the heading row, no fixed column).
namespace AssessmentCol {
enum Col {
    Under = 0,     // sub-group key, shown as the sub-group heading
    SrNo,          // serial number within the report and sub-group
    Particular,    // part or labour name
    Remark,        // remark or damages
    Qty,           // estimated quantity as typed
    Estimate,      // estimated amount
    QtyAss,        // assessed quantity as typed
    Glass,         // the five assessed classes: glass (no depreciation),
    Metal,         //   metal (the report's rate),
    Rubber,        //   rubber 50 %,
    Fiber,         //   fibre 30 %,
    Labour,        //   labour
    End23,         // endorsement 23 box
    Del,           // not-allowed box
    KO,            // kept-open box
    Tax1,
    Tax2,
    Description,   // plain text of the long description
    Groupcode,     // 1 spare parts, other values labour
    Subgroupcode,
    Isblank,
    IsSave,
    Typeofpart,
    Autotrn,       // the stored row's Auttran; empty on a row not yet stored
    TaxType,
    TaxDescription,
    IsChang,       // ticked when the cell editor's text changes, cleared by every row save
    Count
};
} // namespace AssessmentCol

struct AssessmentColumn
{
    QString heading;
    int width; // twips
    GridDataType type;
    QString format;
    bool hidden;
    QString toolTip;
};

// The layout of one column of the assessment grid.
const AssessmentColumn& assessmentColumn(int col);

// True for the three tick-box columns a click stores (End 23, Del, KO).
constexpr bool isAssessmentTickColumn(int col)
{
    return col == AssessmentCol::End23 || col == AssessmentCol::Del || col == AssessmentCol::KO;
}

} // namespace vesk
