#pragma once

#include "assessment/AssessmentSheetVariant.h"
#include "assessment/AssessmentStore.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QProgressBar;
class QPushButton;

// src/assessment, the assessment sheet of a motor final report: AssessmentController (this file)
// runs it on any VeskGrid through AssessmentHost, each committed row stored at once with its
// totals in one transaction; AssessmentMarks, AssessmentFindList, AssessmentSettings, AddLessRows,
// AddLessStore and AddLessGrid; the rules (AssessmentRules, AssessmentCells, AssessmentColumns)
// and the SQL (AssessmentStore) apart from the grid; AssessmentPage, the tab. Taxes: TaxStore,
// TaxGrid, AssessmentTaxes, BillCheckTaxes (owned by MotorReport for the bill-check tab), RowTax.
// The full-screen FrmAssesessment is a second host (FullScreenAssessmentHost), its differences an
// AssessmentSheetVariant; FullScreenCommand opens it.
// Uses: common, grid, richtext, textservices, masters.

namespace vesk {

class AssessmentHost;
class HintLabel;
class AssessmentSettings;
class RichTextBox;
class VeskGrid;
enum class GridEditEnd;

// The controls around an assessment grid that the controller works: the key hint, the
// echo of the current cell, the description box laid over the grid, the item search, the
// load's progress bar and the delete button. Any but the grid may be missing.
struct AssessmentControls
{
    VeskGrid* grid = nullptr;
    HintLabel* mesg = nullptr;
    QLineEdit* cellValue = nullptr;
    RichTextBox* descrip = nullptr;
    QComboBox* find = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* deleteRow = nullptr;
};

// The assessment sheet on its grid: every committed cell is dispatched on its column, its
// row stored at once and the cursor moved on; rows carry their marks; the sheet loads the
// main rows or the addendum and jumps to a searched item. It knows its window only
// through the host.
class AssessmentController : public QObject
{
    Q_OBJECT

public:
    AssessmentController(const AssessmentControls& controls, AssessmentHost& host, AssessmentSettings& settings,
                         QObject* parent = nullptr);

    // ---- the sheet as a whole --------------------------------------------------------------
    // The heading row and one entry row under sub-group 1 with serial number 1.
    void Init_NewSheet();
    // Opens the lists once; writes the metal heading every time.
    void Init_AssessmentTab();
    bool isTabReady() const { return m_tabReady; }
    // Opens the row set of the sheet shown (main or addendum).
    void Open_Assessment();
    void Load_AssessmentGrid();
    // The switch between the main rows and the addendum: row set, load, cursor.
    void setAddendum(bool addendum);
    bool isAddendum() const { return m_addendum; }
    // The metal column's heading from the host's rate.
    void writeMetalHeading();
    // The search list of the stored rows, and a jump to the row of a key.
    void Set_AssFindList();
    // The entry of one row after its save, with the text stored; a row the list lacks
    // fills the list again.
    void Set_AssFindEntry(qint64 auttran, const QString& shown);
    void jumpToRow(qint64 auttran);
    // The lists of the Particular and Remark columns, following the option.
    void applyComboOption();
    void Restore_SheetCombos();
    void Clear_SheetCombos();

    // ---- rows -------------------------------------------------------------------------------
    // Stores a row; false when it was refused or not storable.
    bool Save_AssessmentRow(int row);
    void Set_NextSrno(int row);
    void Set_RowTax(int row);
    void Set_DefaultRowTax(int row);
    void Delete_AssessmentRow(int row);
    void Set_DelFromRemark(const QString& remark, int row);
    void Save_RowDescription(int row);
    void Prepare_NewRow();
    void Commit_AssessmentCell(int row);
    // The description box opened on the current row, and its text back into the row.
    void Show_DescriptionBox();
    void Descrip_LostFocus(bool moveOn = true);

    // The rows of a committed tax type take its rates and description.
    void Set_RowTaxRates(int row);

    // How this window's sheet differs from the Assessment tab's.
    void setVariant(const AssessmentSheetVariant& variant) { m_variant = variant; }

