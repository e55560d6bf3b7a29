#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vesk::report {
class Report;
}

namespace vesk {

// The layouts the program prints, by their class name ("MotorFinalReportIRDA1"). Each is
// made and initialised on first use and kept until the program ends, so what a caller sets
// on it (flags, suppression, selection) holds until set again.
class LayoutCatalog
{
public:
    using Maker = std::function<std::unique_ptr<report::Report>()>;

    // The program's instance of the layout, or null when no layout of that name is built.
    static report::Report* layout(const QString& name);
    static bool has(const QString& name);
    static QStringList names();

    // A fresh, initialised instance that shares nothing (tests).
    static std::unique_ptr<report::Report> makeFresh(const QString& name);
};

} // namespace vesk
