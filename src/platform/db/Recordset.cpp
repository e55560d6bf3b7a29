/*
 * Loads a query's rows into memory and writes changes of single rows back through SQL built here.
 * open() and requery() fill m_rows, each row being the visible fields followed by hidden key
 * columns, and the moves and find() only shift m_pos over it. setValue() and addNew() collect a
 * change in m_buffer and m_changed, which update() turns into an UPDATE or INSERT, or leaves to
 * holdEdit() while updates are held. Held values wait in m_held for one later UPDATE, so
 * writeHeld() must run before the rows are cleared. A move drops a change that update() has not
 * taken.
 */
#include "platform/db/Recordset.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/FastQuery.h"
#include "platform/db/SingleTableQuery.h"
#include "platform/db/StoredValue.h"
#include "platform/db/TableInfo.h"

#include <algorithm>
#include <optional>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vesk {

namespace {

// Null equals only null. Numbers compare as numbers even when one side is text, so "12.0" equals
// 12; when either side is no number, both compare as text.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const std::optional<qlonglong> wa = exactWholeNumber(a);
    const std::optional<qlonglong> wb = exactWholeNumber(b);
    if (wa && wb)
        return *wa == *wb; // keys past 2^53 stay exact
    bool okA = false;
    bool okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return Collation::equal(a.toString(), b.toString());
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace('"', QLatin1String("\"\"")) + QLatin1Char('"');
}

// Stands unquoted in m_keyColumns while primary key columns are quoted there, so a comparison with
// it tells SQLite's own rowid from a key column that happens to be named rowid.
const QString RowidKey = QStringLiteral("rowid");

[[noreturn]] void rowGone(const QString& sql)
{
    throw VeskError(ErrNo::RecordDeleted,
                    QStringLiteral("The row was changed or deleted since it was read and cannot be located. "
                                   "[SQL: %1]")
                        .arg(sql));
}

} // namespace

void Recordset::open(const QString& sql, const QVariantList& params, Lock lock, Connection* connection)
{
    // Writes what an earlier query still holds, which belongs to the old connection, so it comes
    // before m_connection changes.
    close();
    m_connection = connection ? connection : &DbCon();
    m_sql = sql;
    m_params = params;
    m_lock = lock;
    requery();
}

void Recordset::requery()
{
    // The UPDATE of held values is built from m_fields, m_rows and m_keyColumns, so it must run
    // before these are cleared.
    writeHeld();
    Connection& conn = connection();
    m_fields.clear();
    m_fieldIndex.clear();
    m_rows.clear();
    m_deleted.clear();
    m_keyColumns.clear();
    m_baseTable.clear();
    m_tableColumns.clear();
    m_live = 0;

    // A query that plainly reads one table also reads the key of each row, for writing back.
    const SingleTableQuery shape(m_sql);
    QString sql = m_sql;
    // When this does not hold, m_keyColumns stays empty: the rows can be read, but
    // checkUpdatable() refuses writes.
    if (shape.isUpdatable() && conn.tableExists(shape.table())) {
        const TableInfo& t = conn.tableInfo(shape.table());
        m_baseTable = t.name();
        if (m_lock == Lock::Optimistic) {
            // The order is that of primaryKey(): holdEdit() and update() find the column of key k
            // with primaryKey().at(k).
            for (int k : t.primaryKey())
                m_keyColumns << quoted(t.column(k).name);
            if (m_keyColumns.isEmpty())
                m_keyColumns << RowidKey;
            // The keys follow the query's own columns. With three fields and a key of two columns
            // a row has five values: 0 to 2 are the fields, 3 and 4 the key.
            sql = shape.withColumns(m_keyColumns, QStringLiteral("vesk_key_"));
        }
    }

    const auto readRows = [this](auto& q, int columns) {
        while (q.next()) {
            Row row(columns);
            for (int i = 0; i < columns; ++i)
                row[i] = q.value(i);
            m_rows.push_back(std::move(row));
        }
    };
    // A read-only recordset runs only a statement that SQLite calls read-only: the fast query
    // refuses (3251) any other before it runs.
    if (m_lock == Lock::ReadOnly || FastQuery::reads(sql)) {
        // Rows read straight from SQLite's statement, as the driver would give them.
        FastQuery q(conn, sql, m_params);
        const int columns = q.fieldCount();
        takeFields(conn, q.fields().mid(0, columns - int(m_keyColumns.size())));
        readRows(q, columns);
    } else {
        QSqlQuery& q = conn.keptQuery(sql, m_params);
        if (!q.isSelect()) {
            // A statement that changes the database leaves the recordset closed.
            q.finish();
            close();
            return;
        }
        const QSqlRecord rec = q.record();
        const int columns = rec.count();
        QStringList names;
        for (int i = 0; i < columns - int(m_keyColumns.size()); ++i)
            names.append(rec.fieldName(i));
        takeFields(conn, names);
        readRows(q, columns);
        q.finish();
    }
    m_deleted.assign(m_rows.size(), false);
    m_live = int(m_rows.size());
    m_mode = Mode::Browse;
    m_open = true;
    m_pos = 0;
}