    bool isUpdating() const { return IsUpdating; }
    int lastEditKey() const { return LastEditKey; }
    void setLastEditKey(int key) { LastEditKey = key; }
    VeskGrid* grid() const { return m_c.grid; }
    Recordset& RsAssessment() { return m_rsAssessment; }

Q_SIGNALS:
    // The sheet shown switched between the main rows and the addendum.
    void addendumChanged(bool addendum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupGrid();
    // The sub-group list of the Under column, read at the sheet's first use.
    void readSubGroups();
    // The Under column wide enough for the longest sub-group name beside the group mark.
    void fitGroupNames();
    void Set_GroupMark(int groupcode, int row);
    // A row without its sub-group: the message, and the cursor to the Under column.
    bool Check_GroupMissing(int row);
    // True when it moved to the next row.
    bool Advance_OnAmount();
    void Advance_Row();
    void Clear_RowChecks();
    void Fill_AssessedFromEstimate(int row);
    bool Is_RowUnassessed(int row) const;
    void Show_ParticularHint();
    void tail(int row);
    void addRowIfLast();
    // The entry row under a line just stored; taken away again when the store rolls back.
    void addEntryRow();
    void moveTo(int row, int col, bool quiet);
    void showError(const QString& title, const QString& separator, const class VeskError& e);

    void beforeEdit(int row, int col, bool* cancel);
    void keyPressEdit(int row, int col, int* keyAscii);
    void keyDownEdit(int row, int col, int keyCode);
    void changeEdit();
    void afterEdit(int row, int col, GridEditEnd how);
    void cellEntered(int row, int col);
    void beforeRowColChange(bool* cancel);
    void keyDown(int* keyCode);
    void keyUp(int keyCode);
    void mouseMoved(int col);
    // The Under or Sr.No cell of a new line not yet begun: what the sheet put there.
    bool isProposedEntry(int row, int col) const;
    // The keyboard coming to the grid other than by a click, or by Tab on it.
    void keysCome(Qt::FocusReason reason);
    bool tabPastSerial(const QKeyEvent& key);
    void tickClicked(int row, int col);
    // Runs a step that stores rows, then the totals from the stored rows, in one transaction;
    // an error is shown once, and a failure leaves the cursor where it was.
    void storeThenTotal(const std::function<void()>& store);
    void findChosen(int index);

    AssessmentControls m_c;
    // The watched widgets, known by address: a widget's events can arrive while it and its
    // owner are being destroyed, when neither may be asked anything.
    QObject* m_gridView = nullptr;
    QObject* m_findEdit = nullptr;
    AssessmentHost& m_host;
    AssessmentSettings& m_settings;
    AssessmentSheetVariant m_variant;
    Recordset m_rsAssessment;
    QList<AssessmentStore::SubGroup> m_subGroups;
    QList<AssessmentStore::RemarkFlag> m_remarks;
    QHash<qint64, int> m_findIndex; // the search list's entry of each key, as it was filled
    QStringList m_partNames;
    QString m_richTextInit; // the description box's empty text
    bool m_tabReady = false;
    bool m_subGroupsRead = false;
    // The sheet the row set was opened on, and the write count then.
    struct OpenedSheet
    {
        qint32 transactionno = 0;
        bool addendum = false;
        qint64 writes = -1;
        bool operator==(const OpenedSheet&) const = default;
    };
    OpenedSheet m_opened;
    bool m_addendum = false;
    bool IsUpdating = false;
    bool DescripZoomOpen = false;
    bool m_findFilling = false;
    int LastEditKey = 0;
    bool m_backTab = false; // the key ending the edit being typed is Shift+Tab
    int DescripRow = 0;
    int m_commitRow = 0;     // the cell of the commit running
    int m_commitCol = 0;
    bool m_userMoved = false; // the edit ended by a move to another cell
    // The lines stored since the totals last followed, and whether a save failed meanwhile.
    QList<qint64> m_changedLines;
    bool m_saveFailed = false;
};

} // namespace vesk
