/*
 * Builds the fee bill page, fills it from a report and stores it again. Init_BillGrids lays out
 * the lines, Open_Bill reads the stored rows into m_opened, and Init_Bill then shows them and
 * works out the totals. The amounts in fg4 are the state all calculations share: photo charges,
 * sub-totals and scale fees are written there, Calc_ServiceTax reads them, and Calc_BillTotal must
 * follow because it reads the tax box. Save_Bill writes the header first and then the rows of each
 * grid. The callbacks in m_host tell the page which report it belongs to and whether that is new.
 */
#include "feebill/FeeBillPage.h"

#include "common/AmountFormat.h"
#include "common/GuardedStep.h"
#include "common/NumberBox.h"
#include "common/NumberCells.h"
#include "common/RollbackUndo.h"
#include "feebill/BillLineRules.h"
#include "feebill/BillTable.h"
#include "feebill/ExpenseRules.h"
#include "feebill/FeeBillStore.h"
#include "feebill/FeeScales.h"
#include "feebill/GridWheel.h"
#include "particulars/ParticularsDateEditor.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QCheckBox>
#include <algorithm>
#include <tuple>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int ExpenseRowHeight = 350;
constexpr int LineRowHeight = 450;
constexpr int AmountCol = 2; // of fg4
// Rows of fg4, counted from 1 below the heading. The grid editing writes its sub-totals to the
// same lines with the plain numbers 2, 4 and 5, so both places change together.
constexpr int TravelLine = 2;
constexpr int PhotoLine = 3;
constexpr int HaltingLine = 4;
constexpr int OtherLine = 5;

// A bill row's cells as the store takes them.
QStringList billRowCells(const VeskGrid& grid, const BillTable& table, int row)
{
    QStringList cells;
    for (int c = 0; c < table.cols(); ++c)
        cells << grid.textMatrix(row, c);
    return cells;
}

// Starts with the heading and one empty row. The key column is hidden but keeps its text, which
// saving and deleting read back. The number check keeps a pointer to the table, so the table has
// to outlive the grid, as the shared BillTable constants do.
VeskGrid* billGrid(const BillTable& table, const QString& name, QWidget* parent)
{
    auto* grid = new VeskGrid(parent);
    grid->setObjectName(name);
    grid->setCols(table.cols());
    grid->setRows(2);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setCaptionsWhole(true);
    // Tab goes through the cells; only past the last row to the next box.
    grid->setTabBehavior(GridTabBehavior::CellsThenControls);
    for (int c = 0; c < table.cols(); ++c) {
        const BillColumn& column = table.columns.at(c);
        grid->setTextMatrix(0, c, column.heading);
        grid->setColWidth(c, column.width);
        if (column.kind == BillColumnKind::Whole || column.kind == BillColumnKind::Single)
            grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    grid->setColHidden(table.keyCol(), true);
    grid->setDefaultRowHeight(ExpenseRowHeight);
    // A refusal names the line with the column: by its description where it has one, else its number.
    checkNumberCells(*grid, [t = &table, grid](int row, int col) -> std::optional<NumberCell> {
        if (col < 0 || col >= t->cols())
            return std::nullopt;
        const BillColumn& column = t->columns.at(col);
        // Text, date and key columns give no number cell and so are not checked as numbers.
        if (column.kind != BillColumnKind::Whole && column.kind != BillColumnKind::Single)
            return std::nullopt;
        int described = t->colOf(QStringLiteral("description"));
        if (described < 0)
            described = t->colOf(QStringLiteral("LeftHeading"));
        QString line = described >= 0 ? grid->textMatrix(row, described).simplified() : QString();
        if (line.isEmpty()) {
            const QString number = grid->textMatrix(row, 0).trimmed();
            line = QStringLiteral("line %1").arg(number.isEmpty() ? QString::number(row) : number);
        }
        return NumberCell{t->table, column.field, QStringLiteral("%1 of %2").arg(column.heading, line)};
    });
    return grid;
}

QLineEdit* box(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Room for an amount however narrow the window.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("9999999")) + 12);
    return edit;
}

QLabel* caption(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QStringList columnCells(const VeskGrid& grid, int col)
{
    QStringList cells;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        cells << grid.textMatrix(r, col);
    return cells;
}

} // namespace

