#pragma once

#include "common/ReportWindow.h"
#include "assessment/TaxRow.h"
#include "motor/MotorAssessmentHost.h"
#include "motor/MotorRecords.h"
#include "motor/MotorTabs.h"
#include "motor/ReportLink.h"

#include <QDate>
#include <array>

class QPushButton;
class QTabWidget;

// src/motor: MotorReport (this file), the motor final and spot window on the claimreport frame,
// its mode from CurPolicyCode, for a saved report its stored PolicyCode. MotorMode, MotorTabs (the
// ten tabs; all but the first made when first shown, MotorTabBuild.cpp), MotorRecords ("Pol",
// "SFR", "FIR", "SPR"), SavedVehicleValues. The save (MotorSave.cpp, the tabs' steps in
// MotorTabSaves.cpp) is one transaction; PlausibilityWarnings follow the commit. The print
// (MotorPrint.cpp) with PrintPreparation and PrintFactsStore; the transfer export
// (MotorTransferExport.cpp), Export to reinspection (MotorExport.cpp) and to final (SpotToFinal,
// SpotExportCheck, MotorSpotExport.cpp); ImportSpot over SpotReportSearch and SpotLines;
// ModelParticulars, MetalDepByAge; the pages SpotDamagePage, HeadingTextBox with FinalSpotHeading,
// InsurerOffice, EndRemarkPage, AttachLetterPage with LetterStore; MotorAssessmentHost.
// Uses: common, masters, particulars, claimreport, assessment, estimateimport, totals, billcheck,
// feebill, lossbasis, printing, printpreview, photos, textservices, transfer.

namespace vesk {

class AssessmentPage;
class AttachLetterPage;
class BillCheckPage;
class BillCheckTaxes;
class EndRemarkPage;
class EstimateImportPage;
class FeeBillPage;
class HeadingTextBox;
class LossBasisPage;
class PaintingPage;
class PhotoTab;
class ParticularsGrid;
class ReportHeadingLine;
class SpotDamagePage;
class SummaryPage;
class TotalsEngine;

// The window of one motor survey report, final (PolicyCode 1) or spot (2): the heading line
// with the report text and date above the tab strip, the particulars grid on the first tab.
// The mode is CurPolicyCode when the window loads, at its first show; a saved report then
// takes its stored mode. Closing it asks nothing and stores nothing.
class MotorReport : public ReportWindow
{
    Q_OBJECT

public:
    explicit MotorReport(QWidget* parent = nullptr);

    qint32 m_transactionno = 0; // the report's key; a proposal until a new report is first saved
    int IntDep = 0;             // metal depreciation percent of a final report
    qint32 m_model = 0;         // Model.Modlno of a saved report

    int policyCode() const { return m_policycode; }
    const QString& shiftto() const { return m_shiftto; }
    bool isNewReport() const { return IsNewReport; }
    bool isGridBusy() const { return IsGridBusy; }
    const QString& surveyText() const { return m_surveytext; }
    const QString& photofolder() const { return m_photofolder; }
    bool photoTabShown() const { return m_photoTabShown; }

    ReportHeadingLine* headingLine() const { return m_heading; }
    QTabWidget* C1Tab1() const { return m_tabs; }
    ParticularsGrid* fg() const { return m_fg; }
    // The pages of the other tabs are made, and filled with the report, when their tab is
    // first shown or when they are first asked for here (MotorTabBuild.cpp).
    AssessmentPage* assessment() const;
    // The bill-check tax set (Fbctax, AddtaxFbc), for the bill-check tab to place.
    BillCheckTaxes* billCheckTaxes() const { return m_billCheckTaxes; }
    BillCheckPage* billCheck() const;
    EndRemarkPage* endRemark() const;
    AttachLetterPage* attachLetter() const;
    SpotDamagePage* spotDamages() const;
    EstimateImportPage* importEstimate() const;
    // The Survey Bill tab.
    FeeBillPage* feeBill() const;
    // The heading text of a final report's assessment (FinalSpotHed).
    HeadingTextBox* finalSpotHed() const;
    QPushButton* PushButton5() const { return m_exportToReinspection; }
    QPushButton* cmdExporttoFinal() const { return m_exportToFinal; }
    MotorRecords& records() { return m_records; }
    // The assessment's totals and their "Summary" and "Painting Calc." pages.
    TotalsEngine* totals() const;
    SummaryPage* summaryPage() const;
    PaintingPage* paintingPage() const;
    // The "R/T/N/C Basis" tab.
    LossBasisPage* lossBasis() const;
    // The "Attach Photos" tab.
    PhotoTab* photoTab() const;
    // Whether the tab's page has been made yet.
    bool isTabBuilt(int tab) const;

    // Runs each time the window becomes the active child of the main window.
    void Form_Activate();

    // IntDep from the vehicle's age on the day of the accident; a missing date changes nothing.
    void Set_IntDep(const QDateTime& accident, const QDateTime& registration);

    // Stores the report in one transaction (a new report takes its numbers here), then
    // shows the plausibility warnings. A failure leaves the database and the window as
    // they were and rises to the caller.
    void Save_data() override;

    // Prepares the layouts for the saved report, asks about the policy period and opens
    // the motor print preview (MotorPrint.cpp).
    void Print_report() override;
    // The Painting Calc. page's "test": the report's stored painting summary in the shared
    // preview (MotorPrint.cpp).
    void printPaintingSummary();
    // Writes the saved report into a transfer file the user names (MotorExport.cpp).
    void Export_data() override;
    qint32 shownReport() const override { return m_transactionno; }

