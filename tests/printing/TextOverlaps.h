#pragma once

#include <QStringList>

namespace vesk::report {
struct RenderedReport;
}

namespace vesk::test {

// Every two texts of one page that cover each other, as "page N: A "text" and B "text"".
QStringList coveringTexts(const report::RenderedReport& rendered);

// Every text of a plain field or text holding a word wider than its box, which the page cuts,
// as "page N: A "word"".
QStringList cutTexts(const report::RenderedReport& rendered);

} // namespace vesk::test
