#pragma once

namespace vesk {

class FontconfigWarmUp;

// Starts the program: splash window, database connection, options, the recent-list rule,
// main window. Returns 0 when the main window is shown; otherwise it has reported the
// failure, left no window on the screen and returns the exit status. A font configuration
// loading on its own thread is waited for before the first text.
int Main(FontconfigWarmUp* fonts = nullptr);
// Ends the program once its event loop has ended: the main window goes with the statements
// its lists hold, then the database closes cleanly, so that the next start finds the file as
// this program left it.
void EndProgram();

} // namespace vesk
