/*
 * Copies one report from the attached database `xfer` into `main`, as a new report or over a local
 * one. Both entry points describe the goal in a Target and hand it to copyReport, which does the
 * whole job in one transaction: settle the number, delete the old rows on an update, merge the
 * headings, place the pictures, then copy table by table. Each table's INSERT is built from the
 * local columns, with an expression over the file's row for each. The steps share a temporary map
 * of old to new row numbers, so a table must be copied before the tables whose links point at it.
 */
#include "transfer/ReportImport.h"

#include "common/TextMatch.h"
#include "photos/PhotoTabVariant.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "transfer/PhotoTransfer.h"
#include "transfer/PlacedPictures.h"
#include "transfer/ReportOrigin.h"
#include "transfer/TransferKinds.h"
#include "transfer/TransferSql.h"

#include <limits>

namespace vesk::ReportImport {

namespace {

using TransferSql::quoted;

// The map lives in the temp schema, so it belongs to the connection and to neither database.
// `link` names the table numbered, `old` is the number in the file and `new` the local one.
const QString KeyMap = QStringLiteral("temp.xfer_keys");

// Where the report goes and what the local one must keep. On an update copyReport fills the kept
// values before it deletes the rows they are read from; on an add they stay null.
struct Target
{
    // 0 for an add until copyReport picks the next number inside the transaction.
    qint32 transactionno = 0;
    bool update = false;
    QVariant receipt;    // the local report's, on update
    QVariant closed;     // the local report's, on update
    QVariant exported;   // the local report's, on update
    bool ownOrigin = false; // the local report is its own origin, on update
    QVariant origin;     // the local report's ExportOrigin and ExportId, on update
    QVariant exportId;
    QString kindCode;    // the file's, as the program writes it
};

// Gives SQL text, not a value: a subquery that looks the file's number up in the map. A number
// with no entry yields NULL, and so does a NULL link, because `old = NULL` matches no row. `map`
// goes into the text between quotes, so it has to be a plain table name.
QString mapped(const QString& map, const QString& fileValue)
{
    return QStringLiteral("(SELECT new FROM %1 WHERE link = '%2' AND old = %3)").arg(KeyMap, map, fileValue);
}

// The local columns the copy writes and the expression of each over the file's row `x`.
struct Copy
{
    // `columns` and `values` run in parallel. `bound` follows the order of the question marks in
    // `values` and can be shorter, as an expression such as `x."Name"` binds nothing.
    QStringList columns;
    QStringList values;
    QVariantList bound;
};

// Goes through the local columns, and the first rule that fits a column settles it. The report
// number, PaidAtOrigin and Origin come before the test for the file's columns, because they can
// give a value even when the file lacks the column. A column that gets no `put` is left out of the
// INSERT.
Copy copyOf(Connection& db, const TransferKind& kind, const TransferTable& t, const QStringList& fileColumns,
            const ImportChoice& choice, const Target& target)
{
    const TableInfo& local = db.tableInfo(t.name);
    const QString folderName = kind.photoPrefix.isEmpty() ? QString() : PhotoFolderName(kind.photoPrefix, target.transactionno);
    Copy copy;
    for (int i = 0; i < local.columnCount(); ++i) {
        const ColumnInfo& c = local.column(i);
        const QString& name = c.name;
        const QString x = QStringLiteral("x.") + quoted(name);
        // Keeps the three lists in step; the caller must pass one value for each question mark in
        // the expression, in the same order.
        auto put = [&](const QString& value, const QVariantList& values = {}) {
            copy.columns << name;
            copy.values << value;
            copy.bound << values;
        };
        // The file's own report number is never written; every copied row is bound to the target
        // number.
        if (name.compare(t.reportColumn, Qt::CaseInsensitive) == 0) {
            put(QStringLiteral("?"), {target.transactionno});
            continue;
        }
        const TransferColumnLink* link = t.link(name);
        // The file's receipt number is not copied, only the fact that there was one. A row with
        // Reciptno 57 gives 1, as does one already marked PaidAtOrigin; a row with neither gives
        // 0. A local report that is its own origin gets 0 whatever the file says.
        if (link && link->link == TransferLink::PaidAtOrigin) {
            QStringList paid;
            for (const QString& mark : {QStringLiteral("Reciptno"), QStringLiteral("PaidAtOrigin")})
                if (fileColumns.contains(mark, Qt::CaseInsensitive))
                    paid << QStringLiteral("coalesce(x.%1, 0) <> 0").arg(quoted(mark));
            // Keeps the CASE valid, with the result 0, when the file has neither column.
            if (paid.isEmpty())
                paid << QStringLiteral("0");
            put(QStringLiteral("CASE WHEN ? THEN 0 WHEN %1 THEN 1 ELSE 0 END").arg(paid.join(QStringLiteral(" OR "))),
                {target.ownOrigin});
            continue;
        }
        if (link && link->link == TransferLink::Origin) {
            const bool inFile = fileColumns.contains(name, Qt::CaseInsensitive);
            // An update from a file without an origin keeps the local pair. Both ExportOrigin and
            // ExportId are decided by the file's ExportOrigin alone, so the two values come from
            // the same side and a number is not paired with another installation.
            if (target.update && !target.origin.isNull()) {
                const QString fileOrigin = fileColumns.contains(QStringLiteral("ExportOrigin"), Qt::CaseInsensitive)
                                               ? QStringLiteral("x.") + quoted(QStringLiteral("ExportOrigin"))
                                               : QStringLiteral("NULL");
                const bool isOrigin = name.compare(QLatin1String("ExportOrigin"), Qt::CaseInsensitive) == 0;
                put(QStringLiteral("CASE WHEN %1 IS NULL THEN ? ELSE %2 END").arg(fileOrigin, inFile ? x : QStringLiteral("NULL")),
                    {isOrigin ? target.origin : target.exportId});
            } else if (inFile) {
                put(x);
            }
            continue;
        }
        if (!fileColumns.contains(name, Qt::CaseInsensitive))
            continue; // left to the column's default
        const bool isKey = c.rowidAlias || name.compare(t.rowKey, Qt::CaseInsensitive) == 0;
        // A mapped key takes its new number from the map. Any other key is left out, so that
        // SQLite numbers a rowid key itself and the file's number cannot collide with a local row.
        if (isKey) {
            if (t.keysMapped)
                put(mapped(t.name, x));
            continue;
        }
        const QString folded = name.toLower();
        // This and the next three rules go by column name in whatever table is being copied, so
        // the masters chosen in the window replace the file's numbers, which mean nothing among
        // the local masters.
        if (folded == QLatin1String("companycode")) {
            put(QStringLiteral("?"), {choice.company});
            continue;
        }
        if (folded == QLatin1String("branchautocode")) {
            put(QStringLiteral("?"), {choice.office});
            continue;
        }
        if (folded == QLatin1String("makeno")) {
            put(QStringLiteral("?"), {choice.make});
            continue;
        }
        if (folded == QLatin1String("modlno")) {
            put(QStringLiteral("?"), {choice.model});
            continue;
        }
        if (!link) {
            put(x);
            continue;
        }
        switch (link->link) {
        case TransferLink::Heading:
            put(mapped(QStringLiteral("HeadingMaster"), x));
            break;
        case TransferLink::Assessment:
            put(mapped(QStringLiteral("Assessment"), x));
            break;
        case TransferLink::KindCode:
            put(QStringLiteral("?"), {target.kindCode});
            break;
        // A new report starts with receipt 0; an updated one gets back the receipt read before its
        // row was deleted.
        case TransferLink::Receipt:
            put(QStringLiteral("?"), QVariantList{target.update ? target.receipt : QVariant(0)});
            break;
        // On an update IsExported gets the local flag and any other column with this link gets the
        // local CloseReport, so a further kept column would need a value of its own in Target. On
        // an add the file's value is taken.
        case TransferLink::KeptOnUpdate:
            if (target.update)
                put(QStringLiteral("?"), QVariantList{folded == QLatin1String("isexported") ? target.exported : target.closed});
            else
                put(x);
            break;
        // The folder column holds the name with a leading backslash, the pathname column below
        // holds it without. A NULL in the file stays NULL in both.
        case TransferLink::PhotoFolder:
            put(QStringLiteral("CASE WHEN %1 IS NULL THEN NULL ELSE ? END").arg(x), QVariantList{QString(QLatin1Char('\\') + folderName)});
            break;
        case TransferLink::PhotoPathname:
            put(QStringLiteral("CASE WHEN %1 IS NULL THEN NULL ELSE ? END").arg(x), {folderName});
            break;
        case TransferLink::PhotoFile:
            put(PhotoTransfer::placedName(QStringLiteral("x.") + quoted(QStringLiteral("Pathname")), x));
            break;
        // A dropped column gets no entry, so its local default stands. PaidAtOrigin and Origin do
        // not get this far, as both are settled above.
        case TransferLink::Dropped:
        case TransferLink::PaidAtOrigin:
        case TransferLink::Origin:
        case TransferLink::Company:
        case TransferLink::Office:
        case TransferLink::Make:
        case TransferLink::Model:
            break;
        }
    }
    return copy;
}

void Copy_TableRows(Connection& db, const TransferKind& kind, const TransferTable& t, const QStringList& fileColumns,
               const ImportChoice& choice, const Target& target)
{
    if (t.keysMapped) {
        // New row numbers after every number the local table has used, in the file's order.
        const QString k = quoted(t.rowKey);
        // The stored sequence also covers numbers whose rows are gone, including those an update
        // has just deleted. With a sequence of 40 and a highest key of 37, `used` is 40; an empty
        // table never used gives 0.
        const qint64 used = db.scalar(QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                                     "coalesce((SELECT max(%1) FROM %2), 0))")
                                          .arg(k, TransferSql::inMain(t.name)),
                                      {t.name})
                                .toLongLong();
        // row_number() starts at 1, so with `used` at 40 the file's keys 5, 9 and 12 become 41, 42
        // and 43. The entries must be in place before the INSERT below, whose key expression reads
        // them.
        db.execute(QStringLiteral("INSERT INTO %1 (link, old, new) SELECT ?, %2, ? + row_number() OVER (ORDER BY %2) FROM %3")
                       .arg(KeyMap, k, TransferSql::inFile(t.name)),
                   {t.name, used});
    }
    const Copy copy = copyOf(db, kind, t, fileColumns, choice, target);
    // Column list and expressions match by position. The order by rowid makes keys that SQLite
    // assigns itself rise in the file's order.
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 AS x ORDER BY x.rowid")
                   .arg(TransferSql::inMain(t.name), TransferSql::columnList(copy.columns),
                        copy.values.join(QStringLiteral(", ")), TransferSql::inFile(t.name)),
               copy.bound);
}

