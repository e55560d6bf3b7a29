#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QString>
#include <QStringList>

namespace vesk::report {
class Report;
}

namespace vesk::test {

// What the layout tests do with a pass of a layout.

// One formatting pass; a handler's error is printed as a warning (tests expect none).
report::RenderedReport runLayout(report::Report& layout);

QString sectionText(const report::RenderedReport& r, const QString& section);
QString allText(const report::RenderedReport& r);
// The laid-out objects of every page, as the golden files keep them.
QString describedPages(const report::RenderedReport& r);
// The PDF of the pass as poppler reads its pages back; the file is kept for viewing.
QString pdfText(const report::RenderedReport& r, const QString& pdfPath, const QString& keptName);
// The photo rows of a section as printed: "<file name or ->:P" with a picture, ":N" without one.
QString photoRows(const report::RenderedReport& r, const QString& rowSection);
// How two laid-out pages differ, object by object and in every field; empty when they are the same.
QString pageDifference(const report::RenderedPage& a, const report::RenderedPage& b);
// How many texts `heading` the pass prints; the sections of those with no `rate` printed just
// under them, in their column, go into `unrated`.
int headingsWithRate(const report::RenderedReport& r, const QString& heading, const QString& rate, QStringList* unrated);
// The first two texts of a page that cover each other, or an object off the page; empty when none.
QString textsCovering(const report::RenderedReport& r);

} // namespace vesk::test
