#include "platform/db/KeptStatements.h"

#include <sqlite3.h>

namespace vesk {

namespace {

// Past this many free statements a returned one is let go instead of kept.
constexpr qsizetype FreeStatementLimit = 200;

} // namespace

sqlite3_stmt* KeptStatements::lend(const QString& sql)
{
    const auto it = m_free.find(sql);
    if (it == m_free.end())
        return nullptr;
    sqlite3_stmt* statement = *it;
    m_free.erase(it);
    return statement;
}

void KeptStatements::giveBack(const QString& sql, sqlite3_stmt* statement, quint64 generation)
{
    if (!statement)
        return;
    if (generation != m_generation || m_free.size() >= FreeStatementLimit || m_free.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    // A statement that ended in an error reports it again here; its reader has seen it.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_free.insert(sql, statement);
}

void KeptStatements::forget()
{
    for (sqlite3_stmt* statement : std::as_const(m_free))
        sqlite3_finalize(statement);
    m_free.clear();
    ++m_generation;
}

} // namespace vesk
