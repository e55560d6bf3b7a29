#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vesk::bench {

// Runs this benchmark again with the arguments, in the program folder `home` (VESK_HOME),
// offscreen unless the environment names a platform, so that a figure is that of a process
// doing only that. Gives the blank-separated words it printed; when it fails or prints other
// than `words` words, says so with what it wrote and ends this process.
QList<QByteArray> runSelf(const QString& home, const QStringList& arguments, int words, const char* what);

} // namespace vesk::bench
