#pragma once

namespace vesk {

// Registers the report windows by kind code, leaving a kind that has a window already as it
// is. Each report subsystem adds its lines here.
void registerReportWindows();

} // namespace vesk
