#pragma once

#include <QString>

namespace vesk {

// The first column of the query's last row plus one; 1 for no row or a Null value.
int GetNextId(const QString& sql);

// The next report number of a kind (PolicyMaster.Shiftto): highest stored plus one, or 1.
int GetNextReportNo(const QString& shiftto);

// The next PolicyMaster.Transactionno: highest stored plus one, or 1.
int GetNextTransactionno();

} // namespace vesk
