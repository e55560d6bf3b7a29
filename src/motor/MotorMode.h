#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

// What differs between the motor report window's two modes, by PolicyHeading.PolicyCode
// (1 final; every other code is spot, as a stored report is read).
namespace MotorMode {

inline constexpr int Final = 1;
inline constexpr int Spot = 2;

inline bool isFinal(int policyCode) { return policyCode == Final; }

// The kind code a new report stores in PolicyMaster.Shiftto: "FIN" or "SPO".
QString shiftto(int policyCode);
// The caption's survey text: " Final Survey " or " Spot Survey ".
QString surveyText(int policyCode);
// The particulars grid's pages.
QStringList pages(int policyCode);
// The first tab's caption: "&Final" or "Sp&ot" (the access key clear of "&Spot Damages").
QString firstTabCaption(int policyCode);
// ReportTypeNo while the window is active: 0 final, 1 spot.
int reportTypeNo(int policyCode);
// The window's help topic: 111 final, 171 spot.
int helpContext(int policyCode);
// The ribbon Save command's tooltip: "Save Final Report " or "Save Spot Report " and the text.
QString saveTooltip(int policyCode, const QString& reportText);
// The covering letter's subject line when it is empty.
QString letterSubject(int policyCode);

} // namespace MotorMode

} // namespace vesk
