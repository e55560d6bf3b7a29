#pragma once

#include "platform/core/VeskError.h"

#include <QPluginLoader>
#include <QString>
#include <QStringList>

#include <functional>

namespace vesk {

// A Qt plugin of the program's own, kept in the program's library folder ("lib" beside the
// executable, else under the program folder) and loaded the first time it is asked for, so
// that the program starts without the libraries the module carries.
class ProgramModule
{
public:
    // description names the module in messages, e.g. "browser module".
    ProgramModule(QString fileName, QString description);

    // The module's file name, e.g. "libveskbrowser.so".
    QString fileName() const { return m_fileName; }
    // The folders searched, in order.
    static QStringList folders();
    // Searches only this folder from now on (tests); empty restores the usual folders.
    static void setFolder(const QString& folder);
    // The module file found, or empty when there is none; loads nothing.
    QString path() const;
    // The error of a program folder without the module.
    VeskError missing() const;

    // The module's entry as the given interface. beforeLoad runs once the file is known to be
    // a Qt plugin, just before its library is loaded. Throws VeskError when the file is missing
    // or does not load; a later call tries again.
    template <class Interface>
    Interface& entry(const std::function<void()>& beforeLoad = {})
    {
        if (auto* found = qobject_cast<Interface*>(instance(beforeLoad)))
            return *found;
        throw refused();
    }

private:
    QObject* instance(const std::function<void()>& beforeLoad);
    VeskError notLoaded() const;
    // Unloads a module that is not what was asked for; its error.
    VeskError refused();

    QString m_fileName;
    QString m_description;
    QPluginLoader m_loader;
};

} // namespace vesk