// Maps each visible field to its column in the base table, which the writes need. For "SELECT b,
// a" on a table (a, b), field 0 is not in place and is looked up by name, giving 1.
void Recordset::takeFields(Connection& conn, const QStringList& names)
{
    m_fields = names;
    if (!m_baseTable.isEmpty()) {
        const TableInfo& t = conn.tableInfo(m_baseTable);
        for (int i = 0; i < m_fields.size(); ++i) {
            // "SELECT *" names the columns as the table does, in its order.
            const QString& field = m_fields.at(i);
            const bool inPlace = i < t.columnCount() && t.column(i).name == field;
            m_tableColumns.append(inPlace ? i : t.indexOf(field));
        }
    }
}

void Recordset::close()
{
    if (m_open)
        writeHeld();
    dropHeld();
    m_open = false;
    m_fields.clear();
    m_fieldIndex.clear();
    m_rows.clear();
    m_deleted.clear();
    m_keyColumns.clear();
    m_live = 0;
    m_pos = -1;
    m_mode = Mode::Browse;
    m_buffer.clear();
    m_changed.clear();
}

Connection& Recordset::connection() const
{
    return m_connection ? *m_connection : DbCon();
}

void Recordset::checkOpen() const
{
    if (!m_open)
        throw VeskError(ErrNo::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

int Recordset::recordCount() const
{
    checkOpen();
    return m_live;
}

// A recordset whose rows are all deleted is at both ends, wherever m_pos stands.
bool Recordset::bof() const
{
    checkOpen();
    return m_pos < 0 || m_live == 0;
}

bool Recordset::eof() const
{
    checkOpen();
    return m_pos >= int(m_rows.size()) || m_live == 0;
}

// Deleted rows stay in m_rows with a mark, which keeps m_pos and m_heldPos valid as indexes. Ends
// on a live row or one past the last.
void Recordset::skipDeletedForward()
{
    while (m_pos >= 0 && m_pos < int(m_rows.size()) && m_deleted[m_pos])
        ++m_pos;
}

void Recordset::skipDeletedBackward()
{
    while (m_pos >= 0 && m_pos < int(m_rows.size()) && m_deleted[m_pos])
        --m_pos;
}

void Recordset::moveFirst()
{
    checkOpen();
    m_mode = Mode::Browse;
    m_pos = 0;
    skipDeletedForward();
}

void Recordset::moveLast()
{
    checkOpen();
    m_mode = Mode::Browse;
    m_pos = int(m_rows.size()) - 1;
    skipDeletedBackward();
    // The backward search ended at -1, so no live row is left; the position becomes the one past
    // the end.
    if (m_pos < 0)
        m_pos = int(m_rows.size());
}

void Recordset::moveNext()
{
    checkOpen();
    if (eof())
        throw VeskError(ErrNo::NoCurrentRecord, QStringLiteral("No current record."));
    m_mode = Mode::Browse;
    ++m_pos;
    skipDeletedForward();
}

void Recordset::movePrevious()
{
    checkOpen();
    if (bof())
        throw VeskError(ErrNo::NoCurrentRecord, QStringLiteral("No current record."));
    m_mode = Mode::Browse;
    --m_pos;
    skipDeletedBackward();
}

// The search includes the current row, so looking for the next match needs moveNext() first.
// Without a match the loop leaves m_pos past the last row, where eof() is true.
bool Recordset::find(const QString& field, const QVariant& value)
{
    checkOpen();
    const int col = requireField(field);
    if (m_pos < 0)
        m_pos = 0;
    m_mode = Mode::Browse;
    // A whole number (a key) compared with the whole numbers SQLite gave without the general
    // comparison; any other kind of value takes it.
    const std::optional<qlonglong> whole = exactWholeNumber(value);
    for (; m_pos < int(m_rows.size()); ++m_pos) {
        if (m_deleted[m_pos])
            continue;
        const QVariant& held = m_rows[m_pos][col];
        const int type = held.metaType().id();
        if (whole && (type == QMetaType::LongLong || type == QMetaType::Int)) {
            if (held.toLongLong() == *whole)
                return true;
        } else if (sameValue(held, value)) {
            return true;
        }
    }
    return false;
}

// The first of several fields with equal names wins. Misses are cached too, as -1, so the cache
// must be cleared whenever the fields change, as requery() and close() do.
int Recordset::fieldIndex(const QString& name) const
{
    const auto known = m_fieldIndex.constFind(name);
    if (known != m_fieldIndex.cend())
        return *known;
    int index = -1;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (Collation::equal(m_fields.at(i), name)) {
            index = i;
            break;
        }
    }
    m_fieldIndex.insert(name, index);
    return index;
}

int Recordset::requireField(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw VeskError(ErrNo::FieldNotFound,
                        QStringLiteral("Item cannot be found in the collection corresponding to the requested name "
                                       "or ordinal: '%1'.")
                            .arg(name));
    return i;
}

void Recordset::checkCurrent() const
{
    checkOpen();
    // A row being added exists only in m_buffer and has no position to test.
    if (m_mode == Mode::Add)
        return;
    if (m_pos < 0 || m_pos >= int(m_rows.size()))
        throw VeskError(ErrNo::NoCurrentRecord, QStringLiteral("No current record."));
    if (m_deleted[m_pos])
        throw VeskError(ErrNo::RecordDeleted, QStringLiteral("Record is deleted."));
}

QVariant Recordset::value(const QString& field) const
{
    checkOpen();
    return value(requireField(field));
}

QVariant Recordset::value(int index) const
{
    checkCurrent();
    // The bound is the number of visible fields, so the key values stored behind them cannot be
    // reached by index.
    if (index < 0 || index >= fieldCount())
        throw VeskError(ErrNo::FieldNotFound,
                        QStringLiteral("Item cannot be found in the collection corresponding to the requested name "
                                       "or ordinal: %1.")
                            .arg(index));
    if (m_mode != Mode::Browse)
        return m_buffer.at(index);
    return m_rows[m_pos].at(index);
}

QString Recordset::text(const QString& field) const
{
    checkOpen();
    return text(requireField(field));
}

QString Recordset::text(int index) const
{
    return storedText(value(index));
}

void Recordset::checkUpdatable() const
{
    checkOpen();
    if (m_lock == Lock::ReadOnly)
        throw VeskError(ErrNo::NotUpdatable, QStringLiteral("Current Recordset does not support updating."));
    if (m_keyColumns.isEmpty())
        throw VeskError(ErrNo::NotUpdatable,
                        QStringLiteral("Current Recordset does not support updating: its query does not plainly read "
                                       "one table (it joins or names more tables, reads a view, has a sub-query, a "
                                       "compound, DISTINCT, GROUP BY or an aggregate). [SQL: %1]")
                            .arg(m_sql.simplified()));
}

const TableInfo& Recordset::table() const
{
    return connection().tableInfo(m_baseTable);
}

bool Recordset::sameStoredValue(const QVariant& held, const QVariant& stored)
{
    return StoredValue::same(held, stored);
}

void Recordset::setValue(const QString& field, const QVariant& value, Write write)
{
    checkUpdatable();
    const int col = requireField(field);
    if (m_mode == Mode::Browse) {
        checkCurrent();
        m_buffer = m_rows[m_pos];
        m_changed.assign(m_fields.size(), false);
        m_mode = Mode::Edit;
    }
    const TableInfo& t = table();
    const int tcol = m_tableColumns.value(col, -1);
    if (tcol < 0)
        throw VeskError(ErrNo::NotUpdatable,
                        QStringLiteral("Field '%1' is not a field of '%2' and cannot be set.").arg(field, t.name()));
    m_buffer[col] = t.toStorage(tcol, value);
    // A saved row's field set to a value it would read back as it holds it is not written again.
    if (write == Write::WhenChanged && m_mode == Mode::Edit && !m_changed[col] &&
        StoredValue::unchangedBy(t, tcol, m_rows[m_pos][col], m_buffer[col]))
        return;
    // Once marked, a field stays marked: with 5 saved, setting 7 and then 5 again still writes 5.
    // In a new row each field that is set is marked, so it enters the INSERT even when it is null.
    m_changed[col] = true;
}

void Recordset::addNew()
{
    checkUpdatable();
    if (m_mode != Mode::Browse)
        update();
    // Has room for the key columns too, which readBack() fills after the INSERT.
    m_buffer = Row(m_fields.size() + m_keyColumns.size());
    m_changed.assign(m_fields.size(), false);
    m_mode = Mode::Add;
}

// Drops only the change in m_buffer; values an earlier update() left held stay held. From past the
// end the position goes back to the last live row, if there is one.
void Recordset::cancelUpdate()
{
    checkOpen();
    m_mode = Mode::Browse;
    m_buffer.clear();
    m_changed.clear();
    if (m_pos >= int(m_rows.size()) && !m_rows.empty())
        moveLast();
}

// Appends the key values to params, so the SET values must be in it before the call. A null key
// needs IS NULL, as "=" matches no null in SQL: key values 3 and null give "a" = ? AND "b" IS NULL
// with the one parameter 3.
QString Recordset::keyCondition(const Row& row, QVariantList& params) const
{
    QStringList where;
    const int base = fieldCount();
    for (int k = 0; k < m_keyColumns.size(); ++k) {
        const QVariant& key = row[base + k];
        if (key.isNull()) {
            where << m_keyColumns.at(k) + QStringLiteral(" IS NULL");
        } else {
            where << m_keyColumns.at(k) + QStringLiteral(" = ?");
            params << key;
        }
    }
    return where.join(QStringLiteral(" AND "));
}

// Starts from m_buffer, so fields without a table column keep the values they have there. The list
// `at` maps result columns to places in the row: with three fields, the second without a column,
// and one key, it is 0, 2, 3.
Recordset::Row Recordset::readBack(const QString& condition, const QVariantList& params) const
{
    const TableInfo& t = table();
    Row row = m_buffer;
    QStringList cols;
    QList<int> at;
    for (int i = 0; i < m_fields.size(); ++i) {
        const int tcol = m_tableColumns.value(i, -1);
        if (tcol < 0)
            continue;
        cols << quoted(t.column(tcol).name);
        at << i;
    }
    for (int k = 0; k < m_keyColumns.size(); ++k) {
        cols << m_keyColumns.at(k);
        at << fieldCount() + k;
    }
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(QStringLiteral(", ")), quoted(t.name()), condition);
    QSqlQuery& q = connection().keptQuery(sql, params);
    if (q.next())
        for (int j = 0; j < at.size(); ++j)
            row[at[j]] = q.value(j);
    q.finish();
    return row;
}

