#pragma once

#include "platform/reportengine/FormattedBand.h"
#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/SummaryFunction.h"
#include "platform/reportengine/OpenTables.h"

#include <QHash>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

namespace vesk::report {

class PageStore;
class Report;
class ReportDocument;
class ReportSection;
class RecordSummaries;
struct FormulaNode;

// One formatting pass of a layout: reads its records, fires the format handler of every
// section it formats (per record in details), and lays the sections out on pages.
// Page headers open every page, the report header follows on the first; a section that
// does not fit in what is left of a page starts the next one, and so do a keep-together
// section that would break across the page foot and a keep-with-next section that would
// stand there without what follows it (a heading: without two of its rows), when they fit
// on a page. A subreport's heading goes on with its first row, a table's total with its last
// row (or its last group's total), a keep-with-previous section (a signature) with the last
// band above it that prints something; a caption over a text that prints nothing is left out
// with it (see EmptyCaptions). A newpage section breaks
// the page once, after it. A field that grows pushes the objects below it in its section
// down, and lines and boxes that reach the section's foot grow with it. "{PageNumber}" and
// "{TotalPageCount}" in a text, and fields of those sources, print the page numbers.
// A table that goes on to the next page closes its frame on the page it leaves and repeats
// its repeating group headers at the top of the next (see ReportSection).
// The main report and every subreport walk their records alike: report header, group
// headers and footers, details, report footer. The subreports of a section print in the
// order of their tops, the section's own objects between them. What the pass and its
// handlers set on the layout is undone when it ends (see Report).
// A pass may stop once its first pages are finished: they are the pages the whole pass
// gives, but for the page count, which reads as the pages finished and "+" ("1+").
class ReportFormatter
{
public:
    explicit ReportFormatter(Report& report);
    ~ReportFormatter();

    // Formats the pages from these records of the main report instead of the layout's own
    // (the rest of a report whose first pages were formatted from them).
    void useRecords(std::shared_ptr<const RecordStore> records);

    // The whole report; with a page limit, the pass ends once that many pages are finished,
    // and the report is not complete when more would follow.
    RenderedReport run(int pageLimit = 0);
    // The same pass, each page put in the store (cleared first) once it is finished; the
    // report it returns holds no pages of its own.
    RenderedReport run(int pageLimit, PageStore& store);
    // The main report's records the last run formatted.
    const std::shared_ptr<const RecordStore>& records() const { return m_records; }

private:
    using Band = FormattedBand;


    // The records of the document being walked and the one being formatted.
    struct Frame
    {
        const ReportDocument* doc = nullptr;
        const RecordStore* rows = nullptr;
        size_t row = 0;
        std::unique_ptr<RecordSummaries> summaries;
    };
    class FrameScope;

    void walkRecords(const ReportDocument& doc, const RecordStore& rows, const QString& prefix, int xOffset,
                     std::vector<Band>& out, const std::function<void()>& flush);
    void formatSection(const ReportDocument& doc, ReportSection& section, const Record& record, int xOffset,
                       const QString& prefix, std::vector<Band>& out);
    void runSubreport(const ReportDocument& sub, const Record& parent, int xOffset, std::vector<Band>& out);
    Band makeBand(const ReportDocument& doc, const ReportSection& section, const QString& qualified, int from, int to,
                  int xOffset, const Record& record);
    void placeBands(std::vector<Band>& bands, bool last = false);
    void openGroup(const ReportDocument& doc, size_t level, const std::vector<Band>& bands, size_t first);
    bool breakTable(const Band& band); // breakPage, closing and repeating the band's table
    int keptHeight(const std::vector<Band>& bands, size_t first, size_t count, int page) const;
    void placeSlice(Band& band, int from, int to);
    void startPage(const Record& record);
    void finishPage(const Record& record);
    bool breakPage(); // false when the page limit ends the pass instead
    void noteNumbered(const std::vector<PlacedObject>& page);
    int pagesSoFar() const;
    void fillPageNumbers(const QString& total);

    QVariant objectValue(const ReportDocument& doc, const ReportObject& object, const Record& record);
    QVariant formulaValue(const ReportDocument& doc, const QString& name, const Record& record, int depth);
    QVariant fieldValue(const ReportDocument& doc, const QString& source, const Record& record, int depth = 0);
    QVariant evaluate(const ReportDocument& doc, const FormulaNode& node, const Record& record, int depth);
    QVariant summaryValue(const ReportDocument& doc, const FormulaNode& call);
    const FormulaNode* formulaTree(const ReportDocument& doc, const QString& name);
    const FormulaNode* sourceTree(const ReportDocument& doc, const QString& text);
    QString displayText(const ReportObject& object) const;

    Report& m_report;
    RenderedReport m_out;
    PageStore* m_store = nullptr; // where finished pages go, when a pass does not hold them
    int m_stored = 0;              // pages put in the store
    size_t m_lastObjects = 0;      // on the last page finished
    std::shared_ptr<const RecordStore> m_given;
    std::shared_ptr<const RecordStore> m_records;
    int m_pageLimit = 0;
    bool m_stopped = false; // the page limit was reached
    int m_y = 0;
    int m_bodyBottom = 0;
    int m_bodyTop = 0; // below the page header
    bool m_breakBeforeNext = false;
    bool m_pageHasBody = false;
    Record m_pageRecord; // the record page headers and footers show
    std::vector<size_t> m_pageRows; // the main report's records placed on this page
    std::vector<std::pair<size_t, size_t>> m_numbered; // page and object of texts that may show page numbers
    std::vector<Band> m_held; // a section kept with the next, waiting for the next record's bands
    OpenTables m_openTables;
    std::vector<std::unique_ptr<Frame>> m_frames; // the main report's, then the subreport being walked
    std::map<std::pair<const ReportDocument*, QString>, std::shared_ptr<FormulaNode>> m_formulas;
    // What a pass looks up once: the formula of a field's source, of a formula's name as
    // written, the summary a call stands for, whether a section has a format handler.
    struct SourcePlan
    {
        bool known = false;
        QString source;
        bool formula = false;
        const FormulaNode* tree = nullptr;
        const RecordStore* store = nullptr; // a table field's column in the records of that store
        int column = -1;
    };
    std::unordered_map<const ReportObject*, SourcePlan> m_sources;
    QHash<std::pair<const ReportDocument*, QString>, const FormulaNode*> m_named;
    std::unordered_map<const FormulaNode*, SummaryCall> m_summaryCalls;
    std::unordered_map<const ReportSection*, bool> m_handled;
};

} // namespace vesk::report
