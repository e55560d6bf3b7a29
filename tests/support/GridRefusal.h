#pragma once

#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QStringList>
#include <QTest>

namespace vesk::test {

// A text refused at the end of a cell's edit: waits until the refusal has been said and the
// typed text is back in an editor on that cell (the state the refusal leaves, however late it
// is said), then Escape leaves the cell's value as it was. `said` receives the messages shown.
inline void waitForRefusalInCell(VeskGrid& grid, MessageBoxScript& script, int row, int col,
                                 const QString& typed, QStringList& said)
{
    QTRY_VERIFY(!script.shown().isEmpty() && grid.isEditing() && grid.row() == row && grid.col() == col
                && grid.editText() == typed);
    said.clear();
    for (const ShownMessage& m : script.shown())
        said << m.text;
    script.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!grid.isEditing());
}

} // namespace vesk::test
