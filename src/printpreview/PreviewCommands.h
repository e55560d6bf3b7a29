/*
 * Gives both preview windows one set of ids, which the ribbon controls carry and the execute
 * switches compare. The values are distinct and must stay so, because a command is recognised by
 * its number alone.
 */
#pragma once

// The command, group and pane ids of the preview windows' bars.
namespace vesk::PreviewCmd {

inline constexpr int Tab = 6000;
inline constexpr int GroupPrint = 6001;
inline constexpr int GroupPreview = 6002;
inline constexpr int GroupOther = 6015;
inline constexpr int AppButton = 1200;
inline constexpr int Print = 1066;
inline constexpr int PrintSetup = 6004;
inline constexpr int ExportPdf = 6007;
inline constexpr int PhotoAttach = 1894;
inline constexpr int ZoomBox = 6005;
// The four page moves are not numbered in page order (6008, 6011, 6010, 6009), so use the names
// and no arithmetic.
inline constexpr int FirstPage = 6008;
inline constexpr int PreviousPage = 6011;
inline constexpr int NextPage = 6010;
inline constexpr int LastPage = 6009;
inline constexpr int Close = 6012;
inline constexpr int ReportHeaderFooter = 1082;
inline constexpr int FontSettings = 1523;
inline constexpr int PolicyHeading = 1072;
inline constexpr int Refresh = 6016;
inline constexpr int ReportSubmission = 1691;
inline constexpr int ExportTo = 6020; // the "Export to" menu entry (Ctrl+E)
inline constexpr int ZoomPane = 228;
inline constexpr int ZoomSliderPane = 229;

} // namespace vesk::PreviewCmd
