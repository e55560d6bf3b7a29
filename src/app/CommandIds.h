#pragma once

#include "platform/commandbars/BarLook.h"
#include "textservices/RichTextCommandIds.h"

// Command ids of the main window's command bars. The standard file, edit and window
// commands keep the numbers of the Windows application framework.
namespace vesk::Cmd {

// The editing commands: Cut, Copy, Paste, Undo, Redo, Bold, Italic, Underline, SpellCheck,
// FontName, FontSize, FontColor and the alignments.
using namespace vesk::RichTextCommand;
// The look of the bars: StyleBlue .. StyleSilver, the ribbon font heights, AutoResizeIcons,
// RightToLeft, Animation.
using namespace vesk::BarLook;

inline constexpr int RecentPane = 3;
inline constexpr int SaveAs = 1028;
inline constexpr int PrintSetupMenu = 1029;
inline constexpr int PrintPreview = 1030;
inline constexpr int NewSpot = 1034;
inline constexpr int NewFinal = 1035;
inline constexpr int NewReinspection = 1036;
inline constexpr int NewTheftOpinion = 1037;
inline constexpr int NewInvestigation = 1038;
inline constexpr int NewMotorValuation = 1039;
inline constexpr int NewEngineering = 1040;
inline constexpr int NewMiscellaneous = 1041;
inline constexpr int NewFire = 1042;
inline constexpr int Cargo = 1043;
inline constexpr int MarineHull = 1044;
inline constexpr int PrintSetup = 1067;
inline constexpr int InsuranceCompanyMaster = 1069;
inline constexpr int PlaceOfSurvey = 1070;
inline constexpr int MakeModel = 1071;
inline constexpr int PolicyHeading = 1072;
inline constexpr int SpotDamage = 1073;
inline constexpr int MiscEngFireHeading = 1074;
inline constexpr int AutoCorrectionLibrary = 1075;
inline constexpr int OutstandingBill = 1076;
inline constexpr int SurveyRegisters = 1077;
inline constexpr int RegisterPrint = 1080;
inline constexpr int ReportHeaderFooter = 1082;
inline constexpr int Reminder = 1083;
inline constexpr int TileHorizontally = 1085;
inline constexpr int TileVertically = 1086;
inline constexpr int LetterPad = 1091;
inline constexpr int AssessmentRemark = 1093;
inline constexpr int IncreaseIndent = 1105;
inline constexpr int DecreaseIndent = 1106;
inline constexpr int ImportReport = 1111;
inline constexpr int ExportReport = 1112;
inline constexpr int MachinaryValuation = 1128;
inline constexpr int SystemButton = 1200;
inline constexpr int Settings = 1523;
inline constexpr int DataConversion = 1524;
inline constexpr int Remarks = 1670;
inline constexpr int PartLabourShedule = 1672;
inline constexpr int DatabaseBackup = 1690;
inline constexpr int ReportSubmission = 1691;
inline constexpr int ReceiptForm = 1695;
inline constexpr int About = 1791;
inline constexpr int Contents = 1792;
inline constexpr int OnlineHelp = 1793;
inline constexpr int ContextHelp = 1794;
inline constexpr int New = 57600;
inline constexpr int Open = 57601;
inline constexpr int Close = 57602;
inline constexpr int Save = 57603;
inline constexpr int Print = 57607;
inline constexpr int Cascade = 57650;
inline constexpr int Exit = 57665;

// Status-bar panes.
inline constexpr int PaneMessage = 0;
inline constexpr int PaneProgress = 59135;
inline constexpr int PaneCaps = 59137;
inline constexpr int PaneNum = 59138;
inline constexpr int PaneScroll = 59139;

// The close mark of the reminder pop-up.
inline constexpr int PopupCloseMark = 3357;

} // namespace vesk::Cmd