// The grids and boxes are built before the layout and the wheel handling take them up. The
// connections come last, because they use the finished widgets, the date editor among them.
FeeBillPage::FeeBillPage(FeeBillProfile profile, QWidget* parent) : QWidget(parent), m_profile(std::move(profile))
{
    setObjectName(QStringLiteral("SurveyBillPage"));
    // Where the boxes go below the grids the page scrolls down to them.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("SurveyBillScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from the box before the bill straight into its first grid, and the wheel and
    // the focus of the fields still scroll it.
    scroll->setFocusPolicy(Qt::NoFocus);
    m_content = new QWidget(scroll);
    m_gridSide = buildGrids();
    m_boxSide = buildBoxes();
    m_sides = new QBoxLayout(QBoxLayout::LeftToRight, m_content);
    m_sides->setContentsMargins(6, 6, 6, 6);
    m_sides->addWidget(m_gridSide, 3);
    m_sides->addWidget(m_boxSide, 2);
    scroll->setWidget(m_content);
    for (VeskGrid* grid : {m_fg1, m_fg2, m_fg3, m_fg4, m_fgtot})
        GridWheel::attach(grid->view(), scroll);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // The travelling grid's texts give way first, so that its numbers stay whole.
    for (const int col : {1, 3, 5, 9})
        m_fg1->setColGivesWay(col);
    // Column 1 is the class in the halting grid and the description in the other grid, the texts
    // of those two.
    m_fg2->setColGivesWay(1);
    m_fg3->setColGivesWay(1);
    m_date = new ParticularsDateEditor(m_fg1);
    m_date->setObjectName(QStringLiteral("DTPicker13"));
    connectBoxes();
    connectGrids();
}

QWidget* FeeBillPage::buildGrids()
{
    auto* side = new QWidget(this);
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    m_fg1 = billGrid(BillTable::travelling(), QStringLiteral("fg1"), side);
    // Applied after billGrid has set the widths of the table, so that the profile's widths win.
    for (const auto& [col, twips] : m_profile.travelWidths)
        m_fg1->setColWidth(col, twips);
    m_fg2 = billGrid(BillTable::halting(), QStringLiteral("fg2"), side);
    m_fg3 = billGrid(BillTable::other(), QStringLiteral("fg3"), side);
    // The places travelled from and to, the mode of travel and the person: the travelling grid's
    // free texts.
    for (const int c : {1, 3, 5, 9})
        m_fg1->setColEditMaxLength(c, 50);
    m_fg1->setColDataType(2, GridDataType::Date);
    m_fg2->setColEditMaxLength(1, 15);
    m_totalKm = box(QStringLiteral("txttotalkm"), side);
    m_totalVisit = box(QStringLiteral("txttotalvisit"), side);
    for (QLineEdit* e : {m_totalKm, m_totalVisit}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus); // figures of the rows, taking no keys: Tab passes them
        e->setMaximumWidth(90);
    }
    auto* travelTotals = new QHBoxLayout;
    travelTotals->addWidget(caption(BillTable::travelling().caption, side, true), 1);
    travelTotals->addWidget(caption(QStringLiteral("Total Kms"), side));
    travelTotals->addWidget(m_totalKm);
    travelTotals->addWidget(caption(QStringLiteral("Total Visit"), side));
    travelTotals->addWidget(m_totalVisit);
    v->addLayout(travelTotals);
    v->addWidget(m_fg1, 3);
    auto* lower = new QGridLayout;
    lower->addWidget(caption(BillTable::halting().caption, side, true), 0, 0);
    lower->addWidget(caption(BillTable::other().caption, side, true), 0, 1);
    lower->addWidget(m_fg2, 1, 0);
    lower->addWidget(m_fg3, 1, 1);
    v->addLayout(lower, 2);
    return side;
}

void FeeBillPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeSides();
}

// A scroll area limits its own size hint, so the page asks for the size of the content inside it.
QSize FeeBillPage::sizeHint() const
{
    return m_content->sizeHint();
}

// Puts the boxes beside the grids when both fit, else below them. With margins of 6, a spacing of
// 6, grids 700 wide and boxes needing 300, the page has to be at least 1018 wide to show them side
// by side.
void FeeBillPage::arrangeSides()
{
    const QMargins margins = m_sides->contentsMargins();
    const int grids = m_fg1->wholeWidth();
    const bool beside = width() >= margins.left() + grids + m_sides->spacing() +
                                       m_boxSide->minimumSizeHint().width() + margins.right();
    m_sides->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side the two share the width; below each other each takes the height it asks
    // for, which a share of the height would not give it until the next change of a text.
    m_sides->setStretch(0, beside ? 3 : 0);
    m_sides->setStretch(1, beside ? 2 : 0);
    // Side by side, the grids may not be squeezed below their whole width. Stacked, the limit has
    // to go, because the page has no horizontal scroll bar to reach what would stick out.
    m_gridSide->setMinimumWidth(beside ? grids : 0);
    // Below each other both sides keep the height they need.
    m_content->setMinimumHeight(beside ? 0
                                       : margins.top() + m_gridSide->sizeHint().height() + m_sides->spacing() +
                                             m_boxSide->sizeHint().height() + margins.bottom());
}

