#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QString>
#include <memory>

namespace vesk {
class MotorFinalLayout;
namespace report {
class Report;
}
} // namespace vesk

namespace vesk::test {

// What the final-layout tests do with a layout and a pass of it.

// A fresh instance of the final layout, pointed at the database and selecting the fixture's report.
std::unique_ptr<MotorFinalLayout> preparedFinalLayout(const QString& name);
// One formatting pass; a handler's error is printed as a warning (tests expect none).
report::RenderedReport runLayout(report::Report& layout);

QString sectionText(const report::RenderedReport& r, const QString& section);
QString allText(const report::RenderedReport& r);
// The laid-out objects of every page, as the golden files keep them.
QString describedPages(const report::RenderedReport& r);
// The PDF of the pass as poppler reads its pages back; the file is kept for viewing.
QString pdfText(const report::RenderedReport& r, const QString& pdfPath, const QString& keptName);
// The first two texts of a page that cover each other, or an object off the page; empty when none.
QString textsCovering(const report::RenderedReport& r);

} // namespace vesk::test
