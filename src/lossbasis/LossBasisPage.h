#pragma once

#include "lossbasis/CellCaptionBox.h"
#include "lossbasis/LossSheet.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;

// src/lossbasis, the "R/T/N/C Basis" tab of a motor final report: LossBasisPage (this file; lines
// stored after every edit, hand-in, delete and page save), LossCalc on plain LossLines, LossInputs
// (the report's values by link name), LossStore (the report's LossAssess lines in one
// transaction) and LossFormatStore (LossMaster, LossAssessMaster), LossSheet on a VeskGrid,
// KeyedRows, CellCaptionBox, and Totalloss, the format designer.
// Uses: common, grid, assessment, totals, textservices.

namespace vesk {

class Recordset;
class RichTextBox;
class VeskGrid;
struct AssessmentTotals;

// What the loss-basis tab asks of its report; each can change while the tab lives.
struct LossBasisReport
{
    std::function<qint32()> transactionno = [] { return qint32(0); };
    std::function<bool()> isNewReport = [] { return true; };
    std::function<Recordset*()> finalPage2 = [] { return nullptr; };
    std::function<Recordset*()> policy = [] { return nullptr; };
    std::function<Recordset*()> spotFinal = [] { return nullptr; };
    std::function<const AssessmentTotals*()> totals = [] { return nullptr; };
};

// The "R/T/N/C Basis" tab of a motor final report: the loss-basis sheet built from the
// formats, its summary per basis with the print choice, the automatic computation, the two
// texts, the heading editor box and the button that opens the format designer.
class LossBasisPage : public QWidget
{
    Q_OBJECT

public:
    explicit LossBasisPage(QWidget* parent = nullptr);
    ~LossBasisPage() override;

    void setReport(const LossBasisReport& report) { m_report = report; }

    VeskGrid* LossAssessGrid() const { return m_grid; }
    VeskGrid* summaryGrid() const { return m_summary; }
    LossSheet& sheet() { return *m_sheet; }
    QCheckBox* isautocalculate() const { return m_auto; }
    RichTextBox* TotallossHeader() const { return m_header; }
    RichTextBox* TotallossFooter() const { return m_footer; }
    RichTextBox* Desctot() const { return m_desctot; }
    QPushButton* DeleteRowRTNC() const { return m_deleteRow; }
    QPushButton* cmdtotloss() const { return m_designer; }

    // The sheet and the summary rows from the formats; nothing computed or stored.
    void Build_LossGrid();
    // A saved report's stored lines (when it has any), texts and automatic choice.
    void Load_LossAssess();
    // Showing the tab: the report's values by link name, the computation and, for a saved
    // report, the store of the lines; then the default texts into empty boxes. A click on
    // the automatic choice hands in, computes and stores in the same way.
    void tabShown();
    void Set_LossInputs();
    void Calc_LossBasis();
    // Stores every line and renews the summary.
    void Save_LossAssess();
    void Fill_LossSummary();
    void Delete_LossAssess();
    // Deletes the stored line of the row after the question; the rest is computed and
    // stored again.
    void Delete_LossRow(int row);
    void Save_TotalLossText();
    void Save_LossPrintChoice();
    // An add/less value was stored under its field name.
    void addLessStored(const QString& fieldName, double value);
    // The report's save: texts, automatic choice and lines, inside the save's transaction.
    void saveWithReport();
    // Opens the format designer; a saved change lays the sheet out again, after a question
    // on a saved report.
    void openDesigner();
    // Whether any basis is ticked for printing.
    bool anyPrintTicked() const;

private:
    void buildSummary();
    void beforeEdit(int row, int col, bool* cancel);
    void afterEdit(int row, int col);
    void gridKeyDown(int* keyCode);
    void showHeadingEditor(const QString& text);
    void computeAndStore();
    bool eventFilter(QObject* watched, QEvent* event) override;

    LossBasisReport m_report;
    RichTextBox* m_header;
    VeskGrid* m_grid;
    std::unique_ptr<LossSheet> m_sheet;
    VeskGrid* m_summary;
    QCheckBox* m_auto;
    RichTextBox* m_footer;
    CellCaptionBox* m_desctot;
    QPushButton* m_deleteRow;
    QPushButton* m_designer;
    bool m_copyingHeading = false;
};

} // namespace vesk
