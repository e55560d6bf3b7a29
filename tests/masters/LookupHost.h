#pragma once

#include <QWidget>

namespace vesk {
class VeskGrid;
}

namespace vesk::test {

// Stands in for a report's particulars grid: one row per field (column 0 the caption,
// 1 the value, 2 the field name, 3 the key of the chosen entry). F2 on a row opens the
// row's master as a pick and writes what comes back into the value column.
class LookupHost : public QWidget
{
    Q_OBJECT

public:
    enum Col { CaptionCol = 0, ValueCol = 1, FieldCol = 2, KeyCol = 3 };

    explicit LookupHost(QWidget* parent = nullptr);

    VeskGrid* grid() const { return m_grid; }
    int addRow(const QString& caption, const QString& fieldName, const QString& key = {});
    QString value(int row) const;

    // F2 on the row.
    void lookup(int row);

private:
    VeskGrid* m_grid;
};

} // namespace vesk::test
