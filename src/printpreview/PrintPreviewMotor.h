#pragma once

#include "printpreview/PreviewHeadingStore.h"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vesk {

namespace report {
class Report;
class ReportViewer;
}
class CommandBars;
class CommandControl;
class PreviewChrome;
class PreviewZoom;

// The preview of one motor report: the report, bill check, fee bill and covering letter,
// each on its own page with its own viewer, all loaded at once for PrintTransactionno.
// Each page's layout comes from its format list, preselected from the heading's defaults.
class PrintPreviewMotor : public QDialog
{
    Q_OBJECT

public:
    enum Page { ReportPage = 0, BillCheckPage = 1, FeeBillPage = 2, LetterPage = 3 };

    explicit PrintPreviewMotor(QWidget* parent = nullptr);
    ~PrintPreviewMotor() override;

    // Points every table of the layout and of its subreports at the database; a failure
    // reaches the caller.
    void SetreporLoc(report::Report& report);

    // Loads a new window and shows it modally; a failure of the load rises to the caller
    // and no window is shown.
    static void showModal(QWidget* parent);

    // The load: the heading row, the lists with their defaults, the four pages. Raises when
    // the report's heading row is missing or a page other than the report cannot load.
    void Form_Load();

    // The ribbon's commands by id (a failing step is logged and the command goes on).
    void execute(int id, CommandControl* control = nullptr);

    static int Max(int a, int b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }

    QTabWidget* C1Tab1() const { return m_tabs; }
    QComboBox* combo(int page) const;
    QPushButton* CmdDefault() const { return m_default; }
    QLineEdit* pagenos() const { return m_pageBox; }
    report::ReportViewer* viewer(int page) const { return m_viewers[size_t(page)]; }
    report::ReportViewer* currentViewer() const { return m_current; }
    report::Report* pageLayout(int page) const { return m_layouts[size_t(page)]; }
    CommandBars* commandBars() const;
    PreviewZoom* zoom() const;
    const PreviewHeading& heading() const { return m_heading; }
    qint32 transactionno() const { return m_transactionno; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildClient();
    void fillLists();
    void preselectDefaults();
    void loadPage(int page);
    void loadReportPage();
    void prepare(report::Report& layout, const QString& selection, bool fonts);
    void showOnPage(int page, report::Report& layout);
    void pageSwitch(int page);
    void updatePageBox();
    void comboPicked(int page);
    void setDefault();
    bool isFinalKind() const;

    std::unique_ptr<PreviewChrome> m_chrome;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_formatLabel = nullptr;
    std::array<QComboBox*, 3> m_combos{};
    QPushButton* m_default = nullptr;
    QLineEdit* m_pageBox = nullptr;
    std::array<report::ReportViewer*, 4> m_viewers{};
    std::array<report::Report*, 4> m_layouts{};
    report::ReportViewer* m_current = nullptr;
    PreviewHeading m_heading;
    qint32 m_transactionno = 0;
    bool m_loading = false;
};

} // namespace vesk