// Each heading of the file's kind: the local heading of that text and kind, else a new one.
void Merge_Headings(Connection& db, const TransferKind& kind)
{
    const TransferTable* headings = kind.table(QStringLiteral("HeadingMaster"));
    if (!headings)
        return;
    QSqlQuery file = db.query(QStringLiteral("SELECT HedId, Heading FROM xfer.HeadingMaster WHERE Shiftto = ? ORDER BY HedId"),
                              {kind.kindCode});
    // The file's headings are read out in full and the query finished before the loop starts
    // writing on the same connection.
    QList<std::pair<qint64, QVariant>> rows;
    while (file.next())
        rows.append({file.value(0).toLongLong(), file.value(1)});
    file.finish();
    const QString columns = QStringLiteral("Heading, Shiftto, DefaSrno, DefaAlign");
    for (const auto& [old, heading] : rows) {
        // A NULL heading is looked up as empty text. Where several local headings match, the
        // lowest HedId wins, so the choice does not vary. A heading added earlier in this loop is
        // found too, so two equal headings in the file share one local row.
        QVariant local = db.scalar(QStringLiteral("SELECT HedId FROM HeadingMaster WHERE %1 AND Shiftto = ? ORDER BY HedId LIMIT 1")
                                       .arg(TextMatch::equalsClause(QStringLiteral("Heading"))),
                                   {heading.isNull() ? QVariant(QString()) : heading, kind.kindCode});
        if (local.isNull()) {
            // HedId is left out of the copied columns, so the new heading gets a local number.
            db.execute(QStringLiteral("INSERT INTO main.HeadingMaster (%1) SELECT %1 FROM xfer.HeadingMaster WHERE HedId = ?").arg(columns),
                       {old});
            // Must be read before the insert into the map below, which would change the last row
            // id.
            local = db.scalar(QStringLiteral("SELECT last_insert_rowid()"));
        }
        db.execute(QStringLiteral("INSERT INTO %1 (link, old, new) VALUES ('HeadingMaster', ?, ?)").arg(KeyMap), {old, local});
    }
}

