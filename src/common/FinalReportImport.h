#pragma once

#include <QtGlobal>

namespace vesk {

// A report window that starts a new report from a saved motor final report (the
// re-inspection report): the motor window hands it the final report's Transactionno.
class FinalReportImport
{
public:
    virtual ~FinalReportImport() = default;
    // Fills the new report from the final report's stored rows; nothing is stored until the
    // user saves.
    virtual void Import_from_Final(qint32 transactionno) = 0;
};

} // namespace vesk
