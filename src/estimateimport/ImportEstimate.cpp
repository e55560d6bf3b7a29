/*
 * Drives the window that turns an opened estimate into a part sheet and a labour sheet. Text or
 * PDF lines are copied into two panes, saving writes the panes to work files and splits them into
 * two grids, and exporting saves the grids and leaves their paths in fileparts and fileLabour. A
 * sheet source can skip the panes, because its cells can be pasted straight into the grids. The
 * name of the source opened last is shared by saving and exporting, which derive their work file
 * names from it. Opening, saving and exporting run inside runGuarded and report success as a bool.
 */
#include "estimateimport/ImportEstimate.h"

#include "common/GuardedStep.h"
#include "estimateimport/ImportErrors.h"
#include "estimateimport/ImportGrid.h"
#include "estimateimport/LineSplitter.h"
#include "estimateimport/PdfView.h"
#include "estimateimport/SheetSource.h"
#include "estimateimport/TextSource.h"
#include "estimateimport/WorkFiles.h"
#include "platform/core/VeskError.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/FindReplaceDialog.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/OpenEdit.h"
#include "platform/ui/WorkProgress.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Serves both as the window title and as the caption passed to runGuarded.
const QString Caption = QStringLiteral(" Import Estimate Editor");
// The two titles label the grids on the third tab and are also what ImportGrid builds the header
// rows from.
const QString PartTitle = QStringLiteral("Part");
const QString LabourTitle = QStringLiteral("Labour");

// The object name is kept apart from the caption, so a button can be looked up by name whatever
// text it shows.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Plain text only, so pasted formatting is dropped. Without wrapping, one line of the estimate
// stays one line on the screen, and the fixed-pitch font keeps columns made of blanks aligned.
RichTextBox* pane(QWidget* parent, const QString& name)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return box;
}

VeskGrid* importGrid(QWidget* parent, const QString& name)
{
    auto* grid = new VeskGrid(parent);
    grid->setObjectName(name);
    grid->setAllowUserResizing(true);
    return grid;
}

// The layout takes body over from its former parent; its stretch of 1 gives it the height that the
// label leaves.
QWidget* titled(QWidget* parent, const QString& title, QWidget* body)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(title, box));
    layout->addWidget(body, 1);
    return box;
}

} // namespace

