/*
 * Prepares the shared motor print layouts for one report and supplies the wording and checks the
 * print asks for. The two layout lists drive the setters: setLossHide walks the final layouts,
 * setSpotSections the spot layouts, and both write into the objects LayoutCatalog hands out. What
 * they set stays there after the call, so they have to run for each report before its preview
 * opens. The remaining methods touch no layout and depend on their arguments alone.
 */
#include "motor/PrintPreparation.h"

#include "claimreport/PeriodNotices.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"
#include "printing/layouts/MotorFinalLayout.h"

namespace vesk {

namespace {

void suppressIn(const QString& layoutName, const QString& sectionName, bool suppress)
{
    if (report::Report* layout = LayoutCatalog::layout(layoutName))
        layout->section(sectionName).setSuppress(suppress);
}

} // namespace

const QString PrintPreparation::UnsavedMessage =
    QString::number(ErrNo::ObjectClosed) + QStringLiteral(" - ") + QStringLiteral("Please Save Report First ! ");
const QString PrintPreparation::ModelMessage = QStringLiteral("Invalid Selection Make Or Model !");
const QString PrintPreparation::ModelTitle = QStringLiteral("Can't  Print Make model in report ");
const QString PrintPreparation::ErrorTitle = QStringLiteral("Error print ");

const QStringList& PrintPreparation::finalLayouts()
{
    // Built on the first call and kept, which is why a reference can be returned.
    static const QStringList names = {
        "MotorFinalReportGujrat1",     "MotorFinalReportIRDA1",       "MotorFinalReportIRDA2",
        "MotorFinalHUBSystem",         "MotorFinalReportIRDA3",       "MotorFinalReportClassic5_L",
        "MotorFinalReportClassic5_A4", "MotorFinalReportClassic6",    "PaintingFinalReportIRDA1",
        "PaintingFinalReportIRDA2"};
    return names;
}

const QStringList& PrintPreparation::spotLayouts()
{
    static const QStringList names = {"MotorSpotReportGujrat1", "MotorSpotReportIRDA1",    "MotorSpotReportGujrat2",
                                      "MotorSpotReportIRDA2",   "MotorSpotReportClassic5", "MotorSpotReportClassic6",
                                      "MotorSpotReportClassic7"};
    return names;
}

void PrintPreparation::setLossHide(bool hide)
{
    // The cast gives null for a layout of another class as well as for a missing one, so a name
    // listed here by mistake is passed over without a word.
    for (const QString& name : finalLayouts())
        if (auto* layout = dynamic_cast<MotorFinalLayout*>(LayoutCatalog::layout(name)))
            layout->IsLossHide = hide;
}

void PrintPreparation::setSpotSections(bool hasSpotLines)
{
    // The flag is written for both answers; setting it only when lines are missing would leave the
    // section hidden for the next report that has some.
    for (const QString& name : spotLayouts())
        suppressIn(name, QStringLiteral("Section14"), !hasSpotLines);
    suppressIn(QStringLiteral("MotorSpotHUBSystem"), QStringLiteral("Section4"), !hasSpotLines);
}

QStringList PrintPreparation::dateQuestions(const QDate& policyStart, const QDate& policyEnd, const QDate& accident)
{
    // The first group words the accident before the policy start, the second the accident after
    // its end.
    static const PeriodNotices::Texts texts{
        {QStringLiteral("Please check if the acccident has occured before the starting date of the policy. "),
         QStringLiteral("Starting Date of the Policy is "), QStringLiteral("Date of Accident is ")},
        {QStringLiteral("Policy is Expired, Please Check the Policy Period and the Date of Accident. "),
         QStringLiteral("The Policy is Expired on "), QStringLiteral("The Date of Accident is ")}};
    return PeriodNotices::of(policyStart, policyEnd, accident, texts);
}

bool PrintPreparation::modelMissing(const std::optional<qint32>& modlno)
{
    return modlno.has_value() && *modlno == 0;
}

qint32 PrintPreparation::letterId(const QString& caption)
{
    // The caption is parsed in 64 bits so that a number too big for the result can still be
    // compared: " 42 " gives 42, while "", "12a", "-5" and "3000000000" (above 2147483647) give 0.
    bool ok = false;
    const qlonglong id = caption.trimmed().toLongLong(&ok);
    if (!ok || id < 0 || id > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(id);
}

} // namespace vesk