QWidget* FeeBillPage::buildBoxes()
{
    auto* side = new QWidget(this);
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(caption(BillTable::lines().caption, side, true));
    auto* form = new QGridLayout;
    m_billTo = new RichTextBox(side);
    m_billTo->setObjectName(QStringLiteral("txtbillto"));
    m_billTo->setToolTip(QStringLiteral("Press f2 key to Refresh "));
    m_billTo->setMaximumHeight(90);
    m_billTo->setTabMovesOn(true);
    m_billTo->setEnteredAtEnd(true); // the proposed addressee is written after
    // Lets eventFilter see the F2 key pressed in this box.
    m_billTo->installEventFilter(this);
    m_estimate = box(QStringLiteral("Estimate"), side);
    m_assessed = box(QStringLiteral("Assessed"), side);
    m_photoNo = box(QStringLiteral("txtnophoto"), side);
    m_photoRate = box(QStringLiteral("txtrateperphoto"), side);
    m_photoRate->setText(m_profile.photoRate);
    form->addWidget(caption(QStringLiteral("To Name"), side), 0, 0, Qt::AlignTop);
    form->addWidget(m_billTo, 0, 1, 1, 3);
    form->addWidget(caption(QStringLiteral("Estimate Amount"), side), 1, 0);
    form->addWidget(m_estimate, 1, 1);
    form->addWidget(caption(QStringLiteral("Assessed Amount"), side), 1, 2);
    form->addWidget(m_assessed, 1, 3);
    form->addWidget(caption(QStringLiteral("No. of Photo"), side), 2, 0);
    form->addWidget(m_photoNo, 2, 1);
    form->addWidget(caption(QStringLiteral("Rate Per Photograph"), side), 2, 2);
    form->addWidget(m_photoRate, 2, 3);
    v->addLayout(form);
    m_fg4 = billGrid(BillTable::lines(), QStringLiteral("fg4"), side);
    // Field name and group are hidden from the user but stay in the cells, since a line is stored
    // with all its columns.
    m_fg4->setColHidden(3, true);
    m_fg4->setColHidden(4, true);
    m_fg4->setColEditMaxLength(1, 50);
    m_fg4->setColFormat(AmountCol, PaisaMask);
    m_fg4->setDefaultRowHeight(LineRowHeight);
    v->addWidget(m_fg4, 1);
    m_fgtot = new VeskGrid(side);
    m_fgtot->setObjectName(QStringLiteral("Fgtot"));
    m_fgtot->setCols(2);
    m_fgtot->setRows(1);
    m_fgtot->setDefaultRowHeight(m_profile.totalsRowHeight);
    // With no fixed row or column, the label sits in cell (0, 0) and the figure in (0, 1), where
    // Save_BillHeader reads it.
    m_fgtot->setFixedRows(0);
    m_fgtot->setFixedCols(0);
    m_fgtot->setColWidth(0, 1995);
    m_fgtot->setColWidth(1, 1005);
    m_fgtot->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_fgtot->setColFormat(1, PaisaMask);
    m_fgtot->setTextMatrix(0, 0, QStringLiteral("Total Fees"));
    m_fgtot->setEditable(false);
    m_fgtot->setFixedHeight(34);
    v->addWidget(m_fgtot);
    auto* tax = new QGridLayout;
    m_onTotal = new QCheckBox(BillLineRules::serviceTaxCaption(true), side);
    m_onTotal->setObjectName(QStringLiteral("chksertax"));
    // Ticked before connectBoxes runs, so no calculation starts on a half-built page.
    m_onTotal->setChecked(true);
    // The caption changes with the tick; the rate box beside it stays where it is.
    m_onTotal->setText(BillLineRules::serviceTaxCaption(false));
    const int captionWidth = m_onTotal->sizeHint().width();
    m_onTotal->setText(BillLineRules::serviceTaxCaption(true));
    m_onTotal->setMinimumWidth(std::max(captionWidth, m_onTotal->sizeHint().width()));
    m_taxRate = box(QStringLiteral("txtsertax"), side);
    m_tax = box(QStringLiteral("txttotalsertax"), side);
    m_grandTotal = box(QStringLiteral("txtgtotal"), side);
    m_grandTotal->setReadOnly(true);
    m_grandTotal->setFocusPolicy(Qt::ClickFocus);
    m_taxRate->setMaximumWidth(70);
    tax->addWidget(m_onTotal, 0, 0);
    tax->addWidget(m_taxRate, 0, 1);
    tax->addWidget(m_tax, 0, 2);
    tax->addWidget(caption(QStringLiteral("Grand Total"), side, true), 1, 0, 1, 2, Qt::AlignRight);
    tax->addWidget(m_grandTotal, 1, 2);
    v->addLayout(tax);
    m_inWords = new QLabel(side);
    m_inWords->setObjectName(QStringLiteral("AmountInWords"));
    m_inWords->setWordWrap(true);
    v->addWidget(m_inWords);
    m_payer = new QCheckBox(m_profile.payerCaptionFor(false), side);
    m_payer->setObjectName(QStringLiteral("Check1"));
    if (m_profile.payerFollowsTick())
        m_payer->setText(m_profile.payerTicked);
    v->addWidget(m_payer);
    // The boxes typed into, each stored in a field of the report's PolicyMaster row.
    constexpr TypedFigure Rupees = TypedFigure::Rupees;
    const std::tuple<QLineEdit*, const char*, const char*, TypedFigure> numbers[] = {
        {m_estimate, "Estimate", "Estimate Amount", Rupees},
        {m_assessed, "Assessed", "Assessed Amount", Rupees},
        {m_photoNo, "PhotoNo", "No. of Photo", TypedFigure::Number},
        {m_photoRate, "PhotoRate", "Rate Per Photograph", Rupees},
        {m_taxRate, "ST", "Service Tax Rate", TypedFigure::Number},
        {m_tax, "Servicetax", "Service Tax", Rupees}};
    for (const auto& [edit, column, field, figure] : numbers)
        NumberBox::attach(*edit, {QStringLiteral("PolicyMaster"), QString::fromLatin1(column),
                                  QString::fromLatin1(field), figure});
    return side;
}

