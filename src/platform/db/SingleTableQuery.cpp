/*
 * Decides from the text of a query alone whether its rows are plainly rows of one table, and can
 * then extend the query to read more columns of that table. The text is first cut into tokens that
 * remember where they stood; the constructor walks them once from SELECT to the end and gives up
 * at the first thing it does not expect. The result is marked updatable only when the whole walk
 * succeeds. The extended query is spliced from the original text at the remembered place of FROM,
 * not rebuilt from the tokens.
 */
#include "platform/db/SingleTableQuery.h"

#include "platform/db/Collation.h"

#include <QList>
#include <QStringList>

namespace vesk {

namespace {

struct Token
{
    // Strings in single quotes and numbers are both Literal. A QuotedName is kept apart from Word
    // so that a quoted keyword, such as [select], is still a name.
    enum Kind { Word, QuotedName, Literal, Symbol };
    Kind kind;
    QString text; // a word or name without its quotes; a symbol's character
    // The span in the source, quotes included, so that a name can be copied back as written: [My
    // Table] has the text My Table but a length of 10.
    qsizetype at;
    qsizetype length;
};

// Spaces and comments yield no token. A quote or comment that is never closed runs to the end of
// the text.
QList<Token> tokenize(const QString& sql)
{
    QList<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && next == u'-') {
            while (i < n && sql.at(i) != u'\n')
                ++i;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            QString inner;
            while (j < n) {
                if (sql.at(j) == close) {
                    // A doubled quote is one quote of the content: 'it''s' gives it's. A name in
                    // brackets has no such escape and ends at the first closing bracket.
                    if (close != u']' && j + 1 < n && sql.at(j + 1) == close) {
                        inner += close;
                        j += 2;
                        continue;
                    }
                    break;
                }
                inner += sql.at(j++);
            }
            tokens.append({c == u'\'' ? Token::Literal : Token::QuotedName, inner, i, j + 1 - i});
            i = j + 1;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'$'))
                ++j;
            tokens.append({Token::Word, sql.mid(i, j - i), i, j - i});
            i = j;
        } else if (c.isDigit()) {
            // Letters and dots belong to the number, so 1.5e3 is one token; a sign ends it, so
            // 1e-5 gives 1e, - and 5.
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'.'))
                ++j;
            tokens.append({Token::Literal, sql.mid(i, j - i), i, j - i});
            i = j;
        } else {
            tokens.append({Token::Symbol, QString(c), i, 1});
            ++i;
        }
    }
    return tokens;
}

bool isWord(const Token& t, const char* word)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Token& t, char symbol)
{
    return t.kind == Token::Symbol && t.text.at(0) == QLatin1Char(symbol);
}

bool isAnyWord(const Token& t, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (isWord(t, w))
            return true;
    return false;
}

// Words that end the table's name in FROM and cannot be an alias.
bool isClauseWord(const Token& t)
{
    return isAnyWord(t, {"WHERE", "ORDER", "LIMIT", "GROUP", "HAVING", "WINDOW", "UNION", "INTERSECT", "EXCEPT",
                         "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL", "OUTER", "INDEXED", "NOT",
                         "ON", "USING", "FROM", "SELECT", "AS"});
}

bool isName(const Token& t)
{
    return t.kind == Token::QuotedName || (t.kind == Token::Word && !isClauseWord(t));
}

// Words that make the query read more than one table's rows as they are.
bool makesOtherRows(const Token& t)
{
    return isAnyWord(t, {"SELECT", "UNION", "INTERSECT", "EXCEPT", "JOIN", "GROUP", "HAVING", "WINDOW", "DISTINCT",
                         "VALUES"});
}

bool isAggregate(const Token& t)
{
    return isAnyWord(t, {"count", "max", "min", "sum", "avg", "total", "group_concat", "string_agg"});
}

} // namespace

