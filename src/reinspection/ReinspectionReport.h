#pragma once

#include "claimreport/ReportRecords.h"
#include "common/FinalReportImport.h"
#include "common/ReportWindow.h"

class QTabWidget;

namespace vesk::report {
class Report;
}

// src/reinspection: ReinspectionReport (this file, kind RIN) on the claimreport frame, the records
// "Pol" and "RIN" (Reinspection); PartFindingsPage, the "Finding of Reinspection" tab, with
// PartFindingsStore (also the spare parts of a final report's assessment); FinalReportCopy (the
// particulars filled from a saved final report, nothing stored until Save); ReportTexts. The save
// (ReinspectionSave.cpp) is the frame's ReportSave with the heading text and the fee bill; the
// print (ReinspectionPrint.cpp) uses the shared PrintPreview ("Rin" list, the fee bill "Bill").
// Uses: common, masters, particulars, claimreport, feebill, printing, printpreview, photos,
// textservices, transfer.

namespace vesk {

class FeeBillPage;
class ParticularsGrid;
class PartFindingsPage;
class PhotoTab;
class ReportHeadingLine;
class RichTextBox;

// The window of one re-inspection report (kind RIN): the heading line above five tabs, the
// particulars grid, the parts found at the re-inspection, the report's heading and
// conclusion, the fee bill and the photographs. A new window for every report; closing it
// asks nothing and stores nothing.
class ReinspectionReport : public ReportWindow, public FinalReportImport
{
    Q_OBJECT

public:
    enum Tab { ReportTab = 0, FindingsTab = 1, TextsTab = 2, BillTab = 3, PhotoTabIndex = 4, TabCount = 5 };

    static inline const QString Kind = QStringLiteral("RIN");
    // Every re-inspection report is stored under this heading, whichever heading of the kind
    // gave the number its prefix.
    static constexpr int PolicyCode = 3;

    explicit ReinspectionReport(QWidget* parent = nullptr);

    qint32 transactionno() const { return m_transactionno; }
    qint32 shownReport() const override { return m_transactionno; }
    bool isNewReport() const { return IsNewReport; }

    ReportHeadingLine* headingLine() const { return m_heading; }
    QTabWidget* C1Tab1() const { return m_tabs; }
    ParticularsGrid* fg() const { return m_fg; }
    RichTextBox* reinspectionheading() const { return m_headingText; }
    RichTextBox* Remark() const { return m_remark; }
    PartFindingsPage* findings() const { return m_findings; }
    FeeBillPage* feeBill() const { return m_feeBill; }
    PhotoTab* photoTab() const { return m_photoTab; }

    // Refuses a report without its insurer or office; otherwise stores it in one transaction
    // (a new report takes its numbers here). A failure leaves the database and the window as
    // they were and rises to the caller.
    void Save_data() override;
    void Export_data() override;

    // Prints the report in the shared preview with the re-inspection layouts, or its fee
    // bill from the Survey Bill tab (ReinspectionPrint.cpp); a report never saved is refused.
    void Print_report() override;
    // Points every table of the layout and of its subreports at the database; a failure
    // reaches the caller.
    void SetreporLoc2(report::Report& report);

    // Fills this new report from the saved final report: its particulars and the spare parts
    // of its assessment; nothing is stored until the user saves. A report that is not new
    // takes nothing.
    void Import_from_Final(qint32 transactionno) override;

    // Runs each time the window becomes the active child of the main window.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Init_Report();
    void Open_Report();
    void Load_SavedReport();
    void Set_Caption();
    void C1Tab1_Click(int tab);
    void setBusy(bool busy);
    void gridEditEnded();

    ReportHeadingLine* m_heading;
    QTabWidget* m_tabs;
    ParticularsGrid* m_fg;
    PartFindingsPage* m_findings;
    RichTextBox* m_headingText;
    RichTextBox* m_remark;
    FeeBillPage* m_feeBill;
    PhotoTab* m_photoTab;

    ReportRecords m_records{{{QStringLiteral("Pol"), QStringLiteral("PolicyMaster")},
                             {QStringLiteral("RIN"), QStringLiteral("Reinspection")}}};
    qint32 m_transactionno = 0; // the report's key; a proposal until a new report is first saved
    int m_headingCode = 0;      // the PolicyHeading row whose prefix numbers a new report
    bool IsNewReport = true;
    bool IsLoading = false;
    bool m_rowsWritten = false; // set while a save's steps write into the new rows
    bool PhotosLoaded = false;
    qint32 MReinsptrnno = 0; // the final report this one was started from
    int m_proposedReportNo = 0; // a new report's proposal, taken again at its first save
    QString m_proposedReportText;
};

} // namespace vesk
