/*
 * Reads the text form of a report layout into a ReportDocument, one statement per line.
 * readLayoutFile loads the file and hands its text to readLayout, which lets LayoutParser build
 * the document and then checks the references that need the whole layout. The parser splits most
 * lines with tokenize and applies the result to the current document and section, so the order of
 * lines matters: report comes first, and an object follows its section. A fault raises an error,
 * and the partly built document is then freed.
 */
#include "platform/reportengine/LayoutReader.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/LayoutCheck.h"
#include "platform/reportengine/ReportErrors.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace vesk::report {

namespace {

// What tokenize makes of a line after its keyword. For Total left=100 bold "Sum" the words are
// Total and bold, the key left holds 100 and the quoted text is Sum.
struct Statement
{
    QStringList words;             // bare words, in order
    QHash<QString, QString> keys;  // key=value, keys in lower case
    QString quoted;                // the last quoted text
};

// Parses one layout text. The members besides parse are helpers that read a Statement or fill an
// object; m_line is the only state they share, and fail puts it into the message.
class LayoutParser
{
public:
    std::unique_ptr<ReportDocument> parse(const QString& text)
    {
        const QStringList lines = text.split(u'\n');
        std::unique_ptr<ReportDocument> root;
        // The documents being filled, the innermost last. These are plain pointers: root owns the
        // main document, and the subreports belong to that document. The first entry stays until
        // the end, so back() is valid once a report statement has been read.
        std::vector<ReportDocument*> stack;
        // The section that takes the next objects. It is null until the current document gets a
        // section of its own.
        ReportSection* section = nullptr;
        for (m_line = 1; m_line <= lines.size(); ++m_line) {
            const QString line = lines[m_line - 1].trimmed();
            // A # starts a comment only at the beginning of a line; further on it is part of the
            // statement.
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QString keyword = line.section(u' ', 0, 0).toLower();
            const QString rest = line.section(u' ', 1).trimmed();
            if (keyword == QLatin1String("report")) {
                if (root)
                    fail(QStringLiteral("a second report statement"));
                root = std::make_unique<ReportDocument>(rest);
                stack.push_back(root.get());
                continue;
            }
            if (!root)
                fail(QStringLiteral("the document must begin with report <Name>"));
            ReportDocument& doc = *stack.back();
            if (keyword == QLatin1String("formula")) {
                // Formula and selection lines are taken raw, before tokenize, because their text
                // may hold quotes, spaces and equals signs of its own. The first = ends the name:
                // Flag = {A.B} = 1 gives the name Flag and the text {A.B} = 1. A line without = or
                // without a name is refused.
                const int eq = rest.indexOf(u'=');
                if (eq <= 0)
                    fail(QStringLiteral("formula <Name> = <text>"));
                doc.formulas().insert(rest.left(eq).trimmed(), rest.mid(eq + 1).trimmed());
                continue;
            }
            if (keyword == QLatin1String("selection")) {
                doc.setRecordSelectionFormula(rest);
                continue;
            }
            const Statement st = tokenize(rest);
            if (keyword == QLatin1String("page")) {
                // A missing width or height keeps the value the document already has, so either
                // can be given alone.
                doc.setPageSize(QSize(number(st, "width", doc.pageSize().width()),
                                      number(st, "height", doc.pageSize().height())));
                if (st.keys.contains(QStringLiteral("margins"))) {
                    const QStringList m = st.keys.value(QStringLiteral("margins")).split(u',');
                    if (m.size() != 4)
                        fail(QStringLiteral("margins=<left>,<top>,<right>,<bottom>"));
                    doc.setMargins(QMargins(toInt(m[0]), toInt(m[1]), toInt(m[2]), toInt(m[3])));
                }
            } else if (keyword == QLatin1String("font")) {
                // Objects copy the default font when they are added, so a font line affects only
                // the objects after it.
                ObjectFont font = doc.defaultFont();
                applyFont(st, font);
                doc.setDefaultFont(font);
            } else if (keyword == QLatin1String("table")) {
                doc.tables().push_back({word(st, 0), QString()});
            } else if (keyword == QLatin1String("join")) {
                // The pattern runs on the raw rest of the line, since tokenize would take
                // Orders.Id=Lines.OrderId for a key and its value. In left Lines on Orders.Id =
                // Lines.OrderId the captures are left, Lines, Orders.Id and Lines.OrderId.
                static const QRegularExpression form(
                    QStringLiteral("^(inner|left)\\s+(\\S+)\\s+on\\s+([^\\s=]+)\\s*=\\s*(\\S+)$"),
                    QRegularExpression::CaseInsensitiveOption);
                const QRegularExpressionMatch m = form.match(rest);
                if (!m.hasMatch())
                    fail(QStringLiteral("join inner|left <Table> on <Table.Field> = <Table.Field>"));
                // The joined table is entered among the tables as well, so it needs no table line
                // of its own.
                doc.tables().push_back({m.captured(2), QString()});
                doc.joins().push_back({m.captured(1).toLower() == QLatin1String("left"), m.captured(2), m.captured(3), m.captured(4)});
            } else if (keyword == QLatin1String("sort")) {
                doc.sortFields() << word(st, 0);
            } else if (keyword == QLatin1String("section")) {
                // The kind comes first and the name second; both are required. The flags read
                // below may stand anywhere in the line and in any case.
                section = &doc.addSection(sectionKind(word(st, 0)), word(st, 1), number(st, "height", 0));
                section->setGroupField(st.keys.value(QStringLiteral("group")));
                section->setNewPageAfter(st.words.contains(QStringLiteral("newpage"), Qt::CaseInsensitive));
                section->setSuppress(st.words.contains(QStringLiteral("suppress"), Qt::CaseInsensitive));
                section->setKeepTogether(st.words.contains(QStringLiteral("keeptogether"), Qt::CaseInsensitive));
                section->setKeepWithNext(st.words.contains(QStringLiteral("keepwithnext"), Qt::CaseInsensitive));
                section->setKeepWithPrevious(st.words.contains(QStringLiteral("keepwithprevious"), Qt::CaseInsensitive));
                section->setRepeatsOnNewPage(st.words.contains(QStringLiteral("repeat"), Qt::CaseInsensitive));
                if ((section->kind() == SectionKind::GroupHeader || section->kind() == SectionKind::GroupFooter)
                    && section->groupField().isEmpty())
                    fail(QStringLiteral("a group section needs group=<Table.Field>"));
            } else if (keyword == QLatin1String("begin")) {
                if (word(st, 0).toLower() != QLatin1String("subreport"))
                    fail(QStringLiteral("begin subreport <Name>"));
                // Subreports are added to the root even when begun inside another subreport, so
                // the root holds them all in one list.
                ReportDocument& sub = root->addSubreport(word(st, 1));
                const QStringList link = st.keys.value(QStringLiteral("link")).split(u':');
                // Without link=, splitting the empty value gives one part, so the subreport stays
                // unlinked; link=A:B sets both sides.
                if (link.size() == 2)
                    sub.setLink(link[0], link[1]);
                // A copy of the root's font as it stands at this line; a later font line of the
                // root does not change it.
                sub.setDefaultFont(root->defaultFont());
                stack.push_back(&sub);
                // Forgetting the section here and at end keeps objects from landing in a section
                // of the other document. After end, the outer document needs a new section line
                // before its next object.
                section = nullptr;
            } else if (keyword == QLatin1String("end")) {
                // Refusing end at the outermost level keeps the root on the stack.
                if (stack.size() < 2)
                    fail(QStringLiteral("end without begin"));
                stack.pop_back();
                section = nullptr;
            } else if (keyword == QLatin1String("summary") || keyword == QLatin1String("running")) {
                if (!section)
                    fail(QStringLiteral("an object outside a section"));
                addSummary(doc, *section, st, keyword == QLatin1String("running"));
            } else if (const auto kind = objectKind(keyword)) {
                if (!section)
                    fail(QStringLiteral("an object outside a section"));
                addObject(doc, *section, *kind, st);
            } else {
                fail(QStringLiteral("unknown statement \"%1\"").arg(keyword));
            }
        }
        if (!root)
            fail(QStringLiteral("no report statement"));
        // More than one entry left means that a begin subreport was never closed.
        if (stack.size() != 1)
            fail(QStringLiteral("begin subreport without end"));
        return root;
    }

private:
    // Since it never returns, callers such as word and sectionKind can go straight on to use the
    // value they have just checked.
    [[noreturn]] void fail(const QString& what) const
    {
        throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("Layout line %1: %2").arg(m_line).arg(what));
    }

