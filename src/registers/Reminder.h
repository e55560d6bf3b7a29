#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vesk {

class DatePicker;
class RichTextBox;
class VeskGrid;

// "Reminder": a dated note on a saved report, written, changed, closed and deleted; the
// reports on the first page, the reminder and the list of all reminders on the second.
class Reminder : public QDialog
{
    Q_OBJECT

public:
    explicit Reminder(QWidget* parent = nullptr);
    ~Reminder() override;

    QTabWidget* C1Tab1() const { return m_tabs; }
    VeskGrid* vfg() const { return m_reports; }
    VeskGrid* fg() const { return m_list; }
    QLineEdit* Transaction() const { return m_transaction; }
    QLineEdit* PolicyNo() const { return m_policyNo; }
    QLineEdit* Insuerd() const { return m_insured; }
    QLineEdit* Reportdt() const { return m_reportDate; }
    QLineEdit* reportno() const { return m_reportNo; }
    QLineEdit* Insuconm() const { return m_company; }
    DatePicker* DTPicker1() const { return m_date; }
    QLineEdit* Subject() const { return m_subject; }
    RichTextBox* ReminderText() const { return m_text; }
    QCheckBox* Check1() const { return m_closed; }
    QPushButton* CmdNew() const { return m_cmdNew; }
    QPushButton* CmdSave() const { return m_cmdSave; }
    QPushButton* CmdDelete() const { return m_cmdDelete; }
    QPushButton* CmdClose() const { return m_cmdClose; }

    // The reminder Save changes and Delete removes; 0 in the new-reminder state.
    qint64 currentReminder() const { return m_current; }
    void ShowsurveyRepoer(qint32 transactionno);

    static constexpr int ReminderIdCol = 2;

private:
    void build();
    void loadList();
    void showReport(qint32 transactionno);
    void ClearReminder();
    void SaveReminder();
    void DeleteReminder();
    void LoadReminder(int row);
    qint32 chosenReport() const;
    template <class F>
    bool guarded(F&& step);

    QTabWidget* m_tabs;
    VeskGrid* m_reports;
    VeskGrid* m_list;
    QLineEdit* m_transaction;
    QLineEdit* m_policyNo;
    QLineEdit* m_insured;
    QLineEdit* m_reportDate;
    QLineEdit* m_reportNo;
    QLineEdit* m_company;
    DatePicker* m_date;
    QLineEdit* m_subject;
    RichTextBox* m_text;
    QCheckBox* m_closed;
    QPushButton* m_cmdNew;
    QPushButton* m_cmdSave;
    QPushButton* m_cmdDelete;
    QPushButton* m_cmdClose;
    qint64 m_current = 0;
};

} // namespace vesk
