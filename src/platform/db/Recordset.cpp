#include "platform/db/Recordset.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlErrors.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vesk {

namespace {

// The one table a query reads: "SELECT ... FROM Table [WHERE|ORDER BY ...]", no join,
// no second table, no sub-query.
QString singleTableOf(const QString& sql)
{
    static const QRegularExpression from(
        QStringLiteral("^\\s*SELECT\\b.*?\\bFROM\\s+([\\[\"`]?)(\\w+)\\1\\s*(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = from.match(sql);
    if (!m.hasMatch())
        return {};
    const QString rest = m.captured(3);
    static const QRegularExpression other(QStringLiteral("^(,|\\bJOIN\\b|\\bINNER\\b|\\bLEFT\\b|\\bRIGHT\\b|\\bUNION\\b)|"
                                                         "\\b(JOIN|UNION)\\b|\\(\\s*SELECT\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (other.match(rest).hasMatch())
        return {};
    return m.captured(2);
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool okA = false;
    bool okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace('"', QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

void Recordset::open(const QString& sql, const QVariantList& params, Lock lock, Connection* connection)
{
    close();
    m_connection = connection ? connection : &DbCon();
    m_sql = sql;
    m_params = params;
    m_lock = lock;
    requery();
}

void Recordset::requery()
{
    Connection& conn = connection();
    QSqlQuery q = conn.query(m_sql, m_params);
    m_fields.clear();
    m_rows.clear();
    m_deleted.clear();
    const QSqlRecord rec = q.record();
    if (!q.isSelect()) {
        // A statement that changes the database leaves the recordset closed.
        q.finish();
        close();
        return;
    }
    for (int i = 0; i < rec.count(); ++i)
        m_fields.append(rec.fieldName(i));
    while (q.next()) {
        Row row(m_fields.size());
        for (int i = 0; i < m_fields.size(); ++i)
            row[i] = q.value(i);
        m_rows.push_back(std::move(row));
    }
    q.finish();
    m_deleted.assign(m_rows.size(), false);
    m_baseTable = singleTableOf(m_sql);
    m_mode = Mode::Browse;
    m_open = true;
    m_pos = 0;
}

void Recordset::close()
{
    m_open = false;
    m_fields.clear();
    m_rows.clear();
    m_deleted.clear();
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
    return int(std::count(m_deleted.begin(), m_deleted.end(), false));
}

bool Recordset::bof() const
{
    checkOpen();
    return m_pos < 0 || recordCount() == 0;
}

bool Recordset::eof() const
{
    checkOpen();
    return m_pos >= int(m_rows.size()) || recordCount() == 0;
}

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

bool Recordset::find(const QString& field, const QVariant& value)
{
    checkOpen();
    const int col = requireField(field);
    if (m_pos < 0)
        m_pos = 0;
    m_mode = Mode::Browse;
    for (; m_pos < int(m_rows.size()); ++m_pos) {
        if (!m_deleted[m_pos] && sameValue(m_rows[m_pos][col], value))
            return true;
    }
    return false;
}

int Recordset::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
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
    if (m_mode != Mode::Browse)
        return m_buffer.at(index);
    return m_rows[m_pos].at(index);
}

QString Recordset::text(const QString& field) const
{
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

void Recordset::checkUpdatable() const
{
    checkOpen();
    if (m_lock == Lock::ReadOnly)
        throw VeskError(ErrNo::NotUpdatable, QStringLiteral("Current Recordset does not support updating."));
    if (m_baseTable.isEmpty())
        throw VeskError(ErrNo::NotUpdatable,
                        QStringLiteral("Current Recordset does not support updating: its query reads more than one "
                                       "table. [SQL: %1]")
                            .arg(m_sql.simplified()));
}

const TableInfo& Recordset::table() const
{
    return connection().tableInfo(m_baseTable);
}

void Recordset::setValue(const QString& field, const QVariant& value)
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
    const int tcol = t.indexOf(m_fields.at(col));
    if (tcol < 0)
        throw VeskError(ErrNo::NotUpdatable,
                        QStringLiteral("Field '%1' is not a field of '%2' and cannot be set.").arg(field, t.name()));
    m_buffer[col] = t.toStorage(tcol, value);
    m_changed[col] = true;
}

void Recordset::addNew()
{
    checkUpdatable();
    if (m_mode != Mode::Browse)
        update();
    m_buffer = Row(m_fields.size());
    m_changed.assign(m_fields.size(), false);
    m_mode = Mode::Add;
}

void Recordset::cancelUpdate()
{
    checkOpen();
    m_mode = Mode::Browse;
    m_buffer.clear();
    m_changed.clear();
    if (m_pos >= int(m_rows.size()) && !m_rows.empty())
        moveLast();
}

qlonglong Recordset::locateRowid(const Row& original) const
{
    const TableInfo& t = table();
    QStringList where;
    QVariantList params;
    bool byKey = !t.primaryKey().isEmpty();
    for (int k : t.primaryKey()) {
        const int col = fieldIndex(t.column(k).name);
        if (col < 0 || original[col].isNull()) {
            byKey = false;
            break;
        }
    }
    if (byKey) {
        for (int k : t.primaryKey()) {
            where << quoted(t.column(k).name) + QStringLiteral(" = ?");
            params << original[fieldIndex(t.column(k).name)];
        }
    } else {
        // No key among the fields: the row is the one holding every value it was read with.
        for (int i = 0; i < m_fields.size(); ++i) {
            const int tcol = t.indexOf(m_fields.at(i));
            if (tcol < 0)
                continue;
            where << quoted(t.column(tcol).name) + QStringLiteral(" IS ?");
            params << original[i];
        }
    }
    const QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2 LIMIT 1")
                            .arg(quoted(t.name()), where.isEmpty() ? QStringLiteral("1") : where.join(" AND "));
    const QVariant rowid = connection().scalar(sql, params);
    if (rowid.isNull())
        throw VeskError(ErrNo::RecordDeleted,
                        QStringLiteral("The row was changed or deleted since it was read and cannot be located. "
                                       "[SQL: %1]")
                            .arg(sql));
    return rowid.toLongLong();
}

Recordset::Row Recordset::readBack(qlonglong rowid) const
{
    const TableInfo& t = table();
    Row row = m_buffer;
    QStringList cols;
    QList<int> at;
    for (int i = 0; i < m_fields.size(); ++i) {
        const int tcol = t.indexOf(m_fields.at(i));
        if (tcol < 0)
            continue;
        cols << quoted(t.column(tcol).name);
        at << i;
    }
    if (cols.isEmpty())
        return row;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(cols.join(", "), quoted(t.name()));
    QSqlQuery q = connection().query(sql, {rowid});
    if (q.next())
        for (int j = 0; j < at.size(); ++j)
            row[at[j]] = q.value(j);
    q.finish();
    return row;
}

void Recordset::update()
{
    checkOpen();
    if (m_mode == Mode::Browse)
        return;
    const TableInfo& t = table();
    QStringList cols;
    QVariantList params;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_changed[i])
            continue;
        cols << quoted(t.column(t.indexOf(m_fields.at(i))).name);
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
        QSqlQuery q = connection().query(sql, params);
        const qlonglong rowid = q.lastInsertId().toLongLong();
        q.finish();
        m_rows.push_back(readBack(rowid));
        m_deleted.push_back(false);
        m_pos = int(m_rows.size()) - 1;
    } else {
        if (!cols.isEmpty()) {
            const qlonglong rowid = locateRowid(m_rows[m_pos]);
            QStringList sets;
            for (const QString& c : cols)
                sets << c + QStringLiteral(" = ?");
            params << rowid;
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(t.name()), sets.join(", "));
            connection().execute(sql, params);
            // A changed integer key moves the rowid with it.
            qlonglong newRowid = rowid;
            if (t.primaryKey().size() == 1 && t.column(t.primaryKey().first()).kind == ColumnKind::Integer &&
                t.column(t.primaryKey().first()).declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) ==
                    0) {
                const int keyField = fieldIndex(t.column(t.primaryKey().first()).name);
                if (keyField >= 0 && m_changed[keyField] && !m_buffer[keyField].isNull())
                    newRowid = m_buffer[keyField].toLongLong();
            }
            m_rows[m_pos] = readBack(newRowid);
        }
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
    const qlonglong rowid = locateRowid(m_rows[m_pos]);
    connection().execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table().name())), {rowid});
    m_deleted[m_pos] = true;
}

void Rssetopen(Recordset& rs, const QString& sql, const QVariantList& params)
{
    rs.open(sql, params, Recordset::Lock::Optimistic);
}

void RssetopenReadOnly(Recordset& rs, const QString& sql, const QVariantList& params)
{
    rs.open(sql, params, Recordset::Lock::ReadOnly);
}

} // namespace vesk
