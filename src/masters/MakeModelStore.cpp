#include "masters/MakeModelStore.h"

#include "masters/MasterSql.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::MakeModelStore {

namespace {

QString searchColumn(const QString& searchField)
{
    if (searchField == QLatin1String("Model") || searchField == QLatin1String("Makeno")
        || searchField == QLatin1String("Modlno"))
        return searchField;
    return {};
}

} // namespace

void openMakes(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Make.* FROM Make ORDER BY Make.Make COLLATE NOCASE"));
}

void openModels(Recordset& rs, int makeno)
{
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT Model.* FROM Model WHERE Model.Makeno = ? "
                                     "ORDER BY Model.Model COLLATE NOCASE"),
                      {makeno});
}

void openModelSearch(Recordset& rs, int makeno, const QString& searchField, const QString& word)
{
    const QString select = QStringLiteral("SELECT Model.* FROM Model WHERE Model.Makeno = ?");
    const QString column = searchColumn(searchField);
    if (column.isEmpty()) {
        RssetopenReadOnly(rs, select + QStringLiteral(" ORDER BY rowid"), {makeno});
        return;
    }
    RssetopenReadOnly(rs,
                      select + QStringLiteral(" AND CAST(Model.") + column + QStringLiteral(" AS TEXT)")
                          + MasterSql::containsClause() + QStringLiteral(" ORDER BY Model.Modlno"),
                      {makeno, MasterSql::containsPattern(word)});
}

int saveMake(int makeno, const QString& name)
{
    return MasterSql::writeRow(QStringLiteral("Make"), QStringLiteral("Makeno"), makeno,
                               QStringLiteral("SELECT Max(Make.Makeno) AS MaxOfMakeno FROM Make; "),
                               [&](Recordset& rs) { rs.setValue(QStringLiteral("Make"), name); });
}

int saveModel(int modlno, int makeno, const QString& name)
{
    return MasterSql::writeRow(QStringLiteral("Model"), QStringLiteral("Modlno"), modlno,
                               QStringLiteral("SELECT Max(Model.Modlno) AS MaxOfModlno FROM Model; "),
                               [&](Recordset& rs) {
                                   rs.setValue(QStringLiteral("Model"), name);
                                   rs.setValue(QStringLiteral("Makeno"), makeno);
                               });
}

} // namespace vesk::MakeModelStore
