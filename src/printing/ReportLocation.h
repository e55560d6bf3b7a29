#pragma once

namespace vesk::report {
class Report;
}

namespace vesk {

// Points every table of the layout and of its subreports at the program's database file
// (Data/VireRava.mdb under the program folder). Failures are passed over.
void SetReportLocation(report::Report& report);
// The same, a failure reaching the caller.
void locateReportTables(report::Report& report);

} // namespace vesk
