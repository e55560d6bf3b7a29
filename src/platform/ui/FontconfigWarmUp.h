#pragma once

#include <atomic>
#include <thread>

namespace vesk {

// Loads fontconfig's configuration and font caches on a thread of its own, so that the main
// thread connects to the display and opens the database meanwhile instead of waiting for it
// at its first text. fontconfig loads its configuration once per process, whichever thread
// asks first.
class FontconfigWarmUp
{
public:
    FontconfigWarmUp();
    ~FontconfigWarmUp();
    FontconfigWarmUp(const FontconfigWarmUp&) = delete;
    FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

    // Waits for the loading; a failure goes to the log (the first text then loads again).
    void finish();

private:
    std::thread m_thread;
    std::atomic<bool> m_loaded{false};
};

} // namespace vesk
