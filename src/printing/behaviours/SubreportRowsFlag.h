#pragma once

namespace vesk::report {
class ReportSection;
}

namespace vesk {

// A layout's own flag that one subreport section sets and another clears, and that a
// main-report section printing after the subreport copies into its Suppress. It starts
// True at Report_Initialize and is not reset between passes.
class SubreportRowsFlag
{
public:
    void initialize() { m_value = true; }
    void set() { m_value = true; }
    void clear() { m_value = false; }
    bool value() const { return m_value; }
    void applyTo(report::ReportSection& section) const;

private:
    bool m_value = false;
};

} // namespace vesk
