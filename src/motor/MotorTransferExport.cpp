// The report written into a transfer file for another installation.
#include "motor/MotorMode.h"
#include "motor/MotorReport.h"
#include "transfer/ExportCommand.h"
#include "transfer/TransferKinds.h"

namespace vesk {

void MotorReport::Export_data()
{
    ExportCommand::run(this, MotorMode::isFinal(m_policycode) ? TransferKinds::motorFinal() : TransferKinds::motorSpot(),
                       m_transactionno, !IsNewReport);
}

} // namespace vesk