// Spares a SELECT after a write by asking the table info how each changed value reads back. It
// starts from the saved row and leaves the key places alone, so it fits only while the key is
// unchanged.
std::optional<Recordset::Row> Recordset::writtenRow() const
{
    const TableInfo& t = table();
    Row row = m_rows[m_pos];
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_changed[i])
            continue;
        const int tcol = m_tableColumns.at(i);
        const std::optional<QVariant> stored = t.readBackOf(tcol, m_buffer[i]);
        if (!stored)
            return std::nullopt;
        // A column read twice holds the new value in both places.
        for (int j = 0; j < m_fields.size(); ++j)
            if (m_tableColumns.at(j) == tcol)
                row[j] = *stored;
    }
    return row;
}

void Recordset::holdUpdates()
{
    m_holding = true;
}

// Forgets the values to write but leaves m_rows, where the row already reads as updated, until
// requery() reads the table again.
void Recordset::dropHeld()
{
    m_holding = false;
    m_heldPos = -1;
    m_held.clear();
    m_heldChanged.clear();
}

void Recordset::writeHeld()
{
    m_holding = false;
    if (m_heldPos < 0)
        return;
    // The held state is moved out and reset before the UPDATE runs, so one that throws is not
    // tried again by a later call, such as the one in close().
    const int pos = m_heldPos;
    const Row held = std::move(m_held);
    const std::vector<bool> changed = std::move(m_heldChanged);
    dropHeld();
    const TableInfo& t = table();
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!changed[i])
            continue;
        sets << quoted(t.column(m_tableColumns.at(i)).name) + QStringLiteral(" = ?");
        params << held[i];
    }
    if (sets.isEmpty())
        return;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(quoted(t.name()), sets.join(QStringLiteral(", ")), keyCondition(m_rows[pos], params));
    if (connection().execute(sql, params) == 0)
        rowGone(sql);
}

