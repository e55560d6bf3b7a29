#pragma once

namespace vesk::report::ReportErrNo {

// Runtime error numbers the report engine raises.
inline constexpr int InvalidArgument = 5;   // a formula or layout document it cannot read
inline constexpr int NoSuchItem = 9;        // a section, object or subreport name the layout lacks
inline constexpr int FileNotFound = 53;     // an image or layout file that is not there
inline constexpr int InvalidPicture = 481;  // an image file that cannot be read

} // namespace vesk::report::ReportErrNo
