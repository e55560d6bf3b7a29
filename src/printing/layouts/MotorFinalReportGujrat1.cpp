/*
 * States the rules of one layout directly in its constructor, with no design table: the pair, the
 * loss section with the photographs, and the summary.
 */
#include "printing/layouts/MotorFinalReportGujrat1.h"

#include "printing/LayoutParts.h"

namespace vesk {

MotorFinalReportGujrat1::MotorFinalReportGujrat1()
    : MotorFinalLayout(readComposedLayout(QStringLiteral(":/layouts/MotorFinalReportGujrat1.vlay")))
{
    addPair({QStringLiteral("Section1"), QStringLiteral("INSURED"), QStringLiteral("INSUREDADDRESS"),
             QStringLiteral("InsuredOneLineGujrat")});
    addLossAndPhotos({QStringLiteral("Section9"), QStringLiteral("Section41"), QStringLiteral("Subreport1"),
                      PhotoLoadVariant::FileTestOnly});
    addSummary({QStringLiteral("Subreport5"), QStringLiteral("Subreport5_Section5"), QStringLiteral("NetLiability"),
                      QStringLiteral("NetInWords")});
    // Has to stay last, because only the steps added before it get a handler.
    installRules();
}

} // namespace vesk
