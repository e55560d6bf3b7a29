#pragma once

#include "common/ReportForm.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk::report {
class Report;
}

// src/registers, the office's registers and correspondence: OutstandingBill (this file, command
// 1076) with SampleLetterStore; Surveyregister (1077) and Registprn (1080); the selections as
// plain rules (OutstandingSelection, RegisterSelection, RegisterScope) and RegisterPrint on the
// layouts of RegisterLayouts; OfficeChoice; ReportSubmision over SubmissionStore; Reminder (1083)
// and ShowReminder over ReminderStore (dueFromWhere, shared with the start-up pop-up's count);
// ListRows.
// Uses: common, grid, masters, printing, printpreview, textservices.

namespace vesk {

class OfficeChoice;
class RichTextBox;
class VeskGrid;

// "Outstanding Bill Report": the unpaid survey fee bills of every insurer, one insurer, or a
// letter to one office between an opening and a closing text, kept as stock letters.
class OutstandingBill : public QWidget, public ReportForm
{
    Q_OBJECT

public:
    explicit OutstandingBill(QWidget* parent = nullptr);
    ~OutstandingBill() override;

    // Points every table of the layout and of its subreports at the database; a failure
    // reaches the caller.
    void SetreporLoc(report::Report& report);

    // Stores the opening and closing texts as a stock letter of the chosen office.
    void Save_data() override;
    void Print_report() override;
    QSize sizeHint() const override;

    QRadioButton* option(int index) const { return m_options[index]; }
    QComboBox* companycombo() const { return m_company; }
    QComboBox* BranchCombo() const { return m_office; }
    VeskGrid* SampleLetterGrid() const { return m_grid; }
    RichTextBox* headerrtf() const { return m_header; }
    RichTextBox* footerrtf() const { return m_footer; }
    QLineEdit* lettercode() const { return m_code; }
    QPushButton* CmdNew() const { return m_cmdNew; }
    QPushButton* CmdDel() const { return m_cmdDel; }

    // Grid columns.
    static constexpr int CodeCol = 1;
    static constexpr int TextCol = 2;
    static constexpr int OfficeCol = 3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void FillLetterGrid();
    void scopeChosen();
    void loadLetter(int row);
    void newLetter();
    void deleteLetter();
    void insertAddressBlock();
    int scopeIndex() const;
    template <class F>
    bool guarded(F&& step);

    QRadioButton* m_options[3];
    QComboBox* m_company;
    QComboBox* m_office;
    OfficeChoice* m_choice;
    VeskGrid* m_grid;
    RichTextBox* m_header;
    RichTextBox* m_footer;
    QLineEdit* m_code;
    QPushButton* m_cmdNew;
    QPushButton* m_cmdDel;
    bool m_opened = false;
};

} // namespace vesk
