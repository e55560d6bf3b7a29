/*
 * Turns plain texts stored for a report into RTF and finds RTF codes that leak into a print. The
 * first step walks the tables of the SQLite database, picks the prose among a key's text values
 * and rewrites it in place. A test then prints the report and passes the print's text to the
 * second step, which should find nothing.
 */
#include "StoredRtf.h"

#include "platform/db/Connection.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vesk::test {

namespace {

QString asRtf(const QString& text)
{
    QString body = text;
    // The backslash is doubled first; done after the braces, it would double the backslashes that
    // escape them.
    body.replace(u'\\', QStringLiteral("\\\\")).replace(u'{', QStringLiteral("\\{")).replace(u'}', QStringLiteral("\\}"));
    // The two-character break goes first, so that it becomes one \par and leaves no carriage
    // return behind.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\\par ")).replace(u'\n', QStringLiteral("\\par "));
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}"
                          "\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs20 ")
           + body + QStringLiteral("\\par\r\n}");
}

// Text that is RTF already is left alone, so a second run does not wrap it again. A date with a
// time, such as "2014-01-05 00:00:00", holds a blank but is caught by its first ten characters.
bool isProse(const QString& text)
{
    const QString t = text.trimmed();
    return t.contains(u' ') && !t.startsWith(QLatin1String("{\\rtf"))
           && !QDate::fromString(t.left(10), Qt::ISODate).isValid();
}

} // namespace

QStringList storeTextsAsRtf(qint64 key, const QString& keyColumn)
{
    QStringList changed;
    QStringList tables;
    QSqlQuery list = DbCon().query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (list.next())
        tables << list.value(0).toString();
    for (const QString& table : tables) {
        QStringList columns;
        bool keyed = false;
        QSqlQuery info = DbCon().query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (info.next()) {
            const QString column = info.value(1).toString();
            // The case is ignored because tables spell the key column differently.
            keyed = keyed || column.compare(keyColumn, Qt::CaseInsensitive) == 0;
            columns << column;
        }
        if (!keyed)
            continue;
        for (const QString& column : columns) {
            // SQLite types each value, not each column, so typeof leaves out numbers and NULLs
            // wherever they stand.
            QSqlQuery rows = DbCon().query(
                QStringLiteral("SELECT rowid, \"%1\" FROM \"%2\" WHERE \"%3\" = ? AND typeof(\"%1\") = 'text'")
                    .arg(column, table, keyColumn),
                {key});
            // The rows are gathered before the first update, so the query is not read on while its
            // table changes.
            QList<std::pair<qlonglong, QString>> updates;
            while (rows.next())
                if (isProse(rows.value(1).toString()))
                    updates.append({rows.value(0).toLongLong(), rows.value(1).toString()});
            for (const auto& [rowid, text] : updates) {
                DbCon().execute(QStringLiteral("UPDATE \"%2\" SET \"%1\" = ? WHERE rowid = ?").arg(column, table),
                                {asRtf(text), rowid});
                changed << text;
            }
        }
    }
    return changed;
}

QStringList rtfCodesIn(const QString& text)
{
    // Two letters or more are needed after the backslash, so \par and \fs20 are found but \f0 is
    // not.
    static const QRegularExpression code(QStringLiteral(R"(\{\\rtf|\\[a-z]{2,}-?\d*)"));
    QStringList found;
    for (auto it = code.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.removeDuplicates();
    return found;
}

} // namespace vesk::test
