#pragma once

#include <QString>

namespace vesk {

class ParticularsGrid;
class Recordset;
class RichTextBox;

// The heading text above the damages or the assessment of a report
// (SpotFinalRegister.FinalSpotHed) and its placeholders.
namespace FinalSpotHeading {

inline const QString DefaultId = QStringLiteral("FinalSpotHed");
inline const QString InsurerPlaceholder = QStringLiteral("<CA>");
inline const QString RegistrationPlaceholder = QStringLiteral("<RG>");
inline const QString PlacePlaceholder = QStringLiteral("<PS>");

// The stored text (RTF); empty when the report has no row or the field is Null.
QString read(qint32 transactionno);
// Stores the text into the report's row; a report without a row stores nothing. Given the
// window's open record of that row, the text goes through it, written with the record's
// other values.
void store(qint32 transactionno, const QString& rtf, Recordset* spotFinal = nullptr);

// What the placeholders stand for in one report.
struct Values
{
    QString insurer;
    QString registration;
    QString place;

    // The insurer office of the stored report, the registration number and place of survey
    // as the particulars grid shows them now.
    static Values of(qint32 transactionno, const ParticularsGrid& fg);
};

// Replaces the first whole-word occurrence of each placeholder; an empty value leaves
// its placeholder.
void fillPlaceholders(RichTextBox* box, const Values& values);

} // namespace FinalSpotHeading
} // namespace vesk
