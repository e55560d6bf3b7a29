#include "app/BrowserLoader.h"

#include "app/BrowserModule.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramModule.h"
#include "platform/core/VeskError.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Exported by Qt Gui; declared in one of its private headers.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace vesk::BrowserLoader {

namespace {

ProgramModule& browserModule()
{
    static ProgramModule instance(QStringLiteral("libveskbrowser.so"), QStringLiteral("browser module"));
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

} // namespace

QString moduleFileName()
{
    return browserModule().fileName();
}

QStringList folders()
{
    return ProgramModule::folders();
}

QString modulePath()
{
    return browserModule().path();
}

VeskError moduleMissing()
{
    return browserModule().missing();
}

void setFolder(const QString& folder)
{
    ProgramModule::setFolder(folder);
}

BrowserModule& module()
{
    // The context is made only for a file that is a module.
    return browserModule().entry<BrowserModule>(shareOpenGlContext);
}

} // namespace vesk::BrowserLoader