// The controls start as children of the dialog and move to their tab page when the build functions
// put them into a layout, splitter or stack, so they must exist before those functions run.
// Signals are connected last, so the setup calls above them do not set off the handlers.
ImportEstimate::ImportEstimate(QWidget* parent)
    : QDialog(parent)
    , m_sourceName(WorkFiles::NoSource)
    , m_tabs(new QTabWidget(this))
    , m_menu(new QMenuBar(this))
    , m_format(new QComboBox(this))
    , m_open(button(this, QStringLiteral("btnopen"), QStringLiteral("Open file")))
    , m_copy(button(this, QStringLiteral("Command2"), QStringLiteral("Copy")))
    , m_editorFind(button(this, QStringLiteral("Command1"), QStringLiteral("Find and replace text")))
    , m_editor(pane(this, QStringLiteral("txteditor")))
    , m_viewer(new PdfView(this))
    , m_sheet(importGrid(this, QStringLiteral("fgexcel")))
    , m_zoomLabel(new QLabel(QStringLiteral("Zoom:"), this))
    , m_zoom(new QComboBox(this))
    , m_prevPage(button(this, QStringLiteral("prevPageBtn"), QStringLiteral("Previous Page")))
    , m_nextPage(button(this, QStringLiteral("nextPageBtn"), QStringLiteral("Next Page")))
    , m_pageCaption(new QLabel(QStringLiteral("Page No."), this))
    , m_pageNum(new QLabel(this))
    , m_part(pane(this, QStringLiteral("txtpart")))
    , m_labour(pane(this, QStringLiteral("txtlabour")))
    , m_paneFind(button(this, QStringLiteral("cmdfind"), QStringLiteral("Find and replace text")))
    , m_save(button(this, QStringLiteral("CmdSave"), QStringLiteral("Save and Export to Grid")))
    , m_partGrid(importGrid(this, QStringLiteral("VSFlexGrid1")))
    , m_labourGrid(importGrid(this, QStringLiteral("VSFlexGrid2")))
    , m_export(button(this, QStringLiteral("PushButton1"), QStringLiteral("Export to Assessment")))
    , m_cancel(button(this, QStringLiteral("cmdcan"), QStringLiteral("Cancel")))
{
    setObjectName(QStringLiteral("ImportEstimate"));
    setWindowTitle(Caption);
    setSizeGripEnabled(true);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    m_format->setObjectName(QStringLiteral("Combo1"));
    m_format->addItems({QStringLiteral("Text file"), QStringLiteral("PDF file"), QStringLiteral("Excel file")});
    m_zoom->setObjectName(QStringLiteral("zoomComboBox"));
    m_zoom->addItems({QStringLiteral("400%"), QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("125%"),
                      QStringLiteral("100%"), QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("fit page"),
                      QStringLiteral("fit width")});
    // Entry 8 is "fit width". The zoom handler is not connected yet, so the viewer has to be given
    // the same zoom separately.
    m_zoom->setCurrentIndex(8);
    m_viewer->setZoom(PdfView::FitWidth);
    m_pageNum->setObjectName(QStringLiteral("pageNumLabel"));
    m_pageNum->setMinimumWidth(40);
    m_copy->setToolTip(QStringLiteral("Copy selected text"));
    m_editor->setReadOnly(false);
    m_sheet->setEditable(false);
    // These buttons wait for their step: find until a pane has had the focus, save until the panes
    // tab is in front, export until the grids have been laid out for data.
    m_paneFind->setEnabled(false);
    m_save->setEnabled(false);
    m_export->setEnabled(false);

    QMenu* copyMenu = m_menu->addMenu(QStringLiteral("Copy"));
    copyMenu->setObjectName(QStringLiteral("mnucopy"));
    QAction* copy = copyMenu->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("snucopy"));
    copy->setShortcut(QKeySequence::Copy);
    QAction* paste = copyMenu->addAction(QStringLiteral("Paste"));
    paste->setObjectName(QStringLiteral("snupaste"));
    paste->setShortcut(QKeySequence::Paste);

    // The order of the tabs has to match the Tab enum (0, 1, 2), because switching tabs and
    // enabling the save button both go by these numbers.
    m_tabs->addTab(buildFileTab(), QStringLiteral("File Editor"));
    m_tabs->addTab(buildPanesTab(), QStringLiteral("Part Labour Save"));
    m_tabs->addTab(buildGridsTab(), QStringLiteral("Assessment Grid Editor"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->setMenuBar(m_menu);
    layout->addWidget(m_tabs);
    resize(1180, 700);

    resetGrids();
    chooseFormat(TextFile);
    m_tabs->setCurrentIndex(FileEditor);

    // activated is sent for a choice by the user and not for setCurrentIndex(), so chooseFormat()
    // does not call itself through this handler. Picking the same entry again does send it, and
    // clears the view and the panes once more.
    connect(m_format, &QComboBox::activated, this, [this](int format) {
        if (m_tabs->currentIndex() == FileEditor)
            chooseFormat(format);
    });
    connect(m_open, &QPushButton::clicked, this, [this] { openFile(); });
    connect(m_copy, &QPushButton::clicked, this, [this] { copySelection(); });
    connect(copy, &QAction::triggered, this, [this] { copySelection(); });
    connect(paste, &QAction::triggered, this, [this] { pasteIntoCurrentGrid(); });
    connect(m_editorFind, &QPushButton::clicked, this, [this] { FindReplaceDialog::open(m_editor); });
    connect(m_paneFind, &QPushButton::clicked, this, [this] {
        if (!m_currentPane)
            return;
        // From the start of the pane: a find goes on from the caret.
        m_currentPane->setSel(0, 0);
        FindReplaceDialog::open(m_currentPane);
    });
    connect(m_prevPage, &QPushButton::clicked, m_viewer, &PdfView::previousPage);
    connect(m_nextPage, &QPushButton::clicked, m_viewer, &PdfView::nextPage);
    connect(m_viewer, &PdfView::pageChanged, this, [this](int page) { m_pageNum->setText(QString::number(page)); });
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this](int index) { zoomChosen(index); });
    // Save is enabled only while the panes tab is in front; when saveAndExportToGrid() moves on to
    // the grids, this handler turns it off.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) { m_save->setEnabled(tab == PartLabourSave); });
    OpenEdit::onSave(*m_save, *this, [this] { saveAndExportToGrid(); });
    connect(m_export, &QPushButton::clicked, this, [this] { exportToAssessment(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    // The grid clicked last stays the target of a paste, whichever control gets the focus
    // afterwards.
    connect(m_partGrid, &VeskGrid::clicked, this, [this] { m_currentGrid = m_partGrid; });
    connect(m_labourGrid, &VeskGrid::clicked, this, [this] { m_currentGrid = m_labourGrid; });
    for (VeskGrid* grid : {m_partGrid, m_labourGrid, m_sheet}) {
        // Copy takes from the grid that received the key, while paste goes to the grid clicked
        // last; if none was clicked yet, the grid with the key becomes the target. The source
        // sheet can be copied from but takes no paste.
        connect(grid, &VeskGrid::keyDown, this, [this, grid](int* keyCode, Qt::KeyboardModifiers modifiers) {
            if (!(modifiers & Qt::ControlModifier))
                return;
            if (*keyCode == Qt::Key_C) {
                grid->copyToClipboard();
                *keyCode = 0;
            } else if (*keyCode == Qt::Key_V && grid != m_sheet) {
                if (!m_currentGrid)
                    m_currentGrid = grid;
                ImportGrid::paste(*m_currentGrid);
                *keyCode = 0;
            }
        });
    }
    // Focus on either pane is watched in eventFilter(), which settles the pane that find and
    // replace works on.
    for (RichTextBox* box : {m_part, m_labour})
        box->installEventFilter(this);
}

QWidget* ImportEstimate::buildFileTab()
{
    auto* page = new QWidget(m_tabs);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);
    bar->addWidget(new QLabel(QStringLiteral("Select File Format"), page));
    bar->addWidget(m_format);
    bar->addWidget(m_open);
    bar->addSpacing(12);
    bar->addWidget(m_copy);
    bar->addWidget(m_editorFind);
    bar->addStretch();
    bar->addWidget(m_zoomLabel);
    bar->addWidget(m_zoom);
    bar->addWidget(m_prevPage);
    bar->addWidget(m_nextPage);
    bar->addWidget(m_pageCaption);
    bar->addWidget(m_pageNum);

    auto* views = new QStackedWidget(page);
    // showFormatViews() finds the stack by this name and uses it without a null check, so the two
    // names have to agree.
    views->setObjectName(QStringLiteral("views"));
    // Pages follow the Format enum, since the format is used as the page index: 0 text, 1 PDF, 2
    // sheet.
    views->addWidget(m_editor);
    views->addWidget(m_viewer);
    views->addWidget(m_sheet);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addWidget(views, 1);
    return page;
}

QWidget* ImportEstimate::buildPanesTab()
{
    auto* page = new QWidget(m_tabs);
    auto* split = new QSplitter(Qt::Horizontal, page);
    split->addWidget(titled(split, QStringLiteral("Part Data :"), m_part));
    split->addWidget(titled(split, QStringLiteral("Labour Data:"), m_labour));
    // A splitter otherwise lets the user drag a pane down to nothing.
    split->setChildrenCollapsible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_paneFind);
    buttons->addWidget(m_save);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* ImportEstimate::buildGridsTab()
{
    auto* page = new QWidget(m_tabs);
    // Builds one half of the tab, so that parts and labour differ only in title, grid and button
    // names.
    const auto side = [&](const QString& title, VeskGrid* grid, const QString& delCol, const QString& delRow) {
        auto* box = new QWidget(page);
        auto* column = button(box, delCol, QStringLiteral("Delete Column"));
        auto* row = button(box, delRow, QStringLiteral("Delete Row"));
        // The grid pointer is captured by value, because the slot runs long after this lambda has
        // returned and its parameters are gone.
        connect(column, &QPushButton::clicked, this, [grid] { ImportGrid::deleteTickedColumns(*grid); });
        connect(row, &QPushButton::clicked, this, [grid] { ImportGrid::deleteTickedRows(*grid); });
        auto* head = new QHBoxLayout;
        auto* label = new QLabel(title, box);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        head->addWidget(label);
        head->addStretch();
        head->addWidget(column);
        head->addWidget(row);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(head);
        layout->addWidget(grid, 1);
        return box;
    };
    auto* split = new QSplitter(Qt::Vertical, page);
    split->addWidget(side(PartTitle, m_partGrid, QStringLiteral("CmdDelColum"), QStringLiteral("cmddeleter")));
    split->addWidget(side(LabourTitle, m_labourGrid, QStringLiteral("cmddelcolumn1"), QStringLiteral("cmddeleter1")));
    split->setChildrenCollapsible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_export);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    return page;
}

