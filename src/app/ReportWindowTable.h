#pragma once

namespace vesk {

// Registers the report windows by kind code. Each report subsystem adds its lines here.
void registerReportWindows();

} // namespace vesk
