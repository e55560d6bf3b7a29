/*
 * Reads a formula's text into a tree of nodes by recursive descent. The reader holds one token
 * ahead; each grammar method looks at it, consumes what it knows and leaves the rest to its
 * caller. The methods call each other from the loosest binding to the tightest: if, or, and, not,
 * comparison, sums, products, minus sign, single values. Errors are thrown as VeskError with the
 * place of the current token. Depth is limited both while reading and in the finished tree.
 */
#include "platform/reportengine/Formula.h"

#include "platform/core/NestingGuard.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportErrors.h"

#include <algorithm>

namespace vesk::report {

namespace {

// One piece of the formula. `value` is set for numbers and strings only; `text` holds the name,
// operator or source text that nodes and error messages use.
struct Token
{
    enum class Type { End, Number, String, Field, FormulaRef, Word, Symbol };
    Type type = Type::End;
    QString text;
    QVariant value;
    // Counted from 0; fail() adds 1 for the reader of the message.
    int position = 0;
};

class FormulaParser
{
public:
    explicit FormulaParser(const QString& text)
        : m_text(text)
    {
        // The first token has to be there before any grammar method runs. Reading it can already
        // throw, so the constructor can too.
        advance();
    }

    FormulaTree parseAll()
    {
        FormulaTree tree = expression();
        // Whatever expression() could not use is an error: "1 2" stops at the 2 instead of
        // yielding 1.
        if (m_token.type != Token::Type::End)
            fail(QStringLiteral("unexpected \"%1\"").arg(m_token.text));
        return tree;
    }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        // The last two texts are filled in by one arg() call, so a "%3" inside the quoted piece of
        // formula is not taken for a placeholder.
        throw VeskError(ReportErrNo::InvalidArgument,
                        QStringLiteral("Error in formula at %1: %2: %3").arg(m_token.position + 1).arg(what, m_text));
    }

    // Replaces m_token with the next token and moves m_pos behind it. Anything still needed from
    // the old token must be copied before the call.
    void advance()
    {
        int i = m_pos;
        while (i < m_text.size() && m_text.at(i).isSpace())
            ++i;
        // Starting from a fresh token keeps the last one's value from leaking into this one. The
        // position is set before anything can fail, as fail() reports it.
        m_token = Token{};
        m_token.position = i;
        if (i >= m_text.size()) {
            m_pos = i;
            return;
        }
        const QChar c = m_text.at(i);
        if (c == u'{') {
            // The first closing brace ends the reference; braces do not nest.
            const int close = m_text.indexOf(u'}', i);
            if (close < 0) {
                m_pos = i;
                fail(QStringLiteral("missing }"));
            }
            const QString inner = m_text.mid(i + 1, close - i - 1).trimmed();
            if (inner.startsWith(u'@')) {
                m_token.type = Token::Type::FormulaRef;
                m_token.text = inner.mid(1).trimmed();
            } else {
                // Spaces around either name are dropped, so "{ Orders . Total }" becomes
                // "Orders.Total". A name without a dot, or with two, is refused.
                const QStringList parts = inner.split(u'.');
                if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty()) {
                    m_pos = i;
                    fail(QStringLiteral("field \"%1\" is not Table.Field").arg(inner));
                }
                m_token.type = Token::Type::Field;
                m_token.text = parts[0].trimmed() + u'.' + parts[1].trimmed();
            }
            m_pos = close + 1;
            return;
        }
        // A leading dot needs a digit after it: ".5" is a number, a lone "." ends as an unknown
        // character. A minus is not part of the number but is read by unary().
        if (c.isDigit() || (c == u'.' && i + 1 < m_text.size() && m_text.at(i + 1).isDigit())) {
            int j = i;
            // Takes in every dot, so that "1.2.3" is refused as one bad number rather than split
            // in two.
            while (j < m_text.size() && (m_text.at(j).isDigit() || m_text.at(j) == u'.'))
                ++j;
            const QString number = m_text.mid(i, j - i);
            bool ok = false;
            // The dot decides the type: "3" becomes a 64-bit integer, "3.0" a double. A whole
            // number too large for 64 bits is refused, not turned into a double.
            if (number.contains(u'.'))
                m_token.value = number.toDouble(&ok);
            else
                m_token.value = number.toLongLong(&ok);
            if (!ok) {
                m_pos = i;
                fail(QStringLiteral("bad number \"%1\"").arg(number));
            }
            m_token.type = Token::Type::Number;
            m_token.text = number;
            m_pos = j;
            return;
        }
        if (c == u'\'' || c == u'"') {
            QString value;
            int j = i + 1;
            for (;;) {
                if (j >= m_text.size()) {
                    m_pos = i;
                    fail(QStringLiteral("text without its closing quote"));
                }
                if (m_text.at(j) == c) {
                    // A doubled quote stands for one of its kind, so 'it''s' gives it's. The other
                    // kind of quote needs no doubling.
                    if (j + 1 < m_text.size() && m_text.at(j + 1) == c) { // doubled quote
                        value += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += m_text.at(j++);
            }
            m_token.type = Token::Type::String;
            m_token.value = value;
            m_token.text = m_text.mid(i, j + 1 - i);
            m_pos = j + 1;
            return;
        }
        // Keywords are not told apart here; they come out as words, and the grammar methods
        // recognise them with isWord().
        if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < m_text.size() && (m_text.at(j).isLetterOrNumber() || m_text.at(j) == u'_'))
                ++j;
            m_token.type = Token::Type::Word;
            m_token.text = m_text.mid(i, j - i);
            m_pos = j;
            return;
        }
        static const QStringList twoChar{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        const QString two = m_text.mid(i, 2);
        m_token.type = Token::Type::Symbol;
        // Tried before the single characters, or "<=" would be read as "<" followed by "=".
        if (twoChar.contains(two)) {
            m_token.text = two;
            m_pos = i + 2;
            return;
        }
        if (QStringLiteral("=<>+-*/&(),").contains(c)) {
            m_token.text = c;
            m_pos = i + 1;
            return;
        }
        m_pos = i;
        fail(QStringLiteral("unknown character \"%1\"").arg(c));
    }