// Shows one of the three views, and the zoom and page controls for a PDF only. copySelection()
// picks its source by asking which view is visible, so no two of them may be shown together.
void ImportEstimate::showFormatViews(int format)
{
    auto* views = findChild<QStackedWidget*>(QStringLiteral("views"));
    views->setCurrentIndex(format);
    const bool pdf = format == PdfFile;
    // The list type is spelled out because labels, buttons and combo boxes have different pointer
    // types, from which none could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_zoomLabel, m_zoom, m_prevPage, m_nextPage, m_pageCaption, m_pageNum})
        w->setVisible(pdf);
    m_editor->setVisible(format == TextFile);
    m_viewer->setVisible(pdf);
    m_sheet->setVisible(format == ExcelFile);
}

// Empties the view being switched to and both panes. The other two views, the grids and
// m_sourceName keep what they hold.
void ImportEstimate::chooseFormat(int format)
{
    m_format->setCurrentIndex(format);
    showFormatViews(format);
    if (format == TextFile)
        m_editor->clear();
    if (format == PdfFile)
        m_viewer->closeDocument();
    if (format == ExcelFile)
        m_sheet->clear();
    m_part->clear();
    m_labour->clear();
}

void ImportEstimate::openFile()
{
    static const QString filters[] = {QStringLiteral("Text Files (*.txt)|*.txt"),
                                      QStringLiteral("PDF Files (*.pdf)|*.pdf"),
                                      QStringLiteral("EXCEL Files (*.xls)|*.xls|CSV Files (*.csv)|*.csv")};
    static const QString kinds[] = {QStringLiteral("EstimateText"), QStringLiteral("EstimatePdf"),
                                    QStringLiteral("EstimateSheet")};
    CommonDialog dialog;
    // A combo box without a choice reports -1; the clamp keeps the index inside both arrays, whose
    // entries follow the Format enum.
    const int format = std::clamp(m_format->currentIndex(), 0, 2);
    dialog.Filter = filters[format];
    dialog.FolderKind = kinds[format];
    if (!dialog.ShowOpen(this) || dialog.FileName.isEmpty())
        return;
    openSource(dialog.FileName);
}

