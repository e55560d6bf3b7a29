#pragma once

#include "assessment/TaxRow.h"

#include <QList>
#include <QWidget>

class QCheckBox;

namespace vesk {

class Recordset;
class VeskGrid;

// A tax grid with its "Apply tax" box: a heading row and one row per tax kind, the group
// caption in the fixed first column, then "Tax Heading", "Tax %", "Tax2" and two hidden
// columns, the type and a last one (the bill-check set's row id). Rate cells take numbers;
// every typed key of them passes the shared key hook. Tab goes through the headings and rates
// row by row.
class TaxGrid : public QWidget
{
    Q_OBJECT

public:
    enum Col { GroupCol = 0, HeadingCol, Tax1Col, Tax2Col, TypeCol, LastCol, ColCount };
    static constexpr int TaxRows = 5;

    // storedIn: the table the rows' rates are stored in.
    TaxGrid(const QString& gridName, const QString& boxName, const QString& lastHeading, const QString& storedIn,
            QWidget* parent = nullptr);

    VeskGrid* grid() const { return m_grid; }
    QCheckBox* box() const { return m_box; }

    // One tax row per kind (the grid keeps its row count when kinds fill it exactly); withId
    // writes the id into the last column.
    void fill(const QList<TaxRow>& kinds, bool withId);
    // Load_TaxMaster: the defaults; the first tax rows take the kinds in order, the row
    // count stays.
    void Load_TaxMaster(const QList<TaxRow>& kinds);
    // The box ticked as the report's stored field says (unticked without a record).
    bool tickFromRecord(const Recordset& finalPage2, const QString& field);
    // Whether that field ticks the box.
    static bool storedTick(const Recordset& finalPage2, const QString& field);
    // A rate as its cell shows it.
    static QString rateText(double rate);

    // The kind a tax row shows, its numbers read from the cells.
    TaxRow rowAt(int row) const;
    QList<TaxRow> rows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VeskGrid* m_grid;
    QCheckBox* m_box;
};

} // namespace vesk
