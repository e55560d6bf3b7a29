/*
 * Keeps a list on disk of what an import is about to create, so that a later start can undo an
 * import that was killed. useFolder comes first and sets the folder that willPlace writes into
 * each line; the list file is made with the first line. A normal end deletes the list, through
 * committed or the destructor, while removeLeftovers reads lists still present and checks their
 * entries against the photo rows.
 */
#include "transfer/PlacedPictures.h"

#include "common/PhotoFolder.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "printing/behaviours/PhotoFiles.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryFile>

namespace vesk {

namespace {

const QString ListPattern = QStringLiteral("Import-pictures-*.list");

// A picture or folder an import left: removed unless a photo row names it. Names that are not
// plain are passed over, so a damaged list never reaches outside the photo folders.
void removeLeft(Connection& db, const QString& folderName, const QString& fileName)
{
    if (!isSinglePathComponent(folderName) || (!fileName.isEmpty() && !isSinglePathComponent(fileName)))
        return;
    const QString folder = findPhotoFolder(folderName);
    if (folder.isEmpty())
        return;
    if (fileName.isEmpty()) {
        QDir().rmdir(folder); // only when empty
        return;
    }
    // An import killed after its commit but before its list was deleted has rows for its pictures,
    // and those must stay.
    const bool named = db.scalar(QStringLiteral("SELECT count(*) FROM phototransaction WHERE Pathname = ? AND Filename1 = ?"),
                                 {folderName, fileName})
                           .toInt()
        > 0;
    if (!named)
        QFile::remove(QDir(folder).filePath(fileName));
}

} // namespace

PlacedPictures::~PlacedPictures()
{
    // Deletes the list after a failed import as well, so the object should outlive the rollback
    // that removes the files.
    if (m_list.isOpen())
        m_list.remove();
}

QString PlacedPictures::useFolder(Connection& db, const QString& folderName)
{
    m_folderName = folderName;
    const bool made = findPhotoFolder(folderName).isEmpty();
    // Noted just for a folder that did not exist, so one that was there before is not removed with
    // the import.
    if (made)
        writeLine({QStringLiteral("folder"), folderName});
    m_folderPath = MakePhotoFolderNamed(folderName);
    if (made)
        db.onRollback([folder = m_folderPath] { QDir().rmdir(folder); }); // only when empty
    return m_folderPath;
}

void PlacedPictures::willPlace(const QString& fileName)
{
    writeLine({QStringLiteral("picture"), m_folderName, fileName});
}

void PlacedPictures::committed()
{
    if (m_list.isOpen())
        m_list.remove();
}

namespace {

// A list that cannot be written: a full disk or a folder closed to the program in words.
VeskError listFailure(const QString& path, const QString& why)
{
    const int error = errno;
    if (FileWriteError::causeOf(error) != FileWriteError::Cause::Other)
        return FileWriteError::fromErrno(error, path, QStringLiteral("Nothing was imported."));
    return VeskError(ErrNo::PathFileAccessError, QStringLiteral("The import cannot list its pictures in the Data folder: ") + why);
}

} // namespace

void PlacedPictures::writeLine(const QStringList& fields)
{
    if (!m_list.isOpen()) {
        QDir().mkpath(programPath(QStringLiteral("Data")));
        QTemporaryFile list(programPath(QStringLiteral("Data/Import-pictures-XXXXXX.list")));
        // The temporary file serves to claim a unique name; it must stay on disk when closed,
        // because m_list reopens it by that name.
        list.setAutoRemove(false);
        if (!list.open())
            throw listFailure(list.fileTemplate(), list.errorString());
        m_list.setFileName(list.fileName());
        list.close();
        if (!m_list.open(QIODevice::WriteOnly | QIODevice::Append))
            throw listFailure(m_list.fileName(), m_list.errorString());
    }
    const QByteArray line = fields.join(u'\t').toUtf8() + '\n';
    // Flushed line by line, so the entry has left the program's buffer before the picture is
    // written.
    if (m_list.write(line) != line.size() || !m_list.flush())
        throw listFailure(m_list.fileName(), m_list.errorString());
}

void PlacedPictures::removeLeftovers(Connection& db)
{
    const QDir data(programPath(QStringLiteral("Data")));
    for (const QString& name : data.entryList({ListPattern}, QDir::Files)) {
        QFile list(data.filePath(name));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        // Folders wait until the pictures are gone, as rmdir fails on a folder that still holds
        // files.
        QStringList folders;
        for (const QByteArray& line : list.readAll().split('\n')) {
            const QStringList fields = QString::fromUtf8(line).split(u'\t');
            if (fields.size() == 3 && fields.at(0) == QLatin1String("picture"))
                removeLeft(db, fields.at(1), fields.at(2));
            else if (fields.size() == 2 && fields.at(0) == QLatin1String("folder"))
                folders << fields.at(1);
        }
        for (const QString& folder : folders)
            removeLeft(db, folder, QString());
        list.close();
        list.remove();
    }
}

} // namespace vesk
