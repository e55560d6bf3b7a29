/*
 * Drives the master pick windows from a small grid. A row carries its field name and key in hidden
 * columns; F2 on the current row chooses the pick by that field name, and the answer goes back
 * into the value column. Office and model picks also take the key of the row directly above, so
 * the company or make row has to be added just before them.
 */
#include "LookupHost.h"

#include "masters/MasterPicks.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"

#include <QVBoxLayout>

namespace vesk::test {

LookupHost::LookupHost(QWidget* parent) : QWidget(parent), m_grid(new VeskGrid(this))
{
    m_grid->setCols(4);
    m_grid->setRows(1);
    // Row 0 is the heading, so the first addRow returns 1.
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setColHidden(FieldCol, true);
    m_grid->setColHidden(KeyCol, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    connect(m_grid, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) {
        if (*keyCode == KeyCode::F2)
            lookup(m_grid->row());
    });
}

int LookupHost::addRow(const QString& caption, const QString& fieldName, const QString& key)
{
    const int row = m_grid->rows();
    m_grid->setRows(row + 1);
    m_grid->setTextMatrix(row, CaptionCol, caption);
    m_grid->setTextMatrix(row, FieldCol, fieldName);
    m_grid->setTextMatrix(row, KeyCol, key);
    return row;
}

QString LookupHost::value(int row) const
{
    return m_grid->textMatrix(row, ValueCol);
}

void LookupHost::lookup(int row)
{
    const QString field = m_grid->textMatrix(row, FieldCol);
    // Row 1 has only the heading above it and gets an empty parent key; row 2 takes the key of row
    // 1.
    const QString parentKey = row > 1 ? m_grid->textMatrix(row - 1, KeyCol) : QString();
    MasterPick pick;
    if (field == QLatin1String("Companycode"))
        pick = pickCompany(this);
    else if (field == QLatin1String("Branchautocode"))
        pick = pickOffice(this, parentKey);
    else if (field == QLatin1String("Makeno"))
        pick = pickMake(this);
    else if (field == QLatin1String("Modlno"))
        pick = pickModel(this, parentKey);
    else if (field == QLatin1String("Placeofsurvy"))
        pick = pickPlace(this);
    else
        pick = pickListValue(this, field, m_grid->textMatrix(row, CaptionCol), value(row));

    // Names come back as text, places and list entries as values.
    const QString shown = pick.text.isEmpty() ? pick.value : pick.text;
    // An empty pick leaves the old value standing.
    if (!shown.isEmpty())
        m_grid->setTextMatrix(row, ValueCol, shown);
}

} // namespace vesk::test
