#pragma once

#include "common/ReportForm.h"
#include "common/FirstPageDefinitions.h"

#include <QWidget>

class QTabWidget;

namespace vesk {

class VeskGrid;

// "Spot Final Fields Setting": which lines the motor first page shows, their labels and
// the text their value cells start with, on the tabs Final and Spot. The ribbon's Save
// saves the tab that is showing.
class spotFinalseating : public QWidget, public ReportForm
{
    Q_OBJECT

public:
    explicit spotFinalseating(QWidget* parent = nullptr);

    void Save_data() override;
    // Room for every column whole and about fourteen rows, with the tabs around them.
    QSize sizeHint() const override;

    QTabWidget* tabs() const { return m_tabs; }
    VeskGrid* fg() const { return m_fg; }
    VeskGrid* fg2() const { return m_fg2; }
    FirstPageDefinitions& rows() { return m_rows; }

    // Grid columns.
    static constexpr int CatogaryCol = 1;
    static constexpr int HideCol = 2;
    static constexpr int LeftCol = 3;
    static constexpr int DefaultCol = 4;
    static constexpr int IdCol = 5;

private:
    void fill(VeskGrid* grid, const QStringList& pages);
    void edited(VeskGrid* grid, int row);
    VeskGrid* other(VeskGrid* grid) const { return grid == m_fg ? m_fg2 : m_fg; }

    FirstPageDefinitions m_rows;
    QTabWidget* m_tabs;
    VeskGrid* m_fg;
    VeskGrid* m_fg2;
};

} // namespace vesk
