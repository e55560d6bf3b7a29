// The report written into a transfer file for another installation.
#include "theftopinion/Theft_Opinion.h"

#include "transfer/ExportCommand.h"
#include "transfer/TransferKinds.h"

namespace vesk {

void Theft_Opinion::Export_data()
{
    ExportCommand::run(this, TransferKinds::theftOpinion(), m_transactionno, !m_isNewReport);
}

} // namespace vesk
