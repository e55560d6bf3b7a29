#pragma once

#include <QtGlobal>
#include <functional>

class QObject;

namespace vesk {

class VeskGrid;

// Window state that a write inside the running transaction of the shared connection changed,
// put back when that transaction rolls back, so that a failed save leaves the window as it
// was; forgotten when it commits. `undo` runs only while `owner` lives. Outside a
// transaction nothing is kept.
void undoOnRollback(QObject* owner, std::function<void()> undo);

// Puts the key the database gave a grid row into its key cell. When the running transaction
// rolls back, the cell gets its earlier text again, so the next save adds the row once
// more instead of naming a row that is not there.
void setRowKey(VeskGrid& grid, int row, int col, qint64 key);

} // namespace vesk
