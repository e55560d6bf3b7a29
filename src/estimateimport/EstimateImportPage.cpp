/*
 * Lets the user export estimate sheets in a dialog and turns them into assessment lines. The click
 * handler runs the dialog and passes the two resulting paths to takeOverSheets. There each file is
 * read into the grid and into a list of lines, EstimateTakeOver stores the lines, and the
 * assessment is loaded again. Errors on that path end in the guarded step, under the page's title.
 */
#include "estimateimport/EstimateImportPage.h"

#include "assessment/AssessmentController.h"
#include "assessment/AssessmentHost.h"
#include "common/GuardedStep.h"
#include "estimateimport/EstimateTakeOver.h"
#include "estimateimport/ImportErrors.h"
#include "estimateimport/ImportEstimate.h"
#include "platform/core/VeskError.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/WorkProgress.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vesk {

namespace {

const QString ErrorTitle = QStringLiteral("Import Estimate");

// Shows a sheet file in the grid and gives its lines; none for an empty path or a file gone.
QList<EstimateTakeOver::SheetLine> showSheet(VeskGrid& grid, const QString& path)
{
    // Cut to one row first, so nothing of an earlier sheet stays on view when there is no file to
    // read.
    grid.setRows(1);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    GridFileData sheet;
    const GridFileResult read = readGridFile(path, sheet);
    if (!read.ok())
        throw VeskError(ImportErrNo::BadFileFormat, read.message);
    // An empty or narrow sheet still leaves one row and the five columns the constructor sets up.
    grid.setRows(std::max(1, sheet.rows));
    grid.setCols(std::max(5, sheet.cols));
    for (int r = 0; r < sheet.texts.size(); ++r)
        for (int c = 0; c < sheet.texts.at(r).size(); ++c)
            grid.setTextMatrix(r, c, sheet.texts.at(r).at(c));
    return EstimateTakeOver::linesOf(sheet);
}

} // namespace

EstimateImportPage::EstimateImportPage(AssessmentHost& host, AssessmentController& sheet, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_sheet(sheet)
    , m_import(new QPushButton(QStringLiteral("Import Estimate"), this))
    , m_grid(new VeskGrid(this))
{
    setObjectName(QStringLiteral("ImportEstimatePage"));
    m_import->setObjectName(QStringLiteral("CmdImportEstimate"));
    m_import->setToolTip(QStringLiteral("Import Estimate like (Text , Excel  or Pdf File)"));
    m_grid->setObjectName(QStringLiteral("fgimport"));
    m_grid->setCols(5);
    m_grid->setRows(1);
    int col = 0;
    for (int width : {540, 3645, 1320, 1275, 960})
        m_grid->setColWidth(col++, width);
    m_grid->setEditable(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_import, 0, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("File List"), this), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Labor List"), this), 1, 1);
    layout->addWidget(m_grid, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);

    connect(m_import, &QPushButton::clicked, this, [this] { Import_Estimate_Click(); });
}

void EstimateImportPage::Import_Estimate_Click()
{
    // Imported lines are stored under the report's transaction number, so a report must be saved
    // before anything can be imported.
    if (m_host.isNewReport())
        return;
    ImportEstimate editor(window());
    // Blocks until the dialog closes; the two paths are then read from the editor, which still
    // lives on the stack. Both empty means there is nothing to take over.
    editor.exec();
    if (editor.fileparts.isEmpty() && editor.fileLabour.isEmpty())
        return;
    takeOverSheets(editor.fileparts, editor.fileLabour);
}

// May be called without the dialog, so it checks for a new report itself.
bool EstimateImportPage::takeOverSheets(const QString& partsPath, const QString& labourPath)
{
    if (m_host.isNewReport())
        return false;
    return runGuarded(ErrorTitle, this, [&] {
        WorkProgress progress(this, QStringLiteral("Importing the estimate ..."));
        // Both sheets are read before anything is stored, so an unreadable labour file also stops
        // the parts. The two calls share one grid, and the second clears what the first showed.
        const QList<EstimateTakeOver::SheetLine> parts = showSheet(*m_grid, partsPath);
        const QList<EstimateTakeOver::SheetLine> labour = showSheet(*m_grid, labourPath);
        // With no lines stored there is nothing to reload; this return ends the step without an
        // error.
        if (EstimateTakeOver::takeOver(m_host, m_sheet.isAddendum(), parts, labour) == 0)
            return;
        // The lines were written through a recordset of takeOver's own, so the assessment is
        // opened again before its grid is filled.
        m_sheet.Open_Assessment();
        m_sheet.Load_AssessmentGrid();
    });
}

} // namespace vesk
