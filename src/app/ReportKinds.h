#pragma once

#include <QString>
#include <optional>

namespace vesk {

// The report kinds the main window opens, by their three-letter codes (upper case,
// compared exactly) and their report type numbers (MOT 0, SPO 1, RIN 2, OPI 3, INV 4,
// MVL 5, MAC 6, MIS 7, ENG 8, FIR 9, LET 12).
namespace ReportKinds {

bool isKnown(const QString& code);
// The code of a report type number; empty for numbers that open nothing (10, 11, ...).
QString codeOfTypeNo(int typeNo);
// The report type number of a heading's kind code; none for MAR, PRI and unknown codes.
std::optional<int> typeNoOfHeadingKind(const QString& code);
// The fixed heading of the motor kinds (MOT 1, SPO 2); none for the others.
std::optional<int> fixedPolicyCode(const QString& code);
// Whether the window of the kind takes its heading from PolicyHeading (every claim kind
// but the two motor ones, whose headings are fixed).
bool needsHeading(const QString& code);
// Whether the kind is one of the three that the miscellaneous window tells by CurShiftto.
bool setsShiftto(const QString& code);
// The claim kinds: their windows are handed to the ribbon for its window list.
bool isClaimKind(const QString& code);
// The kind a new-report command of the ribbon starts; empty for other commands.
QString kindOfNewCommand(int commandId);
// The kind's name for messages ("Reinspection", "Motor Valuation", ...).
QString title(const QString& code);

} // namespace ReportKinds

} // namespace vesk
