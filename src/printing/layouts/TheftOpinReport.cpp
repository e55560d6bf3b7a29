/*
 * Prepares the theft opinion for printing through format handlers set up once in the constructor.
 * They govern the photograph section, keep two sections printing, tidy the opinion note and load
 * the photograph of each subreport row. Each handler captures references to the report's own
 * sections and objects, and reads their values when its section is formatted.
 */
#include "printing/layouts/TheftOpinReport.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/OpinionNote.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/layouts/LayoutDocument.h"

namespace vesk {

TheftOpinReport::TheftOpinReport() : Report(readLayoutDocument(QStringLiteral("TheftOpinReport.vlay")))
{
    report::ReportSection& attach = section(QStringLiteral("Section28"));
    onFormat(QStringLiteral("Section28"), [&attach] { formatPhotoAttachSection(attach); });
    for (const char* name : {"Section4", "Section5"}) {
        // The reference belongs to one pass of the loop, so each handler acts on its own section.
        report::ReportSection& printed = section(QString::fromLatin1(name));
        onFormat(QString::fromLatin1(name), [&printed] { formatSectionToPrint(printed); });
    }
    // The note prints without the openings it started with and left unfinished; an empty
    // note prints nothing.
    report::ReportSection& noteSection = section(QStringLiteral("Section25"));
    report::ReportObject& note = object(QStringLiteral("Description"));
    onFormat(QStringLiteral("Section25"), [&noteSection, &note] {
        // The tidied text must be stored before the section is tested: a note that consists of
        // nothing but an unfinished opening may come out empty, and the test has to see that
        // result, not the raw text.
        note.setValue(printedOpinionNote(note.value().toString()));
        formatSectionWithText(noteSection, note);
    });
    const QString photos = QStringLiteral("Subreport4");
    // The joined name finds the row's section inside Subreport4; the objects below are found by
    // subreport and object name.
    report::ReportSection& row = section(QStringLiteral("Subreport4_Section10"));
    const report::ReportObject& folder = object(photos, QStringLiteral("Pathname"));
    const report::ReportObject& file = object(photos, QStringLiteral("Filename1"));
    report::ReportObject& picture = object(photos, QStringLiteral("Picture1"));
    onFormat(QStringLiteral("Subreport4_Section10"), [&row, &folder, &file, &picture] {
        LoadSectionPhoto(PhotoLoadVariant::FileTestOnly, row, folder, file, picture);
    });
}

} // namespace vesk
