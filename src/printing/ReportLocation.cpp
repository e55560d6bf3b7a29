/*
 * Sets the location of a report's tables and its subreports' tables through one shared walk. The
 * two public functions differ only in the step they pass to it, which decides whether a
 * subreport's failure is logged or ends the walk.
 */
#include "printing/ReportLocation.h"

#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "platform/reportengine/Report.h"

namespace vesk {

namespace {

void locate(report::ReportDocument& document, const QString& file)
{
    for (report::ReportTable& table : document.tables())
        table.location = file;
}

// The report's tables, then each subreport's through step(name, locate).
template <class Step> void locateAll(report::Report& report, Step step)
{
    const QString file = programPath(QStringLiteral("Data/VireRava.mdb"));
    report::ReportDocument& document = report.document();
    locate(document, file);
    for (const auto& section : document.sections())
        for (const auto& object : section->objects()) {
            if (object->kind() != report::ObjectKind::Subreport)
                continue;
            const QString name = object->subreportName();
            // The subreport is looked up inside the callback, so a failed lookup is also handled
            // by the step.
            step(name, [&] { locate(report.subreport(name), file); });
        }
}

} // namespace

void SetReportLocation(report::Report& report)
{
    // A subreport that cannot be reached keeps its location; the error goes to the log.
    runLogged(lcReport(), QStringLiteral("Report location"), [&] {
        // The inner runLogged covers a single subreport, so the walk goes on to the next one; the
        // outer covers the rest of the walk.
        locateAll(report, [](const QString& name, const auto& locateSub) {
            runLogged(lcReport(), QStringLiteral("Report location of %1").arg(name), locateSub);
        });
    });
}

void locateReportTables(report::Report& report)
{
    locateAll(report, [](const QString&, const auto& locateSub) { locateSub(); });
}

} // namespace vesk
