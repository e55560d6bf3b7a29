#pragma once

class QWidget;

namespace vesk {

class Connection;

// What the last upgrade of the database changed in its stored rows (the schema steps' notes in
// UpgradeNote), said once at the first start after it: the notes go once they are shown.
namespace UpgradeNotice {

// Shows the notes in one message over `parent`; nothing when there are none. While a modal
// window is open, once it has gone.
void tellOnce(Connection& db, QWidget* parent);

} // namespace UpgradeNotice
} // namespace vesk
