#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace vesk {

struct ClassAmounts;
class VeskGrid;

// An amount as the totals store it in a cell or a field: rounded to two decimals, plain
// decimal text without grouping or trailing zeros ("1147.5", "0").
QString amountText(double amount);

// The display format of the totals' amount columns: grouped, two decimals.
inline const QString AmountDisplayFormat = QStringLiteral("#,##0.00");

// A grid of the totals as designed: its name, size and fixed rows and columns, and, when
// it only shows figures, no editing.
void setupTotalsGrid(VeskGrid& grid, const QString& name, int cols, int rows, int fixedRows, int fixedCols, bool editable = false);

// A number column of a totals grid: its width, the display format, right-aligned.
void setAmountColumn(VeskGrid& grid, int col, int twips, const QString& format = AmountDisplayFormat);

// The amount of a class column of a summary grid by class: 2 estimate, 3 glass, 4 metal,
// 5 rubber, 6 fibre, 7 labour.
double classAmountAt(const ClassAmounts& amounts, int col);

// What a row of a summary grid by class shows in columns 2 to 7: all of them, only the
// depreciated classes (4 to 6), or every class without the estimate.
enum class ClassRowKind { Sums, Depreciation, InsuredShare };
ClassRowKind classRowKind(int row, int depreciationRow, int insuredShareRow);
void showClassRow(VeskGrid& grid, int row, const ClassAmounts& amounts, ClassRowKind kind);

// A summary grid by class (fgsum, fgsum2): 9 columns, the last hidden, the amounts in 2 to
// 7; the headings of row 0 and the captions of rows 1 on in column 1.
void setupClassGrid(VeskGrid& grid, const QString& name, const QStringList& headings,
                    const QStringList& captions);

// A grand-total grid of one row (FgGt, fgFbcGt): "Grand Total" and the amounts in columns 1
// and 2; columns 3 and 4 hidden.
void setupGrandTotalGrid(VeskGrid& grid, const QString& name);

// A summary page: the grid by class on the left, the add/less lines above the grand total
// on the right. The page asks for the width that shows every column whole.
void layOutSummaryPage(QWidget& page, VeskGrid* byClass, VeskGrid* lines, VeskGrid* grandTotal);

// The summary grids' shown columns as wide as their widest text, bold or not (an amount column
// at least as wide as a large amount), the grand total's columns as wide as the lines' above it.
// The lines and the grand total take the width of their columns.
void fitSummaryColumns(VeskGrid& byClass, VeskGrid& lines, VeskGrid& grandTotal);
// A summary page's wish: the width of every column of its grids, the height of the grid by class.
QSize summaryPageHint(const QWidget& page, const VeskGrid& byClass, const VeskGrid& lines);
// On a page too narrow for its grids side by side the lines stand below the grid by class, so
// that neither scrolls sideways; a page calls it as it is resized. True when it changed.
bool arrangeSummaryPage(QWidget& page, const VeskGrid& byClass, const VeskGrid& lines);
// Whether the page has its lines below the grid by class.
bool summaryLinesBelow(const QWidget& page);

} // namespace vesk
