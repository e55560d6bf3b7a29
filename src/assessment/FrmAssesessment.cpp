/*
 * Builds a modal two-page window around the shared sheet engine and loads one report into it. The
 * constructor makes the controls, hands them to the controller and sets the full-screen variant;
 * no record is read until Form_Load, which needs the public members set beforehand. Form_Load
 * opens the host's records, lets the controller open and fill the sheet, and then fits the
 * columns. From there the controller works the grid, while this window follows focus, resizing and
 * Escape, and notes changed text in Save_changesdata for the opener to read after closing.
 */
#include "assessment/FrmAssesessment.h"

#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentSettings.h"
#include "common/GridProcedures.h"
#include "common/GuardedStep.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/HintLabel.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk {

using namespace AssessmentCol;

namespace {

// The columns this window lays out narrower than the Assessment tab, and its own headings.
struct ColumnLayout
{
    int col;
    int width; // twips
    const char* heading; // nullptr: the tab's heading
};

// The columns that share the width the window has beyond its columns' widths, by parts.
struct SpareShare
{
    int col;
    int parts;
};

// The parts add up to 4, so 400 spare twips give Under 100, Particular 200 and Remark 100.
const SpareShare Spare[] = {{Under, 1}, {Particular, 2}, {Remark, 1}};

const ColumnLayout Columns[] = {
    {SrNo, 390, nullptr},   {Estimate, 810, nullptr}, {Glass, 720, nullptr},
    {Metal, 930, nullptr},  {Rubber, 945, "Ruber 50%"}, {Fiber, 870, nullptr},
};

// The options of this window read as its own grid has always spelt them.
struct OptionCaption
{
    // The option's value is also its row in the settings grid FgSet, whose column 1 takes the
    // caption.
    AssessmentSettings::Option option;
    const char* caption;
};

const OptionCaption Captions[] = {
    {AssessmentSettings::AutoComplete, "Auto complete perticulars & remark from library."},
    {AssessmentSettings::ShowDescription, "Show description box below the perticulars."},
    {AssessmentSettings::RemoveCombos, "Remove Particular and remark Combo List"},
};

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter belongs to the grid: no button of the window is pressed by it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

FrmAssesessment::FrmAssesessment(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_pages(new QTabWidget(this))
    , m_grid(new VeskGrid)
    , m_mesg(new HintLabel(QStringLiteral("..")))
    , m_cellValue(new QLineEdit)
    , m_descrip(new RichTextBox(m_grid))
    , m_rowDel(button(QStringLiteral("&Delete Row"), QStringLiteral("CmdRowDel"), this))
    , m_close(button(QStringLiteral("Save And &Close"), QStringLiteral("CmdClose"), this))
    , m_settings(new AssessmentSettings)
    , m_sheet(nullptr)
{
    setObjectName(QStringLiteral("FrmAssesessment"));
    setWindowTitle(QStringLiteral("Assessment"));
    setModal(true);
    m_pages->setObjectName(QStringLiteral("SSTab1"));
    m_grid->setObjectName(QStringLiteral("AssessmentGrid"));
    m_mesg->setObjectName(QStringLiteral("Mesg"));
    m_cellValue->setObjectName(QStringLiteral("Cellvalue1"));
    m_cellValue->setReadOnly(true);
    m_descrip->setObjectName(QStringLiteral("Descrip"));

    AssessmentControls controls;
    controls.grid = m_grid;
    controls.mesg = m_mesg;
    controls.cellValue = m_cellValue;
    controls.descrip = m_descrip;
    controls.deleteRow = m_rowDel;
    // The controller takes the controls and the settings by reference, so it is made here in the
    // body, once all of them exist and the struct is filled.
    m_sheet = new AssessmentController(controls, m_host, *m_settings, this);
    m_sheet->setVariant(AssessmentSheetVariant::fullScreen());
    layOutColumns();
    for (const OptionCaption& c : Captions)
        m_settings->FgSet()->setTextMatrix(c.option, 1, QString::fromLatin1(c.caption));

    // The echo of the current cell keeps its place while the grid has not the focus.
    QSizePolicy echoPolicy = m_cellValue->sizePolicy();
    echoPolicy.setRetainSizeWhenHidden(true);
    m_cellValue->setSizePolicy(echoPolicy);
    m_cellValue->hide();

    auto* sheetPage = new QWidget(m_pages);
    sheetPage->setObjectName(QStringLiteral("AssessmentPage"));
    auto* hint = new QHBoxLayout;
    hint->addWidget(m_mesg, 2);
    hint->addWidget(m_cellValue, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_rowDel);
    buttons->addWidget(m_close);
    auto* sheetLayout = new QVBoxLayout(sheetPage);
    sheetLayout->setContentsMargins(6, 6, 6, 6);
    sheetLayout->setSpacing(6);
    // The grid, the hint label and the echo were made without a parent; joining the layout of the
    // page makes the page their owner. The buttons move from the window to the page in the same
    // way.
    sheetLayout->addLayout(hint);
    sheetLayout->addWidget(m_grid, 1);
    sheetLayout->addLayout(buttons);

    auto* settingsPage = new QWidget(m_pages);
    settingsPage->setObjectName(QStringLiteral("SettingsPage"));
    auto* settingsLayout = new QVBoxLayout(settingsPage);
    settingsLayout->setContentsMargins(6, 6, 6, 6);
    settingsLayout->addWidget(m_settings, 1);

    m_pages->addTab(sheetPage, QStringLiteral("&Assessment"));
    m_pages->addTab(settingsPage, QStringLiteral("&Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages);

    if (QScreen* s = screen())
        resize(s->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);

    m_grid->installEventFilter(this);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // The flag is set as soon as editor text changes, before the cell is committed, and nothing
    // here clears it until the next Form_Load.
    connect(m_grid, &VeskGrid::changeEdit, this, [this] { Save_changesdata = true; });
    connect(m_grid, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) {
        // Escape on the grid closes the window by the same path as the Save And Close button.
        if (*keyCode == KeyCode::Escape) {
            *keyCode = 0;
            accept();
        }
    });
    // The description box is a child of the grid, so testing for the grid's descendants alone
    // would keep the echo visible while a description is being typed; it is excluded by name. When
    // the application loses focus, now is null and the echo hides.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        m_cellValue->setVisible(now && (now == m_grid || m_grid->isAncestorOf(now)) && now != m_descrip
                                && !m_descrip->isAncestorOf(now));
    });
}