SingleTableQuery::SingleTableQuery(const QString& sql) : m_sql(sql)
{
    const QList<Token> t = tokenize(sql);
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (n == 0 || !isWord(t[0], "SELECT"))
        return;
    ++i;
    if (i < n && isWord(t[i], "ALL"))
        ++i;

    // The select list: *, name, q.name or q.* separated by commas, up to FROM.
    QStringList qualifiers;
    // An item must be followed by a comma or by FROM. DISTINCT a, count(*), a + 1 and a AS b each
    // start with what passes for a name, but the token after it is neither, so the query is
    // refused below.
    for (;;) {
        if (i < n && isSymbol(t[i], '*')) {
            ++i;
        } else if (i < n && isName(t[i])) {
            if (i + 2 < n && isSymbol(t[i + 1], '.') && (isName(t[i + 2]) || isSymbol(t[i + 2], '*'))) {
                qualifiers << t[i].text;
                i += 3;
            } else {
                ++i;
            }
        } else {
            return;
        }
        if (i < n && isSymbol(t[i], ',')) {
            ++i;
            continue;
        }
        break;
    }
    if (i >= n || !isWord(t[i], "FROM"))
        return;
    m_fromAt = t[i].at;
    ++i;

    // One table, not qualified by a schema, with an optional alias.
    if (i >= n || !isName(t[i]))
        return;
    const QString table = t[i].text;
    // Kept as written, quotes included, because it goes back into SQL text; the table's name is
    // kept without them.
    QString qualifier = sql.mid(t[i].at, t[i].length);
    QString alias;
    ++i;
    if (i < n && isSymbol(t[i], '.'))
        return;
    if (i < n && isWord(t[i], "AS")) {
        ++i;
        if (i >= n || !isName(t[i]))
            return;
    }
    if (i < n && isName(t[i])) {
        alias = t[i].text;
        // Once a table has an alias SQLite no longer accepts its own name as a qualifier, so the
        // alias takes its place here and in the check of the select list below.
        qualifier = sql.mid(t[i].at, t[i].length);
        ++i;
    }
    for (const QString& q : qualifiers)
        if (!Collation::equal(q, alias.isEmpty() ? table : alias))
            return;

    // Then only WHERE, ORDER BY and LIMIT, with no other rows brought in.
    if (i < n && !isSymbol(t[i], ';') && !isAnyWord(t[i], {"WHERE", "ORDER", "LIMIT"}))
        return;
    // Looks at every remaining token, however deep in parentheses, so WHERE id IN (SELECT ...) is
    // refused too. Words inside strings and quoted names do not count.
    for (; i < n; ++i) {
        if (makesOtherRows(t[i]))
            return;
        // The parenthesis is needed to tell a call from a column: WHERE total > 5 passes, total(x)
        // does not.
        if (isAggregate(t[i]) && i + 1 < n && isSymbol(t[i + 1], '('))
            return;
        if (isSymbol(t[i], ';')) {
            // Closing semicolons may repeat, but a second statement after them makes the query not
            // updatable.
            for (qsizetype j = i + 1; j < n; ++j)
                if (!isSymbol(t[j], ';'))
                    return;
            break;
        }
    }
    // Set only here, so that each early return leaves the table's name empty and the query not
    // updatable.
    m_table = table;
    m_qualifier = qualifier;
    m_updatable = true;
}

// With alias x, column id and prefix k_, SELECT a FROM t x becomes SELECT a, x.id AS k_0 FROM t x.
// A query that is not updatable comes back unchanged.
QString SingleTableQuery::withColumns(const QStringList& columns, const QString& aliasPrefix) const
{
    if (!m_updatable || columns.isEmpty())
        return m_sql;
    QString more;
    for (int k = 0; k < columns.size(); ++k)
        more += QStringLiteral(", %1.%2 AS %3%4").arg(m_qualifier, columns.at(k), aliasPrefix).arg(k);
    return m_sql.left(m_fromAt).trimmed() + more + QLatin1Char(' ') + m_sql.mid(m_fromAt);
}

} // namespace vesk
