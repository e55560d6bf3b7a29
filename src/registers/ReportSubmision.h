/*
 * Declares the submission form with its widgets and the number of the report being edited. The
 * widgets are created once by build() and shared by the loading, searching and saving methods. The
 * public accessors hand the same widgets out, so a change made through them passes through the
 * form's own signal connections.
 */
#pragma once

#include "common/ReportForm.h"
#include "registers/SubmissionStore.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vesk {

class DatePicker;
class RichTextBox;
class VeskGrid;

// "Report Submission Details": the saved reports, all, not yet submitted or submitted, with
// a search; a report opened from the list shows its submission details, which are saved
// into its PolicyMaster row.
class ReportSubmision : public QWidget, public ReportForm
{
    Q_OBJECT

public:
    explicit ReportSubmision(QWidget* parent = nullptr);
    ~ReportSubmision() override;

    void Save_data() override;
    QSize sizeHint() const override;

    // The widget accessors bear the names that build() gives the widgets, so a widget renamed in
    // one place needs the same in the other.
    QTabWidget* C1Tab1() const { return m_tabs; }
    VeskGrid* FgList() const { return m_list; }
    QRadioButton* OptAll() const { return m_shown[0]; }
    QRadioButton* OptOutstanding() const { return m_shown[1]; }
    QRadioButton* OptSubmitted() const { return m_shown[2]; }
    QComboBox* CmbSerch() const { return m_column; }
    QLineEdit* SerchBy() const { return m_word; }
    QPushButton* Cmdopen() const { return m_open; }
    QPushButton* CmdClose() const { return m_close; }
    QLineEdit* TxtReportNo() const { return m_reportNo; }
    DatePicker* DtSubmsion() const { return m_date; }
    QCheckBox* ChkSubmit() const { return m_submit; }
    QCheckBox* IsDigitalPhoto() const { return m_hub; }
    RichTextBox* RtfNote() const { return m_note; }
    QPushButton* CmdSave() const { return m_save; }
    qint32 selectedTransactionno() const { return m_selected; }

    // Reads the radio buttons, search column and word as they stand, so set those before calling
    // it. The first report is chosen afterwards.
    void LoadReportList();

private:
    void build();
    void ReloadReportList();
    void chooseFirstReport();
    void openRow(int row);
    void LoadSubmission(qint32 transactionno);
    SubmissionStore::Shown shown() const;
    void searchChanged();
    template <class F>
    bool guarded(F&& step);

    // These pointers have no value until build() runs at the start of the constructor. The widgets
    // have the form or one of its pages as parent, and Qt deletes them with it.
    QTabWidget* m_tabs;
    VeskGrid* m_list;
    // Index 0 is all, 1 outstanding and 2 submitted.
    QRadioButton* m_shown[3];
    QComboBox* m_column;
    QLineEdit* m_word;
    QPushButton* m_open;
    QPushButton* m_close;
    QLineEdit* m_reportNo;
    QLineEdit* m_reportDate;
    QLineEdit* m_policyNo;
    QLineEdit* m_claimNo;
    QLineEdit* m_policyType;
    QLineEdit* m_insurerAddress;
    QLineEdit* m_insuredAddress;
    QLineEdit* m_from;
    QLineEdit* m_to;
    DatePicker* m_date;
    QCheckBox* m_submit;
    QCheckBox* m_hub;
    RichTextBox* m_note;
    QPushButton* m_save;
    // 0 until a report has been opened; LoadSubmission sets it and Save_data uses it as the key of
    // the row to update.
    qint32 m_selected = 0; // SelectedTransactionno
};

} // namespace vesk
