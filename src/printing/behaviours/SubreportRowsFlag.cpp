/*
 * Copies the flag into a section's Suppress, so True hides the section.
 */
#include "printing/behaviours/SubreportRowsFlag.h"

#include "platform/reportengine/ReportSection.h"

namespace vesk {

void SubreportRowsFlag::applyTo(report::ReportSection& section) const
{
    section.setSuppress(m_value);
}

} // namespace vesk
