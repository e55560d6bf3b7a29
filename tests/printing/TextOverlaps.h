#pragma once

#include <QStringList>

namespace vesk::report {
struct RenderedReport;
}

namespace vesk::test {

// Every two texts of one page that cover each other, as "page N: A "text" and B "text"".
QStringList coveringTexts(const report::RenderedReport& rendered);

} // namespace vesk::test
