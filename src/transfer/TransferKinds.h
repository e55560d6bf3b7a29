#pragma once

#include "transfer/TransferKind.h"

namespace vesk {

// The transfer file of each report kind: what the export writes and the import copies. A
// report window hands its kind's declaration to the export (ExportCommand) and nothing else.
namespace TransferKinds {

TransferKind motorFinal();
TransferKind motorSpot();
TransferKind reinspection();
TransferKind theftOpinion();
TransferKind investigation();
// "MIS", "ENG" or "FIR".
TransferKind miscellaneous(const QString& kindCode);

// A kind code as the program writes it: without blanks around it, in capitals (" fin " is "FIN").
QString programCode(const QString& code);

// The kind of a report by its PolicyMaster.Shiftto code (programCode); empty (no tables) for
// another code.
TransferKind forShiftto(const QString& code);

} // namespace TransferKinds
} // namespace vesk
