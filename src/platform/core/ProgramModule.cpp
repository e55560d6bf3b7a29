/*
 * Finds a plugin file in a short list of folders, loads it on first use and hands out its root
 * object. instance looks the file up, checks that it is a plugin, runs the caller's hook and then
 * loads it; a step that fails throws an error naming the file. The loader keeps the module between
 * calls, so later calls go straight to the root object.
 */
#include "platform/core/ProgramModule.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vesk {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

ProgramModule::ProgramModule(QString fileName, QString description)
    : m_fileName(std::move(fileName)), m_description(std::move(description))
{
}

QStringList ProgramModule::folders()
{
    // The override replaces the usual folders; it is not searched before them.
    if (!folderOverride().isEmpty())
        return {folderOverride()};
    QStringList result{QCoreApplication::applicationDirPath() + QStringLiteral("/lib"),
                       programPath(QStringLiteral("lib"))};
    // Without VESK_HOME both entries can be the same folder, which would then be searched twice
    // and named twice in the message of missing.
    result.removeDuplicates();
    return result;
}

void ProgramModule::setFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString ProgramModule::path() const
{
    for (const QString& folder : folders()) {
        const QFileInfo file(QDir(folder).filePath(m_fileName));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

VeskError ProgramModule::missing() const
{
    return VeskError(ErrNo::RuntimeFileNotFound,
                     QStringLiteral("The %1 %2 is not in %3").arg(m_description, m_fileName, folders().join(QStringLiteral(", "))));
}

VeskError ProgramModule::notLoaded() const
{
    return VeskError(ErrNo::DllLoadError, QStringLiteral("The %1 %2 did not load: %3")
                                              .arg(m_description, m_loader.fileName(), m_loader.errorString()));
}

QObject* ProgramModule::instance(const std::function<void()>& beforeLoad)
{
    // A module already loaded skips the search and beforeLoad.
    if (!m_loader.isLoaded()) {
        const QString file = path();
        if (file.isEmpty())
            throw missing();
        m_loader.setFileName(file);
        // The file's metadata is read without loading it.
        if (m_loader.metaData().isEmpty())
            throw notLoaded();
        if (beforeLoad)
            beforeLoad();
    }
    if (QObject* root = m_loader.instance())
        return root;
    throw refused();
}

VeskError ProgramModule::refused()
{
    // The error is built before unloading, as that can change the loader's error text.
    const VeskError error = notLoaded();
    m_loader.unload();
    return error;
}

} // namespace vesk
