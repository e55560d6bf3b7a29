/*
 * Adds the characters typed in the grid to a prefix and moves the cursor to the first row that
 * begins with it.
 */
#include "masters/ListTypeAhead.h"

#include "platform/grid/VeskGrid.h"

namespace vesk {

ListTypeAhead::ListTypeAhead(VeskGrid* grid, int forgetAfterMs) : QObject(grid), m_grid(grid)
{
    m_forget.setSingleShot(true);
    m_forget.setInterval(forgetAfterMs);
    connect(&m_forget, &QTimer::timeout, this, &ListTypeAhead::forget);
    connect(grid, &VeskGrid::keyPress, this, [this](int* keyAscii) {
        if (*keyAscii < 32 || *keyAscii == 127)
            return;
        type(QChar(*keyAscii));
        *keyAscii = 0; // the list's own search must not move the cursor again
    });
}

bool ListTypeAhead::type(QChar c)
{
    m_typed += c;
    // Each key restarts the single-shot timer, so the pause counts from the last key.
    m_forget.start();
    const int col = std::max(m_grid->col(), m_grid->fixedCols());
    for (int row = m_grid->fixedRows(); row < m_grid->rows(); ++row) {
        if (m_grid->displayText(row, col).startsWith(m_typed, Qt::CaseInsensitive)) {
            m_grid->setCurrentCell(row, col);
            m_grid->showCell(row, col);
            return true;
        }
    }
    // The unmatched text is kept: after "TAX" fails, further keys extend it until the timer clears
    // it.
    return false;
}

} // namespace vesk
