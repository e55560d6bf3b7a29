// The report written into a transfer file for another installation.
#include "reinspection/ReinspectionReport.h"

#include "transfer/ExportCommand.h"
#include "transfer/TransferKinds.h"

namespace vesk {

void ReinspectionReport::Export_data()
{
    ExportCommand::run(this, TransferKinds::reinspection(), m_transactionno, !IsNewReport);
}

} // namespace vesk