void Recordset::joinHeld()
{
    if (m_heldPos < 0)
        return;
    // Another row's values are written on their own; writeHeld() ends the holding, so it is
    // switched on again.
    if (m_heldPos != m_pos) {
        writeHeld();
        m_holding = true;
        return;
    }
    // The newer edit wins: with a = 1 and b = 1 held and b now set to 2, the UPDATE gets a = 1 and
    // b = 2. Without this step a would be lost when the held state is cleared below.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_heldChanged[i] && !m_changed[i]) {
            m_buffer[i] = m_held[i];
            m_changed[i] = true;
        }
    }
    m_heldPos = -1;
    m_held.clear();
    m_heldChanged.clear();
}

// Returns true when update() has nothing left to do and false when it must write at once; nothing
// has been altered before a false return.
bool Recordset::holdEdit()
{
    if (m_heldPos >= 0 && m_heldPos != m_pos)
        return false;
    const TableInfo& t = table();
    for (int k = 0; k < m_keyColumns.size(); ++k) {
        // A table with this key has an empty primaryKey(), so at(k) would be out of range.
        if (m_keyColumns.at(k) == RowidKey)
            continue;
        const int field = fieldIndex(t.column(t.primaryKey().at(k)).name);
        // writeHeld() does not renew the key places of the row, so after a held key change later
        // writes would look for the old key.
        if (field >= 0 && m_changed[field])
            return false;
    }
    if (std::find(m_changed.begin(), m_changed.end(), true) == m_changed.end()) {
        // Nothing changed: nothing to write, as without holding.
        m_mode = Mode::Browse;
        m_buffer.clear();
        m_changed.clear();
        return true;
    }
    std::optional<Row> written = writtenRow();
    if (!written)
        return false;
    if (m_heldPos < 0) {
        m_held = Row(m_fields.size());
        m_heldChanged.assign(m_fields.size(), false);
        m_heldPos = m_pos;
    }
    // Edits of one row add up: a = 1, then b = 2, then a = 3 end in one UPDATE with a = 3 and b =
    // 2.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_changed[i]) {
            m_held[i] = m_buffer[i];
            m_heldChanged[i] = true;
        }
    }
    m_rows[m_pos] = std::move(*written);
    m_mode = Mode::Browse;
    m_buffer.clear();
    m_changed.clear();
    return true;
}

