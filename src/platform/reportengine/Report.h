#pragma once

#include "platform/db/DataStamp.h"
#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/ReportDocument.h"

#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>

// platform/reportengine, the banded report engine: layout documents (data/layouts/*.vlay, the
// grammar in LayoutReader.h; LayoutCheck), Report (this file), ReportFormatter (one pass into a
// RenderedReport, which the viewer, printer, PDF writer, RTF export and the golden-file tests all
// draw from), SelectionSql (a selection formula into bound SQL), Formula with FormulaArgument
// (formulas at most 100 levels deep, error 5), RecordSource and RecordStore, RecordSummaries,
// ReportRunState, PagePainter, Picture with PictureCache, ReportOutput (PDF and print: a report
// without rich text through PdfReportWriter, PdfFont and PdfFile, one with it through Qt's PDF
// engine), RtfExport and ReportViewer. A handler's error is kept in the rendered report and the
// pass goes on. Memo fields holding RTF are laid out through richtext.
// Uses: core, db, ui, richtext.

namespace vesk {
class Connection;
}

namespace vesk::report {

// One layout: its document and the handlers of its own class. The class of a layout derives
// from Report, registers a format handler per section in its constructor (onFormat) and may
// override Report_Initialize, which runs once per instance. The class may take references
// to its objects and sections in its constructor, so that a misspelt name fails there.
//
// Every formatting pass starts from the document as the caller left it: what a caller sets
// between passes (suppression, geometry, fonts, texts, pictures, selection) holds for the
// next pass, while what the pass and its handlers set on sections and objects (values,
// texts, suppression, geometry, pictures, heights) is undone when the pass ends, also when
// it fails. So no handler has to reset what it did for the pass before. The members of a
// layout class are its own: the engine never resets them.
class Report
{
public:
    explicit Report(std::unique_ptr<ReportDocument> document);
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Checks the layout (see checkLayout), that every format handler names a section it has
    // and that every section with a Prepared field has a handler, then runs
    // Report_Initialize, the first time; later calls do nothing. A fault raises 9 or 5
    // naming the layout and the missing name.
    void initialize();
    bool isInitialized() const { return m_initialized; }

    const QString& name() const { return m_document->name(); }
    ReportDocument& document() { return *m_document; }
    const ReportDocument& document() const { return *m_document; }

    // Sections by name ("Section20"; a subreport's as "Subreport4_Section10"), objects by
    // name anywhere in the layout, subreports by name. A missing name raises error 9; an
    // object name that more than one part of the layout holds raises 5: look it up within
    // its subreport then.
    ReportSection& section(const QString& name) const;
    ReportObject& object(const QString& name) const;
    // An object of one subreport ("Subreport4", "Picture1"); an empty subreport name
    // stands for the main report's own sections.
    ReportObject& object(const QString& subreportName, const QString& name) const;
    ReportDocument& subreport(const QString& name) const;

    const QString& recordSelectionFormula() const { return m_document->recordSelectionFormula(); }
    void setRecordSelectionFormula(const QString& formula) { m_document->setRecordSelectionFormula(formula); }
    // Forgets the records readRecords kept.
    void discardSavedData() { m_saved = {}; }
    // Reads the records now, so that a bad selection or table is reported at once, and
    // keeps them for the next formatting pass.
    void readRecords();
    // The main report's records for a formatting pass: those readRecords kept, while the
    // layout's query and the database are as they were read, else read now. Either way the
    // next pass reads afresh.
    std::shared_ptr<const RecordStore> takeRecords();

    // Fires the format handler of a section, if the layout has one.
    void fireFormat(const QString& qualifiedSectionName);
    bool hasFormatHandler(const QString& qualifiedSectionName) const;

    // The connection a document's tables read from: their location, or the shared one.
    Connection& connectionFor(const ReportDocument& document);

protected:
    virtual void Report_Initialize() {}
    void onFormat(const QString& qualifiedSectionName, std::function<void()> handler);

private:
    struct Handler
    {
        QString sectionName; // as registered
        std::function<void()> run;
    };
    void checkHandlers() const;

    std::unique_ptr<ReportDocument> m_document;
    QHash<QString, Handler> m_handlers;
    std::map<QString, std::unique_ptr<Connection>> m_connections;
    bool m_initialized = false;
    struct SavedRecords
    {
        SqlCondition query;
        DataStamp stamp;
        std::shared_ptr<const RecordStore> rows;
    };
    SavedRecords m_saved;
};

// The program's one instance of a layout class, created and initialised on first use.
template <class T> T& layoutInstance()
{
    static T* instance = [] {
        auto* created = new T;
        created->initialize();
        return created;
    }();
    return *instance;
}

// A separate, initialised instance (tests, or a caller that must not share one).
template <class T> std::unique_ptr<T> makeLayout()
{
    auto created = std::make_unique<T>();
    created->initialize();
    return created;
}

} // namespace vesk::report
