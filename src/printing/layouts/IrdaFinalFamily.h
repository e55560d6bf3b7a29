#pragma once

#include "printing/layouts/IrdaFinalDesigns.h"
#include "printing/layouts/MotorFinalLayout.h"

namespace vesk {

// The final motor layouts that share the IRDA section numbering: the IRDA, TATA AIG,
// painting, HUB System and Classic layouts. One class, each layout a design
// (IrdaFinalDesigns) over a document of its own. The handlers only switch sections on and
// off, lay out the one pair, load the photographs, fill the summary's figures from the
// report's totals and write the net liability in words.
class IrdaFinalFamily : public MotorFinalLayout
{
public:
    explicit IrdaFinalFamily(const QString& name);

    const IrdaFinalDesign& design() const { return m_design; }

private:
    const IrdaFinalDesign& m_design;
};

} // namespace vesk
