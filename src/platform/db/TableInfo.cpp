/*
 * Describes a table's columns as SQLite reports them and converts values to the form in which each
 * column stores them. Reading goes row by row through addColumn, and finishKey must follow once
 * after the last row, because the key's order is known only then. Each column gets both a kind,
 * which is the program's view of its declared type and steers toStorage, and an affinity, which is
 * SQLite's own and steers readBackOf. toStorage either returns a value fit for the column or
 * throws; readBackOf foretells what such a value will read as once stored, or says that it cannot
 * tell.
 */
#include "platform/db/TableInfo.h"
#include "platform/core/NumberText.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Collation.h"
#include "platform/db/DbValue.h"
#include "platform/db/SqlErrors.h"
#include "platform/db/SqliteHandle.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <limits>

#include <sqlite3.h>

namespace vesk {

// The length is set only for a sized text type and is 0 otherwise: VARCHAR(50) is Text with 50,
// plain TEXT is Memo. Types not listed, such as DECIMAL(10,2) or VARCHAR without a size, become
// Other.
ColumnKind columnKindOf(const QString& declaredType, int* maxLength)
{
    const QString type = declaredType.trimmed().toUpper();
    *maxLength = 0;
    static const QRegularExpression sized(QStringLiteral("^(?:VARCHAR|CHAR|TEXT)\\s*\\(\\s*(\\d+)\\s*\\)$"));
    if (type.contains(u'(')) {
        const QRegularExpressionMatch m = sized.match(type);
        if (m.hasMatch()) {
            *maxLength = m.captured(1).toInt();
            return ColumnKind::Text;
        }
    }
    if (type == QLatin1String("TEXT") || type == QLatin1String("MEMO"))
        return ColumnKind::Memo;
    if (type == QLatin1String("INTEGER") || type == QLatin1String("INT") || type == QLatin1String("LONG") ||
        type == QLatin1String("SMALLINT"))
        return ColumnKind::Integer;
    if (type == QLatin1String("FLOAT") || type == QLatin1String("SINGLE"))
        return ColumnKind::Single;
    if (type == QLatin1String("DOUBLE") || type == QLatin1String("REAL"))
        return ColumnKind::Double;
    if (type == QLatin1String("DATETIME") || type == QLatin1String("DATE"))
        return ColumnKind::Date;
    if (type == QLatin1String("BOOLEAN") || type == QLatin1String("BIT"))
        return ColumnKind::Boolean;
    if (type == QLatin1String("BLOB"))
        return ColumnKind::Blob;
    return ColumnKind::Other;
}

// Follows SQLite's rules, where the order of the tests matters: FLOATING POINT contains INT and so
// is Integer, not Real. The result can differ from the column's kind: LONG is of kind Integer and
// SINGLE of kind Single, yet both have Numeric affinity.
Affinity affinityOf(const QString& declaredType)
{
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("INT")))
        return Affinity::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return Affinity::Text;
    if (type.contains(QLatin1String("BLOB")) || type.trimmed().isEmpty())
        return Affinity::Blob;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("DOUB")))
        return Affinity::Real;
    return Affinity::Numeric;
}

namespace {

// The table and its columns: by SQLite's own lookup of the name first, which is fast, then by
// the program's folding of letter case, which folds more than A to Z and reads every name.
const QByteArray ColumnsByName = QByteArrayLiteral(
    "SELECT t.name, t.type, p.name, p.type, p.\"notnull\", p.pk FROM pragma_table_list(?1) AS t "
    "JOIN pragma_table_info(t.name, 'main') AS p WHERE t.schema = 'main' AND t.type IN ('table','view') ORDER BY p.cid");
// Needs the collation VESK_NOCASE on the connection, else preparing it fails. LIMIT 1 keeps the
// columns of two tables from mixing when their names fold to the same text.
const QByteArray ColumnsByFoldedName = QByteArrayLiteral(
    "WITH t AS (SELECT name, type FROM main.sqlite_master WHERE type IN ('table','view') "
    "AND name = ?1 COLLATE VESK_NOCASE LIMIT 1) "
    "SELECT t.name, t.type, p.name, p.type, p.\"notnull\", p.pk FROM t JOIN pragma_table_info(t.name, 'main') AS p "
    "ORDER BY p.cid");

} // namespace

