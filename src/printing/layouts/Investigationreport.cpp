/*
 * Builds the report from its layout document and gives it two format handlers. One decides whether
 * the photograph section prints, the other loads the picture of a photo row from its folder and
 * file fields.
 */
#include "printing/layouts/Investigationreport.h"

#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/layouts/LayoutDocument.h"

namespace vesk {

Investigationreport::Investigationreport() : Report(readLayoutDocument(QStringLiteral("Investigationreport.vlay")))
{
    report::ReportSection& attach = section(QStringLiteral("Section17"));
    onFormat(QStringLiteral("Section17"), [&attach] { formatPhotoAttachSection(attach); });
    report::ReportSection& row = section(QStringLiteral("Subreport1_Section10"));
    // Sections and objects are looked up once, here, and the handlers keep references to them, so
    // these objects have to live as long as the handlers do.
    const report::ReportObject& folder = object(QStringLiteral("Subreport1"), QStringLiteral("Pathname"));
    const report::ReportObject& file = object(QStringLiteral("Subreport1"), QStringLiteral("Filename1"));
    report::ReportObject& picture = object(QStringLiteral("Subreport1"), QStringLiteral("Picture1"));
    onFormat(QStringLiteral("Subreport1_Section10"), [&row, &folder, &file, &picture] {
        LoadSectionPhoto(PhotoLoadVariant::FileTestOnly, row, folder, file, picture);
    });
}

} // namespace vesk
