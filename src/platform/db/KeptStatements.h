#pragma once

#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace vesk {

// SQLite statements of a connection kept prepared between the fast queries that run them.
// A statement is lent to one reader at a time: a second reader of the same text while the
// first still reads prepares its own. Forgetting them (a schema change, the connection's
// close) finalizes the ones not lent; a lent one is finalized when it comes back.
class KeptStatements
{
public:
    KeptStatements() = default;
    ~KeptStatements() { forget(); }
    KeptStatements(const KeptStatements&) = delete;
    KeptStatements& operator=(const KeptStatements&) = delete;

    // A kept statement of the text, now lent to the caller; nullptr when none is free.
    // Its bindings are cleared and it stands before its first row.
    sqlite3_stmt* lend(const QString& sql);
    // Takes back a statement prepared for the text (lent or new) once its reader is done.
    // `generation` is the one the statement was lent or prepared under.
    void giveBack(const QString& sql, sqlite3_stmt* statement, quint64 generation);
    quint64 generation() const { return m_generation; }

    void forget();

private:
    QHash<QString, sqlite3_stmt*> m_free;
    quint64 m_generation = 0;
};

} // namespace vesk
