/*
 * Adds a file to Qt's message output. The installed handler picks messages by level or category,
 * writes them to the file under the mutex in LogState, and then passes every message on to the
 * previous handler. write starts a new file once the size limit is reached. install may be called
 * again to change folder or limits, and uninstall puts the previous handler back.
 */
#include "platform/core/LogFile.h"

#include "platform/core/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace vesk {

namespace {

struct LogState
{
    QMutex mutex;
    QFile file;
    QString folder;
    qint64 maxBytes = LogFile::DefaultMaxBytes;
    int keptFiles = LogFile::DefaultKeptFiles;
    bool installed = false;
    QtMessageHandler previous = nullptr;
};

// Never destroyed: a message may still come from another object's destructor at exit.
LogState& state()
{
    static LogState* s = new LogState;
    return *s;
}

// Set while the handler writes, so that a message raised by the writing itself is not written again.
thread_local bool writing = false;

QString levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("debug");
    case QtInfoMsg:
        return QStringLiteral("info");
    case QtWarningMsg:
        return QStringLiteral("warning");
    case QtCriticalMsg:
        return QStringLiteral("critical");
    case QtFatalMsg:
        return QStringLiteral("fatal");
    }
    return QStringLiteral("warning");
}

bool belongsInLog(QtMsgType type, const char* category)
{
    // The category may be null. The prefix includes the dot, so "vesk.db" is logged even at debug
    // level but "veskdb" is not.
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg ||
           (category && qstrncmp(category, "vesk.", 5) == 0);
}

QString pathOf(const LogState& s, int n)
{
    return QDir(s.folder).filePath(LogFile::fileName(n));
}

// vesk.log becomes vesk.1.log, vesk.1.log becomes vesk.2.log, ...; the oldest kept one is removed.
void rotate(LogState& s)
{
    s.file.close();
    // With 3 kept files, vesk.2.log is removed, then 1 becomes 2 and 0 becomes 1. The loop runs
    // downwards because QFile::rename does not overwrite an existing file. With 1 kept file,
    // vesk.log itself is removed and the loop does not run.
    QFile::remove(pathOf(s, s.keptFiles - 1));
    for (int n = s.keptFiles - 2; n >= 0; --n)
        QFile::rename(pathOf(s, n), pathOf(s, n + 1));
}

bool openFile(LogState& s)
{
    s.file.setFileName(pathOf(s, 0));
    return s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void write(LogState& s, QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // After a failed open the handler stays installed, and messages reach only the previous
    // handler.
    if (!s.file.isOpen())
        return;
    const QString line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' +
                         levelName(type) + u' ' +
                         QString::fromLatin1(context.category ? context.category : "default") +
                         QStringLiteral(": ") + text + u'\n';
    s.file.write(line.toUtf8());
    s.file.flush();
    // The size is tested after the write, so a line is never split between files, and a file may
    // pass the limit by part of its last line.
    if (s.file.size() >= s.maxBytes) {
        rotate(s);
        openFile(s);
    }
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    LogState& s = state();
    // writing is tested before the lock is taken: the mutex is not recursive, so a message raised
    // by this thread's own writing would wait for itself.
    if (!writing && belongsInLog(type, context.category)) {
        writing = true;
        {
            QMutexLocker lock(&s.mutex);
            write(s, type, context, text);
        }
        writing = false;
    }
    if (s.previous)
        s.previous(type, context, text);
}

} // namespace

bool LogFile::install(const QString& folder, qint64 maxBytes, int keptFiles)
{
    LogState& s = state();
    bool opened = false;
    {
        QMutexLocker lock(&s.mutex);
        s.file.close();
        s.folder = folder;
        s.maxBytes = qMax<qint64>(1, maxBytes);
        // At least one file is kept, as rotate would otherwise work with the number -1.
        s.keptFiles = qMax(1, keptFiles);
        opened = QDir().mkpath(folder) && openFile(s);
        // The handler is installed once only. A second time it would get itself as the previous
        // handler and call itself without end.
        if (!s.installed) {
            s.previous = qInstallMessageHandler(handler);
            s.installed = true;
        }
    }
    // The warning waits until the lock is released, because it passes through handler, which takes
    // the same mutex.
    if (!opened)
        qWarning("The log file %s cannot be written.", qPrintable(QDir(folder).filePath(fileName(0))));
    return opened;
}

void LogFile::uninstall()
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    // Without an install, previous is null, and handing that to Qt would replace another handler
    // with the default one.
    if (!s.installed)
        return;
    qInstallMessageHandler(s.previous);
    s.previous = nullptr;
    s.installed = false;
    s.file.close();
}

QString LogFile::defaultFolder()
{
    return QFileInfo(settingsPath(fileName(0))).absolutePath();
}

QString LogFile::currentPath()
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.file.isOpen() ? s.file.fileName() : QString();
}

QString LogFile::fileName(int n)
{
    return n == 0 ? QStringLiteral("vesk.log") : QStringLiteral("vesk.%1.log").arg(n);
}

} // namespace vesk
