#pragma once

#include "platform/reportengine/Report.h"
#include "printing/layouts/MotorSpotDesigns.h"

namespace vesk {

// The eight motor spot layouts: one class, each layout a design (MotorSpotDesigns) over the
// document of its look. The handlers show the photographs only on request, load each one by
// the strict name-and-file rule, lay out the pair, and keep the sections that always print.
// Whether the damage lines print is set by the print preparation.
class MotorSpotFamily : public report::Report
{
public:
    explicit MotorSpotFamily(const QString& name);

    const MotorSpotDesign& design() const { return m_design; }

private:
    const MotorSpotDesign& m_design;
};

} // namespace vesk
