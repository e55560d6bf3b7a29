/*
 * Answers the assessment sheet's questions from the motor report at each call, keeping no copies;
 * the two recordsets are handed out by reference, so the sheet works on the report's own records.
 */
#include "motor/MotorAssessmentHost.h"

#include "motor/MotorReport.h"

namespace vesk {

qint32 MotorAssessmentHost::transactionno() const
{
    return m_report.m_transactionno;
}

qint32 MotorAssessmentHost::model() const
{
    return m_report.m_model;
}

int MotorAssessmentHost::intDep() const
{
    return m_report.IntDep;
}

bool MotorAssessmentHost::isNewReport() const
{
    return m_report.isNewReport();
}

Recordset& MotorAssessmentHost::policyRecord()
{
    return m_report.records().Rspolicymaster;
}

Recordset& MotorAssessmentHost::finalPage2Record()
{
    return m_report.records().RsFinalPage2;
}

} // namespace vesk