// The temp table outlives an import and is created once per connection. It is emptied each time,
// since leftover rows could answer a lookup with a number from an earlier file.
void prepareKeyMap(Connection& db)
{
    if (db.scalar(QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE name = 'xfer_keys'")).toInt() == 0) {
        TransferSql::createOutsideMain(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS xfer_keys (link TEXT, old INTEGER, new INTEGER)"));
        TransferSql::createOutsideMain(db, QStringLiteral("CREATE INDEX IF NOT EXISTS temp.xfer_keys_old ON xfer_keys (link, old)"));
    }
    db.execute(QStringLiteral("DELETE FROM %1").arg(KeyMap));
}

// Gives an invalid QVariant when the local database has no such table, and a null one when there
// is no row; vehicleDiffers() counts either as no difference. The file's row needs no number, as
// the file holds a single report.
QVariant registrationOf(Connection& db, const QString& schema, qint32 transactionno)
{
    if (!db.tableExists(QStringLiteral("SpotFinalRegister")))
        return {};
    return schema == QLatin1String("main")
        ? db.scalar(QStringLiteral("SELECT RegistereNo FROM main.SpotFinalRegister WHERE Transactionno = ?"), {transactionno})
        : db.scalar(QStringLiteral("SELECT RegistereNo FROM xfer.SpotFinalRegister LIMIT 1"));
}

QStringList photoFiles(Connection& db, qint32 transactionno)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT DISTINCT Filename1 FROM main.phototransaction WHERE Transactionno = ? "
                                          "AND Filename1 IS NOT NULL"),
                           {transactionno});
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// `target` is taken by value because its remaining fields are filled here. `step` is moved on
// before each stage, so after an exception it still names the stage that failed.
ImportResult copyReport(Connection& db, const TransferContents& file, const ImportChoice& choice, Target target,
                        const Progress& progress, Step* step)
{
    const TransferKind& kind = file.kind;
    Step unused = Step::Prepare;
    // Refers to the caller's variable or to the local one, so the code below can assign it without
    // testing for null.
    Step& at = step ? *step : unused;
    at = Step::Prepare;
    ImportResult result;
    QStringList replaced; // on update, the files of the report's photo rows before
    target.kindCode = TransferKinds::programCode(db.scalar(QStringLiteral("SELECT Shiftto FROM xfer.PolicyMaster")).toString());
    Transaction tx(db);
    if (!target.update) {
        // Gives 1 for an empty table. The sum is held in 64 bits, so 2147483647 + 1 is seen as too
        // large and refused instead of wrapping.
        const qint64 next = db.scalar(QStringLiteral("SELECT coalesce(max(Transactionno), 0) + 1 FROM PolicyMaster")).toLongLong();
        if (next > std::numeric_limits<qint32>::max())
            throw VeskError(ErrNo::Overflow, QStringLiteral("The database holds the highest report number already."));
        target.transactionno = qint32(next);
    } else {
        QSqlQuery q = db.query(QStringLiteral("SELECT Reciptno, CloseReport, IsExported, ExportOrigin, ExportId FROM PolicyMaster "
                                              "WHERE Transactionno = ?"),
                               {target.transactionno});
        // The report was chosen before this transaction began and may have been deleted since.
        if (!q.next())
            throw VeskError(ErrNo::NoCurrentRecord, QStringLiteral("The report to be updated is no longer in the database."));
        target.receipt = q.value(0);
        target.closed = q.value(1);
        target.exported = q.value(2);
        target.origin = q.value(3);
        target.exportId = q.value(4);
        q.finish();
        // This, the registrations and the photo names all read rows that the DELETE below removes,
        // so they have to come first.
        target.ownOrigin = ReportOrigin::isOwnOrigin(db, target.transactionno);
        if (kind.hasVehicle && kind.table(QStringLiteral("SpotFinalRegister"))) {
            result.replacedRegistration = registrationOf(db, QStringLiteral("main"), target.transactionno);
            result.importedRegistration = registrationOf(db, QStringLiteral("xfer"), target.transactionno);
        }
        replaced = photoFiles(db, target.transactionno);
        at = Step::ReplaceRows;
        // Tables that are not imported keep their local rows.
        for (const TransferTable& t : kind.tables)
            if (t.imported)
                db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(TransferSql::inMain(t.name), quoted(t.reportColumn)),
                           {target.transactionno});
    }
    result.transactionno = target.transactionno;
    prepareKeyMap(db);
    at = Step::MergeHeadings;
    Merge_Headings(db, kind);
    at = Step::CopyRows;
    // Each table counts as a step, even one that is skipped for having no rows. With 12 tables and
    // 5 photographs the total is 17.
    const int tables = int(kind.tables.size());
    const int total = tables + PhotoTransfer::countIn(db);
    int done = 0;
    const auto stepped = [&] {
        if (progress)
            progress(++done, total);
    };
    // Declared after `tx`, so when an exception unwinds the function it is destroyed before the
    // transaction is.
    PlacedPictures placed;
    const PhotoTransfer::Outcome photos =
        PhotoTransfer::place(db, PhotoFolderName(kind.photoPrefix, target.transactionno), placed, stepped, replaced);
    result.photos = photos.carried;
    result.photosLeftOut = photos.leftOut;
    for (const TransferTable& t : kind.tables) {
        // On an update the report's own single rows are the update of the report.
        at = target.update && t.maxRows == 1 ? Step::UpdateReport : Step::CopyRows;
        if (t.imported && file.holdsRows(t))
            Copy_TableRows(db, kind, t, file.columns.of(t.name), choice, target);
        stepped();
    }
    at = Step::Prepare;
    db.execute(QStringLiteral("DELETE FROM %1").arg(KeyMap));
    QStringList stale;
    if (target.update) {
        // Names the new rows still use are not stale. With A.jpg and B.jpg before and a.jpg now,
        // only B.jpg is, as case is ignored.
        const QStringList now = photoFiles(db, target.transactionno);
        for (const QString& name : replaced)
            if (!now.contains(name, Qt::CaseInsensitive))
                stale << name;
    }
    // The order matters: commit can still throw, and until it has succeeded the placed pictures
    // are not confirmed and the stale names are not handed on.
    tx.commit();
    placed.committed();
    PhotoTransfer::finish(photos, stale);
    return result;
}

} // namespace

ImportResult add(Connection& db, const TransferContents& file, const ImportChoice& choice, const Progress& progress, Step* step)
{
    return copyReport(db, file, choice, Target{}, progress, step);
}

// `target` must be the number of an existing report; otherwise copyReport throws NoCurrentRecord
// before it deletes anything.
ImportResult update(Connection& db, const TransferContents& file, const ImportChoice& choice, qint32 target,
                    const Progress& progress, Step* step)
{
    Target t;
    t.transactionno = target;
    t.update = true;
    return copyReport(db, file, choice, t, progress, step);
}

} // namespace vesk::ReportImport
