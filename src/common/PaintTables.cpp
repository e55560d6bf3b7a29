/*
 * Creates the missing paint tables from the newest schema the program knows, in a single
 * transaction. An exception on the way leaves before the commit, so the tables are committed
 * together or not at all.
 */
#include "common/PaintTables.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/SchemaCatalog.h"
#include "platform/db/Transaction.h"

#include <QString>

namespace vesk {

bool TableExists(const QString& name)
{
    return DbCon().tableExists(name);
}

void CreateMissingTables()
{
    static const char* const paintTables[] = {"PaintCalc", "PaintCalcFbc", "PaintCalcSummary", "PaintCalcSummaryFbc"};
    Connection& db = DbCon();
    const SchemaLadder& ladder = Schema::ladder();
    const SchemaCatalog schema = ladder.catalog(ladder.latestVersion());
    Transaction tx(db);
    for (const char* name : paintTables) {
        const SchemaTable* table = schema.table(QString::fromLatin1(name));
        if (!table)
            throw VeskError(ErrNo::TableNotFound,
                            QStringLiteral("The program's schema makes no table '%1'.").arg(QLatin1String(name)));
        // A table already there is skipped together with its indexes, so an index it lacks is not
        // added.
        if (TableExists(table->name))
            continue;
        db.execute(table->createSql);
        for (const QString& index : table->indexSql)
            db.execute(index);
    }
    tx.commit();
    // Table details remembered from before the commit may not cover the new tables.
    db.forgetTableInfo();
}

} // namespace vesk
