#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk::test {

// A PDF estimate made with QPdfWriter at 72 dpi: each page a list of lines, each line's
// cells drawn at the given x positions (points), the lines from `top` down, `spacing` apart.
void writeEstimatePdf(const QString& path, const QList<QList<QStringList>>& pages,
                      const QList<int>& columns = {40, 300, 400}, int top = 80, int spacing = 30);

} // namespace vesk::test
