#pragma once

#include "assessment/AddLessStore.h"

#include <QWidget>

namespace vesk {

class AssessmentHost;
class VeskGrid;

// The add/less values grid Fgaddless: six amounts typed by the user, each commit stores
// all six at once in the report's records; values typed before the first save are stored
// by it.
class AddLessGrid : public QWidget
{
    Q_OBJECT

public:
    AddLessGrid(AssessmentHost& host, QWidget* parent = nullptr);

    // The stored values of the report's records into column 2.
    void load();
    // The add/less commit of a row: all six stored, a value its field rounded shown as
    // stored, and the stored value of the row handed on.
    void Commit_AddLess(int row);
    // Stores all six values as typed, also on a report never saved (its first save runs
    // it inside its transaction); returns the values as stored.
    AddLessStore::Values Save_AddLessSet();

    VeskGrid* Fgaddless() const { return m_grid; }

private:
    AssessmentHost& m_host;
    VeskGrid* m_grid;
};

} // namespace vesk