// The open functions signal failure by throwing, and the result of runGuarded becomes the return
// value. The progress object lives inside the lambda, so it is already gone when an exception
// reaches runGuarded.
bool ImportEstimate::openSource(const QString& path)
{
    return runGuarded(Caption, this, [&] {
        WorkProgress progress(this, QStringLiteral("Opening %1 ...").arg(QFileInfo(path).fileName()));
        switch (m_format->currentIndex()) {
        case PdfFile:
            openPdf(path);
            break;
        case ExcelFile:
            openSheet(path);
            break;
        default:
            openText(path);
            break;
        }
    });
}

void ImportEstimate::openText(const QString& path)
{
    // Reading comes before any change to the window, so an exception here leaves the editor,
    // panes, grids and source name as they were.
    const QString text = TextSource::readFile(path);
    showFormatViews(TextFile);
    m_part->clear();
    m_labour->clear();
    m_editor->setPlainText(LineSplitter::linesOf(text).join(u'\n'));
    m_sourceName = QFileInfo(path).fileName();
    m_tabs->setCurrentIndex(FileEditor);
    resetGrids();
}

void ImportEstimate::openPdf(const QString& path)
{
    showFormatViews(PdfFile);
    // Source name, panes and grids change only after load() has returned, so an exception from it
    // leaves them alone.
    m_viewer->load(path);
    m_sourceName = QFileInfo(path).fileName();
    m_part->clear();
    m_labour->clear();
    m_tabs->setCurrentIndex(FileEditor);
    resetGrids();
}

