#pragma once

#include "particulars/ParticularsPolicy.h"

#include <QStringList>
#include <QWidget>

namespace vesk {

class VeskGrid;

// The data-entry grid of a report window's first tab, built from the rows of a definition
// table: one labelled row per field under collapsible category headings, each with the
// editor of its row type. Rows are found by field name, never by index.
class ParticularsGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ParticularsGrid(const ParticularsPolicy& policy, QWidget* parent = nullptr);
    ~ParticularsGrid() override;

    // Builds every row of the pages (ignored where the policy reads all rows), then the
    // category headings.
    void build(const QStringList& pages);

    // The grid row whose field name is the name, -1 when there is none.
    int rowOf(const QString& fieldName) const;
    // The value text (column 3) of a field's row; empty when there is none.
    QString valueOf(const QString& fieldName) const;

    // Set while the window itself fills or recalculates its grids: the grid's own cell
    // handling does nothing then.
    void setBusy(bool busy);
    bool isBusy() const;

    // The focus into the value cell of the first field.
    void focusFirstValue();
    // Writes an open date or rich-text editor back into its cell.
    void commitOpenEditor();

    VeskGrid* grid() const;

Q_SIGNALS:
    void clicked(); // the window's help topic follows

private:
    struct Impl;
    Impl* d;
};

} // namespace vesk
