#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace vesk {

class AssessmentController;
class AssessmentHost;
class VeskGrid;

// The "Import Estimate" tab of a final report: the button that opens the estimate import
// editor and takes its sheets into the assessment, and the grid showing the sheet read last.
class EstimateImportPage : public QWidget
{
    Q_OBJECT

public:
    EstimateImportPage(AssessmentHost& host, AssessmentController& sheet, QWidget* parent = nullptr);

    QPushButton* importButton() const { return m_import; }
    VeskGrid* fgimport() const { return m_grid; }

    // The click of "Import Estimate": nothing on a report never saved; otherwise the editor,
    // and the sheets it exported become lines of the assessment in one transaction.
    void Import_Estimate_Click();
    // The take-over of two exported sheet files (either may be empty or gone); false when
    // it failed (shown) and nothing was stored.
    bool takeOverSheets(const QString& partsPath, const QString& labourPath);

private:
    AssessmentHost& m_host;
    AssessmentController& m_sheet;
    QPushButton* m_import;
    VeskGrid* m_grid;
};

} // namespace vesk
