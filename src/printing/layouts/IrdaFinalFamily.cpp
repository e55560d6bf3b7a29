/*
 * Turns a design found by name into a layout: it reads the document of that name, adds the rules
 * the design states and installs them as handlers in the last step.
 */
#include "IrdaFinalFamily.h"

#include "printing/LayoutParts.h"

namespace vesk {

IrdaFinalFamily::IrdaFinalFamily(const QString& name)
    : MotorFinalLayout(readComposedLayout(QStringLiteral(":/layouts/%1.vlay").arg(name)))
    , m_design(irdaFinalDesign(name))
{
    addSectionsToPrint(m_design.alwaysPrinted);
    if (m_design.pair)
        addPair(*m_design.pair);
    if (m_design.lossAndPhotos)
        addLossAndPhotos(*m_design.lossAndPhotos);
    if (m_design.paintingSplit)
        addPaintingSplit(*m_design.paintingSplit);
    addSummary(m_design.words);
    installRules();
}

} // namespace vesk
