/*
 * Lists the final layouts by catalogue name and turns such a name into a layout ready to run on
 * the report that FinalReportFixture saves.
 */
#include "FinalLayoutRuns.h"

#include "FinalReportFixture.h"

#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "printing/layouts/MotorFinalLayout.h"

namespace vesk::test {

using namespace vesk::report;

const QStringList& everyFinalLayout()
{
    static const QStringList names{"MotorFinalReportIRDA1",      "MotorFinalReportIRDA2",       "MotorFinalReportIRDA3",
                                   "TATAAIG",                    "PaintingFinalReportIRDA1",    "PaintingFinalReportIRDA2",
                                   "MotorFinalHUBSystem",        "MotorFinalReportClassic5_L",  "MotorFinalReportClassic5_A4",
                                   "MotorFinalReportClassic6",   "MotorFinalReportGujrat1"};
    return names;
}

std::unique_ptr<MotorFinalLayout> preparedFinalLayout(const QString& name)
{
    std::unique_ptr<Report> made = LayoutCatalog::makeFresh(name);
    auto* layout = dynamic_cast<MotorFinalLayout*>(made.get());
    if (!layout)
        return nullptr;
    // Ownership passes on only after the cast has succeeded. When the catalogue's report is not a
    // MotorFinalLayout, made still owns it and destroys it on the early return, and the caller
    // gets null.
    made.release();
    std::unique_ptr<MotorFinalLayout> kept(layout);
    SetReportLocation(*kept);
    // The formula ends in "=301", the fixture's transaction number.
    kept->setRecordSelectionFormula(QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(FinalReportFixture::Transactionno));
    return kept;
}

} // namespace vesk::test
