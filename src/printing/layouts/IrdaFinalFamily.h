#pragma once

#include "printing/layouts/IrdaFinalDesigns.h"
#include "printing/layouts/MotorFinalLayout.h"

#include <functional>
#include <map>
#include <vector>

namespace vesk {

// The final motor layouts of the IRDA and painting family: one class, each layout a design
// (IrdaFinalDesigns) over a document of its own. The handlers only switch sections on and
// off, lay out the one pair, load the photographs and write the net liability in words.
class IrdaFinalFamily : public MotorFinalLayout
{
public:
    explicit IrdaFinalFamily(const QString& name);

    const IrdaFinalDesign& design() const { return m_design; }

private:
    const IrdaFinalDesign& m_design;

    void addPrintedSections(std::map<QString, std::vector<std::function<void()>>>& handlers);
    void addPair(std::map<QString, std::vector<std::function<void()>>>& handlers);
    void addLossAndPhotos(std::map<QString, std::vector<std::function<void()>>>& handlers);
    void addAmountInWords(std::map<QString, std::vector<std::function<void()>>>& handlers);
};

} // namespace vesk