// A caption that follows the tick reads as the tick stands, also where no click changed it.
void FeeBillPage::showPayerCaption()
{
    if (m_profile.payerFollowsTick())
        m_payer->setText(m_profile.payerCaptionFor(m_payer->isChecked()));
}

void FeeBillPage::connectBoxes()
{
    // The step is copied into the returned slot, because it runs long after this method has ended.
    const auto guarded = [this](auto step) {
        return [this, step] { runGuarded(QStringLiteral("VESK ERROR"), this, [&] { step(); }); };
    };
    // The photo line is written first, since the tax and the total both read the line amounts.
    for (QLineEdit* photo : {m_photoNo, m_photoRate})
        connect(photo, &QLineEdit::editingFinished, this, guarded([this] {
                    Set_PhotoCharges();
                    Calc_ServiceTax();
                    Calc_BillTotal();
                }));
    for (QLineEdit* e : {m_taxRate, m_tax})
        connect(e, &QLineEdit::editingFinished, this, guarded([this] {
                    Calc_ServiceTax();
                    Calc_BillTotal();
                }));
    connect(m_onTotal, &QCheckBox::toggled, this, guarded([this] { serviceTaxBasisChanged(); }));
    connect(m_payer, &QCheckBox::toggled, this, [this] { showPayerCaption(); });
    // The estimate drives the fee just for the motor scale, and there only while the host says
    // that the fee comes from it.
    connect(m_estimate, &QLineEdit::editingFinished, this, guarded([this] {
                if (m_profile.feeScale == FeeScale::MotorEstimate && m_host.feeFromEstimate && m_host.feeFromEstimate())
                    MotorFeCalculate();
            }));
    connect(m_assessed, &QLineEdit::editingFinished, this, guarded([this] {
                if (m_profile.feeScale == FeeScale::AssessedSlabs)
                    Assessed_LostFocus();
            }));
}

// A page whose host gives no answer counts as new, so Enter on a bill line and a deleted row do
// not reach the database.
bool FeeBillPage::isNew() const
{
    return !m_host.isNewReport || m_host.isNewReport();
}

