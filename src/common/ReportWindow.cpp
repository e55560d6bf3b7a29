/*
 * Lets a window's load run at one showing only and passes its error to setLoadError, where the
 * opener can fetch it.
 */
#include "common/ReportWindow.h"

#include "common/GuardedStep.h"

namespace vesk {

bool ReportWindow::loadOnFirstShow(const std::function<void()>& load)
{
    if (m_loaded)
        return false;
    // Set before the load runs, so a load that fails or shows the window again is not repeated.
    m_loaded = true;
    return runGuarded(ErrorSink([this](const VeskError& e) { setLoadError(e); }), load);
}

} // namespace vesk
