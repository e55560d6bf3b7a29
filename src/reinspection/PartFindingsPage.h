#pragma once

#include "reinspection/PartFindingsStore.h"

#include <QWidget>
#include <functional>

namespace vesk {

class VeskGrid;
enum class GridEditEnd;

// What the findings need of the report window that carries them.
struct PartFindingsHost
{
    std::function<qint32()> transactionno;
    std::function<bool()> isNewReport;
};

// The "Finding of Reinspection" tab: the grid FgPD of the parts checked at the re-inspection,
// each with whether it was replaced and whether its salvage was available. While the report
// is new its rows wait for the first save, which stores every row with a part name; that is
// said once, before the first key typed into the grid. Once saved, an edit ended with Enter
// and a tick store the row at once, and Delete removes a stored row. Enter and Tab move on to
// the next cell; from the remark to the next row (a blank one appended under the last), to its
// part name, or to its remark when its part is given.
class PartFindingsPage : public QWidget
{
    Q_OBJECT

public:
    enum Column { SrNo = 0, PartName = 1, Replaced = 2, Salvage = 3, Remarks = 4, RowId = 5, Columns = 6 };

    inline static const QString NotSavedMessage = QStringLiteral("Please Save first Reinspection Report");
    inline static const QString TooLongMessage = QStringLiteral("please fill only 50 character ");

    explicit PartFindingsPage(QWidget* parent = nullptr);

    void setHost(PartFindingsHost host) { m_host = std::move(host); }

    // The drop-downs of names and remarks, one blank row numbered 1.
    void Init_PartGrid();
    // The stored rows of the report; one blank row when there are none.
    void Load_PartFindings();
    // The rows of a final report's assessment, none stored yet.
    void showFindings(const QList<PartFindingsStore::Finding>& rows);
    // Inside the report save's transaction: every row with a part name, under the report's
    // number. The numbers given to new rows go again when the transaction rolls back.
    void Save_PartFindings();

    QList<PartFindingsStore::Finding> findings() const;
    VeskGrid* FgPD() const { return m_grid; }

private:
    PartFindingsStore::Finding rowAt(int row) const;
    void setRow(int row, const PartFindingsStore::Finding& finding);
    void clearToOneRow();
    void Add_PartRow();
    bool appendUnderStoredRow(); // false when the last row is not stored
    void appendBlankRow();
    void keyOnTick(int* keyAscii);
    void afterEdit(int row, int col, GridEditEnd how);
    void Save_PartRow(int row);
    void Move_NextPartCell(int row, int col);
    void deleteCurrentRow();

    VeskGrid* m_grid;
    PartFindingsHost m_host;
    bool m_notSavedSaid = false;
    bool m_textOnTick = false; // text is being typed on a tick box
};

} // namespace vesk