    // Whether the saved report has what a report made from it needs (a final report, a
    // re-inspection); the first gap is shown and gives false (MotorSpotExport.cpp).
    bool ValidateSpotExport();
    // "Export to reinspection": a new re-inspection report filled from this saved final report.
    void exportToReinspection();

    // Fills the window from the stored report of open_id (its load, also run again to
    // show the stored state).
    void Load_SavedReport();

    // Its design size, also while only its first page is made.
    QSize sizeHint() const override { return {1200, 720}; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    // The report's recordsets, opened on m_transactionno for the window's mode.
    void Open_ReportRecords();
    void Init_ReportHeading();
    void proposeNewReport();
    void showModeTabs();
    void Build_ParticularsGrid();
    void showModeControls();
    void Load_DisplayLookups(qint32 officeKey, qint32 modelKey);
    void Set_MetalDepHeadings();
    // The rows derived on entry that are the motor report's own (the frame's ParticularsHooks
    // does the lookups and the rest).
    void fgEditEnded(int row);
    void After_DateEdit(int row);

    void Load_FinalAssessment();
    void Set_ReportCaption();
    void reportTextKeyReleased();
    void C1Tab1_Click(int tab);
    // The default texts of the tab shown: the heading boxes, the bill check's texts.
    void Fill_DefaultTexts();
    void setGridBusy(bool busy);

    // The pages of the tabs but the first, made on demand (MotorTabBuild.cpp). A page made
    // after the window's load takes the load's steps for it at once.
    void buildTab(int tab);
    QWidget* makeTab(int tab);
    void placeTab(int tab, QWidget* content);
    // Every tab of the mode made, so that the save stores what each holds.
    void buildModeTabs();
    // The load's steps for one made tab: its part of the window's load, and of the load of
    // a saved report.
    void initTab(int tab);
    void loadSavedTab(int tab);
    MotorReport* self() const { return const_cast<MotorReport*>(this); }
    ReportLink reportLink();
    // A saved final report's assessment lines into the sheet, once per load.
    void loadSheet();
    // The assessment page made, its lines not read.
    AssessmentPage* assessmentPage();
    // The assessment's tax grid from the tax kinds; a saved report's add/less values, tax set
    // and box, and its lines where wanted.
    void initAssessmentTaxes();
    void loadSavedAssessment();

    // "Export To final" of a saved spot report: the final report made in one transaction,
    // then opened in a window of its own (MotorSpotExport.cpp).
    void cmdExporttoFinal_Click();
    void ConvertSpotToFinal();

    // The save (MotorSave.cpp).
    void Commit_OpenEditors();
    bool refusedWithoutKey(const QString& fieldName, const QString& message);
    void Save_ReportRecords();
    void AutoSave_AfterEdit();
    // Steps of the save, inside its transaction; each raises on failure.
    void Save_Letter();       // the open covering letter
    void Save_SpotLines();    // the spot-damage lines of a spot report
    void Save_FinalSpotHed(); // SpotFinalRegister.FinalSpotHed from the mode's heading box
    void Save_BillCheckTexts(); // a final report's bill-check texts and date
    void Save_Bill();         // the fee bill: its header fields, expense rows and lines
    void Save_LossBasis();    // a final report's loss-basis texts and lines
    // A final report's two "Apply tax" boxes; at its first save also its add/less values
    // and both tax sets (MotorTaxSave.cpp).
    void Save_FinalTaxes(bool firstSave);
    // The tax kinds into both tax grids and the sheet's first row, at every load.
    void Init_Taxes();

    ReportHeadingLine* m_heading;
    QTabWidget* m_tabs;
    ParticularsGrid* m_fg;
    MotorAssessmentHost m_assessmentHost{*this};
    AssessmentPage* m_assessment = nullptr;
    BillCheckTaxes* m_billCheckTaxes;
    BillCheckPage* m_billCheck = nullptr;
    SummaryPage* m_summaryPage = nullptr;
    PaintingPage* m_paintingPage = nullptr;
    TotalsEngine* m_totals;
    QList<TaxRow> m_taxKinds;          // read at the window's load
    bool m_taxesInit = false;          // the load has read them
    QList<TaxRow> m_assessmentTaxRows; // what the assessment's tax grid shows once made
    LossBasisPage* m_lossBasis = nullptr;
    EndRemarkPage* m_endRemark = nullptr;
    AttachLetterPage* m_attachLetter = nullptr;
    SpotDamagePage* m_spotDamages = nullptr;
    EstimateImportPage* m_importEstimate = nullptr;
    FeeBillPage* m_feeBill = nullptr;
    PhotoTab* m_photoTab = nullptr;
    HeadingTextBox* m_finalSpotHed = nullptr;
    std::array<bool, MotorTabs::Count> m_built{};
    bool m_tabsInit = false;   // the window's load has run the tabs' part of it
    bool m_savedLoaded = false; // a saved report's load has run
    bool m_sheetLoaded = true;  // the sheet shows the stored lines (none to show before a load)
    bool m_sheetWanted = false; // the sheet was shown or asked for
    bool m_metalRateSet = false; // IntDep set from the vehicle's age since the window opened
    QPushButton* m_exportToReinspection;
    QPushButton* m_exportToFinal;

    int m_policycode = 0;
    QString m_shiftto;
    bool IsNewReport = true;
    bool m_rowsWritten = false; // set while a save's tab steps write into the new rows
    bool IsGridBusy = false;
    QString m_surveytext;
    QString m_photofolder;
    bool m_photoTabShown = false; // set by the Survey Bill tab; the photo tab fills whatever it says
    int m_proposedReportNo = 0; // a new report's proposal, taken again at its first save
    QString m_proposedReportText;
    MotorRecords m_records;
};

} // namespace vesk
