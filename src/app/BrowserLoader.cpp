#include "app/BrowserLoader.h"

#include "app/BrowserModule.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>

// Exported by Qt Gui; declared in one of its private headers.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace vesk::BrowserLoader {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QPluginLoader& loader()
{
    static QPluginLoader instance;
    return instance;
}

// The web engine draws its pages through an OpenGL context shared with the application's.
// Asking for it before the application exists (Qt::AA_ShareOpenGLContexts) makes every start
// load the OpenGL driver and create a context; made here, only the first browser pays for it.
// Without a context the web engine renders in software.
void shareOpenGlContext()
{
    if (qt_gl_global_share_context())
        return;
    // As Qt does for the attribute: the context stands even when it could not be created (no
    // OpenGL on the platform), and the web engine then renders in software.
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        logError(lcApp(), VeskError(ErrNo::DllLoadError, QStringLiteral("No OpenGL context: pages render in software")),
                 QStringLiteral("Internet Browser"), QtInfoMsg);
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

VeskError notLoaded(const QPluginLoader& l)
{
    return VeskError(ErrNo::DllLoadError,
                     QStringLiteral("The browser module %1 did not load: %2").arg(l.fileName(), l.errorString()));
}

} // namespace

QString moduleFileName()
{
    return QStringLiteral("libveskbrowser.so");
}

QStringList folders()
{
    if (!folderOverride().isEmpty())
        return {folderOverride()};
    QStringList result{QCoreApplication::applicationDirPath() + QStringLiteral("/lib"),
                       programPath(QStringLiteral("lib"))};
    result.removeDuplicates();
    return result;
}

QString modulePath()
{
    for (const QString& folder : folders()) {
        const QFileInfo file(QDir(folder).filePath(moduleFileName()));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

VeskError moduleMissing()
{
    return VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("The browser module %1 is not in %2")
                                                     .arg(moduleFileName(), folders().join(QStringLiteral(", "))));
}

void setFolder(const QString& folder)
{
    folderOverride() = folder;
}

BrowserModule& module()
{
    QPluginLoader& l = loader();
    if (!l.isLoaded()) {
        const QString path = modulePath();
        if (path.isEmpty())
            throw moduleMissing();
        l.setFileName(path);
        // The file's metadata is read without loading it, and the context made only for a module.
        if (l.metaData().isEmpty())
            throw notLoaded(l);
        shareOpenGlContext();
    }
    auto* entry = qobject_cast<BrowserModule*>(l.instance());
    if (!entry) {
        const VeskError error = notLoaded(l);
        l.unload();
        throw error;
    }
    return *entry;
}

} // namespace vesk::BrowserLoader
