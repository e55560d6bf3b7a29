#pragma once

#include "printpreview/PreviewHeadingStore.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

// src/printpreview, the print-preview windows: PrintPreview (this file, one program-wide window;
// showFor sets Cur_TrnNo, IsMultiReport and FormateNo) and PrintPreviewMotor (the motor report's
// report, bill check, fee bill and covering letter, each with its ReportViewer); LayoutChoice,
// PreviewHeadingStore, PreviewBars, PreviewChrome, PreviewCommands, PreviewActions (print, page
// set-up, PDF, Photo Attach), PreviewWiring, PreviewZoom with ZoomSlider and ZoomRules.
// Uses: common, commandbars, printing, settings.

namespace vesk {

namespace report {
class Report;
class ReportViewer;
}
class CommandBars;
class CommandControl;
class PreviewChrome;
class PreviewZoom;

// The preview every printout but the motor report's own uses: it shows PreviewReport as
// its caller prepared it, and for the re-inspection report and the fee bills offers a list
// of other layouts, one of which can be stored as the heading's default.
class PrintPreview : public QDialog
{
    Q_OBJECT

public:
    explicit PrintPreview(QWidget* parent = nullptr);
    ~PrintPreview() override;

    // The program's one window; its settings keep their values between showings.
    static PrintPreview& instance();

    qint32 Cur_TrnNo = 0;       // the previewed report; 0 for a printout of no report
    bool IsMultiReport = false; // the layout list shows; False again after every close
    int FormateNo = 0;          // 1 stores ReportFormat1, 3 BillFormat, other values nothing
    int LOCAL_TMP_POLICYID = 0; // the previewed report's heading, set by the load

    // Shows the prepared layout in the one window: the settings, then the list of the
    // family ("Rin", "Bill" or none), whose first entry replaces PreviewReport, then modal.
    static void showFor(report::Report* prepared, qint32 transactionno, const QString& family, int formateNo);

    // The layout list; asking for it loads the window when it is not loaded.
    QComboBox* CmbRptFormat();
    QLabel* LblRptFormat() const { return m_listLabel; }
    QPushButton* cmdDefFormat() const { return m_default; }
    report::ReportViewer* CRViewer1() const { return m_viewer; }
    CommandBars* commandBars() const;
    PreviewZoom* zoom() const;
    bool isLoaded() const { return m_loaded; }

    // Loads when not loaded, then shows modally; closing unloads.
    int showModal();
    void Form_Load();
    void execute(int id, CommandControl* control = nullptr);

    static int Max(int a, int b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }

    void done(int result) override;

private:
    void ensureLoaded();
    void formatChosen();
    void setDefault();

    std::unique_ptr<PreviewChrome> m_chrome;
    report::ReportViewer* m_viewer;
    QComboBox* m_list;
    QLabel* m_listLabel;
    QPushButton* m_default;
    PreviewHeading m_heading;
    bool m_loaded = false;
    bool m_loading = false;
};

} // namespace vesk
