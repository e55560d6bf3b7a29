/*
 * Builds three reports from one document: a row of the design table supplies the texts for the
 * document's marks and the choices between handlers. The constructor looks up the sections and
 * objects and registers a format handler for each section with a rule. Some handlers pass state on
 * through the row counter, the flag for Section7 or a section's suppress setting, so they depend
 * on the order in which the sections are formatted.
 */
#include "printing/layouts/MiscReportFamily.h"

#include "platform/core/NumberText.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/FieldValues.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/layouts/LayoutDocument.h"
#include "printing/layouts/LayoutVariants.h"

namespace vesk {

namespace {

// What each layout is beyond the family: the title printed when the report's heading has
// none, the section that holds the photographs, whether the note after the narrative
// follows the narrative's rows, and whether the loss lines' section always prints.
struct MiscReportDesign
{
    const char* name;
    const char* title;
    // The name goes into the document through the PHOTOSECTION mark and is used again by the
    // constructor to find that section.
    const char* photoSection;
    bool narrativeNote;
    bool lossLinesAlwaysPrinted;
};

const MiscReportDesign miscReportDesigns[] = {
    {"FireReport", "FIRE SURVEY REPORT", "Section23", true, false},
    {"MachiNaryReport", "ENGINEERING SURVEY REPORT", "Section25", false, false},
    {"EleMach", "SURVEY REPORT", "Section28", true, true},
};

// The numbered particulars, each block after its heading.
struct NumberedBlock
{
    const char* heading;
    // Prefix and number make the name of a row's section, and the endings Value and No its two
    // objects: Pol and 3 give Pol3, Pol3Value and Pol3No.
    const char* rowPrefix;
    // Rows are counted from 1 up to and including this number, and the constructor looks up the
    // section and both objects of each, so the document has to hold them all.
    int rows;
};

const NumberedBlock numberedBlocks[] = {{"PolicyTitle", "Pol", 12}, {"SurveyTitle", "Srv", 6}};

// Texts printed only when they hold some: section and its field.
const std::pair<const char*, const char*> textSections[] = {
    {"InstructionText", "Instruction"},     {"IncidentText", "Incidence"},        {"NotesTitle", "NotesWording"},
    {"NoteDep", "NoteDepText"},             {"NoteSalvage", "NoteSalvageText"},   {"NoteUnderInsurance", "NoteUnderInsuranceText"},
    {"NoteExcess", "NoteExcessText"},       {"RemarkText", "Remark"},
};

const MiscReportDesign& miscDesignOf(const QString& name)
{
    return findVariant(miscReportDesigns, name);
}

// Each key is the text between the braces of a mark. For EleMach, ${TITLE} becomes SURVEY REPORT
// and ${PHOTOSECTION} becomes Section28.
QHash<QString, QString> miscFillsOf(const MiscReportDesign& d)
{
    return {{QStringLiteral("NAME"), QString::fromLatin1(d.name)},
            {QStringLiteral("TITLE"), QString::fromLatin1(d.title)},
            {QStringLiteral("PHOTOSECTION"), QString::fromLatin1(d.photoSection)}};
}

} // namespace

QStringList MiscReportFamily::layoutNames()
{
    return variantNames(miscReportDesigns);
}

// The design is looked up here as well as in the body, because the base class needs the filled
// document before the body runs. A name not in the table throws before any document is read.
MiscReportFamily::MiscReportFamily(const QString& name)
    : Report(readLayoutDocument(QStringLiteral("MiscReport.vlay"), miscFillsOf(miscDesignOf(name))))
{
    const MiscReportDesign& d = miscDesignOf(name);

    for (const NumberedBlock& block : numberedBlocks) {
        // The heading restarts the count, so the survey particulars begin at 1 again after the
        // policy particulars, and so does a second pass over the report. It has to be formatted
        // before its rows.
        onFormat(QString::fromLatin1(block.heading), [this] { m_rowNumber = 0; });
        for (int i = 1; i <= block.rows; ++i) {
            const QString row = QString::fromLatin1(block.rowPrefix) + QString::number(i);
            // Capturing a reference by reference binds the handler to the report's object, not to
            // this local name, so the handler stays valid after the loop has ended.
            report::ReportSection& s = section(row);
            const report::ReportObject& value = object(QString(), row + QStringLiteral("Value"));
            report::ReportObject& number = object(QString(), row + QStringLiteral("No"));
            onFormat(row, [this, &s, &value, &number] { numberRow(s, value, number); });
        }
    }
    for (const auto& [sectionName, fieldName] : textSections) {
        report::ReportSection& s = section(QString::fromLatin1(sectionName));
        const report::ReportObject& field = object(QString(), QString::fromLatin1(fieldName));
        onFormat(QString::fromLatin1(sectionName), [&s, &field] { formatSectionWithText(s, field); });
    }

    report::ReportSection& narrativeLine = section(QStringLiteral("Subreport2_Section5"));
    const report::ReportObject& narrativeText = object(QStringLiteral("Subreport2"), QStringLiteral("NarrativeBody"));
    // A copy for the handlers to capture, so that they don't depend on the local d.
    const bool narrativeNote = d.narrativeNote;
    // The narrative's header formats at the start of every pass, with or without lines.
    onFormat(QStringLiteral("Subreport2_Section4"), [this, narrativeNote] {
        if (narrativeNote)
            HideSection7.set();
    });
    onFormat(QStringLiteral("Subreport2_Section5"), [this, narrativeNote, &narrativeLine, &narrativeText] {
        // This sets the line's suppress state, which the test below reads, so it has to run first.
        formatSectionWithText(narrativeLine, narrativeText);
        // One line with text is enough and later blank lines don't undo it. With three lines of
        // which only the second has text, the flag is set by the header, cleared at the second
        // line and still clear at the third, so the note prints.
        if (narrativeNote && !narrativeLine.suppress())
            HideSection7.clear();
    });
    // MachiNaryReport gets no handler here, so its Section7 is left as the document has it.
    if (narrativeNote) {
        report::ReportSection& note = section(QStringLiteral("Section7"));
        onFormat(QStringLiteral("Section7"), [this, &note] { HideSection7.applyTo(note); });
    }

    report::ReportSection& lossLines = section(QStringLiteral("Section15"));
    report::ReportObject& description = object(QString(), QStringLiteral("AssDesc"));
    report::ReportObject& lineTable = object(QString(), QStringLiteral("Subreport1"));
    const bool alwaysPrinted = d.lossLinesAlwaysPrinted;
    onFormat(QStringLiteral("Section15"), [&lossLines, &description, &lineTable, alwaysPrinted] {
        if (alwaysPrinted)
            formatSectionToPrint(lossLines);
        // Without a description the lines follow the heading.
        if (isBlankValue(description)) {
            description.setSuppress(true);
            lineTable.setTop(description.top());
        }
    });
    // A line without a description or an amount is no line of the loss.
    report::ReportSection& lossLine = section(QStringLiteral("Subreport1_Section2"));
    const QString lines = QStringLiteral("Subreport1");
    const report::ReportObject& lineDescription = object(lines, QStringLiteral("LineDescription"));
    std::vector<const report::ReportObject*> lineAmounts;
    for (const char* name : {"Claimed", "Assessed", "Depreciable"})
        lineAmounts.push_back(&object(lines, QString::fromLatin1(name)));
    // The vector of pointers is captured by value, since the local one ends with the constructor.
    onFormat(QStringLiteral("Subreport1_Section2"), [&lossLine, &lineDescription, lineAmounts] {
        // A line is left out only when its description is blank and all three amounts are null or
        // read as 0. A blank description with Claimed null and Assessed reading as 150 still
        // prints.
        bool empty = isBlankValue(lineDescription);
        for (const report::ReportObject* amount : lineAmounts)
            empty = empty && (amount->value().isNull() || leadingNumber(amount->value().toString()) == 0);
        // Set for every line, so a line left out doesn't hide the ones after it.
        lossLine.setSuppress(empty);
    });
    report::ReportSection& adjustment = section(QStringLiteral("Section16"));
    m_figures = std::make_unique<LossAdjustmentFigures>(*this, section(QStringLiteral("Section17")));
    // The adjustment goes with the loss lines.
    onFormat(QStringLiteral("Section16"), [this, &adjustment, &lossLines] {
        // Copies the state Section15 is in at this moment, so Section15 has to be formatted before
        // Section16.
        adjustment.setSuppress(lossLines.suppress());
        // Runs whether or not the line above suppressed the section.
        m_figures->formatRepairBasis();
    });
    onFormat(QStringLiteral("Section17"), [this] { m_figures->formatTotalLossBasis(); });

    const QString photoSection = QString::fromLatin1(d.photoSection);
    report::ReportSection& attach = section(photoSection);
    onFormat(photoSection, [&attach] { formatPhotoAttachSection(attach); });
    const QString photos = QStringLiteral("Subreport3");
    report::ReportSection& photoRow = section(QStringLiteral("Subreport3_Section10"));
    const report::ReportObject& folder = object(photos, QStringLiteral("Pathname"));
    const report::ReportObject& file = object(photos, QStringLiteral("Filename1"));
    report::ReportObject& picture = object(photos, QStringLiteral("Picture1"));
    onFormat(QStringLiteral("Subreport3_Section10"), [&photoRow, &folder, &file, &picture] {
        LoadSectionPhoto(PhotoLoadVariant::FileTestOnly, photoRow, folder, file, picture);
    });
}

void MiscReportFamily::Report_Initialize()
{
    // Puts the flag in its starting state when the report is initialised; from then on the
    // narrative's handlers set and clear it.
    HideSection7.initialize();
}

// Only rows that print take a number: when Pol1 and Pol3 hold values and Pol2 is blank, they print
// as 1. and 2. with no gap. This relies on the rows being formatted in order after their heading.
void MiscReportFamily::numberRow(report::ReportSection& row, const report::ReportObject& value, report::ReportObject& number)
{
    // An amount never entered is stored as 0.
    const bool blank = isBlankValue(value) || (value.format() == QLatin1String("money") && amountValue(value.value()) == 0);
    // Set both ways, so a row left out in one pass can print again in the next.
    row.setSuppress(blank);
    if (!blank)
        number.setText(QString::number(++m_rowNumber) + u'.');
}

} // namespace vesk
