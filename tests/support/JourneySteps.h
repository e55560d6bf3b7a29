#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vesk {
class FeeBillPage;
class VeskGrid;
} // namespace vesk

namespace vesk::test {

class JourneyChecks;
struct MainMenuFixture;

// The main window over a fresh database, the rows the seed writes stored in one transaction,
// at 1366x768 and active.
void startOnMainWindow(MainMenuFixture& f, const std::function<void()>& seed = {});

// Steps every journey takes through the main window, by key and mouse.

// Steps taken in a window a journey step opened, before the step goes on (a picture, a size).
using InWindow = std::function<void(QWidget&)>;

// Open Report (Ctrl+O): the kind's list, the row with the text in its column 1 (the last row
// when the text is empty) double-clicked; false when the window or the row was not there.
bool openFromList(int kind, const QString& text = {}, const InWindow& inList = {});

// A print started by the steps (a ribbon click, a button), the preview's Export To PDF into
// the file, the preview closed; the PDF's text, empty when none was written. The preview is
// checked to fit the screen.
QString printedText(const std::function<void()>& print, const QString& pdf, JourneyChecks& checks,
                    const InWindow& inPreview = {});

// Where a grid's cursor should be after a key; a user who finds it elsewhere clicks the cell
// meant, and the checks note it.
void landOn(JourneyChecks& checks, VeskGrid& grid, int row, int col, const QString& after);

// The fee bill typed as a surveyor types it: the fee (none: the one shown is kept), one travel
// line with its date typed (Enter through its cells), the photographs' count.
void typeFeeBill(JourneyChecks& checks, FeeBillPage& bill, const QString& fee);

} // namespace vesk::test
