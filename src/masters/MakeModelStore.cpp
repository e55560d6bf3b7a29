/*
 * Reads makes and models for the master window and carries out its saves. The open functions fill
 * the caller's recordset with a read-only query. Both saves run their checks before writeRow:
 * first the text, then the clash with another make or the existence of the parent make. A failed
 * clash check leaves as a thrown VeskError, so the caller gets a key only when the write went
 * through.
 */
#include "masters/MakeModelStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "common/TextMatch.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk::MakeModelStore {

namespace {

QString makeModelSearchColumn(const QString& searchField)
{
    // The result is spliced into the SQL as a column name, which cannot be bound, so only these
    // exact spellings pass.
    if (searchField == QLatin1String("Model") || searchField == QLatin1String("Makeno") ||
        searchField == QLatin1String("Modlno"))
        return searchField;
    return {};
}

// The unique index ignores ASCII letter case only; other scripts are checked here.
void refuseTakenMakeName(qint64 makeno, const QString& name)
{
    // The key test leaves out the row being renamed: make 5 can be saved again under its own name.
    const bool taken =
        DbCon()
            .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Make WHERE ") +
                        TextMatch::equalsClause(QStringLiteral("Make")) + QStringLiteral(" AND Makeno <> ?)"),
                    {name, makeno})
            .toBool();
    if (taken)
        throw VeskError(
            ErrNo::DuplicateKey,
            QStringLiteral("UNIQUE constraint failed: Make.Make ('%1' is another make's name)").arg(name));
}

} // namespace

void openMakes(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Make.* FROM Make ORDER BY Make.Make COLLATE NOCASE"));
}

void openModels(Recordset& rs, qint64 makeno)
{
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT Model.* FROM Model WHERE Model.Makeno = ? "
                                     "ORDER BY Model.Model COLLATE NOCASE"),
                      {makeno});
}

void openModelSearch(Recordset& rs, qint64 makeno, const QString& searchField, const QString& word)
{
    const QString select = QStringLiteral("SELECT Model.* FROM Model WHERE Model.Makeno = ?");
    const QString column = makeModelSearchColumn(searchField);
    if (column.isEmpty()) {
        RssetopenReadOnly(rs, select + QStringLiteral(" ORDER BY rowid"), {makeno});
        return;
    }
    // The cast lets the keys be searched as text, so 12 finds Modlno 112 and 120. The bound values
    // must keep this order, make first and pattern second.
    RssetopenReadOnly(
        rs,
        select + QStringLiteral(" AND ") +
            TextMatch::containsClause(QStringLiteral("CAST(Model.") + column + QStringLiteral(" AS TEXT)")) +
            QStringLiteral(" ORDER BY Model.Modlno"),
        {makeno, TextMatch::containsPattern(word)});
}

qint64 saveMake(qint64 makeno, const QString& name)
{
    RowChecks::requireText(name, NoMakeName);
    // The name check and the write share this transaction, and a throw from either skips the
    // commit.
    Transaction tx;
    refuseTakenMakeName(makeno, name);
    const qint64 key = writeRow(QStringLiteral("Make"), QStringLiteral("Makeno"), makeno,
                                QStringLiteral("SELECT Max(Make.Makeno) AS MaxOfMakeno FROM Make; "),
                                [&](Recordset& rs) { rs.setValue(QStringLiteral("Make"), name); });
    tx.commit();
    return key;
}

qint64 saveModel(qint64 modlno, qint64 makeno, const QString& name)
{
    RowChecks::requireText(name, NoModelName);
    RowChecks::requireRow(QStringLiteral("Make"), QStringLiteral("Makeno"), makeno, NoMake);
    // Both fields are set on each save, so saving an existing model with another makeno moves it
    // to that make.
    return writeRow(QStringLiteral("Model"), QStringLiteral("Modlno"), modlno,
                    QStringLiteral("SELECT Max(Model.Modlno) AS MaxOfModlno FROM Model; "),
                    [&](Recordset& rs) {
                        rs.setValue(QStringLiteral("Model"), name);
                        rs.setValue(QStringLiteral("Makeno"), makeno);
                    });
}

} // namespace vesk::MakeModelStore
