/*
 * Walks a parsed layout and raises an error at the first reference that leads nowhere. checkLayout
 * runs one DocumentCheck for the main document and one for each subreport, so each is judged by
 * its own tables, formulas and groups. A check first gathers the groups, then goes through the
 * sections and their field objects, and last through the document's formulas. Formulas are parsed
 * here only to be inspected; the trees are dropped afterwards.
 */
#include "platform/reportengine/LayoutCheck.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/FieldSource.h"
#include "platform/reportengine/Formula.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/SummaryFunction.h"

#include <QSet>

namespace vesk::report {

namespace {

// Checks a single document. It keeps a reference to the document, which must outlive the check;
// the label only serves the error messages.
class DocumentCheck
{
public:
    DocumentCheck(const ReportDocument& document, const QString& label, bool main)
        : m_doc(document)
        , m_label(label)
        , m_main(main)
    {
        // Only group headers define a group. The whole list is gathered before run starts, so a
        // footer or summary can be checked wherever its header stands. Names are kept in lower
        // case because checkGroup compares them that way.
        for (const auto& section : document.sections())
            if (section->kind() == SectionKind::GroupHeader)
                m_groups << section->groupField().toLower();
    }

    void run()
    {
        for (const auto& section : m_doc.sections()) {
            if (!section->groupField().isEmpty()) {
                checkField(section->groupField(), QStringLiteral("the group of %1").arg(section->name()));
                if (section->kind() == SectionKind::GroupFooter)
                    checkGroup(section->groupField());
            }
            // In a subreport this is false even for a page footer section, so page summaries are
            // refused throughout it.
            const bool pageFooter = m_main && section->kind() == SectionKind::PageFooter;
            for (const auto& object : section->objects())
                if (object->kind() == ObjectKind::Field)
                    checkSource(*section, *object, pageFooter);
        }
        // Formulas that no object uses are checked too. The empty place tells checkFormula that no
        // object is involved, which leaves out the page summary rule.
        for (auto it = m_doc.formulas().begin(); it != m_doc.formulas().end(); ++it)
            checkFormula(QLatin1Char('@') + it.key(), QString(), false);
    }

private:
    [[noreturn]] void fail(int number, const QString& what) const
    {
        throw VeskError(number, QStringLiteral("Layout %1: %2").arg(m_label, what));
    }

    void checkField(const QString& field, const QString& where) const
    {
        // A field must have exactly two parts: "Orders.Id" passes if the document reads Orders,
        // while "Id" or "A.B.C" fails. The column itself is not looked up here.
        const QStringList parts = field.split(u'.');
        if (parts.size() != 2 || !m_doc.readsTable(parts[0].trimmed()))
            fail(ReportErrNo::InvalidArgument,
                 QStringLiteral("%1 names %2, a field of a table the layout does not read").arg(where, field));
    }

    void checkGroup(const QString& field) const
    {
        if (!m_groups.contains(field.toLower()))
            fail(ReportErrNo::NoSuchItem, QStringLiteral("no group of %1").arg(field));
    }

    void checkSource(const ReportSection& section, const ReportObject& object, bool pageFooter)
    {
        const QString& source = object.source();
        const QString where = section.name() + u'.' + object.name();
        if (isTableFieldSource(source))
            checkField(source, where);
        else if (source.startsWith(u'@') || isFormulaSource(source))
            checkFormula(source, where, pageFooter);
    }

    // A formula ("@Name" or "=text") and every formula it refers to, walked with a list of
    // their own: a layout may chain any number of formulas.
    void checkFormula(const QString& start, const QString& where, bool pageFooter)
    {
        // Owns the parsed trees while pending points into them. Growing this vector moves the
        // pointers to the trees, not the nodes, so the addresses in pending stay valid.
        std::vector<FormulaTree> trees;
        std::vector<std::pair<const FormulaNode*, QString>> pending; // node, the formula it stands in
        // Names already opened, in lower case. This ends the walk when formulas refer to each
        // other in a circle, and parses a formula used twice only once.
        QSet<QString> seen;
        const auto open = [&](const QString& ref, const QString& from) {
            if (isFormulaSource(ref)) {
                trees.push_back(parseFormula(ref.mid(1)));
            } else {
                const QString name = ref.mid(1);
                if (seen.contains(name.toLower()))
                    return;
                seen.insert(name.toLower());
                const std::optional<QString> text = m_doc.formulaText(name);
                if (!text)
                    fail(ReportErrNo::NoSuchItem, QStringLiteral("no formula @%1 (%2)").arg(name, from));
                trees.push_back(parseFormula(*text));
            }
            // A blank formula parses to nullptr and adds nothing to the walk. Nodes of a named
            // formula carry its name for later messages; those of an "=text" source keep the place
            // it was found in.
            if (trees.back())
                pending.emplace_back(trees.back().get(), isFormulaSource(ref) ? from : ref);
        };
        open(start, where);
        while (!pending.empty()) {
            // The entry is copied, not referenced, because pop_back removes it and open may add to
            // the same vector.
            const auto [node, in] = pending.back();
            pending.pop_back();
            if (node->kind == FormulaNode::Kind::Field)
                checkField(node->name, in);
            else if (node->kind == FormulaNode::Kind::FormulaRef)
                open(QLatin1Char('@') + node->name, in);
            else if (const std::optional<SummaryCall> call = summaryCall(*node)) {
                if (call->scope == SummaryScope::Group)
                    checkGroup(call->groupField);
                // where and pageFooter belong to the object the walk started from, so a page
                // summary is also found when the object reaches it through several formulas.
                if (call->scope == SummaryScope::Page && !where.isEmpty() && !pageFooter)
                    fail(ReportErrNo::InvalidArgument,
                         QStringLiteral("%1 in %2 is a page summary; those belong to the page footer").arg(node->name, where));
            }
            // The arguments of a summary are walked like any other children, so the fields and
            // formulas inside it are checked as well.
            for (const auto& child : node->children)
                pending.emplace_back(child.get(), in);
        }
    }

    const ReportDocument& m_doc;
    QString m_label;
    bool m_main;
    QStringList m_groups;
};

} // namespace

void checkLayout(const ReportDocument& document)
{
    DocumentCheck(document, document.name(), true).run();
    for (const auto& sub : document.subreports())
        DocumentCheck(*sub, QStringLiteral("%1, subreport %2").arg(document.name(), sub->name()), false).run();
}

} // namespace vesk::report
