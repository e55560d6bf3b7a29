#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

// The work files of the program's own writes (a WholeFile's, an export's file before it is put
// in place), listed while they stand: one list per running program in the settings folder's
// "WorkFiles", locked while the program runs. A kill leaves the list behind, and the next start
// removes the work files it names. A list that cannot be written is logged; the write goes on.
namespace WorkFiles {

void begin(const QString& path);
void end(const QString& path);

// Removes the work files listed by programs no longer running, and their lists; returns the
// files removed.
QStringList removeLeftovers();

} // namespace WorkFiles
} // namespace vesk