// Lines count from 1 as the grid rows do. A line beyond the template reads as empty, which suits
// templates with fewer lines.
QString FeeBillPage::lineAmount(int line) const
{
    return line < m_fg4->rows() ? m_fg4->textMatrix(line, AmountCol) : QString();
}

void FeeBillPage::setLineAmount(int line, const QString& text)
{
    // A template shorter than the five lines leaves the missing ones out.
    if (line < m_fg4->rows())
        m_fg4->setTextMatrix(line, AmountCol, text);
}

QStringList FeeBillPage::lineAmounts() const
{
    return columnCells(*m_fg4, AmountCol);
}

void FeeBillPage::Init_BillGrids()
{
    struct EarlierList
    {
        VeskGrid* grid;
        const BillTable* table;
        QString field;
    };
    const EarlierList lists[] = {
        {m_fg1, &BillTable::travelling(), QStringLiteral("travel_from")},
        {m_fg1, &BillTable::travelling(), QStringLiteral("travel_to")},
        {m_fg1, &BillTable::travelling(), QStringLiteral("mode_of_travel")},
        {m_fg2, &BillTable::halting(), QStringLiteral("class")},
    };
    for (const EarlierList& list : lists) {
        // Each list is loaded in a step of its own, which keeps trouble with one apart from the
        // others.
        runLogged(lcUi(), QStringLiteral("The list of earlier %1").arg(list.field), [&] {
            QStringList entries;
            // The bar separates the entries of the combo list: an earlier value "A|B" would show
            // as two entries and is listed as "A/B".
            for (const QString& v : FeeBillStore::earlierValues(*list.table, list.field))
                entries << QString(v).replace(QLatin1Char('|'), QLatin1Char('/'));
            list.grid->setColComboList(list.table->colOf(list.field), QStringLiteral("|") + entries.join(QLatin1Char('|')));
        });
    }
    for (VeskGrid* grid : {m_fg1, m_fg2, m_fg3})
        grid->setTextMatrix(1, 0, QStringLiteral("1"));
    Set_BillLayout();
}

// Sets the number, description, field name and group of each line and leaves the amount and the
// key untouched. Each template line therefore needs at least five cells.
void FeeBillPage::Set_BillLayout()
{
    const QList<QStringList> lines = FeeBillStore::templateLines();
    m_fg4->setRows(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        for (const int c : {0, 1, 3, 4})
            m_fg4->setTextMatrix(i + 1, c, lines.at(i).at(c));
        m_fg4->setRowHeight(i + 1, m_profile.templateRowHeight);
    }
}

// Has to run before Init_Bill for the same report, or Load_Bill would show the rows read for an
// earlier one. The rows are kept under the address of their table. The host's transactionno must
// be set, as it is called without a test.
void FeeBillPage::Open_Bill()
{
    m_opened.clear();
    for (const BillTable* table : {&BillTable::travelling(), &BillTable::halting(), &BillTable::other(), &BillTable::lines()})
        m_opened.insert(table, FeeBillStore::rows(*table, m_host.transactionno()));
}

void FeeBillPage::loadGrid(VeskGrid& grid, const BillTable& table)
{
    const QList<QStringList> rows = m_opened.value(&table);
    if (rows.isEmpty()) {
        grid.setRows(2);
        // The range takes in the hidden key column: a key left there would tie the blank row to a
        // record of the report shown before.
        grid.clearRange(1, 1, 1, table.cols() - 1);
        grid.setTextMatrix(1, 0, QStringLiteral("1"));
        return;
    }
    grid.setRows(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < table.cols(); ++c)
            grid.setTextMatrix(i + 1, c, rows.at(i).at(c));
        grid.setRowHeight(i + 1, ExpenseRowHeight);
    }
}

void FeeBillPage::Init_Bill(const Recordset& policy)
{
    withOwnLoadErrors([&] {
        // Emptied first, so that a load that fails early leaves no photo figures of another report
        // in the boxes.
        m_photoRate->clear();
        m_photoNo->clear();
        // Guarded separately from the outer step: where the profile has its own error title, the
        // calculations below still follow a load that failed. Without a title the error passes
        // straight to the caller and they are skipped.
        withOwnLoadErrors([&] { Load_Bill(policy); });
        Calc_ServiceTax();
        Calc_BillTotal();
        Calc_TravelTotals();
    });
}

void FeeBillPage::withOwnLoadErrors(const std::function<void()>& step)
{
    if (m_profile.loadErrorTitle.isEmpty())
        step();
    else
        runGuarded(ErrorSink::shown(m_profile.loadErrorTitle, this), step);
}