// Reads the whole file first, as openText() does. The grids are then laid out large enough to
// paste into instead of being reset, and export is enabled at once, because sheet cells need not
// pass through the panes.
void ImportEstimate::openSheet(const QString& path)
{
    const QList<QStringList> rows = SheetSource::readFile(path);
    showFormatViews(ExcelFile);
    // Rows may differ in length and the longest sets the column count: rows of 3, 5 and 4 cells
    // give 5 columns. A file without rows still gives 1.
    int cols = 1;
    for (const QStringList& row : rows)
        cols = std::max(cols, int(row.size()));
    m_sheet->clear();
    m_sheet->setFixedRows(0);
    m_sheet->setFixedCols(0);
    m_sheet->setRows(int(rows.size()));
    m_sheet->setCols(cols);
    // Redraw stays off during the fill, so the grid need not repaint for each cell.
    m_sheet->setRedraw(false);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            m_sheet->setTextMatrix(r, c, rows.at(r).at(c));
        WorkProgress::pulse(r + 1, int(rows.size()));
    }
    m_sheet->setRedraw(true);
    m_sheet->autoSizeColumns();
    m_sourceName = QFileInfo(path).fileName();
    m_part->clear();
    m_labour->clear();
    m_tabs->setCurrentIndex(FileEditor);
    ImportGrid::prepareForPaste(*m_partGrid, PartTitle);
    ImportGrid::prepareForPaste(*m_labourGrid, LabourTitle);
    m_export->setEnabled(true);
}

// Discards whatever was pasted or split into the grids. The export button keeps its state.
void ImportEstimate::resetGrids()
{
    ImportGrid::reset(*m_partGrid, PartTitle);
    ImportGrid::reset(*m_labourGrid, LabourTitle);
}

// Copies from the view on the screen. isVisible() also depends on the parent widgets, so while
// another tab is in front none of the branches applies.
void ImportEstimate::copySelection()
{
    if (m_viewer->isVisible())
        m_viewer->copy();
    else if (m_sheet->isVisible())
        m_sheet->copyToClipboard();
    else if (m_editor->isVisible())
        m_editor->copy();
}

// Until a grid has been clicked, the part grid takes the paste.
void ImportEstimate::pasteIntoCurrentGrid()
{
    // Ctrl+V reaches the menu's Paste first: it pastes into the grid clicked last.
    ImportGrid::paste(m_currentGrid ? *m_currentGrid : *m_partGrid);
}

