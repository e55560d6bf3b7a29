#pragma once

#include "particulars/ParticularsGrid.h"

namespace vesk {

// A report window busy for a scope, such as its save: the window's own flag and its particulars
// grid's set together, and both put back as they were when the scope ends, also when the work
// throws.
class ParticularsBusy
{
public:
    ParticularsBusy(ParticularsGrid& grid, bool& windowFlag)
        : m_grid(grid), m_flag(windowFlag), m_wasGrid(grid.isBusy()), m_wasFlag(windowFlag)
    {
        m_flag = true;
        m_grid.setBusy(true);
    }
    ~ParticularsBusy()
    {
        m_flag = m_wasFlag;
        m_grid.setBusy(m_wasGrid);
    }
    ParticularsBusy(const ParticularsBusy&) = delete;
    ParticularsBusy& operator=(const ParticularsBusy&) = delete;

private:
    ParticularsGrid& m_grid;
    bool& m_flag;
    bool m_wasGrid;
    bool m_wasFlag;
};

} // namespace vesk
