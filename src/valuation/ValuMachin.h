#pragma once

#include "valuation/MachineLetterStore.h"
#include "valuation/ValuationLetterWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// src/valuation, the two valuation letters, each a ReportWindow: ValuMachin (this file, MAC) and
// ValuationMotor (MVL, laid out from the template ValuationFormat under GroupMaster's groups,
// edited on ValuationFormatPage); the SQL in MachineLetterStore, MotorLetterStore and
// ValuationTemplate (a letter's header and rows in one transaction), ValuationNumbers ("VAL/M/",
// "VAL/MOT/"), ValuationWidgets, and ValuationPrint (a layout in the shared preview). The printed
// letters are printing's layouts/ValuationMachnERY and layouts/MotorValu.
// Uses: common, grid, textservices, masters, claimreport, printing, printpreview.

namespace vesk {

class RichTextBox;
class VeskGrid;

// "Machine Valuation": a machinery valuation letter, its items valued line by line with
// their total. open_id is the letter's ValuationID (0 for a new letter). A new letter's
// lines stay in the window until its first save; once stored, an amount committed in a
// line stores that line at once.
class ValuMachin : public ValuationLetterWindow
{
    Q_OBJECT

public:
    explicit ValuMachin(QWidget* parent = nullptr);
    ~ValuMachin() override;

    void Save_data() override;
    void Print_report() override;

    QComboBox* Fors() const { return m_fors; }
    QLineEdit* ValutaerName() const { return m_valutaerName; }
    QLineEdit* ValutaerAdd1() const { return m_valutaerAdd1; }
    QLineEdit* Froms() const { return m_froms; }
    QLineEdit* FromsAddress() const { return m_fromsAddress; }
    QLineEdit* NeetAmount() const { return m_neetAmount; }
    RichTextBox* Instruction() const { return m_instruction; }
    RichTextBox* Remark() const { return m_remark; }
    VeskGrid* fg() const { return m_fg; }
    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* cmdsaveas() const { return m_cmdsaveas; }
    bool isStored() const { return m_stored; }

    // Grid columns.
    static constexpr int TridCol = 0;
    static constexpr int SrnoCol = 1;
    static constexpr int ParticularCol = 2;
    static constexpr int QtyCol = 3;
    static constexpr int AmountCol = 4;
    static constexpr int RtfCol = 5;

private:
    void build();
    void Form_Load() override;
    void Form_Activate() override;
    void NewReport();
    void SetReportLeft();
    void openMAC();
    void Colrowinc();
    void addLine(); // numbered, below the last
    void lineEdited(int row, int col, bool enter);
    void deleteRow();
    void Save_as();
    bool save();
    void showTotal();
    MachineLetterStore::Letter shownLetter() const;
    MachineLetterStore::Line lineOf(int row) const;
    QList<MachineLetterStore::Line> shownLines() const;

    QComboBox* m_fors;
    QLineEdit* m_valutaerName;
    QLineEdit* m_valutaerAdd1;
    QLineEdit* m_froms;
    QLineEdit* m_fromsAddress;
    QLineEdit* m_neetAmount;
    QTabWidget* m_tabs;
    RichTextBox* m_instruction;
    RichTextBox* m_remark;
    VeskGrid* m_fg;
    QPushButton* m_command1;
    QPushButton* m_cmdsaveas;
    bool m_stored = false; // the letter has its ValuationMain row
};

} // namespace vesk
