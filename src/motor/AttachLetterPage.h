#pragma once

#include "motor/ReportLink.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

class DatePicker;
class RichTextBox;
class VeskGrid;

// The Attach Letter tab: one covering letter of the report open in its editor (date,
// salutation, address, subject and body) and the history of the report's letters. The
// report's save stores the open letter.
class AttachLetterPage : public QWidget
{
    Q_OBJECT

public:
    explicit AttachLetterPage(QWidget* parent = nullptr);

    void setReport(const ReportLink& report) { m_report = report; }

    DatePicker* LetDate() const { return m_letDate; }
    QLineEdit* Tothe() const { return m_tothe; }
    RichTextBox* address() const { return m_address; }
    QRadioButton* Option3() const { return m_insurer; }
    QRadioButton* Option4() const { return m_insured; }
    RichTextBox* Subject() const { return m_subject; }
    RichTextBox* LetterDesc() const { return m_letterDesc; }
    QPushButton* PushButton1() const { return m_newLetter; }
    VeskGrid* FgLet() const { return m_history; }
    QLabel* LeterMode() const { return m_mode; }
    QLabel* LeterId() const { return m_id; }

    // The id of the open letter; 0 while a new letter is written.
    qint64 leterId() const;

    // What showing the tab does: the stored default into an empty letter body, the
    // insurer's address into an empty address, the mode's subject line into an empty subject.
    void fillDefaults(int policyCode);

    // Stores the open letter under the report (a new one gets its id) and lists the history
    // again. Raises on failure; runs inside the caller's transaction.
    void Save_Letter();
    // Shows the letter whose id the page holds.
    void Open_Letter();
    void Load_LetterHistory();
    // What a saved report's load does: the history, and the letter of its first row.
    void loadSavedLetters();
    // "Add New Letter": the letter on screen becomes a new one.
    void newLetter();
    // The address of the report's insurer office, or of the insured; nothing on a new report.
    void insurerAddress();
    void insuredAddress();
    // Double-click on the history.
    void historyPicked(int row);

private:
    void setAddress(const QString& text);

    DatePicker* m_letDate;
    QLineEdit* m_tothe;
    RichTextBox* m_address;
    QRadioButton* m_insurer;
    QRadioButton* m_insured;
    RichTextBox* m_subject;
    RichTextBox* m_letterDesc;
    QPushButton* m_newLetter;
    VeskGrid* m_history;
    QLabel* m_mode;
    QLabel* m_id;
    ReportLink m_report;
};

} // namespace vesk
