/*
 * Takes an estimate along its whole path, from a source file to stored assessment lines. A text,
 * PDF or sheet source opens in the editor, the part and labour panes are split into two grids, the
 * grids are exported as two sheet files, and the import page reads those into the Assessment
 * table. The order matters: saveAndExportToGrid fills the grids, exportToAssessment sets fileparts
 * and fileLabour, and takeOverSheets reads the files they name. The tests share one fixture,
 * rebuilt around each of them, with the work folder, the host and the messages shown. Tests of
 * pasting and progress need a shown window and running events.
 */
#include "AssessmentFixture.h"
#include "BiffFixture.h"
#include "EstimatePdf.h"
#include "ModalSteps.h"
#include "estimateimport/EstimateImportPage.h"
#include "estimateimport/EstimateTakeOver.h"
#include "estimateimport/ImportEstimate.h"
#include "estimateimport/PdfView.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WorkProgress.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace vesk;
using namespace vesk::test;

namespace {

// Writes the bytes exactly as given: without the Text flag, QFile leaves CR LF and zero bytes
// alone. The folder must exist already, since QFile creates no directories.
void writeText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives each page a heading line of one cell and an item line of two, so that a copied item line
// shows how cells are joined. Headings count from 1: page 0 reads ESTIMATE PAGE 1.
void writePdf(const QString& path, int pages)
{
    QList<QList<QStringList>> lines;
    for (int page = 0; page < pages; ++page)
        lines.append({{QStringLiteral("ESTIMATE PAGE %1").arg(page + 1)}, {"FRONT BUMPER", "2,500.00"}});
    writeEstimatePdf(path, lines, {40, 300});
}

// Saves a picture of the window when VESK_SHOT_DIR names a folder.
void shoot(QWidget& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("VESK_SHOT_DIR");
    if (dir.isEmpty())
        return;
    // Saving a picture does not create its folder, so the folder is made first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(dir);
    window.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestImportEstimate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at separate test locations, so a run does not write into the
    // user's own settings and data folders. It has to be on before the first fixture is set up.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // QtTest calls init and cleanup around every test function, and around every data row of a
    // data-driven one. Counts such as the messages shown or the stored lines therefore start
    // afresh each time.
    void init() { m_f.setUp(); }
    void cleanup() { m_f.tearDown(); }

    void textEstimateBecomesTwoSheets();
    void tabSeparatedCellsShowTheirText();
    void pasteGoesIntoTheGridClickedLast();
    void pasteGrowsTheGrid();
    void openStartsInTheFolderOfItsKind();
    void withoutSourceTheWorkFilesAreText1();
    void cancelAndCloseHandBackNothing();
    void refusedSourceIsShownAndChangesNothing();
    void pdfEstimateIsPagedZoomedAndCopied();
    void sheetEstimateIsShownAndGridsWaitForCells();
    void sheetIsShownByItsValuesAndAnOversizedOneRefused();
    void deleteButtonsTrimTheGrids();
    void paneFindOpensOnThePane();
    void takeOverAppendsToTheSheet();
    void importButtonOnANewReportDoesNothing();
    void cancelledEditorImportsNothing();
    void takeOverShowsItsProgress();
    void openingASourceShowsItsProgress_data();
    void openingASourceShowsItsProgress();

private:
    AssessmentFixture m_f;
};

void TestImportEstimate::textEstimateBecomesTwoSheets()
{
    const QString source = m_f.m_folder->file(QStringLiteral("estimate.txt"));
    // The source only fills the text editor. The panes are filled separately below, so what
    // reaches the grids comes from the panes and not from these four lines.
    writeText(source, "M/S REPAIRS\r\nFRONT BUMPER  1  2,500.00\r\nWITH CLIPS\r\nPAINTING  1  900\r\n");
    ImportEstimate editor;
    editor.resize(1366, 768);
    QVERIFY(editor.openSource(source));
    QCOMPARE(editor.sourceName(), QStringLiteral("estimate.txt"));
    QVERIFY(editor.txteditor()->toPlainText().contains(QStringLiteral("FRONT BUMPER  1  2,500.00")));
    editor.show();
    shoot(editor, QStringLiteral("editor-text"));

    editor.C1Tab1()->setCurrentIndex(ImportEstimate::PartLabourSave);
    QVERIFY(editor.CmdSave()->isEnabled());
    // The first line splits at its pairs of blanks into three cells. The second has a single cell
    // and becomes the description of the row above it. That gives a header and one row, five
    // columns wide: box, description and three cells.
    editor.txtpart()->setPlainText(QStringLiteral("FRONT BUMPER  1  2,500.00\nWITH CLIPS"));
    // In the labour pass a leading number gives up its first digit as a cell of its own, so 123
    // arrives in the grid as 1 and 23.
    editor.txtlabour()->setPlainText(QStringLiteral("123  PAINTING  500"));
    QVERIFY(editor.saveAndExportToGrid());
    QCOMPARE(editor.C1Tab1()->currentIndex(), int(ImportEstimate::GridEditor));
    // The blank after "part_" belongs to the name of the text work file. The labour file has none,
    // and neither has the exported part sheet checked further down.
    QVERIFY(QFile::exists(m_f.m_folder->file(QStringLiteral("txtfiles/part_ estimate.txt"))));
    QVERIFY(QFile::exists(m_f.m_folder->file(QStringLiteral("txtfiles/labour_estimate.txt"))));
    VeskGrid* parts = editor.VSFlexGrid1();
    QCOMPARE(parts->rows(), 2);
    QCOMPARE(parts->cols(), 5);
    QCOMPARE(parts->textMatrix(1, 1), QStringLiteral("WITH CLIPS\r\n"));
    QCOMPARE(parts->textMatrix(1, 2), QStringLiteral("FRONT BUMPER"));
    QCOMPARE(parts->textMatrix(1, 4), QStringLiteral("2,500.00"));
    VeskGrid* labour = editor.VSFlexGrid2();
    QCOMPARE(labour->textMatrix(1, 2), QStringLiteral("1"));
    QCOMPARE(labour->textMatrix(1, 3), QStringLiteral("23"));
    shoot(editor, QStringLiteral("editor-grids"));

    QVERIFY(editor.exportToAssessment());
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // The sheet names keep the source's own extension and add .xls behind it: estimate.txt becomes
    // part_estimate.txt.xls.
    QCOMPARE(editor.fileparts, m_f.m_folder->file(QStringLiteral("xlsfiles/part_estimate.txt.xls")));
    QCOMPARE(editor.fileLabour, m_f.m_folder->file(QStringLiteral("xlsfiles/labour_estimate.txt.xls")));
    const QList<EstimateTakeOver::SheetLine> partLines = EstimateTakeOver::readSheet(editor.fileparts);
    // The grid has two rows but one line is read back, because the header row is not an estimate
    // line.
    QCOMPARE(partLines.size(), 1);
    QCOMPARE(partLines[0].particular, QStringLiteral("FRONT BUMPER"));
    QCOMPARE(partLines[0].amount, QStringLiteral("1")); // the quantity column is the third one
    // Nothing is stored by the editor.
    QCOMPARE(AssessmentFixture::lineCount(), 0);
}

// A cell that follows a tab keeps the tab in its text, and shows the text without it.
void TestImportEstimate::tabSeparatedCellsShowTheirText()
{
    const QString source = m_f.m_folder->file(QStringLiteral("estimate.txt"));
    writeText(source, "FRONT BUMPER\t1\t2500.00\r\n");
    ImportEstimate editor;
    editor.resize(1366, 768);
    QVERIFY(editor.openSource(source));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTabBar* tabs = editor.C1Tab1()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(ImportEstimate::PartLabourSave).center());
    // There is no pair of blanks in this line, so its tabs separate the cells, and each cell after
    // the first keeps the tab before it.
    editor.txtpart()->setPlainText(QStringLiteral("FRONT BUMPER\t1\t2500.00"));
    QTest::mouseClick(editor.CmdSave(), Qt::LeftButton);
    QCOMPARE(editor.C1Tab1()->currentIndex(), int(ImportEstimate::GridEditor));
    VeskGrid* parts = editor.VSFlexGrid1();
    // textMatrix returns the stored text, while the view's model returns what is displayed. Both
    // are checked, since only the display drops the tab.
    QCOMPARE(parts->textMatrix(1, 3), QStringLiteral("\t1"));
    QCOMPARE(parts->view()->model()->index(1, 3).data().toString(), QStringLiteral("1"));
    QCOMPARE(parts->textMatrix(1, 4), QStringLiteral("\t2500.00"));
    QCOMPARE(parts->view()->model()->index(1, 4).data().toString(), QStringLiteral("2500.00"));
}

