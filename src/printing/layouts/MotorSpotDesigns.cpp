/*
 * Describes the spot report layouts as a table and turns a row into the texts that fill the marks
 * of its document. Several rows name the same document, so what sets those layouts apart has to
 * come from the row: fills gives the labels, fields and joins as text. The table is searched by
 * name, and the rows point to one of two shared sets of section names.
 */
#include "printing/layouts/MotorSpotDesigns.h"

#include "printing/layouts/LayoutVariants.h"

namespace vesk {

namespace {

// Rows hold the address of this object, so a change here reaches every layout that points to it.
// Only MotorSpotHUBSystem uses the other set.
const SpotSections spotPattern{"Section2", "Subreport1", "Subreport1_Section5", "Section9", "Section14", {}};
const SpotSections hubSystem{"Section21", "Subreport4", "Subreport4_Section10", "Section11", "Section4",
                             {QStringLiteral("Section1"), QStringLiteral("Section14")}};

// Each layout's pair is its own: the insured and address, the financier and its address, or
// the insurer and its issuing office. The particulars leave out the rows the pair already shows.
const MotorSpotDesign designs[] = {
    {"MotorSpotReportGujrat1", "MotorSpotGujrat.vlay", "", "Insured", "INSURED", "PolicyMaster.INSURED",
     "INSUREDADDRESS", "PolicyMaster.INSUREDADDRESS", "GujInsuredOneLine", true, false, &spotPattern},
    {"MotorSpotReportGujrat2", "MotorSpotGujrat.vlay", "", "Hypothecated with", "Hpawith",
     "PolicyMaster.Hpawith", "Hpaddress", "PolicyMaster.Hpaddress", "GujHpaOneLine", true, false, &spotPattern},
    {"MotorSpotReportIRDA1", "MotorSpotIRDA.vlay", "", "Insured", "INSURED",
     "PolicyMaster.INSURED", "INSUREDADDRESS", "PolicyMaster.INSUREDADDRESS", "IrdaInsuredOneLine", false, true,
     &spotPattern},
    {"MotorSpotReportIRDA2", "MotorSpotIRDA.vlay", "", "Hypothecated with", "Hpawith",
     "PolicyMaster.Hpawith", "Hpaddress", "PolicyMaster.Hpaddress", "IrdaHpaOneLine", false, true, &spotPattern},
    {"MotorSpotHUBSystem", "MotorSpotHUBSystem.vlay", "", "Insured", "INSURED",
     "PolicyMaster.INSURED", "INSUREDADDRESS", "PolicyMaster.INSUREDADDRESS", "HubInsuredOneLine", true, false,
     &hubSystem},
    {"MotorSpotReportClassic5", "MotorSpotClassic.vlay", "(Preliminary report on the damage to the insured vehicle)",
     "Insured", "INSURED", "PolicyMaster.INSURED", "INSUREDADDRESS", "PolicyMaster.INSUREDADDRESS",
     "ClassicInsuredOneLine", false, true, &spotPattern},
    {"MotorSpotReportClassic6", "MotorSpotClassic.vlay", "(Spot inspection of the vehicle after the accident)",
     "Hypothecated with", "Hpawith", "PolicyMaster.Hpawith", "Hpaddress", "PolicyMaster.Hpaddress",
     "ClassicHpaOneLine", false, true, &spotPattern},
    {"MotorSpotReportClassic7", "MotorSpotClassic.vlay", "(Report of the survey at the spot of the accident)",
     "Insurer's office", "InsurerName", "@InsurerName", "IssuingOffice", "PolicyMaster.PolicyIssuAuth",
     "ClassicOfficeOneLine", false, true, &spotPattern},
};

// One of the two texts is always returned, so the mark is replaced whichever way the choice falls.
QString joinOrNote(bool joined, const char* join, const char* note)
{
    return QString::fromLatin1(joined ? join : note);
}

// The empty text removes the mark and leaves the row's own setting as it was in the document.
QString suppressedWhen(bool shownAbove)
{
    return shownAbove ? QStringLiteral("suppress") : QString();
}

} // namespace

// The row is suppressed in the particulars when the pair already takes its value from the same
// source. For MotorSpotReportClassic7 the sources are @InsurerName and
// PolicyMaster.PolicyIssuAuth, so INSURER and OFFICE become suppress, while INSURED and FINANCIER
// become empty.
QHash<QString, QString> MotorSpotDesign::fills() const
{
    // The sources are compared as exact text, so a source respelled in the table has to be
    // respelled here too, or its row would print again below the pair. The key INSURED stands for
    // that suppression; a field name such as INSURED goes in under NAMEA.
    return {
        {QStringLiteral("NAME"), QString::fromLatin1(name)},
        {QStringLiteral("SUBTITLE"), QString::fromLatin1(subtitle)},
        {QStringLiteral("PAIRLABEL"), QString::fromLatin1(pairLabel)},
        {QStringLiteral("NAMEA"), QString::fromLatin1(first)},
        {QStringLiteral("FIELDA"), QString::fromLatin1(firstSource)},
        {QStringLiteral("NAMEB"), QString::fromLatin1(second)},
        {QStringLiteral("FIELDB"), QString::fromLatin1(secondSource)},
        {QStringLiteral("DECIDING"), QString::fromLatin1(deciding)},
        {QStringLiteral("INSURED"), suppressedWhen(qstrcmp(firstSource, "PolicyMaster.INSURED") == 0)},
        {QStringLiteral("FINANCIER"), suppressedWhen(qstrcmp(firstSource, "PolicyMaster.Hpawith") == 0)},
        {QStringLiteral("INSURER"), suppressedWhen(qstrcmp(firstSource, "@InsurerName") == 0)},
        {QStringLiteral("OFFICE"), suppressedWhen(qstrcmp(secondSource, "PolicyMaster.PolicyIssuAuth") == 0)},
        {QStringLiteral("PHOTOJOIN"),
         joinOrNote(photosJoinPolicy, "join inner PolicyMaster on phototransaction.Transactionno = PolicyMaster.Transactionno",
                    "# the photo rows alone")},
        {QStringLiteral("HEADINGJOIN"),
         joinOrNote(damageLinesHeading, "join left PolicyHeading on PolicyMaster.PolicyCode = PolicyHeading.PolicyCode",
                    "# no report heading")},
    };
}

// Returns the table's own row, which lives as long as the program; a name not in the table throws.
const MotorSpotDesign& motorSpotDesign(const QString& name)
{
    return findVariant(designs, name);
}

// The names come in the order of the table.
QStringList motorSpotLayoutNames()
{
    return variantNames(designs);
}

} // namespace vesk