// The connection would otherwise last until the QObject base is destroyed, which is after QWidget
// has deleted the child controls that the handler uses.
FrmAssesessment::~FrmAssesessment()
{
    // Focus moves while the controls go; the echo is no longer there to follow it.
    disconnect(m_focusWatch);
}

void FrmAssesessment::layOutColumns()
{
    for (const ColumnLayout& c : Columns) {
        m_grid->setColWidth(c.col, c.width);
        if (c.heading)
            m_grid->setTextMatrix(0, c.col, QString::fromLatin1(c.heading));
    }
}

// Shares out the width afresh from the base widths each time, so repeated calls do not add up and
// a grid made narrower gives the extra width back.
void FrmAssesessment::spreadSpareWidth()
{
    int used = 0;
    for (int col = 0; col < Count; ++col)
        if (!m_grid->colHidden(col))
            used += m_grid->colWidth(col);
    int parts = 0;
    for (const SpareShare& s : Spare) {
        // Takes out what an earlier call added: a column with a base of 1000 twips now standing at
        // 1100 lowers the used width by 100.
        used -= m_grid->colWidth(s.col) - assessmentColumn(s.col).width;
        parts += s.parts;
    }
    // Two pixels are held back from the spare width. A grid narrower than its columns gives 0,
    // which puts the three columns back at their base widths.
    const int spare = std::max(0, pixelsToTwips(m_grid->view()->viewport()->width()) - used - pixelsToTwips(2));
    // The division rounds down, so the shares can fall a twip or two short of the spare width but
    // never exceed it.
    for (const SpareShare& s : Spare)
        m_grid->setColWidth(s.col, assessmentColumn(s.col).width + spare * s.parts / parts);
}

bool FrmAssesessment::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed; it still goes on to the grid.
    if (watched == m_grid && event->type() == QEvent::Resize)
        spreadSpareWidth();
    return QDialog::eventFilter(watched, event);
}

// The order matters: the host's records must be open before page2 is read, and Tax_Col and
// M_TranNo must already be set by the opener.
void FrmAssesessment::Form_Load()
{
    Save_changesdata = false;
    m_grid->setColHidden(TaxType, Tax_Col);
    m_host.openRecords();
    m_sheet->Open_Assessment();
    Recordset& page2 = m_host.finalPage2Record();
    // The host hands this member to the sheet through intDep(), so it is set before the sheet is
    // initialised and its rows are loaded. A report without a FinalSheet2 record counts as 0.
    IntDep = page2.recordCount() > 0 ? page2.value(QStringLiteral("intdep")).toInt() : 0;
    m_sheet->Init_AssessmentTab();
    Build_TaxTypeList();
    m_sheet->Load_AssessmentGrid();
    spreadSpareWidth();
    m_pages->setCurrentIndex(0);
}

void FrmAssesessment::Build_TaxTypeList()
{
    // Every tax type of the report is offered here, type 4 included.
    Recordset taxes;
    RssetopenReadOnly(taxes,
                      QStringLiteral("SELECT TaxType, TaxDescription, Tax1, Tax2 FROM AssTaxTran WHERE Transactionno = ? "
                                     "ORDER BY TaxType"),
                      {M_TranNo});
    // With no tax stored for the report, the column keeps whatever list it had.
    if (taxes.recordCount() > 0)
        m_grid->setColComboList(TaxType, BuildComboList(taxes, QStringLiteral("*TaxDescription,Tax1,Tax2"),
                                                        QStringLiteral("TaxType")));
}

// Runs at each show event; a failure is caught and shown here instead of leaving the event
// handler.
void FrmAssesessment::Form_Activate()
{
    runGuarded(ErrorSink::shown(QString(), this, QStringLiteral(" "), MsgIcon::None), [this] {
        m_grid->view()->setFocus();
        m_grid->setRow(m_grid->rows() - 1);
    });
}

void FrmAssesessment::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// The button, Escape and the title bar's close box all end in done(), since QDialog turns a close
// into reject(). This makes it the one place to commit an open description, while the controls
// still exist.
void FrmAssesessment::done(int result)
{
    // A description still open goes into its row before the window closes.
    if (m_descrip->isVisible())
        m_sheet->Descrip_LostFocus();
    QDialog::done(result);
}

} // namespace vesk
