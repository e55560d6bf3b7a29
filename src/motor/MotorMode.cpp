/*
 * Chooses the texts, pages and numbers of the motor report window from the policy code. Each
 * function asks isFinal() alone, so code 1 gives the final variant and 2, 0 or an unknown code the
 * spot one.
 */
#include "motor/MotorMode.h"

#include "common/FirstPageDefinitions.h"

namespace vesk::MotorMode {

QString shiftto(int policyCode)
{
    return isFinal(policyCode) ? QStringLiteral("FIN") : QStringLiteral("SPO");
}

QString surveyText(int policyCode)
{
    return isFinal(policyCode) ? QStringLiteral(" Final Survey ") : QStringLiteral(" Spot Survey ");
}

QStringList pages(int policyCode)
{
    return isFinal(policyCode) ? FirstPageDefinitions::finalPages() : FirstPageDefinitions::spotPages();
}

QString firstTabCaption(int policyCode)
{
    return isFinal(policyCode) ? QStringLiteral("&Final") : QStringLiteral("Sp&ot");
}

// 0 means final here, although the policy code for final is 1; the two numbers must not be mixed.
int reportTypeNo(int policyCode)
{
    return isFinal(policyCode) ? 0 : 1;
}

int helpContext(int policyCode)
{
    return isFinal(policyCode) ? 111 : 171;
}

QString saveTooltip(int policyCode, const QString& reportText)
{
    // Both texts end in a space so that reportText can follow directly.
    return (isFinal(policyCode) ? QStringLiteral("Save Final Report ") : QStringLiteral("Save Spot Report ")) +
           reportText;
}

QString letterSubject(int policyCode)
{
    return isFinal(policyCode) ? QStringLiteral("Submission of Motor - Final Survey Report")
                               : QStringLiteral("Submission of Motor - Spot Survey Report");
}

} // namespace vesk::MotorMode
