#include "billcheck/BillCheckPage.h"
#include "common/RowWrite.h"
#include "feebill/FeeBillPage.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/AttachLetterPage.h"
#include "motor/HeadingTextBox.h"
#include "motor/MotorMode.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "motor/SpotDamagePage.h"

#include <QTabWidget>

// The save's steps for the work of the tabs: each runs inside the save's transaction and
// raises on failure; none shows a message.
namespace vesk {

void MotorReport::Save_Letter()
{
    // A new letter is stored only from its own tab; an open stored one at every save.
    if (m_tabs->currentIndex() == MotorTabs::AttachLetter || m_attachLetter->leterId() > 0)
        m_attachLetter->Save_Letter();
}

void MotorReport::Save_SpotLines()
{
    // Safe at any save: a final report has no lines, a new report stores none yet.
    if (!MotorMode::isFinal(m_policycode))
        m_spotDamages->Save_SpotLines();
}

void MotorReport::Save_FinalSpotHed()
{
    HeadingTextBox* heading = MotorMode::isFinal(m_policycode) ? m_finalSpotHed : m_spotDamages->FinalSpotHed2();
    // An assessment not made yet keeps its stored heading.
    if (heading)
        heading->store(&m_records.RsSpotFinal);
}

void MotorReport::Save_BillCheckTexts()
{
    if (!MotorMode::isFinal(m_policycode))
        return;
    Recordset& page2 = m_records.RsFinalPage2;
    updateRow(page2, [&] { m_billCheck->Save_BillCheckTexts(page2); });
}

void MotorReport::Save_Bill()
{
    m_feeBill->Save_Bill(m_records.Rspolicymaster);
}

void MotorReport::Save_LossBasis()
{
    if (MotorMode::isFinal(m_policycode))
        m_lossBasis->saveWithReport();
}

} // namespace vesk
