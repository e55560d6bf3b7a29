#pragma once

namespace vesk {

// Deletes the recent-reports file of the program folder when the database holds no report.
void forgetRecentWhenNoReports();

} // namespace vesk
