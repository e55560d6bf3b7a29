#pragma once

namespace vesk {

// The calling thread gives way to the program's other threads: lowered, not idle, so that a
// busy machine still lets it finish when the interface waits for it.
void giveWayToOtherThreads();

} // namespace vesk
