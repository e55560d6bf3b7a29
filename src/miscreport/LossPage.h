#pragma once

#include "totals/LossAdjustment.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vesk {

class ParticularsMemoEditor;
class Recordset;
class RichTextBox;
class VeskGrid;

// The "Assessment" tab: the assessment description AssDesc, the loss lines FgAs (each
// description edited in a rich-text box laid over its cell) and the loss adjustment on the
// repair and the total-loss basis, worked out by LossAdjustment.
class LossPage : public QWidget
{
    Q_OBJECT

public:
    // The loss-line grid's columns.
    enum Col { Srno, Description, Claimed, Assessed, Depreciable, Details2, Id, AddTax, ColCount };

    explicit LossPage(const QString& kind, QWidget* parent = nullptr);

    // A new report: one empty line, the boxes as a new report shows them.
    void Prepare_NewReport();
    // A saved report's boxes from its PolicyMaster and MachEleMast rows, and its lines (one
    // empty line when it has none).
    void Load_Report(const Recordset& policy, const Recordset& mem, qint32 transactionno);
    // The boxes onto the report's rows (the header write).
    void writeValues(Recordset& policy, Recordset& mem) const;
    // Inside the report's save: every line with a description or an amount. The IDs of new
    // lines go again when the transaction rolls back.
    void Save_Lines(qint32 transactionno, int policyCode);
    // Takes an open description editor's text into its row.
    void commitOpenEditor();

    // The totals into Esti and Assesstot (and out through totalsChanged), then the adjustment.
    void Calc_AssessmentTotals();
    void Calc_LossAdjustment();
    // The under-insurance percentage from the stored sum insured and reinstatement value.
    void Calc_UnderInsurancePercent(double sumInsured, double reinstatementValue);
    LossAdjustmentInputs inputs() const;

    VeskGrid* FgAs() const { return m_grid; }
    ParticularsMemoEditor* RichTextBox3() const { return m_editor; }
    RichTextBox* AssDesc() const { return m_assDesc; }
    QLineEdit* box(const QString& name) const;
    QLabel* label(const QString& name) const;
    QLabel* Esti() const { return m_esti; }
    QLabel* Assesstot() const { return m_assesstot; }
    QCheckBox* Totallloss() const { return m_totalLoss; }
    RichTextBox* NetlossTExt() const { return m_netlossText; }
    RichTextBox* Totallosstext() const { return m_totallossText; }

Q_SIGNALS:
    // The claimed and assessed totals as the fee bill takes them.
    void totalsChanged(const QString& estimate, const QString& assessed);

private:
    QWidget* buildAdjustment();
    QLineEdit* addBox(const QString& name, const QString& text);
    QLabel* addResult(const QString& name);
    void resetLines();
    void addLine(); // numbered, below the last
    void startEdit(int row, int col, bool* cancel);
    void afterEdit(int row, int col, bool enter);
    void editorLeft();
    // Refuses (6) an amount that would take the report's claimed or assessed total past what
    // it holds, naming the column.
    void refuseBeyondTotals(int row, int col, double value) const;
    void deleteCurrentLine();
    void numberRow(int row);

    VeskGrid* m_grid;
    ParticularsMemoEditor* m_editor;
    RichTextBox* m_assDesc;
    QLabel* m_esti;
    QLabel* m_assesstot;
    QCheckBox* m_totalLoss;
    RichTextBox* m_netlossText;
    RichTextBox* m_totallossText;
    QList<QLineEdit*> m_boxes;
    QList<QLabel*> m_results;
    int m_editRow = -1;
    int m_lastKey = 0;
};

} // namespace vesk