void FeeBillPage::Load_Bill(const Recordset& policy)
{
    const BillHeader h = FeeBillStore::header(policy);
    // Setting a text from code does not raise editingFinished, so filling the boxes starts no
    // calculation while the lines are not loaded yet.
    m_tax->setText(h.serviceTax);
    m_taxRate->setText(h.rate);
    m_photoNo->setText(h.photoNo);
    m_photoRate->setText(h.photoRate);
    m_assessed->setText(h.assessed);
    m_estimate->setText(h.estimate);
    // The stored fee stands for the stored amount, whatever the scale makes of it.
    m_feeFor = h.assessed.trimmed().isEmpty() ? std::nullopt : std::optional<qint64>(wholeOfText(h.assessed));
    m_billTo->setTextRtf(h.billTo);
    {
        // A toggled signal here would work out tax and total from lines that still belong to the
        // earlier contents. The caption, which that signal would have changed, is set by hand
        // below.
        const QSignalBlocker block(m_onTotal);
        m_onTotal->setChecked(h.onTotal);
    }
    m_onTotal->setText(BillLineRules::serviceTaxCaption(h.onTotal));
    m_payer->setChecked(h.received);
    showPayerCaption();
    loadGrid(*m_fg1, BillTable::travelling());
    loadGrid(*m_fg2, BillTable::halting());
    loadGrid(*m_fg3, BillTable::other());
    const QList<QStringList> lines = m_opened.value(&BillTable::lines());
    // Without stored lines the template's headings stay, and just the amounts and keys are
    // emptied. Stored lines replace the whole layout, their number included.
    if (lines.isEmpty()) {
        m_fg4->clearRange(1, AmountCol, m_fg4->rows() - 1, AmountCol);
        m_fg4->clearRange(1, BillTable::lines().keyCol(), m_fg4->rows() - 1, BillTable::lines().keyCol());
    } else {
        m_fg4->setRows(int(lines.size()) + 1);
        for (int i = 0; i < lines.size(); ++i) {
            for (int c = 0; c < BillTable::lines().cols(); ++c)
                m_fg4->setTextMatrix(i + 1, c, lines.at(i).at(c));
            m_fg4->setRowHeight(i + 1, LineRowHeight);
        }
    }
    // Notes which office the loaded addressee belongs to, so that tabShown composes a new one only
    // after the insurer has changed.
    if (m_host.insurerOffice)
        m_billToFor = m_host.insurerOffice();
}

void FeeBillPage::Save_Bill(Recordset& policy)
{
    // Comes before anything is written. An automatic save does not stop at unfinished rows.
    if (!m_automaticSave)
        refuseRowsPassedBy();
    // A bill saved without an addressee is addressed to the report's insurer office; a
    // failed save leaves the box as it was.
    if (m_billTo->toPlainText().trimmed().isEmpty() && m_host.insurerOffice) {
        const QString before = m_billTo->textRtf();
        // The earlier text is captured by value, because the undo may run after this method has
        // returned.
        undoOnRollback(this, [this, before] { m_billTo->setTextRtf(before); });
        composeBillTo();
    }
    Save_BillHeader(policy);
    saveEveryRow(*m_fg1, BillTable::travelling(), &FeeBillPage::Save_TravelRow);
    saveEveryRow(*m_fg2, BillTable::halting(), &FeeBillPage::Save_HaltingRow);
    saveEveryRow(*m_fg3, BillTable::other(), &FeeBillPage::Save_OtherRow);
    Save_BillLines();
}

// Throws at the first row found, looking through travelling, halting and other in that order. The
// bill lines are not looked at, since they are stored with or without an amount.
void FeeBillPage::refuseRowsPassedBy()
{
    const std::pair<VeskGrid*, const BillTable*> expenses[] = {
        {m_fg1, &BillTable::travelling()}, {m_fg2, &BillTable::halting()}, {m_fg3, &BillTable::other()}};
    for (const auto& [grid, table] : expenses)
        for (int r = 1; r < grid->rows(); ++r) {
            if (!FeeBillStore::passedBy(*table, billRowCells(*grid, *table, r)))
                continue;
            // Set even while the grid is hidden, so the row is already the current one when the
            // user opens the bill.
            grid->setCurrentCell(r, table->amountCol);
            // Where the user is on the bill the keyboard goes to the amount; elsewhere the
            // message says where it is, and no key typed on goes astray into the bill.
            if (grid->isVisible()) {
                grid->showCell(r, table->amountCol);
                grid->setFocus(Qt::OtherFocusReason);
            }
            const QString number = grid->textMatrix(r, 0).trimmed();
            const QString amount = table->columns.at(table->amountCol).heading;
            // Reads, for example, "Travelling Details, row 2, has no Total Amount", followed by
            // what the user can do about it.
            throw VeskError(ErrNo::ValueRequired,
                            QStringLiteral("%1, row %2, has no %3, and a row is stored only with its amount. Type the "
                                           "%3, or take the row out with Delete. Nothing was saved.")
                                .arg(table->caption, number.isEmpty() ? QString::number(r) : number, amount));
        }
}