void Recordset::update()
{
    checkOpen();
    if (m_mode == Mode::Browse)
        return;
    // Holding is tried first. When it is refused, joinHeld() runs before the column list is built,
    // so that held values of this row go into the same UPDATE.
    if (m_mode == Mode::Edit && m_holding && holdEdit())
        return;
    if (m_mode == Mode::Edit)
        joinHeld();
    const TableInfo& t = table();
    QStringList cols;
    QVariantList params;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_changed[i])
            continue;
        cols << quoted(t.column(m_tableColumns.at(i)).name);
        params << m_buffer[i];
    }

    if (m_mode == Mode::Add) {
        QString sql;
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(t.name()));
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(t.name()), cols.join(", "), marks.join(", "));
        }
        QSqlQuery& q = connection().keptQuery(sql, params);
        // Taken before finish(), which ends the query the id belongs to.
        const qlonglong rowid = q.lastInsertId().toLongLong();
        q.finish();
        // Reading the row back brings in what the table itself filled in, such as defaults and a
        // generated key, which later writes need. The row goes to the end of m_rows, whatever
        // order the query asks for.
        m_rows.push_back(readBack(QStringLiteral("rowid = ?"), {rowid}));
        m_deleted.push_back(false);
        ++m_live;
        m_pos = int(m_rows.size()) - 1;
    } else if (!cols.isEmpty()) {
        QStringList sets;
        for (const QString& c : cols)
            sets << c + QStringLiteral(" = ?");
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(quoted(t.name()), sets.join(QStringLiteral(", ")), keyCondition(m_rows[m_pos], params));
        if (connection().execute(sql, params) == 0)
            rowGone(sql);
        // A changed key moves the row: it is read back by its new key.
        Row keyed = m_rows[m_pos];
        bool moved = false;
        for (int k = 0; k < m_keyColumns.size(); ++k) {
            if (m_keyColumns.at(k) == RowidKey)
                continue;
            const int field = fieldIndex(t.column(t.primaryKey().at(k)).name);
            if (field >= 0 && m_changed[field]) {
                // With key 5 set to 9, the UPDATE above looked for 5 and the read below must look
                // for 9.
                keyed[fieldCount() + k] = m_buffer[field];
                moved = true;
            }
        }
        // writtenRow() would keep the old key in the key places, so a changed key forces a read.
        std::optional<Row> written = moved ? std::nullopt : writtenRow();
        if (!written) {
            QVariantList keyParams;
            const QString condition = keyCondition(keyed, keyParams);
            written = readBack(condition, keyParams);
        }
        m_rows[m_pos] = std::move(*written);
    }
    m_mode = Mode::Browse;
    m_buffer.clear();
    m_changed.clear();
}

void Recordset::deleteCurrent()
{
    checkUpdatable();
    if (m_mode == Mode::Add) {
        cancelUpdate();
        return;
    }
    m_mode = Mode::Browse;
    checkCurrent();
    // Values left held would be written after the row is gone, and writeHeld() would throw. It
    // also ends the holding, which is put back for the other rows.
    if (m_heldPos == m_pos) {
        const bool holding = m_holding;
        writeHeld();
        m_holding = holding;
    }
    QVariantList params;
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(table().name()), keyCondition(m_rows[m_pos], params));
    if (connection().execute(sql, params) == 0)
        rowGone(sql);
    // The position stays on the deleted row, where value() throws RecordDeleted until the caller
    // moves.
    m_deleted[m_pos] = true;
    --m_live;
}

// A query that joins tables can be opened and read here too; setValue(), addNew() and
// deleteCurrent() then throw NotUpdatable.
void Rssetopen(Recordset& rs, const QString& sql, const QVariantList& params)
{
    rs.open(sql, params, Recordset::Lock::Optimistic);
}

void RssetopenReadOnly(Recordset& rs, const QString& sql, const QVariantList& params)
{
    rs.open(sql, params, Recordset::Lock::ReadOnly);
}

} // namespace vesk
