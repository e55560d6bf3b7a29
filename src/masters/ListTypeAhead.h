#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace vesk {

class VeskGrid;

// Search as you type in a read-only list: each typed character moves the cursor to the
// first row, searched from the top, whose cell in the current column begins with the
// characters typed so far (letter case ignored); they are forgotten after a pause without
// a key. Lives as long as the grid.
class ListTypeAhead : public QObject
{
    Q_OBJECT

public:
    ListTypeAhead(VeskGrid* grid, int forgetAfterMs);

    const QString& typed() const { return m_typed; }
    int forgetAfterMs() const { return m_forget.interval(); }
    void forget() { m_typed.clear(); }
    // One typed character; answers whether a row begins with what is typed so far.
    bool type(QChar c);

private:
    VeskGrid* m_grid;
    QString m_typed;
    QTimer m_forget;
};

} // namespace vesk
