#pragma once

namespace vesk {

// Starts the program: splash window, database connection, options, the recent-list rule,
// main window. Returns 0 when the main window is shown; otherwise it has reported the
// failure, left no window on the screen and returns the exit status.
int Main();

} // namespace vesk
