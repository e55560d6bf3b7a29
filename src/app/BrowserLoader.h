#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

class BrowserModule;
class VeskError;

// Finds the browser module in the program's library folder ("lib" beside the executable,
// else under the program folder) and loads it once, on first use.
namespace BrowserLoader {

// The module's file name, e.g. "libveskbrowser.so".
QString moduleFileName();
// The folders searched, in order.
QStringList folders();
// The module file found, or empty when there is none; loads nothing.
QString modulePath();
// The error of a program folder without the module.
VeskError moduleMissing();
// Searches only this folder from now on, for every module of the program (tests); empty
// restores the usual folders.
void setFolder(const QString& folder);

// The loaded module. Throws VeskError when the file is missing or does not load; a later
// call tries again.
BrowserModule& module();

} // namespace BrowserLoader
} // namespace vesk
