#include "motor/AttachLetterPage.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/HeadingTextBox.h"
#include "motor/MotorMode.h"
#include "motor/MotorReport.h"
#include "motor/SpotDamagePage.h"

// The save's steps for the work of the tabs: each runs inside the save's transaction and
// raises on failure; none shows a message.
namespace vesk {

void MotorReport::Save_Letter()
{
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
    heading->store();
}

void MotorReport::Save_LossBasis()
{
    if (MotorMode::isFinal(m_policycode))
        m_lossBasis->saveWithReport();
}

} // namespace vesk
