/*
 * Moves surveyors between the Surveyors table and the SurveyorFields struct, with surno as the
 * key. A caller lists the rows, reads one by its surno and saves the whole struct back, so a save
 * writes all seven fields and not just the changed ones.
 */
#include "masters/SurveyorStore.h"

#include "common/RowWrite.h"
#include "platform/db/Recordset.h"

namespace vesk::SurveyorStore {

void openSurveyors(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Surveyors.* FROM Surveyors ORDER BY rowid"));
}

std::optional<SurveyorFields> readSurveyor(qint64 surno)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM Surveyors WHERE surno = ?"), {surno});
    if (rs.recordCount() == 0)
        return std::nullopt;
    // The values are matched to the struct by position. All seven are strings, so a swapped pair
    // would still compile and put, say, the city into the address; keep this order equal to the
    // declaration.
    return SurveyorFields{rs.text(QStringLiteral("Surname")), rs.text(QStringLiteral("address")),
                          rs.text(QStringLiteral("city")),    rs.text(QStringLiteral("phone")),
                          rs.text(QStringLiteral("phone2")),  rs.text(QStringLiteral("mobile")),
                          rs.text(QStringLiteral("emaill"))};
}

qint64 saveSurveyor(qint64 surno, const SurveyorFields& fields)
{
    return writeRow(QStringLiteral("Surveyors"), QStringLiteral("surno"), surno, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("emaill"), fields.emaill);
        rs.setValue(QStringLiteral("mobile"), fields.mobile);
        rs.setValue(QStringLiteral("phone2"), fields.phone2);
        rs.setValue(QStringLiteral("phone"), fields.phone);
        rs.setValue(QStringLiteral("city"), fields.city);
        rs.setValue(QStringLiteral("address"), fields.address);
        rs.setValue(QStringLiteral("Surname"), fields.surname);
    });
}

} // namespace vesk::SurveyorStore