// Ctrl+V pastes into the grid clicked last, at its cell, and never over a grid's header row
// or its row boxes.
void TestImportEstimate::pasteGoesIntoTheGridClickedLast()
{
    const QString xls = m_f.m_folder->file(QStringLiteral("estimate.xls"));
    BiffSheet sheet;
    // One row is enough here: opening a sheet source also gives the part and labour grids many
    // empty rows and columns with boxes, which the pastes below need as targets.
    sheet.rows = {{QStringLiteral("BUMPER"), 2500.0}};
    writeBiffWorkbook(xls, sheet);
    ImportEstimate editor;
    editor.resize(1366, 768);
    editor.chooseFormat(ImportEstimate::ExcelFile);
    QVERIFY(editor.openSource(xls));
    editor.show();
    // Without an active window there is no focus widget, and pressPaste would have nothing to send
    // its key to.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QTabBar* tabs = editor.C1Tab1()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(ImportEstimate::GridEditor).center());
    VeskGrid* parts = editor.VSFlexGrid1();
    VeskGrid* labour = editor.VSFlexGrid2();
    const auto clickCell = [](VeskGrid& grid, int row, int col) {
        // The cell is scrolled into view and the events are handled before its rectangle is read,
        // otherwise the click could land outside the viewport. cellRect is in the grid's
        // coordinates and the click needs the viewport's, hence the mapping.
        grid.showCell(row, col);
        QCoreApplication::processEvents();
        QWidget* viewport = grid.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&grid, grid.cellRect(row, col).center()));
    };
    // The key goes to whatever holds the focus, as it would from a keyboard, so the target grid
    // follows from the click made just before.
    const auto pressPaste = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier); };
    QApplication::clipboard()->setText(QStringLiteral("DENTING\t700"));
    clickCell(*labour, 2, 2);
    pressPaste();
    QCOMPARE(labour->textMatrix(2, 2), QStringLiteral("DENTING"));
    QCOMPARE(labour->textMatrix(2, 3), QStringLiteral("700"));
    // The part grid was not clicked and must be unchanged, with its header title, header box and
    // row boxes still in place.
    QCOMPARE(parts->textMatrix(0, 0), QStringLiteral("Part"));
    QCOMPARE(parts->textMatrix(0, 1), QStringLiteral("False"));
    for (int row = 1; row < 4; ++row)
        QCOMPARE(parts->textMatrix(row, 0), QStringLiteral("False"));

    // A click on the header's box: the paste goes below and beside it.
    QApplication::clipboard()->setText(QStringLiteral("BONNET"));
    // Row 0 holds the header and column 0 the row boxes, so a paste aimed at (0, 0) is moved to
    // (1, 1).
    clickCell(*parts, 0, 0);
    pressPaste();
    QCOMPARE(parts->textMatrix(0, 0), QStringLiteral("Part"));
    QCOMPARE(parts->textMatrix(0, 1), QStringLiteral("False"));
    QCOMPARE(parts->textMatrix(1, 0), QStringLiteral("False"));
    QCOMPARE(parts->textMatrix(1, 1), QStringLiteral("BONNET"));
    // The labour grid was clicked earlier, but the latest click decides, so BONNET must not appear
    // here.
    QCOMPARE(labour->textMatrix(1, 1), QString());

    // Four lines of a sheet: four rows, each under the one before.
    QApplication::clipboard()->setText(
        QStringLiteral("DENTING\t700\r\nPAINTING\t1500\r\nFITTING\t300\r\nWELDING\t250\r\n"));
    // Starting at row 3, the four lines fill rows 3 to 6. The line end after WELDING closes the
    // fourth line and does not start a fifth, which is why row 7 is checked to be empty
    // afterwards.
    clickCell(*labour, 3, 2);
    pressPaste();
    const QStringList names{"DENTING", "PAINTING", "FITTING", "WELDING"};
    const QStringList amounts{"700", "1500", "300", "250"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(labour->textMatrix(3 + i, 2), names.at(i));
        QCOMPARE(labour->textMatrix(3 + i, 3), amounts.at(i));
    }
    QCOMPARE(labour->textMatrix(7, 2), QString());
    QCOMPARE(labour->textMatrix(2, 2), QStringLiteral("DENTING"));
}

