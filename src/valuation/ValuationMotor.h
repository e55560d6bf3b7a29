#pragma once

#include "valuation/MotorLetterStore.h"
#include "valuation/ValuationLetterWindow.h"

#include <QHash>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vesk::report {
class Report;
}

namespace vesk {

class RichTextBox;
class ValuationFormatPage;
class VeskGrid;

// "Valuation Motor": a motor valuation letter laid out from the editable template of grouped
// headings, each item row with two values, between an opening and a closing paragraph and
// ending in the typed total. m_ValuationID is the letter's ValuationID (0 for a new letter).
// While the letter is new, a change of the template lays its rows out again and keeps what
// was typed into them; once stored, a finished edit of a row stores that row at once.
class ValuationMotor : public ValuationLetterWindow
{
    Q_OBJECT

public:
    explicit ValuationMotor(QWidget* parent = nullptr);

    qint32 m_ValuationID = 0;

    void Save_data() override;
    void Print_report() override;
    // Points every table of the layout and of its subreports at the database; a failure
    // reaches the caller.
    void SetreporLoc(report::Report& report);

    QLineEdit* toname() const { return m_toname; }
    QLineEdit* toadd() const { return m_toadd; }
    QLineEdit* fromnm() const { return m_fromnm; }
    QLineEdit* fromadd() const { return m_fromadd; }
    QLineEdit* NetAmount() const { return m_netAmount; }
    RichTextBox* subjectbox() const { return m_subject; }
    RichTextBox* Description() const { return m_description; }
    RichTextBox* Remark() const { return m_remark; }
    VeskGrid* valuationgrid() const { return m_grid; }
    VeskGrid* OpenRecordgrid() const { return m_letterList; }
    ValuationFormatPage* formatPage() const { return m_format; }
    QTabWidget* ValTab1() const { return m_tabs; }
    QPushButton* cmdsaveas() const { return m_cmdsaveas; }
    bool isNewLetter() const { return m_isNewLetter; }

    static constexpr int GroupNameCol = 0;
    static constexpr int SrnoCol = 1;
    static constexpr int HeadingCol = 2;
    static constexpr int Value1Col = 3;
    static constexpr int Value2Col = 4;
    static constexpr int IdHedCol = 5;
    static constexpr int SerialCol = 6;
    static constexpr int GroupIdCol = 7;
    static constexpr int ValTrnidCol = 8;
    static constexpr int ValuationIdCol = 9;

private:
    void build();
    void Form_Load() override;
    void New_Letter();
    void relayLetter();
    void openMot();
    void showRows(const QList<MotorLetterStore::Row>& rows);
    void rowEdited(int row, int col, bool enter);
    void Save_as();
    bool save();
    void saveFormatTab();
    void Requery_LetterList();
    MotorLetterStore::Letter shownLetter() const;
    MotorLetterStore::Row rowOf(int row) const;
    QList<int> itemRows() const;

    QLineEdit* m_toname;
    QLineEdit* m_toadd;
    QLineEdit* m_fromnm;
    QLineEdit* m_fromadd;
    QLineEdit* m_netAmount;
    RichTextBox* m_subject;
    RichTextBox* m_description;
    RichTextBox* m_remark;
    VeskGrid* m_grid;
    VeskGrid* m_letterList; // every stored letter; shown nowhere, read by nothing
    ValuationFormatPage* m_format;
    QTabWidget* m_tabs;
    QPushButton* m_cmdsaveas;
    bool m_isNewLetter = true;
    // The template's rows as a new letter was last laid out from them, by IdHed: a cell that
    // still shows its template text follows the template, a typed one stays.
    QHash<qint64, MotorLetterStore::Row> m_laidOut;
};

} // namespace vesk
