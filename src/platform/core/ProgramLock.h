#pragma once

#include <QString>

namespace vesk {

// The one running copy of the program on a program folder: a lock on the file "vesk.lock" in
// it, held for the program's life and let go by the system when the process ends, however it
// ends. The file names the copy holding it (its process number and host).
namespace ProgramLock {

// Takes the folder's lock, or refuses (3045) naming the copy that holds it. A folder whose lock
// this process holds already is taken again at no cost.
void take(const QString& folder);
// Lets the folder's lock go, when this process holds it.
void release(const QString& folder);

} // namespace ProgramLock
} // namespace vesk
