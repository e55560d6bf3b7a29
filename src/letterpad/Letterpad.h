#pragma once

#include "common/ReportWindow.h"

#include <QDateTime>

class QComboBox;
class QLineEdit;

// src/letterpad: Letterpad (this file, kind "LET", registered in app's ReportWindowTable) with
// LetterPadStore (the letter rows), LetterRules (trimming, the save's refusals, a stock letter's
// body) and Leterpage, the layout on the letterhead row the letter names; a letter never saved
// refuses to print. The stock letters are registers' SampleLetterStore.
// Uses: common, claimreport, masters, printing, printpreview, registers, textservices.

namespace vesk {

class DatePicker;
class RichTextBox;

// "Letter Pad": a free letter on the firm's letterhead, with its addressee, reference,
// subject, body and enclosures; a stock letter may start its body. Each letter opens in a
// window of its own.
class Letterpad : public ReportWindow
{
    Q_OBJECT

public:
    explicit Letterpad(QWidget* parent = nullptr);
    ~Letterpad() override;

    void Save_data() override;
    void Print_report() override;
    QSize sizeHint() const override;

    qint64 letterId() const { return m_letid; }
    bool isNewLetter() const { return m_new; }

    QLineEdit* reportno() const { return m_reportNo; }
    DatePicker* LetDate() const { return m_date; }
    QComboBox* Tothe() const { return m_tothe; }
    QLineEdit* NameofLet() const { return m_name; }
    QLineEdit* Address1() const { return m_address1; }
    QLineEdit* Address2() const { return m_address2; }
    QLineEdit* City() const { return m_city; }
    QComboBox* ATT() const { return m_att; }
    QComboBox* Attention() const { return m_attention; }
    QLineEdit* Ref1() const { return m_ref1; }
    RichTextBox* Ref() const { return m_ref; }
    QLineEdit* subject1() const { return m_subject1; }
    RichTextBox* Subdesc() const { return m_subdesc; }
    QComboBox* Dear() const { return m_dear; }
    RichTextBox* LetterDescription() const { return m_body; }
    RichTextBox* enclo() const { return m_enclo; }
    QComboBox* Throo() const { return m_throo; }
    QComboBox* StockLetter() const { return m_stock; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void load();
    void NewLetter();
    void openletter();
    void activated();
    void fillStockLetters();
    // The letter's date in the box; its time of day kept with it for the save.
    void showDate(const QDateTime& at);
    void startFromStock(int index);

    QLineEdit* m_reportNo;
    DatePicker* m_date;
    QTime m_time;
    QComboBox* m_tothe;
    QLineEdit* m_name;
    QLineEdit* m_address1;
    QLineEdit* m_address2;
    QLineEdit* m_city;
    QComboBox* m_att;
    QComboBox* m_attention;
    QLineEdit* m_ref1;
    RichTextBox* m_ref;
    QLineEdit* m_subject1;
    RichTextBox* m_subdesc;
    QComboBox* m_dear;
    RichTextBox* m_body;
    RichTextBox* m_enclo;
    QComboBox* m_throo;
    QComboBox* m_stock;
    qint64 m_letid = 0; // the letter shown (SrNo); 0 until it is first saved
    bool m_new = true;
};

} // namespace vesk
