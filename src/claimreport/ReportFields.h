#pragma once

#include <QString>

// Field names of the particulars grids' rows that the lookups and the derived rows
// find by name.
namespace vesk::ReportField {

inline const QString PolicyNo = QStringLiteral("PolicyNo");
inline const QString Companycode = QStringLiteral("Companycode");
inline const QString Branchautocode = QStringLiteral("Branchautocode");
inline const QString Makeno = QStringLiteral("Makeno");
inline const QString Modlno = QStringLiteral("Modlno");
inline const QString Placeofsurvy = QStringLiteral("Placeofsurvy");
inline const QString Surveyors = QStringLiteral("Surveyors");
inline const QString PeriodFromdate = QStringLiteral("PeriodFromdate");
inline const QString dateofregistration = QStringLiteral("dateofregistration");
inline const QString MakeModalyear = QStringLiteral("MakeModalyear");
inline const QString Dateandtimeofaccident = QStringLiteral("Dateandtimeofaccident");
inline const QString dateofAlltmentofSurvey1 = QStringLiteral("dateofAlltmentofSurvey1");
// The key field of the rows whose values the List Master keeps.
inline const QString Combolist = QStringLiteral("Combolist");

} // namespace vesk::ReportField
