#pragma once

#include "claimreport/ReportRecords.h"
#include "common/ReportWindow.h"

class QTabWidget;

namespace vesk::report {
class Report;
}

// src/investigation: Investigation (this file, kind INV) on the claimreport frame, its
// particulars from InvistagationMaster. The save (InvestigationSave.cpp): the insurer and office
// refusals, then the frame's ReportSave with the description and the fee bill. The print
// (InvestigationPrint.cpp): Investigationreport, or Billreport from the bill tab, in the shared
// PrintPreview.
// Uses: common, particulars, claimreport, feebill, photos, printing, printpreview, textservices,
// transfer.

namespace vesk {

class FeeBillPage;
class HeadingChooser;
class ParticularsGrid;
class PhotoTab;
class ReportHeadingLine;
class RichTextBox;

// The window of one investigation report: the report text on its first tab; the number,
// date, heading, particulars and description on "Details"; the survey fee bill and the
// photographs. Its rows are the report's PolicyMaster row ("Pol") and its Invistigation row
// ("INV"). Opening a saved report stores nothing; closing it asks nothing and stores nothing.
class Investigation : public ReportWindow
{
    Q_OBJECT

public:
    static inline const QString KindCode = QStringLiteral("INV");
    static constexpr int ReportTypeNumber = 4;
    enum Tab { ReportTextTab = 0, DetailsTab = 1, FeeBillTab = 2, PhotoTabIndex = 3 };

    explicit Investigation(QWidget* parent = nullptr);

    // Stores the report in one transaction (a new report takes its numbers here). A failure
    // leaves the database and the window as they were and rises to the caller.
    void Save_data() override;
    void Export_data() override;
    // The report from its first two tabs, the fee bill from the bill tab, in the shared
    // preview; nothing from the photo tab.
    void Print_report() override;
    // Points every table of the layout and of its subreports at the database; a failure
    // reaches the caller.
    void SetreporLoc2(report::Report& report);

    // Runs each time the window becomes the active child of the main window.
    void Form_Activate();

    qint32 transactionno() const { return m_transactionno; }
    qint32 shownReport() const override { return m_transactionno; }
    bool isNewReport() const { return IsNewReport; }

    QTabWidget* C1Tab1() const { return m_tabs; }
    ReportHeadingLine* headingLine() const { return m_heading; }
    HeadingChooser* fgheadinglist() const { return m_headingList; }
    ParticularsGrid* fg() const { return m_fg; }
    RichTextBox* RichTextBox2() const { return m_description; }
    RichTextBox* RichTextBox3() const { return m_reportText; }
    FeeBillPage* feeBill() const { return m_feeBill; }
    PhotoTab* photoTab() const { return m_photoTab; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Init_Report();
    void Load_Report();
    void Set_Caption();
    void C1Tab1_Click(int tab);
    void setBusy(bool busy);
    void Open_Report();

    // The save (InvestigationSave.cpp).
    bool refusedWithoutKey(const QString& fieldName, const QString& message);
    void Save_Report();

    // The print (InvestigationPrint.cpp).
    void showLayout(const QString& name, bool releaseAfter);

    QTabWidget* m_tabs;
    ReportHeadingLine* m_heading;
    HeadingChooser* m_headingList;
    ParticularsGrid* m_fg;
    RichTextBox* m_description;
    RichTextBox* m_reportText;
    FeeBillPage* m_feeBill;
    PhotoTab* m_photoTab;

    qint32 m_transactionno = 0; // a proposal until a new report is first saved
    int HeadingCode = 0;        // the heading whose prefix a new report's number takes
    bool IsNewReport = true;
    bool IsLoading = false;
    bool m_rowsWritten = false; // set while a save's tab steps write into the new rows
    int m_proposedReportNo = 0;
    QString m_proposedReportText;
    QString RemarkBackup; // the report text as it was when its box took the focus
    ReportRecords m_records{{{QStringLiteral("Pol"), QStringLiteral("PolicyMaster")},
                             {QStringLiteral("INV"), QStringLiteral("Invistigation")}}};
};

} // namespace vesk