    int toInt(const QString& text) const
    {
        bool ok = false;
        // The whole text has to be a number that fits an int: "12.5", "10pt" and an empty text all
        // fail.
        const int v = text.trimmed().toInt(&ok);
        if (!ok)
            fail(QStringLiteral("\"%1\" is not a whole number").arg(text));
        return v;
    }

    int number(const Statement& st, const char* key, int fallback) const
    {
        const QString k = QLatin1String(key);
        // The fallback counts only when the key is absent; width= with nothing after it is an
        // error.
        return st.keys.contains(k) ? toInt(st.keys.value(k)) : fallback;
    }

    QString word(const Statement& st, int index) const
    {
        if (index >= st.words.size())
            fail(QStringLiteral("a name is missing"));
        return st.words[index];
    }

    // Splits the text from left to right, and each pass takes at least one character, so the loop
    // ends. An = has to touch both its key and its value: left=5 is a key, while left = 5 falls
    // apart into the words left and 5 and an empty key.
    Statement tokenize(const QString& text) const
    {
        Statement st;
        int i = 0;
        while (i < text.size()) {
            while (i < text.size() && text.at(i).isSpace())
                ++i;
            if (i >= text.size())
                break;
            QString key;
            QString value;
            bool quoted = false;
            const int start = i;
            while (i < text.size() && !text.at(i).isSpace() && text.at(i) != u'"' && text.at(i) != u'=')
                ++i;
            key = text.mid(start, i - start);
            bool hasValue = false;
            if (i < text.size() && text.at(i) == u'=') {
                hasValue = true;
                ++i;
            }
            if (i < text.size() && text.at(i) == u'"') {
                quoted = true;
                ++i;
                for (;;) {
                    if (i >= text.size())
                        fail(QStringLiteral("a quoted text without its closing quote"));
                    if (text.at(i) == u'"') {
                        // Two quotes in a row stand for one quote and do not end the text: "a
                        // ""b"" c" reads as a "b" c.
                        if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                            value += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    value += text.at(i++);
                }
                // A backslash followed by n becomes a line break, since a statement cannot go past
                // its line. Unquoted values are left as they are.
                value.replace(QLatin1String("\\n"), QLatin1String("\n"));
            } else if (hasValue) {
                const int vs = i;
                // An unquoted value ends at the first white space, so a value containing spaces
                // must be quoted.
                while (i < text.size() && !text.at(i).isSpace())
                    ++i;
                value = text.mid(vs, i - vs);
            }
            // A key given twice keeps its last value.
            if (hasValue)
                st.keys.insert(key.toLower(), value);
            else if (quoted && key.isEmpty())
                st.quoted = value;
            else
                st.words << key;
        }
        return st;
    }

    static std::optional<ObjectKind> objectKind(const QString& keyword)
    {
        static const QHash<QString, ObjectKind> kinds{
            {QStringLiteral("field"), ObjectKind::Field},         {QStringLiteral("text"), ObjectKind::Text},
            {QStringLiteral("line"), ObjectKind::Line},           {QStringLiteral("box"), ObjectKind::Box},
            {QStringLiteral("subreport"), ObjectKind::Subreport}, {QStringLiteral("picture"), ObjectKind::Picture}};
        const auto it = kinds.find(keyword);
        // An unknown keyword is no error here; parse then reports it as an unknown statement.
        if (it == kinds.end())
            return std::nullopt;
        return *it;
    }

    SectionKind sectionKind(const QString& word) const
    {
        static const QHash<QString, SectionKind> kinds{{QStringLiteral("reportheader"), SectionKind::ReportHeader},
                                                       {QStringLiteral("pageheader"), SectionKind::PageHeader},
                                                       {QStringLiteral("groupheader"), SectionKind::GroupHeader},
                                                       {QStringLiteral("details"), SectionKind::Details},
                                                       {QStringLiteral("groupfooter"), SectionKind::GroupFooter},
                                                       {QStringLiteral("pagefooter"), SectionKind::PageFooter},
                                                       {QStringLiteral("reportfooter"), SectionKind::ReportFooter}};
        const auto it = kinds.find(word.toLower());
        if (it == kinds.end())
            fail(QStringLiteral("unknown section kind \"%1\"").arg(word));
        return *it;
    }

    // Changes only what the statement names, on top of the font passed in. Bold, italic and
    // underline can be switched on but not off, so an object cannot undo a bold default font.
    void applyFont(const Statement& st, ObjectFont& font) const
    {
        if (st.keys.contains(QStringLiteral("font")))
            font.name = st.keys.value(QStringLiteral("font"));
        // Read after font=, so name= wins when both are given.
        if (st.keys.contains(QStringLiteral("name")))
            font.name = st.keys.value(QStringLiteral("name"));
        font.size = number(st, "size", font.size);
        for (const QString& w : st.words) {
            const QString l = w.toLower();
            if (l == QLatin1String("bold"))
                font.bold = true;
            else if (l == QLatin1String("italic"))
                font.italic = true;
            else if (l == QLatin1String("underline"))
                font.underline = true;
        }
    }

    // Adds an object to the section and fills it from the statement, whose first word is the name.
    // The object is in the section before its values are checked; that does no harm, as a failure
    // gives up the whole document.
    ReportObject& addObject(const ReportDocument& doc, ReportSection& section, ObjectKind kind, const Statement& st) const
    {
        ReportObject& o = section.addObject(kind, word(st, 0));
        o.setDesignedRect(QRect(number(st, "left", 0), number(st, "top", 0), number(st, "width", 0), number(st, "height", 0)));
        ObjectFont font = doc.defaultFont();
        applyFont(st, font);
        o.font() = font;
        const QString align = st.keys.value(QStringLiteral("align")).toLower();
        Qt::Alignment h = Qt::AlignLeft;
        if (align == QLatin1String("center"))
            h = Qt::AlignHCenter;
        else if (align == QLatin1String("right"))
            h = Qt::AlignRight;
        else if (align == QLatin1String("justify"))
            h = Qt::AlignJustify;
        else if (!align.isEmpty() && align != QLatin1String("left"))
            fail(QStringLiteral("align is left, center, right or justify"));
        o.setAlignment(h | Qt::AlignTop);
        // The first word is the object's name, so the flags begin at the second. The font flags
        // were applied by applyFont above and are let through here; any other word is refused,
        // which catches misspelt flags.
        for (const QString& w : st.words.mid(1)) {
            const QString l = w.toLower();
            if (l == QLatin1String("cangrow"))
                o.setCanGrow(true);
            else if (l == QLatin1String("rich"))
                o.setRich(true);
            else if (l == QLatin1String("ownface"))
                o.setInOwnFace(true);
            else if (l == QLatin1String("suppress"))
                o.setSuppress(true);
            else if (l == QLatin1String("continued"))
                o.setMarksContinued(true);
            else if (l != QLatin1String("bold") && l != QLatin1String("italic") && l != QLatin1String("underline"))
                fail(QStringLiteral("unknown flag \"%1\"").arg(w));
        }
        o.setSource(st.keys.value(QStringLiteral("source")));
        o.setFormat(st.keys.value(QStringLiteral("format")));
        o.setText(st.quoted);
        o.setSubreportName(st.keys.value(QStringLiteral("report")));
        // Without weight= the object keeps the line width it was created with.
        o.setLineWidth(number(st, "weight", o.lineWidth()));
        if (kind == ObjectKind::Field && o.source().isEmpty())
            fail(QStringLiteral("a field needs source="));
        if (kind == ObjectKind::Subreport && o.subreportName().isEmpty())
            fail(QStringLiteral("a subreport object needs report="));
        const QString file = st.keys.value(QStringLiteral("file"));
        // A picture may do without file=, and file= on an object of another kind is ignored.
        if (kind == ObjectKind::Picture && !file.isEmpty())
            o.setPictureFile(file);
        return o;
    }

    // A summary or running object is a field whose source is the summary's formula.
    void addSummary(const ReportDocument& doc, ReportSection& section, const Statement& st, bool running) const
    {
        static const QStringList operations{QStringLiteral("Sum"), QStringLiteral("Count"), QStringLiteral("Maximum"),
                                            QStringLiteral("Minimum"), QStringLiteral("Average")};
        const QString operation = st.keys.value(QStringLiteral("operation"));
        // The match ignores case, but the formula takes the spelling from the list, so
        // operation=sum is written as Sum. A missing operation matches nothing and is refused.
        const auto known = std::find_if(operations.begin(), operations.end(), [&](const QString& o) {
            return o.compare(operation, Qt::CaseInsensitive) == 0;
        });
        if (known == operations.end())
            fail(QStringLiteral("operation is sum, count, maximum, minimum or average"));
        // The two statements differ only in words: summary takes scope= and covers the report by
        // default, running takes reset= and never resets by default.
        const char* scopeKey = running ? "reset" : "scope";
        const QString whole = QLatin1String(running ? "never" : "report");
        const QString group = st.keys.value(QStringLiteral("group"));
        // When no scope is named, giving a group is enough to choose the group scope; otherwise
        // the whole report is meant.
        const QString scope = st.keys.value(QLatin1String(scopeKey), group.isEmpty() ? whole : QStringLiteral("group")).toLower();
        QString scopeArgument;
        if (scope == QLatin1String("group")) {
            if (group.isEmpty())
                fail(QStringLiteral("a group %1 needs group=<Table.Field>").arg(QLatin1String(scopeKey)));
            scopeArgument = QStringLiteral(", {%1}").arg(group);
        } else if (scope == QLatin1String("page")) {
            scopeArgument = QStringLiteral(", 'page'");
        } else if (scope != whole) {
            fail(QStringLiteral("%1 is %2, page or group").arg(QLatin1String(scopeKey), whole));
        }
        // Adding it as a Field makes addObject insist on source=, which the lines below need. It
        // also applies position, font and flags as for any field.
        ReportObject& o = addObject(doc, section, ObjectKind::Field, st);
        const QString value = o.source().startsWith(u'@') ? QStringLiteral("{@%1}").arg(o.source().mid(1))
                                                          : QStringLiteral("{%1}").arg(o.source());
        // Replaces the plain source with the formula. For a summary with operation=sum
        // source=Lines.Amount group=Orders.Id this gives =Sum({Lines.Amount}, {Orders.Id}); a
        // running one with source=@Net and nothing else gives =RunningSum({@Net}).
        o.setSource(QStringLiteral("=%1%2(%3%4)")
                        .arg(running ? QStringLiteral("Running") : QString(), *known, value, scopeArgument));
    }

    // The line being read, counted from 1 and set by the loop in parse.
    int m_line = 0;
};

} // namespace

std::unique_ptr<ReportDocument> readLayout(const QString& text)
{
    LayoutParser parser;
    auto doc = parser.parse(text);
    // This has to wait until the whole text is read, because an object may name a subreport that
    // begins further down.
    for (const auto& section : doc->sections())
        for (const auto& object : section->objects())
            if (object->kind() == ObjectKind::Subreport && !doc->findSubreport(object->subreportName()))
                throw VeskError(ReportErrNo::NoSuchItem,
                                QStringLiteral("Layout %1: no subreport %2").arg(doc->name(), object->subreportName()));
    // Runs last, on the complete document, since formulas and groups may also be used before the
    // line that defines them.
    checkLayout(*doc);
    return doc;
}

std::unique_ptr<ReportDocument> readLayoutFile(const QString& path)
{
    QFile file(path);
    // Any failure to open the file is reported as not found, whatever the cause.
    if (!file.open(QIODevice::ReadOnly))
        throw VeskError(ReportErrNo::FileNotFound, QStringLiteral("Layout file not found: %1").arg(path));
    return readLayout(QString::fromUtf8(file.readAll()));
}

} // namespace vesk::report
