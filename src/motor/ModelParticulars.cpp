/*
 * Carries vehicle particulars from the latest stored report of a model into a particulars grid.
 * ModelParticulars() reads them as pairs of name and text, and Copy_ModelParticulars() matches
 * each name to a grid row through rowNamed().
 */
#include "motor/ModelParticulars.h"

#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/db/Connection.h"

#include <QSqlRecord>

namespace vesk {

namespace {

// The first row of the field name, letter case ignored.
const ParticularsRow* rowNamed(const ParticularsModel& rows, const QString& fieldName)
{
    for (int i = 0; i < rows.count(); ++i)
        if (rows.at(i).fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return &rows.at(i);
    return nullptr;
}

} // namespace

QList<ModelParticular> ModelParticulars(qint32 modlno)
{
    // The highest Transactionno counts as the latest. The inner join passes over a report without
    // a PolicyMaster row, so an older one may be taken.
    QSqlQuery q = DbCon().query(
        QStringLiteral("SELECT SpotFinalRegister.typeofbody, SpotFinalRegister.classofVehicle, "
                       "SpotFinalRegister.typeofperm, SpotFinalRegister.Fuel, SpotFinalRegister.typeoflice, "
                       "PolicyMaster.LessExcess, PolicyMaster.LessSalvage, SpotFinalRegister.regladewgh, "
                       "SpotFinalRegister.unloadwegh FROM SpotFinalRegister INNER JOIN PolicyMaster "
                       "ON SpotFinalRegister.Transactionno = PolicyMaster.Transactionno "
                       "WHERE SpotFinalRegister.Modlno = ? ORDER BY SpotFinalRegister.Transactionno DESC LIMIT 1"),
        {modlno});
    QList<ModelParticular> particulars;
    if (!q.next())
        return particulars;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        particulars.append({record.fieldName(i), q.value(i).isNull() ? QString() : q.value(i).toString()});
    return particulars;
}

void Copy_ModelParticulars(ParticularsGrid& fg, qint32 modelKey)
{
    // A Null particular arrives as empty text and is set like any other value; with no report of
    // the model the loop does not run and the grid keeps its values. setValue() gets the row's own
    // spelling of the name.
    for (const ModelParticular& particular : ModelParticulars(modelKey))
        if (const ParticularsRow* row = rowNamed(fg.model(), particular.first))
            fg.setValue(row->fieldName(), particular.second);
}

} // namespace vesk
