#pragma once

#include "common/ReportWindow.h"
#include "motor/MotorAssessmentHost.h"
#include "motor/ReportRecords.h"

class QPushButton;
class QTabWidget;

namespace vesk {

class AssessmentPage;
class AttachLetterPage;
class EndRemarkPage;
class ParticularsGrid;
class ReportHeadingLine;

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
    AssessmentPage* assessment() const { return m_assessment; }
    EndRemarkPage* endRemark() const { return m_endRemark; }
    AttachLetterPage* attachLetter() const { return m_attachLetter; }
    QPushButton* PushButton5() const { return m_exportToReinspection; }
    QPushButton* cmdExporttoFinal() const { return m_exportToFinal; }
    ReportRecords& records() { return m_records; }

    // Runs each time the window becomes the active child of the main window.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void applyFonts();
    void Init_ReportHeading();
    void proposeNewReport();
    void showModeTabs();
    void Build_ParticularsGrid();
    void showModeControls();
    void Load_SavedReport();
    void Load_FinalAssessment();
    void Set_ReportCaption();
    void reportTextKeyReleased();
    void C1Tab1_Click(int tab);
    void setGridBusy(bool busy);

    ReportHeadingLine* m_heading;
    QTabWidget* m_tabs;
    ParticularsGrid* m_fg;
    MotorAssessmentHost m_assessmentHost{*this};
    AssessmentPage* m_assessment;
    EndRemarkPage* m_endRemark;
    AttachLetterPage* m_attachLetter;
    QPushButton* m_exportToReinspection;
    QPushButton* m_exportToFinal;

    int m_policycode = 0;
    QString m_shiftto;
    bool IsNewReport = true;
    bool IsGridBusy = false;
    QString m_surveytext;
    QString m_photofolder;
    bool m_photoTabShown = false; // set by the Survey Bill tab, read by the photo tab
    bool m_loaded = false;
    ReportRecords m_records;
};

} // namespace vesk
