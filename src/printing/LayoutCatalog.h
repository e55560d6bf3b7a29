#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// src/printing, what the printed forms share: LayoutCatalog (this file), the layout classes in
// layouts/ (a family is one class with its variants as data, most filling the ${KEY} marks of
// one document, readLayoutDocument: the final, spot, bill, bill-check, miscellaneous and
// re-inspection families, and the investigation, receipt, theft-opinion, valuation, photo and
// painting-summary prints), the handler behaviours in behaviours/ (the printed totals,
// summaries and loss adjustment computed as the report's tabs compute them), UnavailableLayout
// (a layout not yet built), LayoutOverrides (tests), and the report services: PreparedLayout
// (a layout pointed at the database with a selection's rows read, as every print starts),
// ReportLocation, FormatList, ReportFonts and SplitFieldWidth. The documents are data/layouts,
// built in as resources; LayoutParts composes them from the parts in data/layouts/parts.
// Uses: common, reportengine, assessment, totals, billcheck.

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

    // Tests: the layout (kept by the caller) stands for the name until cleared.
    static void registerForTest(const QString& name, report::Report* layout);
    static void clearTestLayouts();
};

} // namespace vesk
