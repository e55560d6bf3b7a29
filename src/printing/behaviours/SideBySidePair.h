#pragma once

namespace vesk::report {
class ReportObject;
}

namespace vesk {

// Lays out a pair of fields side by side (flag field False) or on top of each other (True).
// A Null or non-yes/no flag raises 94 or 13 and leaves the pair as it was.
void formatSideBySide(report::ReportObject& first, report::ReportObject& second, const report::ReportObject& flagField);

} // namespace vesk
