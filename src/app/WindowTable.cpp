/*
 * Connects command ids to the code that opens their windows. The callbacks written here create or
 * show a window only when their command runs and hands them the MainMenu. Some run a temporary
 * object through exec(), others go through showSingleChild() or a static function of the window's
 * class. Beside the table, two hooks let other code reach a window without a command id:
 * ShowReportSubmision, and the opener that frmPane keeps for the spot-final settings.
 */
#include "app/WindowTable.h"

#include "app/About.h"
#include "app/BackupDatabase.h"
#include "app/BrowserOpening.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/FrmDataConversion.h"
#include "app/MainMenu.h"
#include "app/frmPane.h"
#include "printpreview/PreviewWiring.h"
#include "masters/Assessmentlabour.h"
#include "masters/Assessmentremarkmaster.h"
#include "masters/Compbrch.h"
#include "masters/ELEMACHed.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "masters/RemarkMaster.h"
#include "masters/Spot3Master.h"
#include "receipts/ReceiptForm.h"
#include "registers/OutstandingBill.h"
#include "registers/Registprn.h"
#include "registers/Reminder.h"
#include "registers/ReportSubmision.h"
#include "registers/Surveyregister.h"
#include "settings/DefaultData.h"
#include "settings/PolicyHeading.h"
#include "settings/ReportHed.h"
#include "settings/Settings.h"
#include "settings/spotFinalseating.h"
#include "textservices/Autocorrect.h"
#include "transfer/ImportReport.h"
#include "common/ReportForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vesk {

// The registered callbacks capture nothing and get the MainMenu as an argument, so they hold no
// reference to a window. Where exec() is used, the object is a temporary destroyed once exec() has
// returned; anything to be kept between two openings must live outside it.
void registerCommandWindows()
{
    // One line per window: CommandDispatcher::registerWindow(Cmd::..., [](MainMenu& main) { ... });
    CommandDispatcher::registerWindow(Cmd::About, [](MainMenu& main) { About(&main).exec(); });
    registerBrowserWindow();
    CommandDispatcher::registerWindow(Cmd::AutoCorrectionLibrary, [](MainMenu& main) { Autocorrect(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::InsuranceCompanyMaster, [](MainMenu& main) { Compbrch(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::PlaceOfSurvey, [](MainMenu& main) { PlaceofMaster(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::MakeModel, [](MainMenu& main) { MakeModel(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::SpotDamage, [](MainMenu& main) { Spot3Master(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::MiscEngFireHeading, [](MainMenu& main) { ELEMACHed(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::Remarks, [](MainMenu& main) { RemarkMaster(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::PartLabourShedule, [](MainMenu& main) { Assessmentlabour(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::AssessmentRemark,
                                      [](MainMenu& main) { Assessmentremarkmaster(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::PolicyHeading, [](MainMenu& main) { PolicyHeading(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::ReportHeaderFooter, [](MainMenu& main) { ReportHed(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::Settings, [](MainMenu& main) { Settings(&main).exec(); });
    // The opener is set before the form is shown, so that the form can use it from the start. It
    // keeps a reference to the MainMenu object beyond this callback and must not run after that
    // window is gone.
    CommandDispatcher::registerWindow(Cmd::ReceiptForm, [](MainMenu& main) {
        ReceiptForm::setReportOpener([&main](qint32 transactionno) {
            main.Show_report(transactionno);
            main.GetRecentdata();
        });
        showSingleChild<ReceiptForm>(main);
    });
    CommandDispatcher::registerWindow(Cmd::OutstandingBill, [](MainMenu& main) { showSingleChild<OutstandingBill>(main); });
    CommandDispatcher::registerWindow(Cmd::SurveyRegisters, [](MainMenu& main) { Surveyregister(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::RegisterPrint, [](MainMenu& main) { Registprn(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::ReportSubmission, [](MainMenu& main) { showSingleChild<ReportSubmision>(main); });
    // For callers with no MainMenu at hand: the main window is looked up at the time of the call,
    // and without an instance nothing happens.
    ShowReportSubmision = [] {
        if (MainMenu* main = MainMenu::instance())
            showSingleChild<ReportSubmision>(*main);
    };
    CommandDispatcher::registerWindow(Cmd::Reminder, [](MainMenu& main) { Reminder(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::DatabaseBackup, [](MainMenu& main) { BackupDatabase(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::ImportReport, [](MainMenu& main) {
        ImportReport::setReportOpener([&main](qint32 transactionno) { main.Show_report(transactionno); });
        ImportReport::setOpenReportCheck([&main](qint32 transactionno) {
            // The MDI area can hold widgets of other types; for those the cast gives null and the
            // search goes on. With reports 12 and 15 open, 15 gives true and 20 gives false.
            for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
                if (auto* form = dynamic_cast<ReportForm*>(sub->widget()); form && form->shownReport() == transactionno)
                    return true;
            return false;
        });
        ImportReport::open(&main, main.dlgCommonDialog().FileName);
    });
    CommandDispatcher::registerWindow(Cmd::DataConversion, [](MainMenu& main) { FrmDataConversion::showShared(main); });
    registerDefaultTextWindow(); // F5 in the fields that keep a default text
    // This window has no command id, so frmPane gets the opener itself and offers it by a quick
    // button, which is disabled as long as no opener is set.
    frmPane::setSpotFinalSetting([](MainMenu& main) { showSingleChild<spotFinalseating>(main); });
}

} // namespace vesk
