#pragma once

#include <QWidget>

namespace vesk {

class AssessmentHost;
class VeskGrid;

// The add/less values grid Fgaddless: six amounts typed by the user, each commit stores
// all six at once in the report's records (nothing while the report was never saved).
class AddLessGrid : public QWidget
{
    Q_OBJECT

public:
    AddLessGrid(AssessmentHost& host, QWidget* parent = nullptr);

    // The stored values of the report's records into column 2.
    void load();
    // The add/less commit of a row.
    void Commit_AddLess(int row);

    VeskGrid* Fgaddless() const { return m_grid; }

private:
    AssessmentHost& m_host;
    VeskGrid* m_grid;
};

} // namespace vesk
