#pragma once

#include <QString>

namespace vesk {

// Whether this process holds the file open, under any of its names. Reading such a file through
// a descriptor of its own and closing it would end every lock the process holds on it (POSIX
// locks are the process's): the database the program works on would lose its connections' locks.
bool isOpenInThisProcess(const QString& path);

} // namespace vesk