    bool isWord(const char* word) const
    {
        // Keywords match in any case: "IF", "If" and "if" are the same.
        return m_token.type == Token::Type::Word && m_token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const
    {
        return m_token.type == Token::Type::Symbol && m_token.text == QLatin1String(symbol);
    }
    void expectSymbol(const char* symbol)
    {
        if (!isSymbol(symbol))
            fail(QStringLiteral("\"%1\" expected").arg(QLatin1String(symbol)));
        advance();
    }

    static FormulaTree node(FormulaNode::Kind kind, const QString& name)
    {
        auto n = std::make_unique<FormulaNode>();
        n->kind = kind;
        n->name = name;
        return n;
    }
    // Operator chains ("1+1+1...") grow the tree without recursing here, so the tree's
    // height is checked as well as the reader's own depth.
    void adopt(FormulaNode& parent, FormulaTree child) const
    {
        // A child already at the limit is refused because its parent would come out one level over
        // it.
        if (child->height >= MaxFormulaDepth)
            tooDeep();
        parent.height = std::max(parent.height, child->height + 1);
        parent.children.push_back(std::move(child));
    }
    FormulaTree binary(const QString& op, FormulaTree left, FormulaTree right) const
    {
        FormulaTree n = node(FormulaNode::Kind::Binary, op);
        adopt(*n, std::move(left));
        adopt(*n, std::move(right));
        return n;
    }
    [[noreturn]] void tooDeep() const
    {
        fail(QStringLiteral("nested more than %1 levels deep").arg(MaxFormulaDepth));
    }
    // The guard must be kept in a named local for the whole call; a temporary would be gone at the
    // end of its statement, before the recursion it is to count.
    NestingGuard level()
    {
        return NestingGuard(m_depth, MaxFormulaDepth, [this] { tooDeep(); });
    }

    // The entry for a whole formula, each part of an "if", each argument and anything in
    // parentheses, so all of these count towards the depth. "else" is required, and its part
    // reaches as far as it can: in "if a() then 1 else 2 + 3" it is 2 + 3. A chain of "else if"
    // nests one level per link.
    FormulaTree expression()
    {
        const NestingGuard guard = level();
        if (isWord("if")) {
            advance();
            FormulaTree n = node(FormulaNode::Kind::If, QStringLiteral("if"));
            adopt(*n, expression());
            if (!isWord("then"))
                fail(QStringLiteral("\"then\" expected"));
            advance();
            adopt(*n, expression());
            if (!isWord("else"))
                fail(QStringLiteral("\"else\" expected"));
            advance();
            adopt(*n, expression());
            return n;
        }
        return orExpression();
    }

    FormulaTree orExpression()
    {
        FormulaTree left = andExpression();
        while (isWord("or")) {
            advance();
            // The tree so far becomes the left operand, so chains group from the left. The two
            // arguments may be evaluated in either order, which does no harm, as andExpression()
            // does not touch `left`.
            left = binary(QStringLiteral("or"), std::move(left), andExpression());
        }
        return left;
    }

    FormulaTree andExpression()
    {
        FormulaTree left = notExpression();
        while (isWord("and")) {
            advance();
            left = binary(QStringLiteral("and"), std::move(left), notExpression());
        }
        return left;
    }

    // Binds looser than a comparison: "not {A.X} = 1" negates the whole comparison. It calls
    // itself, so "not not" is accepted, with a guard for each.
    FormulaTree notExpression()
    {
        if (isWord("not")) {
            const NestingGuard guard = level();
            advance();
            FormulaTree n = node(FormulaNode::Kind::Unary, QStringLiteral("not"));
            adopt(*n, notExpression());
            return n;
        }
        return comparison();
    }

    FormulaTree comparison()
    {
        FormulaTree left = additive();
        static const QStringList ops{"=", "<>", "<", ">", "<=", ">="};
        // One comparison at most: in "1 < 2 < 3" the second "<" is left over and ends as an
        // unexpected token. Parentheses are needed to compare a result again.
        if (m_token.type == Token::Type::Symbol && ops.contains(m_token.text)) {
            // Copied first, since advance() overwrites the token.
            const QString op = m_token.text;
            advance();
            return binary(op, std::move(left), additive());
        }
        return left;
    }

    // Joining with "&" ranks with plus and minus, strictly from left to right: "1 + 2 & 3" is (1 +
    // 2) & 3, and "10 - 4 - 3" is (10 - 4) - 3.
    FormulaTree additive()
    {
        FormulaTree left = multiplicative();
        while (isSymbol("+") || isSymbol("-") || isSymbol("&")) {
            const QString op = m_token.text;
            advance();
            left = binary(op, std::move(left), multiplicative());
        }
        return left;
    }

    FormulaTree multiplicative()
    {
        FormulaTree left = unary();
        while (isSymbol("*") || isSymbol("/")) {
            const QString op = m_token.text;
            advance();
            // The right operand is read by unary(), so "2 * -3" needs no parentheses.
            left = binary(op, std::move(left), unary());
        }
        return left;
    }

    // The minus binds tighter than a product, so "-2 * 3" is (-2) * 3. There is no plus sign of
    // this kind: "+1" fails in primary().
    FormulaTree unary()
    {
        if (isSymbol("-")) {
            const NestingGuard guard = level();
            advance();
            FormulaTree n = node(FormulaNode::Kind::Unary, QStringLiteral("-"));
            adopt(*n, unary());
            return n;
        }
        return primary();
    }

    FormulaTree primary()
    {
        switch (m_token.type) {
        case Token::Type::Number:
        case Token::Type::String: {
            FormulaTree n = node(FormulaNode::Kind::Literal, QString());
            n->value = m_token.value;
            advance();
            return n;
        }
        case Token::Type::Field: {
            FormulaTree n = node(FormulaNode::Kind::Field, m_token.text);
            advance();
            return n;
        }
        case Token::Type::FormulaRef: {
            FormulaTree n = node(FormulaNode::Kind::FormulaRef, m_token.text);
            advance();
            return n;
        }
        case Token::Type::Word: {
            // Checked before calls, so these two words cannot serve as function names.
            if (isWord("true") || isWord("false")) {
                FormulaTree n = node(FormulaNode::Kind::Literal, QString());
                n->value = isWord("true");
                advance();
                return n;
            }
            // Any other word has to be a call. Its name is kept as written, and neither the name
            // nor the number of arguments is checked here.
            FormulaTree n = node(FormulaNode::Kind::Call, m_token.text);
            advance();
            if (!isSymbol("("))
                fail(QStringLiteral("unknown word \"%1\"").arg(n->name));
            advance();
            // An empty pair of parentheses gives a call without children. After a comma an
            // argument must follow: "F(1,)" fails at the closing parenthesis.
            if (!isSymbol(")")) {
                adopt(*n, expression());
                while (isSymbol(",")) {
                    advance();
                    adopt(*n, expression());
                }
            }
            expectSymbol(")");
            return n;
        }
        case Token::Type::Symbol:
            // Parentheses leave no node of their own; they only shape the tree through the order
            // of reading.
            if (isSymbol("(")) {
                advance();
                FormulaTree inner = expression();
                expectSymbol(")");
                return inner;
            }
            fail(QStringLiteral("unexpected \"%1\"").arg(m_token.text));
        case Token::Type::End:
            break;
        }
        // Reached when a value was due but the text was over, as in "1 +". fail() does not return,
        // so the function needs no result here.
        fail(QStringLiteral("the formula ends too early"));
    }

    QString m_text;
    // Where the next advance() starts, just behind m_token.
    int m_pos = 0;
    int m_depth = 0; // levels of expression() and of prefix operators being read
    // The token looked at but not yet consumed.
    Token m_token;
};

} // namespace

FormulaTree parseFormula(const QString& text)
{
    // Blank text is not an error but gives a null tree, which the caller has to expect; text that
    // cannot be read throws instead.
    if (text.trimmed().isEmpty())
        return nullptr;
    return FormulaParser(text).parseAll();
}

} // namespace vesk::report