// The pane is written to its work file and read back before splitting, so the grid is built from
// what the file holds. The flag part picks both the file and the splitting pass; pane and grid
// have to be passed to match it.
void ImportEstimate::splitPane(RichTextBox* pane, VeskGrid* grid, bool part)
{
    const WorkFiles::Kind kind = part ? WorkFiles::Kind::Part : WorkFiles::Kind::Labour;
    const QString path = WorkFiles::textPath(kind, m_sourceName);
    TextSource::writeFile(path, pane->toPlainText());
    const QString text = TextSource::readFile(path);
    ImportGrid::write(*grid, LineSplitter::split(text, part ? LineSplitter::Pass::Part : LineSplitter::Pass::Labour));
}

// The grids are reset first, so lines of an earlier split cannot remain if a later step throws.
// The tab changes and export is enabled only after both panes have been split.
bool ImportEstimate::saveAndExportToGrid()
{
    return runGuarded(Caption, this, [&] {
        resetGrids();
        // The folder has to be there before splitPane() writes into it.
        WorkFiles::makeFolderOf(WorkFiles::textPath(WorkFiles::Kind::Part, m_sourceName));
        splitPane(m_part, m_partGrid, true);
        splitPane(m_labour, m_labourGrid, false);
        m_tabs->setCurrentIndex(GridEditor);
        m_export->setEnabled(true);
    });
}

// Returns true only when both sheets were saved; otherwise the window stays open for another try.
bool ImportEstimate::exportToAssessment()
{
    const bool exported = runGuarded(Caption, this, [&] {
        const QString parts = WorkFiles::sheetPath(WorkFiles::Kind::Part, m_sourceName);
        const QString labour = WorkFiles::sheetPath(WorkFiles::Kind::Labour, m_sourceName);
        WorkFiles::makeFolderOf(parts);
        for (const auto& [grid, path] : {std::pair{m_partGrid, parts}, std::pair{m_labourGrid, labour}}) {
            // saveGrid() reports failure in its result, which is turned into an exception so that
            // runGuarded treats it like the other errors.
            const GridFileResult saved = grid->saveGrid(path);
            if (!saved.ok())
                throw VeskError(ImportErrNo::PathAccess, saved.message);
        }
        // The paths are assigned after both saves, so a failure on the labour sheet does not leave
        // the part path behind as half a result.
        fileparts = parts;
        fileLabour = labour;
    });
    if (exported) {
        // Must be set before accept(), which calls done(); done() would otherwise clear the paths
        // just assigned.
        m_exported = true;
        accept();
    }
    return exported;
}

// Clears the paths itself, because done() leaves them alone once m_exported is set.
void ImportEstimate::cancel()
{
    fileparts.clear();
    fileLabour.clear();
    reject();
}

// accept(), reject(), the Esc key and the close button of the frame all arrive here, so one check
// covers every way of closing.
void ImportEstimate::done(int result)
{
    // Closing the frame hands back no sheets.
    if (!m_exported) {
        fileparts.clear();
        fileLabour.clear();
    }
    QDialog::done(result);
}

// Goes by the text of the entry, not its position, so the list can be reordered. For a percentage
// the last character is cut off: "125%" becomes 125.
void ImportEstimate::zoomChosen(int index)
{
    const QString entry = m_zoom->itemText(index);
    if (entry == QStringLiteral("fit page"))
        m_viewer->setZoom(PdfView::FitPage);
    else if (entry == QStringLiteral("fit width"))
        m_viewer->setZoom(PdfView::FitWidth);
    else
        m_viewer->setZoom(entry.chopped(1).toInt());
}

// The pane is remembered because a click on the find button can take the focus away from it. Once
// enabled, the button stays so.
void ImportEstimate::paneFocused(RichTextBox* pane)
{
    m_currentPane = pane;
    m_paneFind->setEnabled(true);
}

bool ImportEstimate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_part)
            paneFocused(m_part);
        else if (watched == m_labour)
            paneFocused(m_labour);
    }
    // The event is only observed and then passed on, so the pane still handles its own focus
    // change.
    return QDialog::eventFilter(watched, event);
}

} // namespace vesk
