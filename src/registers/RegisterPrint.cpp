/*
 * A RegisterSelection is turned into a loaded layout and handed to one of two previews. Both print
 * functions go through prepareRegister, so they differ only in the window that shows the result.
 */
#include "registers/RegisterPrint.h"

#include "printing/ReportLocation.h"
#include "common/PrintState.h"
#include "printpreview/PrintPreview.h"
#include "printpreview/ShowPrintPreview.h"
#include "registers/RegisterLayouts.h"

namespace vesk {

RegisterLayout& prepareRegister(const RegisterSelection& selection, const QString& scopeLine)
{
    // The two instances have different types, so both are cast to the shared base to give the
    // conditional one type.
    RegisterLayout& layout = selection.layoutName() == QLatin1String("Compwisesurvey")
                                 ? static_cast<RegisterLayout&>(report::layoutInstance<Compwisesurvey>())
                                 : static_cast<RegisterLayout&>(report::layoutInstance<SurveyRegisterReport>());
    // Old data goes first and records are read last, once the formula and the location are set.
    layout.discardSavedData();
    layout.setSections(selection.sections());
    layout.setRecordSelectionFormula(selection.formula());
    layout.setChoice(selection.scope(), selection.companyCode(), selection.officeCode());
    layout.setHeading(selection.heading(), scopeLine);
    SetReportLocation(layout);
    layout.readRecords();
    return layout;
}

void printRegister(const RegisterSelection& selection, const QString& scopeLine)
{
    PrintPreview::showFor(&prepareRegister(selection, scopeLine), 0, QString(), 0);
}

void printRegisterAlone(const RegisterSelection& selection, const QString& scopeLine)
{
    PreviewReport = &prepareRegister(selection, scopeLine);
    ShowPrintPreview();
}

} // namespace vesk
