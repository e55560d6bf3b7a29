#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QString>

class QPrinter;

namespace vesk::report {

class PageStore;

// Writes the pages to a PDF file, beside its place and put there only when whole (WholeFile);
// raises error 75 when the file cannot be written (FileWriteError: why, and what was kept).
void writePdf(const RenderedReport& report, const QString& path, const QString& title = QString());

// Prints the pages on a printer that has been set up (a print dialog, or a PDF printer).
void printPages(const RenderedReport& report, QPrinter& printer, int fromPage = 0, int toPage = 0);

// The same from pages held in a store, read back one at a time.
void writePdf(const PageStore& pages, const QString& path, const QString& title = QString());
void printPages(const PageStore& pages, QPrinter& printer, int fromPage = 0, int toPage = 0);

} // namespace vesk::report
