#pragma once

namespace vesk {

class ParticularsGrid;
class Recordset;
struct ParticularsRow;
class ReportRecords;

// Puts a saved report's stored values into the rows of its particulars grid: each stored
// row whose tag names one of the window's records takes its field's value; a "Combo" row
// its key, a "Memo" row its rich text (and the plain text as its value), a "Dtp" row its date
// as "dd/mm/yyyy", any other row the value as text.
namespace ParticularsLoad {

// Every stored row whose record holds the report's row; other rows keep the text
// the grid was built with. A field its table lacks raises 3265.
void Load_ParticularsGrid(ParticularsGrid& fg, const ReportRecords& records);

// One row from the record's current row; Null reads as empty text.
void Load_GridRow(ParticularsGrid& fg, const Recordset& rs, const ParticularsRow& row);

} // namespace ParticularsLoad

} // namespace vesk
