#pragma once

#include "assessment/FullScreenAssessmentHost.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vesk {

class AssessmentController;
class AssessmentSettings;
class HintLabel;
class RichTextBox;
class VeskGrid;

// "Assessment": the main sheet of one saved final report in a window of its own, shown
// modally by the motor window. The same sheet engine as the Assessment tab works its grid,
// with the differences of AssessmentSheetVariant::fullScreen(); every committed cell stores
// its row at once, and closing stores nothing further. The opener sets the public members,
// runs Form_Load and reads Save_changesdata after the window closed.
class FrmAssesessment : public QDialog
{
    Q_OBJECT

public:
    explicit FrmAssesessment(QWidget* parent = nullptr);
    ~FrmAssesessment() override;

    qint32 M_TranNo = 0;          // the report; every statement of the window is limited to it
    qint32 M_Modlno = 0;          // the report's vehicle model, stored in every row
    bool Tax_Col = false;         // true hides the tax-type column
    bool Save_changesdata = false; // set once the text of any cell editor changed
    int IntDep = 0;               // the report's metal depreciation percent, read at load

    // The opener's step that stores the estimate sums after an estimate is committed.
    void setEstimateTotalsStep(std::function<void()> step) { m_host.estimateTotalsStep = std::move(step); }

    // Reads the report's records and lists and fills the grid; raises on failure.
    void Form_Load();

    AssessmentController& sheet() const { return *m_sheet; }
    AssessmentSettings& settings() const { return *m_settings; }
    VeskGrid* AssessmentGrid() const { return m_grid; }
    HintLabel* Mesg() const { return m_mesg; }
    QLineEdit* Cellvalue1() const { return m_cellValue; }
    RichTextBox* Descrip() const { return m_descrip; }
    QPushButton* CmdRowDel() const { return m_rowDel; }
    QPushButton* CmdClose() const { return m_close; }
    QTabWidget* pages() const { return m_pages; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutColumns();
    // Under, Particular and Remark widen to fill a grid wider than its columns.
    void spreadSpareWidth();
    void Build_TaxTypeList();
    // When the window is shown: the grid has the focus, on its last row.
    void Form_Activate();

    FullScreenAssessmentHost m_host{*this};
    QTabWidget* m_pages;
    VeskGrid* m_grid;
    HintLabel* m_mesg;
    QLineEdit* m_cellValue;
    RichTextBox* m_descrip;
    QPushButton* m_rowDel;
    QPushButton* m_close;
    AssessmentSettings* m_settings;
    AssessmentController* m_sheet;
    QMetaObject::Connection m_focusWatch;
};

} // namespace vesk
