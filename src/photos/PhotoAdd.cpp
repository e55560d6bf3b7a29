#include "photos/PhotoAdd.h"

#include "photos/PhotoImage.h"
#include "photos/PhotoStore.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/core/WholeFile.h"
#include "printing/behaviours/PhotoFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vesk {

namespace {


[[noreturn]] void accessError(const QString& path)
{
    throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("Path/File access error: ") + path);
}

// Copies the file over the target through a work file beside it, so a failed copy leaves
// the target as it was and no file of its own; a target that cannot be written says why.
void copyReplacing(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        accessError(source);
    WholeFile to(target, from.size());
    while (!from.atEnd() && !to.failed()) {
        const QByteArray block = from.read(1 << 20);
        if (block.isEmpty() && from.error() != QFile::NoError)
            accessError(source);
        to.write(block);
    }
    to.commit();
}

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

PhotoAdd::PhotoAdd(QString folderPath, QString folderName, qint32 transactionno, ClashResolver resolver)
    : m_folderPath(std::move(folderPath))
    , m_folderName(std::move(folderName))
    , m_transactionno(transactionno)
    , m_resolver(std::move(resolver))
{
}

QString PhotoAdd::unusedCopyName(const QString& folderPath, const QString& folderName, const QString& fileName)
{
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? QStringLiteral("Copy Of ") + fileName
                                         : QStringLiteral("Copy (%1) Of ").arg(n) + fileName;
        if (findFileInFolder(folderPath, candidate).isEmpty() && !PhotoStore::fileNamed(folderName, candidate))
            return candidate;
    }
}

QString PhotoAdd::addPhoto(const QString& source)
{
    const QFileInfo sourceInfo(source);
    if (source.isEmpty() || !sourceInfo.isFile())
        throw VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("File not found: ") + source);
    // One that could never be shown or printed is refused by its header before it is copied.
    refuseOversize(source, QImageReader(source).size());
    const QString name = sourceInfo.fileName();
    const QString existing = findFileInFolder(m_folderPath, name);
    const ClashAnswer answer = existing.isEmpty() ? ClashAnswer::Overwrite : m_resolver(existing, source);

    switch (answer) {
    case ClashAnswer::Cancel:
        return QString();
    case ClashAnswer::Overwrite: {
        const QString target = existing.isEmpty() ? QDir(m_folderPath).filePath(name) : existing;
        if (!sameFile(source, target))
            copyReplacing(source, target);
        const QString targetName = QFileInfo(target).fileName();
        if (PhotoStore::holds(m_transactionno, m_folderName, targetName))
            return targetName;
        return record(targetName, existing.isEmpty() ? target : QString());
    }
    case ClashAnswer::Add: {
        const QString copyName = unusedCopyName(m_folderPath, m_folderName, name);
        const QString target = QDir(m_folderPath).filePath(copyName);
        copyReplacing(source, target);
        return record(copyName, target);
    }
    }
    return QString();
}

// Records the file; a file this call made goes again when the row cannot be written.
QString PhotoAdd::record(const QString& fileName, const QString& createdFile)
{
    try {
        PhotoStore::addPhoto(m_transactionno, m_folderName, fileName);
    } catch (...) {
        if (!createdFile.isEmpty())
            QFile::remove(createdFile);
        throw;
    }
    return fileName;
}

} // namespace vesk
