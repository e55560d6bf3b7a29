#pragma once

#include "claimreport/ReportRecords.h"
#include "common/ReportWindow.h"

#include <optional>
#include <utility>

class QLineEdit;
class QTabWidget;

namespace vesk::report {
class Report;
}

// src/miscreport: Macelepolicy (this file), the one window of the miscellaneous ("MIS"),
// engineering ("ENG") and fire ("FIR") reports on the claimreport frame, with MiscKind (per-kind
// captions, type numbers, help topics, layout), the records "POL" and "MEM" (MachEleMast),
// NarrativePage with NarrativeStore (MachEleTran, written by the save) and LossPage with
// LossLineStore (MMEEBAssessment; the rules in totals' LossAdjustment). The save
// (MacelepolicySave.cpp) is the frame's one transaction with the fee bill, narrative and loss
// lines; the print (MacelepolicyPrint.cpp) refuses a report never saved.
// Uses: common, totals, particulars, claimreport, feebill, photos, printpreview, textservices,
// transfer.

namespace vesk {

class FeeBillPage;
class HeadingChooser;
class LossPage;
class NarrativePage;
class ParticularsGrid;
class PhotoTab;
class ReportHeadingLine;
class RichTextBox;

// The window of one miscellaneous ("MIS"), engineering ("ENG") or fire ("FIR") report: the
// heading line with the heading chooser above the tabs (particulars, narrative, assessment,
// remark, fee bill, photographs). The kind is the one it was opened for, a saved report's
// stored kind once it is loaded. Closing it asks nothing and stores nothing.
class Macelepolicy : public ReportWindow
{
    Q_OBJECT

public:
    explicit Macelepolicy(const QString& kind, QWidget* parent = nullptr);

    const QString& shiftto() const { return m_shiftto; }
    qint32 transactionno() const { return m_transactionno; }
    qint32 shownReport() const override { return m_transactionno; }
    bool isNewReport() const { return IsNewReport; }

    ReportHeadingLine* headingLine() const { return m_heading; }
    HeadingChooser* fgheadinglist() const { return m_headings; }
    QTabWidget* C1Tab1() const { return m_tabs; }
    ParticularsGrid* fg() const { return m_fg; }
    NarrativePage* narrative() const { return m_narrative; }
    LossPage* loss() const { return m_loss; }
    RichTextBox* Remark() const { return m_remark; }
    FeeBillPage* feeBill() const { return m_feeBill; }
    QLineEdit* Subject() const { return m_subject; }
    PhotoTab* photoTab() const { return m_photoTab; }

    // Runs each time the window becomes the active child of the main window.
    void Form_Activate();

    // Refuses a report without insurer or office; else stores it in one transaction (a new
    // report takes its numbers here). A failure leaves the database and the window as they
    // were and rises to the caller.
    void Save_data() override;
    void Export_data() override;
    // The fee bill on its tab, the report in its kind's layout on every other tab; a report
    // never saved is refused. Tells first where the policy period and the accident disagree.
    void Print_report() override;
    // Points every table of the layout and of its subreports at the database; a failure
    // reaches the caller.
    void SetreporLoc(report::Report& report);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildParticularsPage();
    QWidget* buildRemarkPage();
    QWidget* buildFeeBillPage();
    void Form_Load();
    void Prepare_NewReport();
    void Open_ReportRecords();
    void Load_SavedReport();
    void Load_NarrativeAndAssessment();
    void Set_WindowCaption();
    void C1Tab1_Click(int tab);
    void Calc_UnderInsurancePercent();
    // The report's stored sum insured and reinstatement value; none without its row.
    std::optional<std::pair<double, double>> storedInsuredValues() const;
    void setBusy(bool busy);

    // The save (MacelepolicySave.cpp).
    void Commit_OpenEditor();
    bool refusedWithoutKey(const QString& fieldName, const QString& message);
    void Save_OwnValues(ReportRecords& records);
    void Save_TabSteps();

    ReportHeadingLine* m_heading;
    HeadingChooser* m_headings;
    QTabWidget* m_tabs;
    ParticularsGrid* m_fg;
    NarrativePage* m_narrative;
    LossPage* m_loss;
    RichTextBox* m_remark;
    FeeBillPage* m_feeBill;
    QLineEdit* m_subject;
    PhotoTab* m_photoTab;

    QString m_shiftto;
    int m_headingCode = 0; // the PolicyHeading the window was opened with: the number's prefix
    qint32 m_transactionno = 0;
    bool IsNewReport = true;
    bool m_rowsWritten = false; // set while a save's tab steps write into the new rows
    // The sum insured and reinstatement value the under-insurance percentage shown stands
    // for: as stored at the load, as computed, or as the grid held them when it was typed.
    std::optional<std::pair<double, double>> m_underInsuranceFor;
    bool IsBusy = false;
    int m_proposedReportNo = 0;
    QString m_proposedReportText;
    ReportRecords m_records{{{QStringLiteral("POL"), QStringLiteral("PolicyMaster")},
                             {QStringLiteral("MEM"), QStringLiteral("MachEleMast")}}};
};

} // namespace vesk
