// The report written into a transfer file for another installation.
#include "miscreport/Macelepolicy.h"

#include "transfer/ExportCommand.h"
#include "transfer/TransferKinds.h"

namespace vesk {

void Macelepolicy::Export_data()
{
    ExportCommand::run(this, TransferKinds::miscellaneous(m_shiftto), m_transactionno, !IsNewReport);
}

} // namespace vesk
