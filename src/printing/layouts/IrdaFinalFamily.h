#pragma once

#include "printing/layouts/IrdaFinalDesigns.h"
#include "printing/layouts/MotorFinalLayout.h"

#include <functional>
#include <map>
#include <vector>

namespace vesk {

// The final motor layouts of the IRDA and painting family: one class, each layout a design
// (IrdaFinalDesigns) over a document of its own. The handlers only switch sections on and
// off, lay out the one pair, load the photographs, fill the summary's figures from the
// report's totals and write the net liability in words.
class IrdaFinalFamily : public MotorFinalLayout
{
public:
    explicit IrdaFinalFamily(const QString& name);

    const IrdaFinalDesign& design() const { return m_design; }

private:
    // The steps of each section's handler, by section.
    using Handlers = std::map<QString, std::vector<std::function<void()>>>;

    const IrdaFinalDesign& m_design;

    void addPrintedSections(Handlers& handlers);
    void addPair(Handlers& handlers);
    void addLossAndPhotos(Handlers& handlers);
    void addSummaryFigures(Handlers& handlers);
    void addAmountInWords(Handlers& handlers);
};

} // namespace vesk