// A paste of more lines and cells than the grid has rows and columns: the grid grows to take
// every one, each new row with its box, each new column with its header box.
void TestImportEstimate::pasteGrowsTheGrid()
{
    ImportEstimate editor;
    editor.resize(1366, 768);
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QTabBar* tabs = editor.C1Tab1()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(ImportEstimate::GridEditor).center());
    VeskGrid* labour = editor.VSFlexGrid2();
    // No source has been opened, so the grid is still small and the paste cannot fit without
    // adding rows.
    QCOMPARE(labour->rows(), 2);
    labour->showCell(1, 1);
    QCoreApplication::processEvents();
    QWidget* viewport = labour->view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(labour, labour->cellRect(1, 1).center()));
    // Pasted at (1, 1), four lines need rows 1 to 4, which makes five rows with the header. The
    // last line has four cells and needs columns 1 to 4, which makes five columns with the boxes.
    // The doubled tab is an empty cell, so the amounts land in column 3 and not in column 2.
    QApplication::clipboard()->setText(QStringLiteral("DENTING\t\t700\nPAINTING\t\t1500\nFITTING\t\t300\nWELDING\t\t250\t18"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(labour->rows(), 5);
    QCOMPARE(labour->cols(), 5);
    QCOMPARE(labour->textMatrix(0, 0), QStringLiteral("Labour"));
    QCOMPARE(labour->textMatrix(0, 4), QStringLiteral("False"));
    for (int row = 1; row < 5; ++row)
        QCOMPARE(labour->textMatrix(row, 0), QStringLiteral("False"));
    QCOMPARE(labour->textMatrix(1, 1), QStringLiteral("DENTING"));
    QCOMPARE(labour->textMatrix(2, 3), QStringLiteral("1500"));
    QCOMPARE(labour->textMatrix(4, 1), QStringLiteral("WELDING"));
    QCOMPARE(labour->textMatrix(4, 4), QStringLiteral("18"));
}

// Open starts in the folder an estimate of the format chosen was last opened from, in an editor
// opened later too; another format's folder is its own.
void TestImportEstimate::openStartsInTheFolderOfItsKind()
{
    QVERIFY(QDir().mkpath(m_f.m_folder->file(QStringLiteral("estimates"))));
    const QString path = m_f.m_folder->file(QStringLiteral("estimates/garage.txt"));
    writeText(path, "BUMPER  2,500.00\n");
    // Stands in for the file dialog: it hands over the path queued with answer and records each
    // dialog with the folder it started in.
    CommonDialogScript files;
    {
        // This editor is destroyed at the end of the block, so the folder found by the second
        // editor must have been remembered outside the editor object.
        ImportEstimate editor;
        editor.Combo1()->setCurrentIndex(ImportEstimate::TextFile);
        files.answer(path);
        QTest::mouseClick(editor.btnopen(), Qt::LeftButton);
        QCOMPARE(editor.sourceName(), QStringLiteral("garage.txt"));
    }
    ImportEstimate editor;
    editor.Combo1()->setCurrentIndex(ImportEstimate::TextFile);
    QTest::mouseClick(editor.btnopen(), Qt::LeftButton);
    editor.Combo1()->setCurrentIndex(ImportEstimate::PdfFile);
    QTest::mouseClick(editor.btnopen(), Qt::LeftButton);
    QCOMPARE(files.shown().size(), 3);
    // Entry 0 is the first editor's dialog, entry 1 the second editor's text dialog and entry 2
    // its PDF dialog. Comparing as QDir keeps differences in how the path is written, such as a
    // trailing slash, from mattering.
    QCOMPARE(QDir(files.shown().at(1).folder), QDir(m_f.m_folder->file(QStringLiteral("estimates"))));
    QVERIFY(files.shown().at(2).folder != files.shown().at(1).folder);
}

void TestImportEstimate::withoutSourceTheWorkFilesAreText1()
{
    ImportEstimate editor;
    // Saving empty panes succeeds too. Each pane still gives a header row with its two fixed
    // columns, so both sheets are written, and reading one back yields no lines.
    QVERIFY(editor.saveAndExportToGrid());
    QVERIFY(QFile::exists(m_f.m_folder->file(QStringLiteral("txtfiles/part_ Text1"))));
    QCOMPARE(editor.VSFlexGrid1()->rows(), 1);
    QCOMPARE(editor.VSFlexGrid1()->cols(), 2);
    QVERIFY(editor.exportToAssessment());
    QVERIFY(QFile::exists(m_f.m_folder->file(QStringLiteral("xlsfiles/part_Text1.xls"))));
    QVERIFY(QFile::exists(m_f.m_folder->file(QStringLiteral("xlsfiles/labour_Text1.xls"))));
    QVERIFY(EstimateTakeOver::readSheet(editor.fileLabour).isEmpty());
}

void TestImportEstimate::cancelAndCloseHandBackNothing()
{
    {
        ImportEstimate editor;
        // A value is planted first, so the test proves that cancelling clears the names and not
        // merely that they were never set.
        editor.fileparts = QStringLiteral("x");
        editor.cancel();
        QVERIFY(editor.fileparts.isEmpty() && editor.fileLabour.isEmpty());
    }
    {
        ImportEstimate editor;
        // QDialog turns a close into a rejection only while it is visible, so the editor has to be
        // shown for this path.
        editor.show();
        editor.fileLabour = QStringLiteral("y");
        editor.close();
        QVERIFY(editor.fileparts.isEmpty() && editor.fileLabour.isEmpty());
    }
}

void TestImportEstimate::refusedSourceIsShownAndChangesNothing()
{
    ImportEstimate editor;
    editor.txteditor()->setPlainText(QStringLiteral("kept"));
    const QString binary = m_f.m_folder->file(QStringLiteral("photo.txt"));
    // The length is given because the bytes contain zeros, at which a plain C string would end and
    // lose the last three of the eleven.
    writeText(binary, QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
    QVERIFY(!editor.openSource(binary));
    QCOMPARE(m_f.m_script->shown().size(), 1);
    QVERIFY(m_f.m_script->shown().first().text.contains(QStringLiteral("not a text file")));
    QCOMPARE(editor.txteditor()->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(editor.sourceName(), QStringLiteral("Text1"));

    // The same bytes are no PDF either. The refusal adds a second message to the first and leaves
    // the viewer without a document.
    editor.chooseFormat(ImportEstimate::PdfFile);
    QVERIFY(!editor.openSource(binary));
    QVERIFY(!editor.viewer()->hasDocument());
    QCOMPARE(m_f.m_script->shown().size(), 2);
}

void TestImportEstimate::pdfEstimateIsPagedZoomedAndCopied()
{
    const QString pdf = m_f.m_folder->file(QStringLiteral("estimate.pdf"));
    writePdf(pdf, 3);
    ImportEstimate editor;
    editor.resize(1366, 768);
    editor.show();
    editor.chooseFormat(ImportEstimate::PdfFile);
    // isVisible is true only when the parents are shown as well, so the editor must be on screen
    // before the format's controls can be checked.
    QVERIFY(editor.zoomComboBox()->isVisible());
    QVERIFY(!editor.txteditor()->isVisible());
    QVERIFY(editor.openSource(pdf));
    QCOMPARE(editor.pageNumLabel()->text(), QStringLiteral("1"));
    QCOMPARE(editor.zoomComboBox()->currentText(), QStringLiteral("fit width"));
    shoot(editor, QStringLiteral("editor-pdf"));
    // From page 1 of 3 two clicks reach the last page, and the third must stay there instead of
    // running past it.
    editor.nextPageBtn()->click();
    editor.nextPageBtn()->click();
    editor.nextPageBtn()->click();
    QCOMPARE(editor.pageNumLabel()->text(), QStringLiteral("3"));
    editor.prevPageBtn()->click();
    // The label counts pages from 1 and page() from 0, so the second page is 1 here.
    QCOMPARE(editor.viewer()->page(), 1);
    editor.zoomComboBox()->setCurrentText(QStringLiteral("125%"));
    QCOMPARE(editor.viewer()->zoom(), 125);
    editor.zoomComboBox()->setCurrentText(QStringLiteral("fit page"));
    QCOMPARE(editor.viewer()->zoom(), int(PdfView::FitPage));

    // The rectangle must span both cells of the item line and leave out the heading. The copied
    // cells are joined by two blanks, the same separator the splitter cuts at, so the text can go
    // straight into a pane.
    editor.viewer()->setSelection(QRectF(30, 95, 400, 25));
    // Emptied first, so text left by an earlier copy cannot make the check pass.
    QApplication::clipboard()->clear();
    editor.copySelection();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("FRONT BUMPER  2,500.00"));
}

void TestImportEstimate::sheetEstimateIsShownAndGridsWaitForCells()
{
    const QString xls = m_f.m_folder->file(QStringLiteral("estimate.xls"));
    BiffSheet sheet;
    sheet.rows = {{QStringLiteral("BUMPER"), 2500.0}, {QStringLiteral("LAMP"), 900.0}};
    writeBiffWorkbook(xls, sheet);
    ImportEstimate editor;
    editor.chooseFormat(ImportEstimate::ExcelFile);
    QVERIFY(editor.openSource(xls));
    QCOMPARE(editor.fgexcel()->rows(), 2);
    QCOMPARE(editor.fgexcel()->textMatrix(1, 0), QStringLiteral("LAMP"));
    QCOMPARE(editor.fgexcel()->textMatrix(1, 1), QStringLiteral("900"));
    // A sheet has no text to split, so the grids wait for pasted cells: 100 rows by 50 columns
    // with their boxes ready, the last header box being in column 49.
    QCOMPARE(editor.VSFlexGrid1()->rows(), 100);
    QCOMPARE(editor.VSFlexGrid2()->cols(), 50);
    QCOMPARE(editor.VSFlexGrid1()->textMatrix(0, 49), QStringLiteral("False"));
    QVERIFY(editor.PushButton1()->isEnabled());
}

void TestImportEstimate::sheetIsShownByItsValuesAndAnOversizedOneRefused()
{
    // A sheet whose DIMENSIONS record claims the whole of an Excel 97 sheet.
    const QString claims = m_f.m_folder->file(QStringLiteral("claims.xls"));
    BiffSheet sheet;
    sheet.rows = {{QStringLiteral("BUMPER"), 2500.0}, {QStringLiteral("LAMP"), 900.0}};
    // The claim is 65536 rows by 256 columns for four real values. The grid must be sized by the
    // cells that hold values, not by this claim, and so come out as 2 by 2.
    sheet.claimedRows = 65536;
    sheet.claimedCols = 256;
    writeBiffWorkbook(claims, sheet);
    ImportEstimate editor;
    editor.chooseFormat(ImportEstimate::ExcelFile);
    QVERIFY(editor.openSource(claims));
    QCOMPARE(editor.fgexcel()->rows(), 2);
    QCOMPARE(editor.fgexcel()->cols(), 2);
    QCOMPARE(editor.fgexcel()->textMatrix(1, 1), QStringLiteral("900"));

    // One with a value below its 20,000th row is refused, and the sheet shown stays.
    const QString oversized = m_f.m_folder->file(QStringLiteral("oversized.xls"));
    BiffSheet tall;
    // The rows are empty except the last, at index 20000, which is row 20,001 when counted from 1.
    // That is one past the limit, and a single value there is enough for a refusal.
    tall.rows.resize(20001);
    tall.rows.last() = {QStringLiteral("TOTAL")};
    writeBiffWorkbook(oversized, tall);
    QVERIFY(!editor.openSource(oversized));
    QCOMPARE(m_f.m_script->shown().size(), 1);
    const QString shown = m_f.m_script->shown().first().text;
    QVERIFY2(shown.contains(QStringLiteral("reach row 20,001 and column 1: an estimate is read only up to 20,000 rows")),
             qPrintable(shown));
    QCOMPARE(editor.fgexcel()->rows(), 2);
    QCOMPARE(editor.fgexcel()->textMatrix(0, 0), QStringLiteral("BUMPER"));
    QCOMPARE(editor.sourceName(), QStringLiteral("claims.xls"));
}

void TestImportEstimate::deleteButtonsTrimTheGrids()
{
    ImportEstimate editor;
    editor.txtpart()->setPlainText(QStringLiteral("A  1  10\nB  2  20\nC  3  30"));
    QVERIFY(editor.saveAndExportToGrid());
    VeskGrid* parts = editor.VSFlexGrid1();
    // The box in column 0 marks row 2, the line B, and the box in row 0 marks column 3, the
    // quantities. Removing both leaves 3 rows and 4 columns: C moves up to row 2 and its amount
    // from column 4 to column 3.
    parts->setChecked(2, 0, true);
    parts->setChecked(0, 3, true);
    // The buttons are looked up by object name, so renaming them in the editor makes findChild
    // return null here.
    editor.findChild<QPushButton*>(QStringLiteral("cmddeleter"))->click();
    editor.findChild<QPushButton*>(QStringLiteral("CmdDelColum"))->click();
    QCOMPARE(parts->rows(), 3);
    QCOMPARE(parts->cols(), 4);
    QCOMPARE(parts->textMatrix(2, 2), QStringLiteral("C"));
    QCOMPARE(parts->textMatrix(2, 3), QStringLiteral("30"));
    // The labour grid was not touched.
    QCOMPARE(editor.VSFlexGrid2()->rows(), 1);
}

void TestImportEstimate::paneFindOpensOnThePane()
{
    ImportEstimate editor;
    editor.show();
    QVERIFY(!editor.cmdfind()->isEnabled());
    editor.C1Tab1()->setCurrentIndex(ImportEstimate::PartLabourSave);
    editor.txtlabour()->setPlainText(QStringLiteral("PAINT  500"));
    editor.txtlabour()->setFocus();
    QApplication::processEvents();
    // The button follows the focus, and a focus change arrives through the event loop, so the
    // check is repeated until it holds or times out.
    QTRY_VERIFY(editor.cmdfind()->isEnabled());
    editor.cmdfind()->click();
    auto* dialog = editor.findChild<QDialog*>(QStringLiteral("FindReplaceDialog"));
    QVERIFY(dialog && dialog->isVisible());
    // The dialog must leave the editor usable, so that the pane can be edited while the search
    // stays open.
    QVERIFY(!dialog->isModal());
}

void TestImportEstimate::takeOverAppendsToTheSheet()
{
    // An existing part line with serial number 12 shows that the taken-over lines continue from
    // it: BUMPER is stored as 13. Labour is numbered in its own subgroup and starts at 1.
    AssessmentFixture::addLine(1, 1, 12, QStringLiteral("DOOR"));
    m_f.m_sheet->Load_AssessmentGrid();
    EstimateImportPage page(m_f.m_host, *m_f.m_sheet);
    ImportEstimate editor;
    // A line of just a name and a figure puts the figure in the column read as the amount. The
    // line WITH CLIPS joins BUMPER as its description, so three pane lines give two stored ones.
    editor.txtpart()->setPlainText(QStringLiteral("BUMPER  2,500.00\nWITH CLIPS\nLAMP  900"));
    // Only the pair of blanks separates cells here. The single blank inside 1 500 stays in the
    // amount.
    editor.txtlabour()->setPlainText(QStringLiteral("PAINTING  1 500"));
    QVERIFY(editor.saveAndExportToGrid());
    QVERIFY(editor.exportToAssessment());
    // Loading and exporting may already have called the host, so its record is emptied to let the
    // checks below see the take-over alone.
    m_f.m_host.m_calls.clear();
    QVERIFY(page.takeOverSheets(editor.fileparts, editor.fileLabour));
    // One line was there before, two parts and one labour line are added.
    QCOMPARE(AssessmentFixture::lineCount(), 4);
    QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Estimated FROM Assessment WHERE srno = 13")).toDouble(), 2500.0);
    QCOMPARE(DbCon().scalar(QStringLiteral("SELECT DescriptionRtf FROM Assessment WHERE srno = 13")).toString(),
             QStringLiteral("WITH CLIPS\r\n"));
    QCOMPARE(DbCon().scalar(QStringLiteral("SELECT PartLabour FROM Assessment WHERE Subgroupcode = 2 AND srno = 1")).toString(),
             QStringLiteral("PAINTING"));
    QVERIFY(m_f.m_host.m_calls.contains(QStringLiteral("totals")));
    QVERIFY(m_f.m_host.m_calls.contains(QStringLiteral("estimate")));
    // The sheet shows the stored lines and its entry row; the import grid the labour sheet.
    QCOMPARE(m_f.m_grid->rows(), 6);
    QCOMPARE(page.fgimport()->textMatrix(1, 2), QStringLiteral("PAINTING"));

    // A sheet file that cannot be read is shown and stores nothing.
    const QString broken = m_f.m_folder->file(QStringLiteral("broken.xls"));
    writeText(broken, "not a grid file");
    QVERIFY(!page.takeOverSheets(broken, {}));
    QCOMPARE(AssessmentFixture::lineCount(), 4);
}

void TestImportEstimate::importButtonOnANewReportDoesNothing()
{
    m_f.m_host.m_new = true;
    EstimateImportPage page(m_f.m_host, *m_f.m_sheet);
    bool seen = false;
    // The watch is tied to this object instead of the test class, so it cannot live on and cancel
    // the editor that a later test opens.
    QObject watch; // ends the watch with this test
    whenModalShown<ImportEstimate>(&watch, seen, [](ImportEstimate& editor) { editor.cancel(); });
    page.importButton()->click();
    // Lets the event loop run for a moment, so a dialog opened with a delay would still be
    // noticed.
    QTest::qWait(50);
    QVERIFY(!seen);
    QVERIFY(m_f.m_script->shown().isEmpty());
}

void TestImportEstimate::cancelledEditorImportsNothing()
{
    EstimateImportPage page(m_f.m_host, *m_f.m_sheet);
    // Three rows are set as a mark. An import would refill this grid, so the unchanged count shows
    // that none ran.
    page.fgimport()->setRows(3);
    bool seen = false;
    // The steps are set up before the click because the editor is modal: click() does not return
    // until these steps have closed it.
    whenModalShown<ImportEstimate>(this, seen, [](ImportEstimate& editor) {
        editor.txtpart()->setPlainText(QStringLiteral("BUMPER  100"));
        editor.saveAndExportToGrid();
        editor.cancel();
    });
    page.importButton()->click();
    QVERIFY(seen);
    QCOMPARE(AssessmentFixture::lineCount(), 0);
    QCOMPARE(page.fgimport()->rows(), 3);
}

// The labels of the progress windows shown while the watch runs.
class ProgressWatch : public QObject
{
public:
    QStringList shown;

    ProgressWatch()
    {
        m_timer.setInterval(0);
        // With an interval of 0 the timer fires whenever the event loop runs, so it sees a
        // progress window only if the work lets events through. Each label text is kept once, in
        // order of appearance.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("WorkProgress") && w->isVisible())
                    if (auto* label = w->findChild<QLabel*>(QStringLiteral("WorkProgressLabel"));
                        label && !shown.contains(label->text()))
                        shown << label->text();
        });
        m_timer.start();
        // The delay is a static setting of WorkProgress. At 0 the window appears at once, even for
        // work too short to show it otherwise, and the destructor sets it to 400 for the tests
        // that follow.
        WorkProgress::setShowAfter(0);
    }
    ~ProgressWatch() override { WorkProgress::setShowAfter(400); }

private:
    QTimer m_timer;
};

