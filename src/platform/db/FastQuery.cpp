/*
 * Runs one reading SQL statement and hands out its rows straight from SQLite. The constructor
 * borrows a prepared statement from the connection's KeptStatements, or compiles and checks a new
 * one, then binds the values. next() steps from row to row, and the cell readers look at the row
 * it last reached, so they may be called only after it returned true. The statement goes back
 * after the last row or in the destructor, and m_statement is null from then on, which tells
 * next() and giveBack() that the reading has ended.
 */
#include "platform/db/FastQuery.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/KeptStatements.h"
#include "platform/db/SqlErrors.h"
#include "platform/db/SqliteHandle.h"

#include <sqlite3.h>

namespace vesk {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isWordChar(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
}

// Whether the statement's first word, after blanks and comments, is SELECT or WITH.
bool startsAsSelect(const QString& sql)
{
    const QStringView text(sql);
    qsizetype at = 0;
    const qsizetype size = text.size();
    while (at < size) {
        if (isBlank(text.at(at))) {
            ++at;
        } else if (text.sliced(at).startsWith(u"--")) {
            const qsizetype end = sql.indexOf(u'\n', at);
            at = end < 0 ? size : end + 1;
        } else if (text.sliced(at).startsWith(u"/*")) {
            const qsizetype end = sql.indexOf(u"*/", at + 2);
            if (end < 0)
                return false;
            at = end + 2;
        } else {
            break;
        }
    }
    for (const QLatin1StringView word : {QLatin1StringView("SELECT"), QLatin1StringView("WITH")}) {
        const qsizetype after = at + word.size();
        // The word must end here: "SELECT*" passes, "SELECTED" does not.
        if (text.sliced(at).startsWith(word, Qt::CaseInsensitive) && (after >= size || !isWordChar(text.at(after))))
            return true;
    }
    return false;
}

[[noreturn]] void refuse(const QString& sql, const QString& why)
{
    // Both texts go into one arg() call, so a "%1" inside the SQL stays as it is.
    throw VeskError(ErrNo::NotUpdatable,
                    QStringLiteral("Operation is not supported for this type of object: a fast query only reads, "
                                   "and %1. [SQL: %2]")
                        .arg(why, sql.simplified()));
}

} // namespace

FastQuery::FastQuery(Connection& connection, const QString& sql, const QVariantList& params)
    : m_connection(&connection), m_db(sqliteHandleOf(connection.database())), m_sql(sql)
{
    KeptStatements& kept = connection.keptStatements();
    // Read before the statement is lent or prepared: if forget() runs while this query reads, the
    // numbers differ at the return and the statement is finalized, not kept.
    m_generation = kept.generation();
    m_statement = kept.lend(sql);
    if (!m_statement)
        prepare();
    try {
        bind(params);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the statement has to go
        // back here. prepare() cleans up after itself and can stand outside the try.
        giveBack();
        throw;
    }
    const int fields = sqlite3_column_count(m_statement);
    m_fields.reserve(fields);
    for (int f = 0; f < fields; ++f)
        m_fields << QString::fromUtf8(sqlite3_column_name(m_statement, f)).remove(u'"');
}

// Runs only for a text with no free kept statement; a kept one passed these checks when it was
// first prepared.
void FastQuery::prepare()
{
    if (!startsAsSelect(m_sql))
        refuse(m_sql, QStringLiteral("this is no SELECT"));
    const QByteArray text = m_sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_statement, &tail);
    try {
        if (rc != SQLITE_OK)
            fail();
        // The first word is not enough: WITH can also lead an INSERT, UPDATE or DELETE, which
        // SQLite reports as not read-only.
        if (!m_statement || !sqlite3_stmt_readonly(m_statement) || sqlite3_column_count(m_statement) == 0)
            refuse(m_sql, QStringLiteral("this statement writes or returns no rows"));
        // Only comments and blanks may follow the statement.
        sqlite3_stmt* second = nullptr;
        // The tail points into `text`. Compiling it gives SQLITE_OK and no statement for blanks
        // and comments, but a statement for the rest of "SELECT 1; SELECT 2".
        const int next = sqlite3_prepare_v2(m_db, tail, int(text.constData() + text.size() - tail), &second, nullptr);
        sqlite3_finalize(second);
        if (next != SQLITE_OK || second)
            refuse(m_sql, QStringLiteral("a second statement follows the first"));
    } catch (...) {
        // Finalized, not given back: a refused text must not get among the kept statements, where
        // lend() would hand it out unchecked.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        throw;
    }
}

