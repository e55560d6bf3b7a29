/*
 * Gives SQL and C++ code the same letter-case rules: install() registers two callbacks on a
 * connection, and they hand their texts to the compare() and fold() used outside SQL. SQLite keeps
 * both per connection, so a new one needs install() before a statement names them; Connection
 * calls it on opening.
 */
#include "platform/db/Collation.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/SqliteHandle.h"

#include <QString>
#include <sqlite3.h>

namespace vesk::Collation {

namespace {

int compareFolded(void*, int lenA, const void* a, int lenB, const void* b)
{
    // SQLITE_UTF16 hands native-order UTF-16; lengths are in bytes.
    const QStringView sa(static_cast<const char16_t*>(a), lenA / 2);
    const QStringView sb(static_cast<const char16_t*>(b), lenB / 2);
    return compare(sa, sb);
}

void foldFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* data = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    // Asked after sqlite3_value_text16, which may convert the value: the count is then of UTF-16
    // bytes, so five ASCII letters give 10 and a view of 5.
    const int bytes = sqlite3_value_bytes16(argv[0]);
    const QString folded = fold(QStringView(data, bytes / 2));
    sqlite3_result_text16(ctx, folded.utf16(), int(folded.size() * 2), SQLITE_TRANSIENT);
}

} // namespace

QString fold(QStringView text)
{
    return text.toString().toCaseFolded();
}

int compare(QStringView a, QStringView b)
{
    // The order follows the folded character codes, not a language's alphabet: "Zebra" comes
    // before "Ärzte", as z is U+007A and ä is U+00E4.
    return a.compare(b, Qt::CaseInsensitive);
}

void install(const QSqlDatabase& db)
{
    sqlite3* con = sqliteHandleOf(db);
    int rc = sqlite3_create_collation_v2(con, NoCase, SQLITE_UTF16, nullptr, compareFolded, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(con, "vesk_fold", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                        foldFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw VeskError(ErrNo::ProviderError, QStringLiteral("The program's letter-case rules could not be set on the "
                                                             "connection: %1")
                                                  .arg(QString::fromUtf8(sqlite3_errmsg(con))));
}

} // namespace vesk::Collation
