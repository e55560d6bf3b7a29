#include "particulars/ParticularsGrid.h"

#include "platform/grid/VeskGrid.h"

#include <QVBoxLayout>

namespace vesk {

struct ParticularsGrid::Impl
{
    ParticularsPolicy policy;
    VeskGrid* grid = nullptr;
    bool busy = false;
};

ParticularsGrid::ParticularsGrid(const ParticularsPolicy& policy, QWidget* parent)
    : QWidget(parent), d(new Impl)
{
    d->policy = policy;
    d->grid = new VeskGrid(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->grid);
}

ParticularsGrid::~ParticularsGrid()
{
    delete d;
}

void ParticularsGrid::build(const QStringList& pages)
{
    Q_UNUSED(pages);
    d->grid->setCols(d->policy.columnCount);
    d->grid->setFixedRows(1);
    d->grid->setRows(1);
}

int ParticularsGrid::rowOf(const QString& fieldName) const
{
    return d->grid->findRow(fieldName, 1, 4, true, true);
}

QString ParticularsGrid::valueOf(const QString& fieldName) const
{
    const int r = rowOf(fieldName);
    return r < 0 ? QString() : d->grid->textMatrix(r, 3);
}

void ParticularsGrid::setBusy(bool busy)
{
    d->busy = busy;
}

bool ParticularsGrid::isBusy() const
{
    return d->busy;
}

void ParticularsGrid::focusFirstValue()
{
    if (d->grid->rows() > 2)
        d->grid->setCurrentCell(2, 3);
    d->grid->setFocus();
}

void ParticularsGrid::commitOpenEditor() {}

VeskGrid* ParticularsGrid::grid() const
{
    return d->grid;
}

ParticularsPolicy ParticularsPolicy::motor()
{
    ParticularsPolicy p;
    p.definitionTable = QStringLiteral("SpotFinalMaster");
    return p;
}

} // namespace vesk
