#pragma once

#include <QtGlobal>

namespace vesk {

class ParticularsGrid;

// The particulars a re-inspection takes over from a saved motor final report.
namespace FinalReportCopy {

// Builds the grid again without its category headings and fills every particulars row whose
// field the final report offers (its insurer and office, insured, policy, vehicle and
// survey), then the names of the insurer, office, make and model. A final report without its
// office, model or make offers nothing (3021) and leaves the grid as it was. Writes nothing
// to the database.
void Prefill_FromFinal(ParticularsGrid& fg, qint32 finalTransactionno);

} // namespace FinalReportCopy

} // namespace vesk
