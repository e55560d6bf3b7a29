#pragma once

#include "transfer/TransferKind.h"

// src/transfer, the report exchange between installations: TransferKind and TransferKinds (this
// file: each kind's file as data), TransferFile (application id "VXFR", the template
// Data/VESK_NEWEXPORT.mdb that vesk-maketransfer makes), AttachedFile (attached as xfer),
// ReportExport (a work file beside the target, put in its place only when all is written) and
// ExportCommand (what a window's Export_data calls), TransferCheck (an imported file checked
// before anything is used), ReportImport (the copy in one transaction), ImportReport with
// ImportListing and ImportWorkingCopy, PhotoTransfer and TransferSql.
// Uses: common, photos.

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