// The rows of the statements above, each a column of the table in the order of its columns.
void TableInfo::addColumn(sqlite3_stmt* statement, QList<QPair<int, int>>& keyOrder)
{
    const auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    };
    // The table's name and type are repeated in each row, so the first one is enough. The name is
    // the schema's spelling, not the caller's.
    if (m_columns.isEmpty()) {
        m_name = text(0);
        m_view = text(1) == QLatin1String("view");
    }
    ColumnInfo c;
    c.name = text(2);
    c.declaredType = text(3);
    c.kind = columnKindOf(c.declaredType, &c.maxLength);
    c.affinity = affinityOf(c.declaredType);
    c.notNull = sqlite3_column_int(statement, 4) != 0;
    // The column's place in the primary key, counted from 1, or 0 when it is not part of it.
    const int pk = sqlite3_column_int(statement, 5);
    c.primaryKey = pk > 0;
    if (pk > 0)
        keyOrder.append({pk, int(m_columns.size())});
    const QString folded = Collation::fold(c.name);
    // Folding covers more letters than A to Z, so two columns that SQLite holds apart can share a
    // folded name; the first one then keeps it.
    if (!m_byName.contains(folded))
        m_byName.insert(folded, int(m_columns.size()));
    m_columns.append(c);
}

// Puts the key columns in the order of the key, not of the table. For columns a, b with PRIMARY
// KEY (b, a) the pairs are (2, 0) and (1, 1); sorted, they give the column indexes 1, 0.
void TableInfo::finishKey(QList<QPair<int, int>>& keyOrder)
{
    std::sort(keyOrder.begin(), keyOrder.end());
    for (const auto& k : keyOrder)
        m_primaryKey.append(k.second);
    if (m_primaryKey.size() == 1) {
        ColumnInfo& key = m_columns[m_primaryKey.first()];
        // In an ordinary table SQLite makes a single key column another name for the 64-bit rowid
        // when its type is exactly INTEGER, in any letter case. INT does not do it, so such a key
        // keeps the 32-bit range in toStorage.
        key.rowidAlias = !m_view && key.declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
    }
}

TableInfo TableInfo::read(const QSqlDatabase& db, const QString& table)
{
    TableInfo info;
    // Read straight from SQLite: the program reads every table it touches once per connection.
    sqlite3* handle = sqliteHandleOf(db);
    // Must live as long as the statements, which use its bytes in place.
    const QByteArray name = table.toUtf8();
    QList<QPair<int, int>> keyOrder;
    for (const QByteArray& sql : {ColumnsByName, ColumnsByFoldedName}) {
        sqlite3_stmt* statement = nullptr;
        const auto fail = [&] {
            // The error is built before the statement is finalized, since a later SQLite call may
            // replace the connection's message.
            const DatabaseError error = sqliteError(sqlite3_extended_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)),
                                                    QString::fromUtf8(sql));
            sqlite3_finalize(statement);
            throw error;
        };
        if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK
            || sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_STATIC) != SQLITE_OK)
            fail();
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            info.addColumn(statement, keyOrder);
        if (step != SQLITE_DONE)
            fail();
        sqlite3_finalize(statement);
        // The second lookup runs only when the first found no column, so rows of both never end up
        // in one table.
        if (!info.m_columns.isEmpty())
            break;
    }
    if (info.m_columns.isEmpty())
        throw VeskError(ErrNo::TableNotFound,
                        QStringLiteral("Cannot find the table or query '%1'.").arg(table));
    info.finishKey(keyOrder);
    return info;
}

// Gives -1 for a name the table does not have.
int TableInfo::indexOf(const QString& column) const
{
    return m_byName.value(Collation::fold(column), -1);
}

namespace {

// Never returns, and toStorage relies on that: it uses the number right after the check that calls
// this.
[[noreturn]] void mismatch(const TableInfo& t, const ColumnInfo& c, const QVariant& value)
{
    throw VeskError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch: '%1' cannot be stored in field '%2' of '%3'.")
                                             .arg(value.toString(), c.name, t.name()));
}

bool isTextual(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString;
}

[[noreturn]] void overflow(const TableInfo& t, const ColumnInfo& c, const QString& value, const char* why)
{
    throw VeskError(ErrNo::Overflow, QStringLiteral("Overflow: %1 does not fit field '%2' of '%3' (%4).")
                                         .arg(value, c.name, t.name(), QLatin1String(why)));
}

