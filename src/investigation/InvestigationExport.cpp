// The report written into a transfer file for another installation.
#include "investigation/Investigation.h"

#include "transfer/ExportCommand.h"
#include "transfer/TransferKinds.h"

namespace vesk {

void Investigation::Export_data()
{
    ExportCommand::run(this, TransferKinds::investigation(), m_transactionno, !IsNewReport);
}

} // namespace vesk
