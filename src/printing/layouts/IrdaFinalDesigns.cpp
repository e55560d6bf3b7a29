/*
 * Holds the final layouts as rows of data and finds one by name. Small builders fill in what
 * several designs have in common, the table is made once on first use, and the rule for the words
 * is added to each row at the end. IrdaFinalFamily keeps a reference to the row it looks up and
 * turns its rules into format handlers; an optional rule left empty adds no handler.
 */
#include "IrdaFinalDesigns.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportErrors.h"

namespace vesk {

namespace {

// The loss section and the photo subreport are fixed here; the section around the subreport and
// the test of the photo rows vary. The rows' own section is derived later from the subreport's
// name, so Subreport4 leads to Subreport4_Section10.
LossAndPhotoRule lossAndPhotos(PhotoLoadVariant photos, const char* photoAttachSection = "Section21")
{
    return {QStringLiteral("Section20"), QString::fromLatin1(photoAttachSection), QStringLiteral("Subreport4"), photos};
}

// MotorFinalReportClassic5_L passes Section25 for its photographs, the other callers take
// Section21. That layout and MotorFinalReportClassic5_A4 share the deciding field InsuredOneLine5,
// yet differ in photo section and load variant.
IrdaFinalDesign irda(const char* name, PhotoLoadVariant photos, const char* deciding,
                     const char* photoAttachSection = "Section21")
{
    IrdaFinalDesign d;
    d.name = QString::fromLatin1(name);
    d.alwaysPrinted = {QStringLiteral("Section1"), QStringLiteral("Section14")};
    d.pair = SideBySideRule{QStringLiteral("Section11"), QStringLiteral("INSURED"), QStringLiteral("INSUREDADDRESS"),
                            QString::fromLatin1(deciding)};
    d.lossAndPhotos = lossAndPhotos(photos, photoAttachSection);
    return d;
}

// No pair and no always printed sections are set, so these layouts get no handler steps for
// either.
IrdaFinalDesign painting(const char* name)
{
    IrdaFinalDesign d;
    d.name = QString::fromLatin1(name);
    d.lossAndPhotos = lossAndPhotos(PhotoLoadVariant::NameTestOnly);
    d.paintingSplit = PaintingSplitRule{QStringLiteral("Section13"), QStringLiteral("PaintSplitTxn"),
                                        {QStringLiteral("Subreport2"), QStringLiteral("Subreport5"),
                                         QStringLiteral("Subreport6"), QStringLiteral("Subreport7")},
                                        QStringLiteral("Subreport10")};
    return d;
}

IrdaFinalDesign tataAig()
{
    IrdaFinalDesign d;
    // The name is also what the loop in irdaFinalDesigns compares to choose the summary in the
    // main report, so both places have to change together.
    d.name = QStringLiteral("TATAAIG");
    d.pair = SideBySideRule{QStringLiteral("Section22"), QStringLiteral("Hpawith"), QStringLiteral("Hpaddress"),
                            QStringLiteral("HpaOneLine")};
    return d;
}

} // namespace

const std::vector<IrdaFinalDesign>& irdaFinalDesigns()
{
    // A local static is initialised once, at the first call, and the const vector does not change
    // afterwards, so references to its rows stay valid until the program ends.
    static const std::vector<IrdaFinalDesign> designs = [] {
        std::vector<IrdaFinalDesign> all{
            irda("MotorFinalReportIRDA1", PhotoLoadVariant::NameTestOnly, "InsuredOneLine1"),
            irda("MotorFinalReportIRDA2", PhotoLoadVariant::NameAndFile, "InsuredOneLine2"),
            irda("MotorFinalReportIRDA3", PhotoLoadVariant::NameAndFile, "InsuredOneLine3"),
            tataAig(),
            painting("PaintingFinalReportIRDA1"),
            painting("PaintingFinalReportIRDA2"),
            irda("MotorFinalHUBSystem", PhotoLoadVariant::NameAndFile, "InsuredOneLineHub"),
            irda("MotorFinalReportClassic5_L", PhotoLoadVariant::NameAndFile, "InsuredOneLine5", "Section25"),
            irda("MotorFinalReportClassic5_A4", PhotoLoadVariant::FolderTestFirst, "InsuredOneLine5"),
            irda("MotorFinalReportClassic6", PhotoLoadVariant::NameTestOnly, "InsuredOneLine6"),
        };
        // The assessment summary with the net liability in words: its subreport's footer, or
        // the report footer of TATAAIG, whose main report walks the assessment lines.
        for (IrdaFinalDesign& d : all)
            d.words = d.name == QLatin1String("TATAAIG")
                          ? AmountWordsRule{QString(), QStringLiteral("Section30"), QStringLiteral("NetLiability"),
                                            QStringLiteral("NetInWords")}
                          : AmountWordsRule{QStringLiteral("Subreport3"), QStringLiteral("Subreport3_Section5"),
                                            QStringLiteral("NetLiability"), QStringLiteral("NetInWords")};
        return all;
    }();
    return designs;
}

const IrdaFinalDesign& irdaFinalDesign(const QString& name)
{
    // The match is exact and case-sensitive, and the row itself is returned, not a copy.
    for (const IrdaFinalDesign& d : irdaFinalDesigns())
        if (d.name == name)
            return d;
    throw VeskError(report::ReportErrNo::NoSuchItem, QStringLiteral("No final layout %1").arg(name));
}

} // namespace vesk