// The position of the first UTF-16 surrogate without its partner, or -1.
qsizetype loneSurrogateAt(const QString& text)
{
    // A proper pair is passed as a whole, so any surrogate still met has lost its partner. In a
    // text of a, b and a lone surrogate the answer is 2.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

// A number out of a value, or nothing when the value is not a number.
std::optional<double> numberOf(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? 1.0 : 0.0;
    case QMetaType::QString:
        return numberOfText(v.toString());
    default: {
        bool ok = false;
        // Other types count as numbers only when Qt can convert them, so a failed conversion is
        // told apart from a real 0.
        const double d = v.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    }
}

// False when SQLite surely keeps the text as text in a numeric column: it holds a character
// no number has, or a sign that neither leads nor follows an exponent's e.
bool mayReadAsNumber(const QString& text)
{
    const QString t = text.trimmed();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // Digits of other scripts count as digits for Qt but not for SQLite, so they fall through
        // to the refusal below.
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (c == u'.' || c == u'e' || c == u'E' || c.isSpace())
            continue;
        if ((c == u'+' || c == u'-') && (i == 0 || t.at(i - 1) == u'e' || t.at(i - 1) == u'E'))
            continue;
        return false;
    }
    return true;
}

// A NULL as the driver reads it.
const QVariant StoredNull{QMetaType::fromType<QString>()};

// The driver binds a null text or byte array as NULL.
bool boundAsNull(const QVariant& v)
{
    // In Qt 6 a variant holding a null text or byte array does not itself count as null, hence the
    // two further checks.
    if (v.isNull())
        return true;
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().isNull();
    if (v.metaType().id() == QMetaType::QByteArray)
        return v.toByteArray().isNull();
    return false;
}

} // namespace

// An empty result means that the affinity might change the value in a way not foretold here;
// StoredValue::unchangedBy then compares the value as it is.
std::optional<QVariant> TableInfo::readBackOf(int index, const QVariant& stored) const
{
    const Affinity affinity = m_columns.at(index).affinity;
    if (boundAsNull(stored))
        return StoredNull;
    switch (stored.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Widened to 64 bits because comparing stored values also compares their types. Real
        // affinity would make the number a floating one and Text affinity a text, so those are
        // left open.
        if (affinity == Affinity::Integer || affinity == Affinity::Numeric || affinity == Affinity::Blob)
            return QVariant(stored.toLongLong());
        return std::nullopt;
    case QMetaType::Double:
        // Integer and Numeric affinity turn a double such as 3.0 into the whole number 3, so only
        // the two that keep it as it is are answered.
        if (affinity == Affinity::Real || affinity == Affinity::Blob)
            return stored;
        return std::nullopt;
    case QMetaType::QString:
        // Numeric affinities keep a text that is no number, so abc reads back unchanged, while 12
        // would become a number and is left open.
        if (affinity == Affinity::Text || affinity == Affinity::Blob || !mayReadAsNumber(stored.toString()))
            return stored;
        return std::nullopt;
    case QMetaType::QByteArray:
        return stored; // affinity never converts a blob
    default:
        return std::nullopt;
    }
}

