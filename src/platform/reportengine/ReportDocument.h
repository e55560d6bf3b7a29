#pragma once

#include "platform/reportengine/ReportSection.h"

#include <QMap>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace vesk::report {

struct ReportTable
{
    QString name;
    QString location; // database file; empty: the shared connection
};

struct ReportJoin
{
    bool outer = false; // left outer join, else inner
    QString table;      // the table joined in
    QString leftField;  // "Table.Field" already in the query
    QString rightField; // "Table.Field" of the joined table
};

// A layout document: page, tables and joins, formulas, sections and subreports.
// Subreports are documents of their own, linked to their parent by a pair of fields.
class ReportDocument
{
public:
    explicit ReportDocument(QString name);

    const QString& name() const { return m_name; }
    QSize pageSize() const { return m_pageSize; } // twips
    void setPageSize(QSize twips) { m_pageSize = twips; }
    QMargins margins() const { return m_margins; }
    void setMargins(QMargins twips) { m_margins = twips; }
    const ObjectFont& defaultFont() const { return m_defaultFont; }
    void setDefaultFont(const ObjectFont& font) { m_defaultFont = font; }

    std::vector<ReportTable>& tables() { return m_tables; }
    const std::vector<ReportTable>& tables() const { return m_tables; }
    std::vector<ReportJoin>& joins() { return m_joins; }
    const std::vector<ReportJoin>& joins() const { return m_joins; }
    QMap<QString, QString>& formulas() { return m_formulas; } // name without "@" -> text
    const QMap<QString, QString>& formulas() const { return m_formulas; }
    // The text of a formula by its name in any letter case; nullopt when there is none.
    std::optional<QString> formulaText(const QString& name) const;
    bool readsTable(const QString& table) const;
    QStringList& sortFields() { return m_sortFields; }
    const QStringList& sortFields() const { return m_sortFields; }
    const QString& recordSelectionFormula() const { return m_selection; }
    void setRecordSelectionFormula(const QString& formula) { m_selection = formula; }

    ReportSection& addSection(SectionKind kind, const QString& name, int height);
    const std::vector<std::unique_ptr<ReportSection>>& sections() const { return m_sections; }
    ReportSection* findSection(const QString& name) const;

    // Subreport link: the parent's field and this document's field that must be equal.
    const QString& linkParentField() const { return m_linkParent; }
    const QString& linkField() const { return m_linkField; }
    void setLink(const QString& parentField, const QString& field);

    ReportDocument& addSubreport(const QString& name);
    const std::vector<std::unique_ptr<ReportDocument>>& subreports() const { return m_subreports; }
    ReportDocument* findSubreport(const QString& name) const;

private:
    QString m_name;
    QSize m_pageSize{11906, 16838}; // A4
    QMargins m_margins{720, 720, 720, 720};
    ObjectFont m_defaultFont{ObjectFont::defaultName(), 10};
    std::vector<ReportTable> m_tables;
    std::vector<ReportJoin> m_joins;
    QMap<QString, QString> m_formulas;
    QStringList m_sortFields;
    QString m_selection;
    std::vector<std::unique_ptr<ReportSection>> m_sections;
    QString m_linkParent;
    QString m_linkField;
    std::vector<std::unique_ptr<ReportDocument>> m_subreports;
};

} // namespace vesk::report