void FeeBillPage::Save_BillHeader(Recordset& policy)
{
    BillHeader h;
    h.received = m_payer->isChecked();
    showPayerCaption();
    h.photoNo = m_photoNo->text();
    h.photoRate = m_photoRate->text();
    h.rate = m_taxRate->text();
    // Taken from the totals grid as text, so Calc_BillTotal must have run since the last change of
    // a line.
    h.totalFees = m_fgtot->textMatrix(0, 1);
    h.onTotal = m_onTotal->isChecked();
    h.serviceTax = m_tax->text();
    h.assessed = m_assessed->text();
    h.estimate = m_estimate->text();
    // An empty box still yields RTF markup, so it is stored as an empty text to be recognised as
    // having no addressee.
    h.billTo = m_billTo->toPlainText().isEmpty() ? QString() : m_billTo->textRtf();
    const BillSubTotals subTotals{lineAmount(TravelLine), lineAmount(PhotoLine), lineAmount(HaltingLine),
                                  lineAmount(OtherLine)};
    // The sub-totals are handed over by pointer to a local and have to be used within the call;
    // null stands for a profile that does not store them.
    FeeBillStore::writeHeader(policy, h, m_profile.storesSubTotals ? &subTotals : nullptr);
}

void FeeBillPage::Save_TravelRow(int row)
{
    saveGridRow(*m_fg1, BillTable::travelling(), row);
}

void FeeBillPage::Save_HaltingRow(int row)
{
    saveGridRow(*m_fg2, BillTable::halting(), row);
}

void FeeBillPage::Save_OtherRow(int row)
{
    saveGridRow(*m_fg3, BillTable::other(), row);
}

// Opens one batch for the table and sends each row below the heading through the given method,
// which reaches the batch by way of saveGridRow.
void FeeBillPage::saveEveryRow(VeskGrid& grid, const BillTable& table, void (FeeBillPage::*saveRow)(int))
{
    m_batch = std::make_unique<FeeBillStore::RowBatch>(table, m_host.transactionno());
    // Ends the batch also when a row throws. Left in place, it would take up a line stored singly
    // later on.
    const auto done = qScopeGuard([this] { m_batch.reset(); });
    for (int r = 1; r < grid.rows(); ++r)
        (this->*saveRow)(r);
}

void FeeBillPage::saveGridRow(VeskGrid& grid, const BillTable& table, int row)
{
    const QStringList cells = billRowCells(grid, table, row);
    // The batch is used when it was opened for this very table. A single line stored with Enter
    // has no batch and goes to the store directly.
    const qint64 key = m_batch && &m_batch->table() == &table ? m_batch->save(cells)
                                                               : FeeBillStore::saveRow(table, m_host.transactionno(), cells);
    // The key goes back into the hidden column, so that the next save or a deletion finds the same
    // record. A result of 0 or less leaves the cell as it is.
    if (key > 0)
        setRowKey(grid, row, table.keyCol(), key);
}

// Also called after an expense row is deleted, since that changes a sub-total among the lines.
void FeeBillPage::Save_BillLines()
{
    saveEveryRow(*m_fg4, BillTable::lines(), &FeeBillPage::Save_BillLine);
}

void FeeBillPage::Save_BillLine(int row)
{
    saveGridRow(*m_fg4, BillTable::lines(), row);
}

// Acts when F2 is released and passes the event on in any case, so the box keeps its normal
// handling of keys.
bool FeeBillPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_billTo && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2)
        runGuarded(QStringLiteral("VESK ERROR"), this, [this] { Set_BillTo(); });
    return QWidget::eventFilter(watched, event);
}

