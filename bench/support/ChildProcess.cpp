/*
 * Starts the running executable once more as a child process, waits up to ten minutes for it, and
 * checks its exit and the words on its standard output.
 */
#include "ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

namespace vesk::bench {

QList<QByteArray> runSelf(const QString& home, const QStringList& arguments, int words, const char* what)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VESK_HOME"), home);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), arguments);
    p.waitForFinished(600000);
    // Splits at single blanks, so two in a row would add an empty word to the count.
    const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || out.size() != words) {
        std::fprintf(stderr, "%s failed in %s: %s\n", what, qPrintable(home), p.readAllStandardError().constData());
        std::exit(1);
    }
    return out;
}

} // namespace vesk::bench
