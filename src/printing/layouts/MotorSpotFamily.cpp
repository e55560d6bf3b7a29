/*
 * Builds a motor spot report from the design found under its name: the design gives the layout
 * document, the texts that fill it, and the names of the sections and objects to work on. The
 * constructor looks each of these up once and hands the references to format handlers, so no name
 * is searched for again while a section is being formatted.
 */
#include "printing/layouts/MotorSpotFamily.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/behaviours/SideBySidePair.h"
#include "printing/layouts/LayoutDocument.h"

namespace vesk {

// The base class is built before m_design is bound, so its initializer has to look the design up
// by name itself.
MotorSpotFamily::MotorSpotFamily(const QString& name)
    : Report(readLayoutDocument(QString::fromLatin1(motorSpotDesign(name).document), motorSpotDesign(name).fills()))
    , m_design(motorSpotDesign(name))
{
    const SpotSections& s = *m_design.sections;
    const QString photoSection = QString::fromLatin1(s.photoSection);
    report::ReportSection& attach = section(photoSection);
    onFormat(photoSection, [&attach] { formatPhotoAttachSection(attach); });

    const QString photos = QString::fromLatin1(s.photoSubreport);
    const QString photoRow = QString::fromLatin1(s.photoRow);
    report::ReportSection& row = section(photoRow);
    const report::ReportObject& folder = object(photos, QStringLiteral("Pathname"));
    const report::ReportObject& file = object(photos, QStringLiteral("Filename1"));
    report::ReportObject& picture = object(photos, QStringLiteral("Picture1"));
    onFormat(photoRow, [&row, &folder, &file, &picture] {
        LoadSectionPhoto(PhotoLoadVariant::StrictNameAndFile, row, folder, file, picture);
    });

    const QString pairSection = QString::fromLatin1(s.pairSection);
    // Only the lookup matters here, as the handler below works on the three objects and not on the
    // section.
    section(pairSection); // raises at load when the document lacks it
    report::ReportObject& first = object(QString(), QString::fromLatin1(m_design.first));
    report::ReportObject& second = object(QString(), QString::fromLatin1(m_design.second));
    const report::ReportObject& deciding = object(QString(), QString::fromLatin1(m_design.deciding));
    onFormat(pairSection, [&first, &second, &deciding] { formatSideBySide(first, second, deciding); });

    // Looked up for the same check at load; no handler is attached to it here.
    section(QString::fromLatin1(s.damageLines));
    for (const QString& sectionName : s.alwaysPrinted) {
        // Each pass binds its own reference, so every handler keeps the section of its own name.
        report::ReportSection& printed = section(sectionName);
        onFormat(sectionName, [&printed] { formatSectionToPrint(printed); });
    }
}

} // namespace vesk
