#include "common/PhotoFolder.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace vesk {

namespace {

constexpr int BadFileName = 52;

// The folder named `name` in `parent`, found without regard to letter case, or made
// under the spelling `newName` when there is none.
QString findOrMakeFolderIn(const QString& parent, const QString& name, const QString& newName)
{
    const QDir dir(parent);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    if (!dir.mkdir(newName))
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("Path/File access error: ") + dir.filePath(newName));
    return dir.filePath(newName);
}

QString findOrMakeFolder(const QString& parent, const QString& name, const QString& newName)
{
    // The folder found last time for the same name, while it is still there: a folder of a
    // report's photographs is asked for at every save.
    static QHash<QString, QString> foundFolders;
    const QString asked = parent + u'\n' + name;
    if (const auto found = foundFolders.constFind(asked); found != foundFolders.cend() && QFileInfo(*found).isDir())
        return *found;
    const QString folder = findOrMakeFolderIn(parent, name, newName);
    foundFolders.insert(asked, folder);
    return folder;
}

void checkPlainName(const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")))
        throw VeskError(BadFileName, QStringLiteral("Bad file name or number: ") + name);
}

} // namespace

QString MakePhotoFolderNamed(const QString& name)
{
    checkPlainName(name);
    const QString photo = findOrMakeFolder(programFolder(), QStringLiteral("Photo"), QStringLiteral("Photo"));
    return findOrMakeFolder(photo, name, name.toUpper());
}

QString MakePhotoFolder(const QString& kind, qint32 transactionno)
{
    checkPlainName(kind);
    const QString name = kind + u'_' + QString::number(transactionno);
    MakePhotoFolderNamed(name);
    return u'\\' + name;
}

} // namespace vesk
