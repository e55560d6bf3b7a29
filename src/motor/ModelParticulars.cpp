#include "motor/ModelParticulars.h"

#include "platform/db/Connection.h"

#include <QSqlRecord>

namespace vesk {

QList<ModelParticular> ModelParticulars(qint32 modlno)
{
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

} // namespace vesk
