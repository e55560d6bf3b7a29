// The hand-over of a saved final report to a new re-inspection report, and the check of the
// particulars a report must hold before it is carried over.
#include "motor/MotorReport.h"

#include "claimreport/ReportFields.h"
#include "common/AppState.h"
#include "common/FinalReportImport.h"
#include "common/ReportWindow.h"
#include "particulars/ParticularsGrid.h"
#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"

namespace vesk {

namespace {

bool isEmptyValue(const Recordset& rs, const QString& field)
{
    return rs.recordCount() == 0 || rs.text(field).trimmed().isEmpty();
}

bool isZeroValue(const Recordset& rs, const QString& field)
{
    // An empty value counts as not 0.
    return rs.recordCount() > 0 && !rs.text(field).trimmed().isEmpty() && leadingNumber(rs.text(field)) == 0;
}

} // namespace

bool MotorReport::ValidateSpotExport()
{
    struct GridCheck
    {
        const QString& field;
        const char* message;
    };
    const GridCheck keys[] = {{ReportField::Companycode, "Please Select valid Insurer "},
                              {ReportField::Branchautocode, "Please Select valid Insurer Address "},
                              {ReportField::Makeno, "Please Select valid Make of Model "},
                              {ReportField::Modlno, "Please Select valid Model "}};
    for (const GridCheck& check : keys)
        if (leadingNumber(m_fg->keyOf(check.field)) == 0) {
            messageBox(QString::fromLatin1(check.message), QStringLiteral("VESK "), MsgIcon::Critical,
                       MsgButtons::OkOnly, this);
            return false;
        }
    const Recordset& policy = m_records.Rspolicymaster;
    const Recordset& vehicle = m_records.RsSpotFinal;
    const std::pair<bool, const char*> stored[] = {
        {isEmptyValue(policy, QStringLiteral("PeriodFromdate")), "Please Enter valid policy period then export "},
        {isZeroValue(policy, QStringLiteral("Branchautocode")), "Please Enter valid  Insurer Address then export"},
        {isEmptyValue(vehicle, QStringLiteral("dateofregistration")),
         "Please Enter valid Date of regisyer date then export "},
        {isZeroValue(vehicle, QStringLiteral("Modlno")), "Please Enter valid make model  then export to final"},
        {isEmptyValue(policy, QStringLiteral("Dateandtimeofaccident")), "Please Enter valid Accident date then export "},
        {isEmptyValue(policy, QStringLiteral("dateofAlltmentofSurvey1")),
         "Please Enter valid Date of allotment of survey date then export "},
        {isEmptyValue(policy, QStringLiteral("Dateandtimeofsurvey1")),
         "Please Enter valid Date and time  of survey date then export "},
    };
    for (const auto& [failed, message] : stored)
        if (failed) {
            messageBox(QString::fromLatin1(message), QStringLiteral("Confirm"), MsgIcon::Critical, MsgButtons::OkOnly,
                       this);
            return false;
        }
    return true;
}

void MotorReport::exportToReinspection()
{
    if (IsNewReport) {
        messageBox(QStringLiteral("Please Save Final Report Then Export To Reinspection !"),
                   QStringLiteral("Export Cancel"), MsgIcon::Information, MsgButtons::OkOnly, this);
        return;
    }
    if (!ValidateSpotExport() || !OpenReportWindow)
        return;
    CurPolicyCode = 3;
    // Always a new re-inspection window: an open one may hold another report.
    auto* target = dynamic_cast<FinalReportImport*>(OpenReportWindow(this, QStringLiteral("RIN"), 0));
    if (target)
        target->Import_from_Final(m_transactionno);
}

} // namespace vesk
