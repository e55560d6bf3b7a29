/*
 * Tests the values of a row inside SQL, so that one function call covers many columns. planOf()
 * turns each local column into a "test:limit" pair through testOf(), and misfitFunction() parses
 * that text back and runs fits() on each value in the same order. The numbers of the Fits enum are
 * the shared format between the two sides. install() has to run on a connection before a statement
 * there can name xfer_misfit, and kindOfValue() puts a column's test into words.
 */
#include "transfer/TransferFits.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/TableInfo.h"
#include "transfer/TransferCheck.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include <sqlite3.h>

namespace vesk::TransferFits {

namespace {

using TransferCheck::LongestText;

// What a value must be besides Null.
enum class Fits { Whole32, Whole64, YesNo, Single, Double, Date, Text, Any };

// The limit counts characters for a text and bytes for a blob; the other tests ignore it.
struct Test
{
    Fits fits = Fits::Any;
    qint64 limit = 0;
};

// The characters of a text as SQLite's length() counts them.
qint64 charactersOf(const unsigned char* z)
{
    qint64 n = 0;
    while (*z) {
        ++n;
        // A lead byte takes its continuation bytes with it, so "é" (C3 A9) counts as one.
        if (*(z++) >= 0xc0)
            while ((*z & 0xc0) == 0x80)
                ++z;
    }
    return n;
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// The caller must have checked that these places hold digits: from 5, two digits of "2024-03-12"
// give 3.
int number(const unsigned char* z, int from, int digits)
{
    int n = 0;
    for (int i = from; i < from + digits; ++i)
        n = n * 10 + (z[i] - '0');
    return n;
}

// A date of the calendar as the program stores it, "2024-03-12", and a time after it at most.
bool isStoredDate(const unsigned char* z)
{
    const qint64 length = charactersOf(z);
    // At least ten characters also means at least ten bytes, which keeps the fixed places read
    // below inside the text. Nineteen is the length of "2024-03-12 10:30:00".
    if (length < 10 || length > 19)
        return false;
    for (int i = 0; i < 10; ++i)
        if (i == 4 || i == 7 ? z[i] != '-' : !isDigit(z[i]))
            return false;
    const int year = number(z, 0, 4);
    const int month = number(z, 5, 2);
    const int day = number(z, 8, 2);
    // February stands at 29 here, and the leap test below takes that day away again: 2000-02-29
    // passes, 1900-02-29 does not.
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month's range is tested before days[month - 1] is read, so the index stays within the
    // array.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > days[month - 1] || (month == 2 && day == 29 && !leap))
        return false;
    if (length == 10)
        return true;
    if (z[10] != ' ' && z[10] != 'T')
        return false;
    for (int i = 11; i < length; ++i)
        if (!isDigit(z[i]) && z[i] != ':' && z[i] != '.')
            return false;
    return true;
}

// Judges the value by its SQLite type without converting it, so the text "5" is no whole number.
// Null passes every test.
bool fits(sqlite3_value* v, const Test& test)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return true;
    const bool whole = type == SQLITE_INTEGER;
    switch (test.fits) {
    case Fits::Whole32:
        return whole && sqlite3_value_int64(v) >= std::numeric_limits<qint32>::min()
            && sqlite3_value_int64(v) <= std::numeric_limits<qint32>::max();
    case Fits::Whole64:
        return whole;
    case Fits::YesNo:
        return whole && (sqlite3_value_int64(v) == 0 || sqlite3_value_int64(v) == 1);
    case Fits::Single:
        // Any 64-bit whole number lies within a float's range, so only a real needs the bound;
        // 1e39 or an infinity fails it.
        return whole || (type == SQLITE_FLOAT && std::fabs(sqlite3_value_double(v)) <= 3.4028234e38);
    case Fits::Double:
        return whole || type == SQLITE_FLOAT;
    case Fits::Date:
        return type == SQLITE_TEXT && isStoredDate(sqlite3_value_text(v));
    case Fits::Text:
        return type == SQLITE_TEXT && charactersOf(sqlite3_value_text(v)) <= test.limit;
    case Fits::Any:
        if (type == SQLITE_TEXT)
            return charactersOf(sqlite3_value_text(v)) <= test.limit;
        return type != SQLITE_BLOB || sqlite3_value_bytes(v) <= test.limit;
    }
    return false;
}

// "test:limit,test:limit,..." as the tests, or nothing when it is not one.
std::vector<Test>* parsedPlan(const unsigned char* plan)
{
    // Each pass reads one pair: "0:0,6:50" gives Whole32, then Text with limit 50. Only a pair
    // that ends the string returns the list, which the caller then owns; a null or empty plan, a
    // trailing comma or an unknown test number ends in nullptr.
    auto* tests = new std::vector<Test>;
    const char* p = reinterpret_cast<const char*>(plan);
    while (p && *p) {
        char* end = nullptr;
        Test t;
        const long fits = std::strtol(p, &end, 10);
        if (end == p || *end != ':' || fits < int(Fits::Whole32) || fits > int(Fits::Any))
            break;
        t.fits = Fits(fits);
        p = end + 1;
        t.limit = std::strtoll(p, &end, 10);
        if (end == p)
            break;
        tests->push_back(t);
        if (*end == '\0')
            return tests;
        if (*end != ',')
            break;
        p = end + 1;
    }
    delete tests;
    return nullptr;
}

// Has the signature SQLite wants for a destructor. Null is harmless, which the error path of
// misfitFunction() relies on.
void freePlan(void* tests)
{
    delete static_cast<std::vector<Test>*>(tests);
}

// The plan is the same on every row of a statement: parsed once, kept by SQLite beside it.
void misfitFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* tests = static_cast<std::vector<Test>*>(sqlite3_get_auxdata(ctx, 0));
    if (!tests) {
        tests = parsedPlan(sqlite3_value_text(argv[0]));
        // argv[0] is the plan itself, so the tests must number one less than the arguments; this
        // keeps at(i - 1) below in range.
        if (!tests || int(tests->size()) != argc - 1) {
            freePlan(tests);
            sqlite3_result_error(ctx, "xfer_misfit: a plan that does not match its values", -1);
            return;
        }
        sqlite3_set_auxdata(ctx, 0, tests, freePlan);
        // SQLite owns the list from the call above on and may discard it at once, so the pointer
        // is fetched again instead of reused.
        tests = static_cast<std::vector<Test>*>(sqlite3_get_auxdata(ctx, 0));
        if (!tests) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    for (int i = 1; i < argc; ++i)
        if (!fits(argv[i], tests->at(i - 1))) {
            // With the plan at 0, the argument's index is already the value's place counted from
            // 1.
            sqlite3_result_int(ctx, i);
            return;
        }
    sqlite3_result_int(ctx, 0);
}

Test testOf(const ColumnInfo& c)
{
    switch (c.kind) {
    case ColumnKind::Integer:
        // A rowid alias can hold 64 bits; other integer columns are held to 32, so 2147483648
        // fails there.
        return {c.rowidAlias ? Fits::Whole64 : Fits::Whole32, 0};
    case ColumnKind::Boolean:
        return {Fits::YesNo, 0};
    case ColumnKind::Single:
        return {Fits::Single, 0};
    case ColumnKind::Double:
        return {Fits::Double, 0};
    case ColumnKind::Date:
        return {Fits::Date, 0};
    case ColumnKind::Text:
        // A column without a declared length falls back to the general limit, 16777216 characters.
        return {Fits::Text, c.maxLength > 0 ? c.maxLength : LongestText};
    case ColumnKind::Memo:
        return {Fits::Text, LongestText};
    case ColumnKind::Blob:
    case ColumnKind::Other:
        break;
    }
    return {Fits::Any, LongestText};
}

} // namespace

void install(Connection& db)
{
    sqlite3* handle = sqliteHandleOf(db.database());
    sqlite3_stmt* probe = nullptr;
    // Preparing the call succeeds only where the function is already known; the statement is never
    // run.
    const bool known = sqlite3_prepare_v2(handle, "SELECT xfer_misfit('0:0', NULL)", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (known)
        return;
    // The -1 allows any number of arguments, since the count varies with the columns.
    // SQLITE_DIRECTONLY keeps the function from being called out of views, triggers and other
    // schema text.
    if (sqlite3_create_function_v2(handle, "xfer_misfit", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                   misfitFunction, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw VeskError(ErrNo::ProviderError, QStringLiteral("The check of a transfer file could not be prepared: %1")
                                                  .arg(QString::fromUtf8(sqlite3_errmsg(handle))));
}

// A 32-bit integer column and a text column of 50 give "0:0,6:50". An empty list gives an empty
// plan, which parsedPlan() refuses.
QString planOf(const QList<const ColumnInfo*>& columns)
{
    QString plan;
    plan.reserve(columns.size() * 12);
    for (const ColumnInfo* c : columns) {
        const Test t = testOf(*c);
        if (!plan.isEmpty())
            plan += QLatin1Char(',');
        plan += QString::number(int(t.fits)) + QLatin1Char(':') + QString::number(t.limit);
    }
    return plan;
}

// Follows the cases of testOf(), with the same fallback for a missing length; a change to one
// needs the other changed too.
QString kindOfValue(const ColumnInfo& c)
{
    switch (c.kind) {
    case ColumnKind::Integer:
        return c.rowidAlias ? QStringLiteral("a whole number") : QStringLiteral("a whole number of 32 bits");
    case ColumnKind::Boolean:
        return QStringLiteral("a yes or no");
    case ColumnKind::Single:
    case ColumnKind::Double:
        return QStringLiteral("a number");
    case ColumnKind::Date:
        return QStringLiteral("a date");
    case ColumnKind::Text:
        return QStringLiteral("a text of at most %1 characters").arg(c.maxLength > 0 ? c.maxLength : LongestText);
    default:
        return QStringLiteral("a text of at most %1 characters").arg(LongestText);
    }
}

} // namespace vesk::TransferFits
