#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTabWidget;

// src/estimateimport: ImportEstimate (this file) over TextSource (UTF-8 or Windows-1252),
// PdfDocument and PdfView (poppler in the module lib/libveskpdf.so: PdfModule, PdfPlugin,
// PopplerFile; without it a PDF is refused with 53 or 48), SheetSource (.xls through freexl,
// checked first by XlsCheck, and .csv; at most 20,000 rows), LineSplitter and SplitTable,
// WorkFiles (txtfiles, xlsfiles), ImportGrid, and EstimateTakeOver (the sheets stored as
// Assessment rows in one transaction). EstimateImportPage is the motor window's tab.
// Uses: assessment, grid, richtext, ui (freexl inside).

namespace vesk {

class PdfView;
class RichTextBox;
class VeskGrid;

// The estimate import editor: a repairer's estimate (text, PDF or sheet) is viewed, its
// part and labour lines copied into two panes, split into a part grid and a labour grid,
// trimmed, and exported as two sheet files whose paths are the window's result. It writes
// nothing to the database.
class ImportEstimate : public QDialog
{
    Q_OBJECT

public:
    enum Format { TextFile = 0, PdfFile, ExcelFile };
    enum Tab { FileEditor = 0, PartLabourSave, GridEditor };

    explicit ImportEstimate(QWidget* parent = nullptr);

    // The exported part and labour sheet files; empty unless Export to Assessment ran.
    QString fileparts;
    QString fileLabour;

    // The file name of the source opened last ("Text1" before any).
    QString sourceName() const { return m_sourceName; }

    // ---- steps of the buttons (a failure is shown and the window stays as it was) -------
    void chooseFormat(int format);
    // Open file: the file dialog of the chosen format, then the source.
    void openFile();
    // The source of the chosen format from a path; false when it was refused.
    bool openSource(const QString& path);
    void copySelection();
    void pasteIntoCurrentGrid();
    // Save and Export to Grid: the panes into the text work files and split into the grids.
    bool saveAndExportToGrid();
    // Export to Assessment: the grids into the sheet files, the paths as the result, closed.
    bool exportToAssessment();
    void cancel();

    // ---- controls ----------------------------------------------------------------------
    QTabWidget* C1Tab1() const { return m_tabs; }
    QComboBox* Combo1() const { return m_format; }
    QPushButton* btnopen() const { return m_open; }
    RichTextBox* txteditor() const { return m_editor; }
    PdfView* viewer() const { return m_viewer; }
    VeskGrid* fgexcel() const { return m_sheet; }
    QComboBox* zoomComboBox() const { return m_zoom; }
    QPushButton* prevPageBtn() const { return m_prevPage; }
    QPushButton* nextPageBtn() const { return m_nextPage; }
    QLabel* pageNumLabel() const { return m_pageNum; }
    RichTextBox* txtpart() const { return m_part; }
    RichTextBox* txtlabour() const { return m_labour; }
    QPushButton* cmdfind() const { return m_paneFind; }
    QPushButton* CmdSave() const { return m_save; }
    VeskGrid* VSFlexGrid1() const { return m_partGrid; }
    VeskGrid* VSFlexGrid2() const { return m_labourGrid; }
    QPushButton* PushButton1() const { return m_export; }
    QPushButton* cmdcan() const { return m_cancel; }

private:
    QWidget* buildFileTab();
    QWidget* buildPanesTab();
    QWidget* buildGridsTab();
    void showFormatViews(int format);
    void openText(const QString& path);
    void openPdf(const QString& path);
    void openSheet(const QString& path);
    void resetGrids();
    void splitPane(RichTextBox* pane, VeskGrid* grid, bool part);
    void zoomChosen(int index);
    void paneFocused(RichTextBox* pane);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

    QString m_sourceName;
    QTabWidget* m_tabs;
    QMenuBar* m_menu;
    QComboBox* m_format;
    QPushButton* m_open;
    QPushButton* m_copy;
    QPushButton* m_editorFind;
    RichTextBox* m_editor;
    PdfView* m_viewer;
    VeskGrid* m_sheet;
    QLabel* m_zoomLabel;
    QComboBox* m_zoom;
    QPushButton* m_prevPage;
    QPushButton* m_nextPage;
    QLabel* m_pageCaption;
    QLabel* m_pageNum;
    RichTextBox* m_part;
    RichTextBox* m_labour;
    QPushButton* m_paneFind;
    QPushButton* m_save;
    VeskGrid* m_partGrid;
    VeskGrid* m_labourGrid;
    QPushButton* m_export;
    QPushButton* m_cancel;
    RichTextBox* m_currentPane = nullptr;
    VeskGrid* m_currentGrid = nullptr;
    bool m_exported = false;
};

} // namespace vesk
