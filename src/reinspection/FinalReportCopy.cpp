/*
 * Reads one final report with a single query and writes its values into the matching rows of a
 * particulars grid. The query's column aliases are the link between the two: a row is filled when
 * its field name is among the columns, so adding a field means adding a column under that name.
 * The record is checked before the grid is rebuilt, and the names that hang on the office and
 * model numbers are filled last.
 */
#include "reinspection/FinalReportCopy.h"

#include "claimreport/DisplayLookups.h"
#include "claimreport/ParticularsLoad.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridRedrawPause.h"

namespace vesk::FinalReportCopy {

namespace {

// One row about the final report, its columns named after the re-inspection's fields.
const QString finalReportSql = QStringLiteral(
    "SELECT Companymaster.CompanyName, Companymaster.Companycode, Companysub.Branchautocode, "
    "TRIM(IFNULL(Companysub.BranchCode, '') || ' ' || IFNULL(Companysub.BRDIV, '') || ' ' || "
    "IFNULL(Companysub.City, '')) AS PolicyIssuAuth, "
    "PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, PolicyMaster.PolicyNo, PolicyMaster.Claimno, "
    "TRIM(IFNULL(PolicyMaster.Reporttext, '') || ' Dated ' || IFNULL(strftime('%d/%m/%Y', PolicyMaster.ReportDate), '')) "
    "AS Repnotext, "
    "SpotFinalRegister.RegistereNo, SpotFinalRegister.MakeModalyear, SpotFinalRegister.chassisno, "
    "SpotFinalRegister.enginno, SpotFinalRegister.ODOMITER, SpotFinalRegister.Modlno, "
    "SpotFinalRegister.classofVehicle, "
    "PolicyMaster.Placeofsurvy, PolicyMaster.dateofAlltmentofSurvey1, PolicyMaster.Dateandtimeofsurvey, "
    "PolicyMaster.Dateandtimeofsurvey1, PolicyMaster.PeriodFromdate, PolicyMaster.Periodtodate, "
    "PolicyMaster.Hpawith, PolicyMaster.Dateandtimeofaccident, "
    "COALESCE(NULLIF(TRIM(PolicyMaster.PersonPresentDurngSurv), ''), PolicyMaster.PersonDuringSurvey) "
    "AS PersonDuringSurvey, "
    "PolicyMaster.SurveyedBy AS Surveyors, Model.Makeno "
    "FROM PolicyMaster "
    "INNER JOIN SpotFinalRegister ON PolicyMaster.Transactionno = SpotFinalRegister.Transactionno "
    "INNER JOIN Companysub ON PolicyMaster.Branchautocode = Companysub.Branchautocode "
    "INNER JOIN Companymaster ON Companysub.CompanyCode = Companymaster.Companycode "
    "INNER JOIN Model ON SpotFinalRegister.Modlno = Model.Modlno "
    "INNER JOIN Make ON Model.Makeno = Make.Makeno "
    "WHERE PolicyMaster.Transactionno = ?");

} // namespace

// The query joins office, insurer, model and make with inner joins, so a final report lacking one
// of them yields no row at all and ends in the exception below. The report number and date arrive
// as one text: "R/12" of 5 March 2024 becomes "R/12 Dated 05/03/2024". The person present comes
// from PersonPresentDurngSurv, or from PersonDuringSurvey when that is null or blank.
void Prefill_FromFinal(ParticularsGrid& fg, qint32 finalTransactionno)
{
    Recordset rs;
    RssetopenReadOnly(rs, finalReportSql, {finalTransactionno});
    // Must stay ahead of the rebuild, since a throw after it would leave the user with an emptied
    // grid.
    if (rs.recordCount() == 0)
        throw VeskError(ErrNo::NoCurrentRecord,
                        QStringLiteral("The final report %1 has no insurer's office, model or make to take over.")
                            .arg(finalTransactionno));
    rs.moveFirst();
    fg.Build_FlatParticularsGrid({});
    {
        // The inner braces end the pause as soon as the rows are loaded, before the names are
        // filled in below.
        const GridRedrawPause showValuesTogether(*fg.grid());
        ParticularsModel& rows = fg.model();
        for (int i = 0; i < rows.count(); ++i) {
            const ParticularsRow& row = rows.at(i);
            // A row the final report has no column for keeps its text.
            if (rs.fieldIndex(row.fieldName()) >= 0)
                ParticularsLoad::Load_GridRow(fg, rs, row);
        }
    }
    // The numbers are taken from the record, not read back from the grid, so this works whether or
    // not the grid has rows for them.
    DisplayLookups::Fill_InsurerAndVehicle(fg, wholeOfText(rs.text(QStringLiteral("Branchautocode"))),
                                        wholeOfText(rs.text(QStringLiteral("Modlno"))));
}

} // namespace vesk::FinalReportCopy
