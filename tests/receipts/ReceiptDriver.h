#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace vesk {
class ReceiptForm;
class VeskGrid;
}

// What a person does in the receipt window, as key and mouse events.
namespace vesk::test {

void clickAt(VeskGrid& grid, int row, int col);
// Clicks the tab of the page.
void showPage(ReceiptForm& form, int index);
void doubleClickAt(VeskGrid& grid, int row, int col);
// The row of the grid whose column holds the text; -1 for none.
int rowOf(const VeskGrid& grid, int col, const QString& text);
// Clicks into the box, selects what it holds and types the text.
void typeInto(QLineEdit& box, const QString& text);
// Types the text into the cell and presses Return; true when the edit closed.
bool typeInCell(VeskGrid& grid, int row, int col, const QString& text);
// Double-clicks the report of that number in the outstanding list into the receipt.
void pickReport(ReceiptForm& form, const QString& reportText);
// Reports (Reporttext) the outstanding list shows.
QStringList unpaidShown(const ReceiptForm& form);

} // namespace vesk::test