void TestImportEstimate::openingASourceShowsItsProgress_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("pdf") << int(ImportEstimate::PdfFile) << "estimate.pdf";
    QTest::newRow("xls") << int(ImportEstimate::ExcelFile) << "estimate.xls";
    // A CSV file is opened under the same format as a workbook, so only the name tells the two
    // apart when the test writes its source.
    QTest::newRow("csv") << int(ImportEstimate::ExcelFile) << "estimate.csv";
}

// Opening an estimate with the editor's Open file shows that the file is being read.
void TestImportEstimate::openingASourceShowsItsProgress()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    const QString path = m_f.m_folder->file(name);
    if (format == ImportEstimate::PdfFile) {
        // Several pages, or several hundred rows in the other two cases, give the reading enough
        // steps for its progress to be seen.
        writePdf(path, 12);
    } else if (name.endsWith(QStringLiteral(".xls"))) {
        BiffSheet sheet;
        for (int row = 0; row < 300; ++row)
            sheet.rows.append({QStringLiteral("BUMPER %1").arg(row), 2500.0 + row});
        writeBiffWorkbook(path, sheet);
    } else {
        QByteArray text;
        for (int row = 0; row < 300; ++row)
            text += "BUMPER " + QByteArray::number(row) + ",2500\n";
        writeText(path, text);
    }
    ImportEstimate editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.Combo1()->setCurrentIndex(format);
    CommonDialogScript files;
    files.answer(path);
    // Created just before the click, so it sees the windows of this opening alone. As a local
    // object it also restores the delay when a failed check leaves the test early.
    ProgressWatch watch;
    QTest::mouseClick(editor.btnopen(), Qt::LeftButton);
    QCOMPARE(editor.sourceName(), name);
    QVERIFY2(!watch.shown.isEmpty(), "no progress shown");
    QVERIFY2(watch.shown.first().contains(name), qPrintable(watch.shown.first()));
    // Once the click has returned the reading is over. A progress window may still exist then, but
    // it must not be visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != QStringLiteral("WorkProgress") || !w->isVisible());
}