// Converts by the column's kind. Null is accepted for every column, even one declared NOT NULL, so
// that rule is left to the database. Blank text becomes Null in number and date columns but stays
// text in text columns.
QVariant TableInfo::toStorage(int index, const QVariant& value) const
{
    const ColumnInfo& c = m_columns.at(index);
    if (!value.isValid() || value.isNull())
        return QVariant();

    switch (c.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo: {
        QString text;
        if (value.metaType().id() == QMetaType::QDate)
            text = storedDate(value.toDate());
        else
            text = value.toString();
        // Positions in the message count from 1, hence the added one.
        if (const qsizetype at = loneSurrogateAt(text); at >= 0)
            throw VeskError(ErrNo::TypeMismatch,
                            QStringLiteral("Type mismatch: the text for field '%1' of '%2' holds a broken character "
                                           "(a lone UTF-16 surrogate at position %3).")
                                .arg(c.name, m_name)
                                .arg(at + 1));
        // Length is counted in UTF-16 units, so a character outside the basic plane takes two.
        // VARCHAR(3) takes abc and refuses abcd; a limit of 0 means none.
        if (c.maxLength > 0 && text.size() > c.maxLength)
            throw VeskError(ErrNo::FieldTooSmall,
                            QStringLiteral("The field is too small to accept the amount of data you attempted to "
                                           "add: '%1' of '%2' holds at most %3 characters, the value has %4.")
                                .arg(c.name, m_name)
                                .arg(c.maxLength)
                                .arg(text.size()));
        return text;
    }
    case ColumnKind::Integer: {
        if (isTextual(value) && value.toString().trimmed().isEmpty())
            return QVariant();
        const char* range = c.rowidAlias ? "a 64-bit key" : "a 32-bit whole number";
        const qint64 low = c.rowidAlias ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint32>::min();
        const qint64 high = c.rowidAlias ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint32>::max();
        // Whole numbers are tried before any double, because a double holds them exactly only up
        // to 2^53: the key 9007199254740993 would turn into 9007199254740992.
        if (const std::optional<qlonglong> whole = exactWholeNumber(value)) {
            if (*whole < low || *whole > high)
                overflow(*this, c, QString::number(*whole), range);
            return *whole;
        }
        const std::optional<double> d = numberOf(value);
        if (!d)
            mismatch(*this, c, value);
        if (!std::isfinite(*d))
            overflow(*this, c, QString::number(*d), "not a finite number");
        // Rounding comes before the range check, and the upper bound is the negated lower one
        // because the 64-bit maximum has no exact double. In a 32-bit column 2147483647.4 rounds
        // to 2147483647 and fits, while 2147483647.5 rounds to 2147483648 and overflows.
        const double r = std::nearbyint(*d); // half to even under the default rounding mode
        // 2^63 itself is past the range; every double below it converts exactly.
        if (r < double(low) || r >= -double(low))
            overflow(*this, c, QString::number(*d, 'g', 17), range);
        // A 64-bit value even for a 32-bit column, the type readBackOf gives for whole numbers.
        return qlonglong(r);
    }
    case ColumnKind::Single:
    case ColumnKind::Double: {
        if (isTextual(value) && value.toString().trimmed().isEmpty())
            return QVariant();
        const std::optional<double> d = numberOf(value);
        if (!d)
            mismatch(*this, c, value);
        if (!std::isfinite(*d))
            overflow(*this, c, QString::number(*d), "not a finite number");
        if (c.kind == ColumnKind::Double)
            return *d;
        // Stores what single precision can hold: 0.1 becomes about 0.10000000149. The value was
        // finite before, so an infinity here comes from the narrowing alone, as for 1e39.
        const float single = float(*d);
        if (std::isinf(single))
            overflow(*this, c, QString::number(*d, 'g', 17), "beyond single precision");
        return double(single);
    }
    case ColumnKind::Date: {
        switch (value.metaType().id()) {
        case QMetaType::QDate:
            return storedDate(value.toDate());
        case QMetaType::QDateTime:
            return storedDateTime(value.toDateTime());
        case QMetaType::QString: {
            const QString text = value.toString().trimmed();
            if (text.isEmpty())
                return QVariant();
            // The stored form is tried before the typed one. A text of up to ten characters, the
            // length of 2024-03-05, keeps only its date; a longer one keeps its time as well.
            if (const std::optional<StoredMoment> moment = momentFromStored(text))
                return text.size() > 10 ? storedDateTime(*moment) : storedDate(moment->date);
            // Day before month: 05/03/2024 is 5 March.
            const QDate typed = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
            if (typed.isValid())
                return storedDate(typed);
            mismatch(*this, c, value);
        }
        default:
            // A plain number is refused, not taken for a count of days.
            mismatch(*this, c, value);
        }
    }
    case ColumnKind::Boolean: {
        if (value.metaType().id() == QMetaType::QString) {
            // The words are checked first because they are not numbers; all other text must read
            // as one. Any number but zero counts as true, so -1 is stored as 1.
            const QString text = value.toString().trimmed();
            if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return qlonglong(1);
            if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return qlonglong(0);
        }
        const std::optional<double> d = numberOf(value);
        if (!d)
            mismatch(*this, c, value);
        // As a stored whole number reads back, so that an unchanged one is not written again.
        return qlonglong(*d != 0.0 ? 1 : 0);
    }
    case ColumnKind::Blob:
        // Text is stored as its UTF-8 bytes.
        return value.toByteArray();
    case ColumnKind::Other:
        // No check is made for a type the program does not know, so SQLite's affinity alone
        // decides what is stored.
        return value;
    }
    // Each case above returns or throws, so this serves only a kind outside them.
    return value;
}

} // namespace vesk