FastQuery::~FastQuery()
{
    giveBack();
}

void FastQuery::giveBack()
{
    if (!m_statement)
        return;
    m_connection->keptStatements().giveBack(m_sql, m_statement, m_generation);
    m_statement = nullptr;
}

// Call it directly after the failed call: SQLite keeps only the latest error of the connection.
void FastQuery::fail() const
{
    throw sqliteError(sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)), m_sql);
}

void FastQuery::bind(const QVariantList& params)
{
    // SQLite reads an unbound parameter as NULL, so a missing value would change the result
    // without an error.
    if (sqlite3_bind_parameter_count(m_statement) != params.size())
        throw VeskError(ErrNo::ProviderError, QStringLiteral("Parameter count mismatch: the query takes %1 values, %2 "
                                                             "were given. [SQL: %3]")
                                                  .arg(sqlite3_bind_parameter_count(m_statement))
                                                  .arg(params.size())
                                                  .arg(m_sql.simplified()));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc;
        if (v.isNull()) {
            // SQLite counts parameters from 1: params.at(0) goes to parameter 1.
            rc = sqlite3_bind_null(m_statement, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(m_statement, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_statement, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, as the local array is gone before
                // the first step.
                rc = sqlite3_bind_blob64(m_statement, i + 1, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(m_statement, i + 1, text.constData(), sqlite3_uint64(text.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            }
        }
        if (rc != SQLITE_OK)
            fail();
    }
}

bool FastQuery::next()
{
    if (!m_statement)
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail();
    // Given back at once, so that the next query of the same text can borrow it while this object
    // still lives. After an error it stays here until the destructor.
    giveBack();
    return false;
}

QString FastQuery::text(int column) const
{
    // A stored real reads as its plain digits, as Recordset gives it ("600000", not "600000.0").
    const int type = sqlite3_column_type(m_statement, column);
    // The type is asked before the cell is read as text, since a conversion by SQLite can leave
    // the reported type undefined.
    if (type == SQLITE_FLOAT)
        return doubleText(sqlite3_column_double(m_statement, column));
    if (type == SQLITE_INTEGER)
        return QString::number(sqlite3_column_int64(m_statement, column));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // The length is asked after the text, so it counts the UTF-8 bytes; with it, a text holding a
    // zero character is not cut off there.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)) : QString();
}

// Looks at the first word alone, without a database; the constructor can still refuse a text that
// passes here.
bool FastQuery::reads(const QString& sql)
{
    return startsAsSelect(sql);
}

QVariant FastQuery::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_statement, column)));
    }
    case SQLITE_NULL:
        // A null variant that still has the type QString; bind() would pass it on as NULL.
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(text(column));
    }
}

int FastQuery::storageClass(int column) const
{
    return sqlite3_column_type(m_statement, column);
}

// SQLite converts other classes without an error: a real 3.9 gives 3, Null gives 0.
qint64 FastQuery::whole(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double FastQuery::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QByteArrayView FastQuery::bytes(int column) const
{
    // A number is converted to text within the statement, 42 giving the bytes "42"; this is why
    // the storage class comes first. The size below is asked after the pointer, so it fits the
    // converted form.
    const void* data = sqlite3_column_type(m_statement, column) == SQLITE_BLOB ? sqlite3_column_blob(m_statement, column)
                                                                               : sqlite3_column_text(m_statement, column);
    return QByteArrayView(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, column));
}

bool FastQuery::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

} // namespace vesk
