#include "common/PaintTables.h"

#include "platform/db/Connection.h"

#include <QString>

namespace vesk {

bool TableExists(const QString& name)
{
    return DbCon().tableExists(name);
}

void CreateMissingTables()
{
    const QString rates = QStringLiteral(" (PDid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Transactionno INTEGER, "
                                         "PaintMaterialRate FLOAT, PaintLabourRate FLOAT, DentMaterialRate FLOAT, "
                                         "DentLabourRate FLOAT)");
    const QString summary = QStringLiteral(" (Paintsumid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, SummaryTitle "
                                           "VARCHAR(255), SummaryValue FLOAT, SummaryValueEst FLOAT, FieldType "
                                           "VARCHAR(255), Transactionno INTEGER)");
    const struct
    {
        const char* name;
        const QString& columns;
    } tables[] = {{"PaintCalc", rates},
                  {"PaintCalcFbc", rates},
                  {"PaintCalcSummary", summary},
                  {"PaintCalcSummaryFbc", summary}};
    for (const auto& t : tables) {
        const QString name = QString::fromLatin1(t.name);
        if (!TableExists(name))
            DbCon().execute(QStringLiteral("CREATE TABLE ") + name + t.columns);
    }
    DbCon().forgetTableInfo();
}

} // namespace vesk