void FeeBillPage::Set_PhotoCharges()
{
    const BillLineRules::PhotoLine line = BillLineRules::photoCharges(m_photoNo->text(), m_photoRate->text());
    if (PhotoLine >= m_fg4->rows())
        return;
    m_fg4->setTextMatrix(PhotoLine, AmountCol, line.amount);
    m_fg4->setTextMatrix(PhotoLine, 1, line.caption);
}

// Overwrites the tax box from the line amounts and the rate. Any change of a line has to pass
// through here before Calc_BillTotal.
void FeeBillPage::Calc_ServiceTax()
{
    m_tax->setText(BillLineRules::serviceTax(m_onTotal->isChecked(), lineAmounts(), m_taxRate->text()));
}

// Takes the tax from its box as text. The grand total box shows a rounded figure, while the total
// fees go into their cell as computed, because that text is what gets stored.
void FeeBillPage::Calc_BillTotal()
{
    const BillLineRules::Totals t = BillLineRules::totals(lineAmounts(), m_tax->text());
    // Shown to the paisa; the fees stay stored as computed.
    m_grandTotal->setText(paisaText(leadingNumber(t.grandTotal)));
    m_fgtot->setTextMatrix(0, 1, t.totalFees);
    m_inWords->setText(t.inWords);
}

void FeeBillPage::serviceTaxBasisChanged()
{
    m_onTotal->setText(BillLineRules::serviceTaxCaption(m_onTotal->isChecked()));
    Calc_ServiceTax();
    Calc_BillTotal();
}

// Leaves a new report's addressee alone. Save_Bill calls composeBillTo directly instead, so a new
// report also gets one when it is saved with the box empty.
void FeeBillPage::Set_BillTo()
{
    if (isNew() || !m_host.insurerOffice)
        return;
    composeBillTo();
}

// Needs the host's insurerOffice callback; its callers test for it. Whatever was typed in the box
// is replaced.
void FeeBillPage::composeBillTo()
{
    const auto [company, office] = m_host.insurerOffice();
    m_billTo->setPlainText(FeeBillStore::billTo(company, office));
    m_billToFor = {company, office};
}

// Composes the addressee again when the box is empty or the insurer differs from the one noted in
// m_billToFor, then lets the fee scale act on the first line.
void FeeBillPage::tabShown()
{
    if (m_billTo->toPlainText().isEmpty() || (m_host.insurerOffice && m_host.insurerOffice() != m_billToFor))
        Set_BillTo();
    applyFeeScale();
}

// Filling the boxes from code is not an edit by the user, so the slab fee is started here by hand.
// A fee from the estimate waits until tabShown applies the scale.
void FeeBillPage::setTotalsBoxes(const QString& estimate, const QString& assessed)
{
    NumberBox::put(*m_estimate, estimate);
    NumberBox::put(*m_assessed, assessed);
    if (m_profile.feeScale == FeeScale::AssessedSlabs)
        Assessed_LostFocus();
}

// Acts for the motor scale alone. The slab fee follows the assessed amount through
// Assessed_LostFocus, and a typed fee is left to the user.
void FeeBillPage::applyFeeScale()
{
    switch (m_profile.feeScale) {
    case FeeScale::MotorEstimate:
        if (m_host.feeFromEstimate && m_host.feeFromEstimate()) {
            MotorFeCalculate();
        } else if (const auto fee = FeeScales::spotDefault(lineAmount(1))) {
            setLineAmount(1, *fee);
            Calc_ServiceTax();
            Calc_BillTotal();
        }
        break;
    case FeeScale::AssessedSlabs:
    case FeeScale::Typed:
        break;
    }
}

// When the scale gives no new fee, the first line, the tax and the total all stay as they are.
void FeeBillPage::MotorFeCalculate()
{
    if (const auto fee = FeeScales::raisedLine(lineAmount(1), float(leadingNumber(m_estimate->text())))) {
        setLineAmount(1, *fee);
        Calc_ServiceTax();
        Calc_BillTotal();
    }
}

void FeeBillPage::Assessed_LostFocus()
{
    // No slab lies beyond 10^15: a larger amount takes the highest.
    const qint64 assessed = qint64(std::clamp(roundHalfEven(leadingNumber(m_assessed->text())), -1e15, 1e15));
    // The fee stands while the amount it stands for does: an agreed fee stays.
    if (m_feeFor == assessed)
        return;
    m_feeFor = assessed;
    setLineAmount(1, singleText(FeeScales::FeCalculate(assessed)));
    Calc_ServiceTax();
    Calc_BillTotal();
}

} // namespace vesk
