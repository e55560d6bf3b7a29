#pragma once

namespace vesk {

class Recordset;
class VeskGrid;
struct ReportRecords;

// Puts a saved report's stored values into the rows of its particulars grid. A row names
// its field in column 4, its type in column 5, whether it is stored in column 6 and its
// table in column 9 ("Pol", "SFR", "FIR", "SPR"); its value goes into column 3, the key of
// a "Combo" row into column 16 and the rich text of a "Memo" row into column 17.
namespace ParticularsLoad {

// Every stored row (ticked column 6) of a known table that holds the report's row; other
// rows keep the text the grid was built with. A field its table lacks raises 3265.
void Load_ParticularsGrid(VeskGrid& fg, const ReportRecords& records);

// One row from the record's current row; Null reads as empty text.
void Load_GridRow(VeskGrid& fg, const Recordset& rs, int row);

} // namespace ParticularsLoad

} // namespace vesk
