#include "printing/ReportLocation.h"

#include "platform/core/ProgramFolder.h"
#include "platform/reportengine/Report.h"

namespace vesk {

namespace {

void locate(report::ReportDocument& document, const QString& file)
{
    for (report::ReportTable& table : document.tables())
        table.location = file;
}

} // namespace

void SetReportLocation(report::Report& report)
{
    try {
        const QString file = programPath(QStringLiteral("Data/VireRava.mdb"));
        report::ReportDocument& document = report.document();
        locate(document, file);
        for (const auto& section : document.sections())
            for (const auto& object : section->objects()) {
                if (object->kind() != report::ObjectKind::Subreport)
                    continue;
                try {
                    locate(report.subreport(object->subreportName()), file);
                } catch (...) {
                }
            }
    } catch (...) {
    }
}

} // namespace vesk
