/*
 * Builds the paths of the import's work files from a source's name and creates their folder. Both
 * path functions pass the name through sanitisedName, so a source name cannot add folders of its
 * own.
 */
#include "estimateimport/WorkFiles.h"

#include "estimateimport/ImportErrors.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"

#include <QDir>
#include <QFileInfo>

namespace vesk::WorkFiles {

QString sanitisedName(const QString& fileName)
{
    QString name = fileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes were turned into slashes first, so one split serves both: "C:\jobs\a?b.txt"
    // gives "a?b.txt", then "a_b.txt". A path ending in a separator leaves nothing.
    name = name.section(QLatin1Char('/'), -1);
    for (QChar& c : name)
        if (c.unicode() < 32 || QStringLiteral(":*?\"<>|").contains(c))
            c = QLatin1Char('_');
    name = name.trimmed();
    // A name of dots alone, such as "..", becomes empty and falls back to NoSource.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? NoSource : name;
}

QString textPath(Kind kind, const QString& sourceName)
{
    const QString prefix = kind == Kind::Part ? QStringLiteral("part_ ") : QStringLiteral("labour_");
    return programPath(QStringLiteral("txtfiles/") + prefix + sanitisedName(sourceName));
}

QString sheetPath(Kind kind, const QString& sourceName)
{
    const QString prefix = kind == Kind::Part ? QStringLiteral("part_") : QStringLiteral("labour_");
    return programPath(QStringLiteral("xlsfiles/") + prefix + sanitisedName(sourceName) + QStringLiteral(".xls"));
}

void makeFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw VeskError(ImportErrNo::PathAccess, QStringLiteral("The folder %1 cannot be created.").arg(folder));
}

} // namespace vesk::WorkFiles
