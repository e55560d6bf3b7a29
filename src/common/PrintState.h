#pragma once

#include <QtGlobal>

// The shared state of the print roads, beside AppState (resetAppState puts it back too).
namespace vesk {

namespace report {
class Report;
}

inline qint32 PrintTransactionno = 0; // PolicyMaster.Transactionno of the motor report to print
// The layout the open preview window shows, prints and exports; kept after it closes.
inline report::Report* PreviewReport = nullptr;

} // namespace vesk
