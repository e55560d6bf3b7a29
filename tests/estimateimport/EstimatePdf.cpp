/*
 * Draws the cells of each line as text at fixed positions on A4 pages, painting straight into the
 * PDF file.
 */
#include "EstimatePdf.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace vesk::test {

void writeEstimatePdf(const QString& path, const QList<QList<QStringList>>& pages, const QList<int>& columns, int top,
                      int spacing)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter p(&writer);
    QFont font = p.font();
    font.setPointSize(11);
    p.setFont(font);
    for (int page = 0; page < pages.size(); ++page) {
        // The writer already starts on a first page; a call for it too would leave a blank one in
        // front.
        if (page > 0)
            writer.newPage();
        for (int line = 0; line < pages.at(page).size(); ++line) {
            const QStringList& cells = pages.at(page).at(line);
            // Cells beyond the last given column position are left out.
            for (int c = 0; c < cells.size() && c < columns.size(); ++c)
                p.drawText(columns.at(c), top + line * spacing, cells.at(c));
        }
    }
}

} // namespace vesk::test
