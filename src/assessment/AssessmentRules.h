#pragma once

#include <QString>

namespace vesk {

// The rules of the assessment sheet that need no grid.
namespace AssessmentRules {

// Messages and titles of the sheet, as the users know them.
inline const QString SaveFirstPage = QStringLiteral("Please Save First Page then Enter Assessment Sheet");
inline const QString SaveFinalPage = QStringLiteral("Please Save Final Page then Save Assessment sheet");
inline const QString EditRefused = QStringLiteral("Plase Save First Page ");
inline const QString EditRefusedTitle = QStringLiteral("Vesk ");
inline const QString EditStarting = QStringLiteral("Plase Save First Pasge Details ");
inline const QString NoGroup = QStringLiteral("Please Slect Spare Or Labour Group from colum first ");
inline const QString SaveErrorTitle = QStringLiteral("Save Record Error");
inline const QString DeleteErrorTitle = QStringLiteral("Delete Record Error");
inline const QString DeleteTitle = QStringLiteral("Delete Estimate Row");
inline const QString FullScreenRefused = QStringLiteral("Please Save First Page, Then Click View Full Screen ");
inline const QString HintCopyEstimate = QStringLiteral("Press F3 Key To Copy Paste estimate amount ");
inline const QString HintGroup = QStringLiteral("Press enter to select part or labour group");
inline const QString HintDelete = QStringLiteral("Press Specebar to select delete or undelete ");
inline const QString HintDescription = QStringLiteral("Press F3 key to enter larg description ");

// Tax types the sheet itself gives: a spare-part row (group 1) and any other row.
inline constexpr int PartTaxType = 1;
inline constexpr int LabourTaxType = 3;
int defaultTaxType(int groupcode);

// "Are you sure do you want to delete this Part ?" for group 1, "... Labour ?" otherwise.
QString deleteQuestion(int groupcode);

// The heading of the metal column for a rate: "Metal 15%".
QString metalHeading(int intDep);

// The serial number a new row of a sub-group takes after the highest stored one (none: 1).
int nextSerial(int highestStored);

// The column a commit moves on to from col: the next one, except that the sub-group leads
// past the serial number, which the sheet fills, to the particular.
int columnAfterCommit(int col);

// The column Enter on the Estimate leads to: Metal for a spare-part row, Labour otherwise.
int columnAfterEstimate(int groupcode);

// The column that takes the estimate when the estimate is accepted as the assessed amount
// in the current column; -1 when nothing is copied (not a class column 8 to 11, or a group
// other than 1 and 2).
int acceptedEstimateColumn(int groupcode, int currentCol);

// A row counts as unassessed unless its Del or KO box is ticked or one of its Metal,
// Rubber, Fibre and Labour amounts is non-zero (Glass is not looked at).
bool isUnassessed(bool del, bool ko, double metal, double rubber, double fibre, double labour);

// The key hint of a column; empty where none is shown (the Particular column has its own).
QString columnHint(int col);

} // namespace AssessmentRules
} // namespace vesk
