#pragma once

#include <QString>
#include <optional>

namespace vesk {

class Recordset;

// The surveyors (Surveyors) a re-inspection report names.
namespace SurveyorStore {

struct SurveyorFields
{
    QString surname;
    QString address;
    QString city;
    QString phone;
    QString phone2;
    QString mobile;
    QString emaill;
};

// Every surveyor in stored order, every column as stored (surno first).
void openSurveyors(Recordset& rs);
// A surveyor's fields; a field without a value reads as empty.
std::optional<SurveyorFields> readSurveyor(qint64 surno);
// Adds a surveyor (surno 0) or rewrites the surveyor of the number; returns its number.
qint64 saveSurveyor(qint64 surno, const SurveyorFields& fields);

} // namespace SurveyorStore
} // namespace vesk