// Taking the exported sheets into the assessment shows its progress while it runs.
void TestImportEstimate::takeOverShowsItsProgress()
{
    EstimateImportPage page(m_f.m_host, *m_f.m_sheet);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    bool seen = false;
    // The steps use the editor's own buttons, saving first and exporting second, because the
    // sheets are made from grids that the save fills.
    whenModalShown<ImportEstimate>(this, seen, [](ImportEstimate& editor) {
        editor.C1Tab1()->setCurrentIndex(ImportEstimate::PartLabourSave);
        editor.txtpart()->setPlainText(QStringLiteral("BUMPER  2,500.00\nLAMP  900\nMIRROR  450"));
        editor.txtlabour()->setPlainText(QStringLiteral("PAINTING  1 500"));
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("CmdSave")), Qt::LeftButton);
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("PushButton1")), Qt::LeftButton);
    });
    WorkProgress::setShowAfter(0);
    QStringList shown; // the progress windows shown meanwhile
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("WorkProgress") && w->isVisible())
                if (auto* label = w->findChild<QLabel*>(QStringLiteral("WorkProgressLabel"));
                    label && !shown.contains(label->text()))
                    shown << label->text();
    });
    watch.start();
    QTest::mouseClick(page.importButton(), Qt::LeftButton);
    watch.stop();
    // Reset before the checks, since a failing one leaves the function and would carry the changed
    // delay into later tests.
    WorkProgress::setShowAfter(400);
    QVERIFY(seen);
    // Three part lines and one labour line, taken into an assessment that was empty.
    QCOMPARE(AssessmentFixture::lineCount(), 4);
    QVERIFY2(!shown.isEmpty(), "no progress shown");
    // Stricter than the check after opening a source: here no progress window may exist at all,
    // not even a hidden one.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != QStringLiteral("WorkProgress"));
}

// The editor and the grids are widgets, so a full QApplication is needed. The moc file is included
// because the test class is declared in this source file.
QTEST_MAIN(TestImportEstimate)
#include "tst_importestimate.moc"
