#pragma once

#include "common/ReportWindow.h"
#include "motor/ReportRecords.h"

class QPushButton;
class QTabWidget;

namespace vesk {

class AttachLetterPage;
class EndRemarkPage;
class HeadingTextBox;
class ParticularsGrid;
class ReportHeadingLine;
class SpotDamagePage;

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
    EndRemarkPage* endRemark() const { return m_endRemark; }
    AttachLetterPage* attachLetter() const { return m_attachLetter; }
    SpotDamagePage* spotDamages() const { return m_spotDamages; }
    // The heading text of a final report's assessment (FinalSpotHed).
    HeadingTextBox* finalSpotHed() const { return m_finalSpotHed; }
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
    void Set_ReportCaption();
    void reportTextKeyReleased();
    void C1Tab1_Click(int tab);
    void setGridBusy(bool busy);

    // Steps of the save, inside its transaction; each raises on failure.
    void Save_Letter();       // the open covering letter
    void Save_SpotLines();    // the spot-damage lines of a spot report
    void Save_FinalSpotHed(); // SpotFinalRegister.FinalSpotHed from the mode's heading box

    ReportHeadingLine* m_heading;
    QTabWidget* m_tabs;
    ParticularsGrid* m_fg;
    EndRemarkPage* m_endRemark;
    AttachLetterPage* m_attachLetter;
    SpotDamagePage* m_spotDamages;
    HeadingTextBox* m_finalSpotHed;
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
