/*
 * Makes several re-inspection reports out of one layout document by filling its placeholders from
 * a table of designs. The name given to the constructor picks the design; its strings first fill
 * the document, and the same strings then find the pair's objects in the loaded report. Format
 * handlers on those references take care of the photograph section, the photograph rows and the
 * pair.
 */
#include "printing/layouts/ReinspectionFamily.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/behaviours/SideBySidePair.h"
#include "printing/layouts/LayoutDocument.h"
#include "printing/layouts/LayoutVariants.h"

namespace vesk {

namespace {

// What each layout is beyond the family: its headings and the pair of fields under the
// particulars' heading (a caption, two fields and the formula deciding whether they share
// one place).
struct ReinspectionDesign
{
    // The key the design is found by; it also fills the NAME placeholder.
    const char* name;
    const char* title;
    const char* subtitle;
    const char* partsTitle;
    const char* conclusionTitle;
    const char* pairLabel;
    // The name of the pair's first object, used twice: it fills NAMEA in the document and is
    // looked up again by the constructor.
    const char* first;
    // The table and column the first object shows, filled in as FIELDA; the constructor does not
    // use it again.
    const char* firstSource;
    const char* second;
    const char* secondSource;
    // The name of the deciding formula's object, which the constructor looks up and hands to
    // formatSideBySide.
    const char* deciding;
};

// The first three designs pair the insured's name with the address and share InsuredOneLine. The
// fourth pairs the name with the vehicle's registration, so it needs its own formula,
// VehicleOneLine.
const ReinspectionDesign reinspectionDesigns[] = {
    {"reinspection", "MOTOR RE-INSPECTION REPORT", "(Verification of the repairs after the final survey)",
     "PARTS REPLACED AND SALVAGE VERIFIED AT THE RE-INSPECTION", "C. CONCLUSION", "Insured", "InsuredName",
     "PolicyMaster.INSURED", "InsuredAddress", "PolicyMaster.INSUREDADDRESS", "InsuredOneLine"},
    {"Reinspection2", "RE-INSPECTION REPORT", "(Repairs and replacements checked against the final survey report)",
     "FINDINGS OF THE RE-INSPECTION", "C. OBSERVATIONS AND CONCLUSION", "Name of Insured", "InsuredName",
     "PolicyMaster.INSURED", "InsuredAddress", "PolicyMaster.INSUREDADDRESS", "InsuredOneLine"},
    {"Reinspection3", "RE-INSPECTION AND SALVAGE VERIFICATION REPORT", "(Motor claim: vehicle repaired and re-inspected)",
     "PARTS EXAMINED AND SALVAGE", "C. CONCLUSION", "Insured / Owner", "InsuredName", "PolicyMaster.INSURED",
     "InsuredAddress", "PolicyMaster.INSUREDADDRESS", "InsuredOneLine"},
    {"Reinspection4", "CERTIFICATE OF RE-INSPECTION", "(Issued on the re-inspection of the repaired vehicle)",
     "PARTS REPLACED AND SALVAGE", "C. CERTIFICATE", "Vehicle of", "InsuredName", "PolicyMaster.INSURED",
     "VehicleRegistration", "Reinspection.RegistereNo", "VehicleOneLine"},
};

// Keys are the placeholder names of Reinspection.vlay and must match it letter for letter. For
// Reinspection4, NAMEB becomes VehicleRegistration and FIELDB becomes Reinspection.RegistereNo.
QHash<QString, QString> fillsOf(const ReinspectionDesign& d)
{
    return {
        {QStringLiteral("NAME"), QString::fromLatin1(d.name)},
        {QStringLiteral("TITLE"), QString::fromLatin1(d.title)},
        {QStringLiteral("SUBTITLE"), QString::fromLatin1(d.subtitle)},
        {QStringLiteral("PARTSTITLE"), QString::fromLatin1(d.partsTitle)},
        {QStringLiteral("CONCLUSIONTITLE"), QString::fromLatin1(d.conclusionTitle)},
        {QStringLiteral("PAIRLABEL"), QString::fromLatin1(d.pairLabel)},
        {QStringLiteral("NAMEA"), QString::fromLatin1(d.first)},
        {QStringLiteral("FIELDA"), QString::fromLatin1(d.firstSource)},
        {QStringLiteral("NAMEB"), QString::fromLatin1(d.second)},
        {QStringLiteral("FIELDB"), QString::fromLatin1(d.secondSource)},
        {QStringLiteral("DECIDING"), QString::fromLatin1(d.deciding)},
    };
}

const ReinspectionDesign& designOf(const QString& name)
{
    return findVariant(reinspectionDesigns, name);
}

} // namespace

// Taken from the same table that designOf searches, so a design added there is listed and can be
// opened without a second list to keep up.
QStringList ReinspectionFamily::layoutNames()
{
    return variantNames(reinspectionDesigns);
}

// The document has to be filled before the base class is built, so the design is looked up in the
// initializer and once more in the body.
ReinspectionFamily::ReinspectionFamily(const QString& name)
    : Report(readLayoutDocument(QStringLiteral("Reinspection.vlay"), fillsOf(designOf(name))))
{
    const ReinspectionDesign& d = designOf(name);

    report::ReportSection& attach = section(QStringLiteral("Section22"));
    onFormat(QStringLiteral("Section22"), [&attach] { formatPhotoAttachSection(attach); });

    const QString photos = QStringLiteral("Subreport2");
    // A section inside the subreport is found by the joined name, while its objects are found by
    // the subreport's name and their own.
    const QString photoRow = QStringLiteral("Subreport2_Section10");
    report::ReportSection& row = section(photoRow);
    const report::ReportObject& folder = object(photos, QStringLiteral("Pathname"));
    const report::ReportObject& file = object(photos, QStringLiteral("Filename1"));
    report::ReportObject& picture = object(photos, QStringLiteral("Picture1"));
    onFormat(photoRow, [&row, &folder, &file, &picture] {
        // FileTestOnly is this family's loading rule; the motor spot layouts pass
        // StrictNameAndFile to the same function.
        LoadSectionPhoto(PhotoLoadVariant::FileTestOnly, row, folder, file, picture);
    });

    // The names come from the design, so Reinspection4 gets the registration here where the others
    // get the address. A change to a name in the table reaches both the document and this lookup.
    report::ReportObject& first = object(QString(), QString::fromLatin1(d.first));
    report::ReportObject& second = object(QString(), QString::fromLatin1(d.second));
    const report::ReportObject& deciding = object(QString(), QString::fromLatin1(d.deciding));
    onFormat(QStringLiteral("Section16"), [&first, &second, &deciding] { formatSideBySide(first, second, deciding); });
}

} // namespace vesk
