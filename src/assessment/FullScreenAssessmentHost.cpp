/*
 * Answers the sheet from the window's public members at the moment of each call, so a later change
 * there is seen at once. M_TranNo must be set before openRecords, which selects both records by
 * it.
 */
#include "assessment/FullScreenAssessmentHost.h"

#include "assessment/FrmAssesessment.h"

namespace vesk {

void FullScreenAssessmentHost::openRecords()
{
    const qint32 trn = m_window.M_TranNo;
    Rssetopen(m_policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"), {trn});
    Rssetopen(m_page2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"), {trn});
}

qint32 FullScreenAssessmentHost::transactionno() const
{
    return m_window.M_TranNo;
}

qint32 FullScreenAssessmentHost::model() const
{
    return m_window.M_Modlno;
}

int FullScreenAssessmentHost::intDep() const
{
    return m_window.IntDep;
}

} // namespace vesk
