#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace vesk {

class Connection;

// A long read-only result read straight from SQLite's statement, each cell as SQLite's
// text, without the driver's per-value variants. Only a single SELECT (or WITH ... SELECT)
// is taken, anything else is refused (3251); every value is bound. Errors carry the
// numbers of Connection's queries. The statement is the one the connection keeps prepared
// for the text (KeptStatements) when no other fast query is reading it; it goes back after
// the last row or with the query. A fast query ends before its connection closes.
class FastQuery
{
public:
    FastQuery(Connection& connection, const QString& sql, const QVariantList& params = {});
    ~FastQuery();
    FastQuery(const FastQuery&) = delete;
    FastQuery& operator=(const FastQuery&) = delete;

    // Whether the statement is one a fast query takes: its first word SELECT or WITH.
    static bool reads(const QString& sql);

    // The column names as the Qt SQLite driver gives them (double quotes dropped).
    const QStringList& fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }

    // Steps to the next row; false after the last.
    bool next();
    // A cell of the current row; Null reads as an empty text, a real as its plain digits.
    QString text(int column) const;
    bool isNull(int column) const;
    // A cell of the current row as the Qt SQLite driver reads it: a whole number as qlonglong,
    // a real as double, a text as QString, a blob as QByteArray, Null as a null QString.
    QVariant value(int column) const;
    // A cell as SQLite holds it: its storage class (SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT,
    // SQLITE_BLOB or SQLITE_NULL), its number, and a text's UTF-8 or a blob's bytes, valid
    // until the next step. Ask for the storage class first.
    int storageClass(int column) const;
    qint64 whole(int column) const;
    double real(int column) const;
    QByteArrayView bytes(int column) const;

private:
    [[noreturn]] void fail() const;
    void prepare();
    void bind(const QVariantList& params);
    void giveBack();

    Connection* m_connection = nullptr;
    quint64 m_generation = 0;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_sql;
    QStringList m_fields;
};

} // namespace vesk
