/*
 * Drives a window with two grids: typing a search word fills the upper grid with spot reports,
 * clicking one loads its damage lines into the lower grid, and Import Data hands the ticked lines
 * to the damages page given at construction. The lower grid is itself the working store:
 * loadLines() puts each line into it, partly in hidden columns, and tickedLines() rebuilds the
 * lines from there. Lines must therefore be loaded by a click before they can be ticked and
 * merged. layOut() places the widgets on each resize, counting in twips.
 */
#include "motor/ImportSpot.h"

#include "common/GuardedStep.h"
#include "motor/SpotDamagePage.h"
#include "motor/SpotReportSearch.h"
#include "platform/core/NumberText.h"
#include "platform/grid/GridTypes.h"
#include "platform/grid/VeskGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vesk {

namespace {

const QString ImportErrorTitle = QStringLiteral("VESK ERROR");
constexpr int PickRowTwips = 1200;
constexpr int PickSrNoTwips = 795;
constexpr int PickHiddenTwips = 1140;
constexpr int SelectionTwips = 1140;

// Turns twips into pixels with 0 as the floor, because the subtractions in layOut() go negative in
// a small window. At a height of 1500 twips the upper third is 500 and the found grid would get
// 500 - 650 = -150; it gets 0 instead.
int px(int twips)
{
    return std::max(0, twipsToPixels(twips));
}

} // namespace

// Holds target by reference, so the page must outlive the dialog. The first search comes last
// because it needs the found grid and both search fields.
ImportSpot::ImportSpot(SpotDamagePage& target, QWidget* parent) : QDialog(parent), m_target(target)
{
    setObjectName(QStringLiteral("ImportSpot"));
    setWindowTitle(QStringLiteral("Import Previous Report Data"));

    m_upper = new QFrame(this);
    m_upper->setObjectName(QStringLiteral("Pg1"));
    m_upper->setFrameShape(QFrame::StyledPanel);
    m_searchBar = new QWidget(m_upper);
    auto* caption = new QLabel(QStringLiteral("Search Spot Report"), m_searchBar);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    m_criterion = new QComboBox(m_searchBar);
    m_criterion->setObjectName(QStringLiteral("Combo1"));
    m_criterion->addItems(SpotReportSearch::criterionTexts());
    auto* by = new QLabel(QStringLiteral("Search Record By"), m_searchBar);
    by->setBuddy(m_criterion);
    m_word = new QLineEdit(m_searchBar);
    m_word->setObjectName(QStringLiteral("SerchBy"));
    m_top = new QPushButton(QStringLiteral("Goto Top"), m_searchBar);
    m_top->setObjectName(QStringLiteral("Command2"));
    m_last = new QPushButton(QStringLiteral("Goto Last"), m_searchBar);
    m_last->setObjectName(QStringLiteral("Command3"));
    m_cancel = new QPushButton(QStringLiteral("Cance&l"), m_searchBar);
    m_cancel->setObjectName(QStringLiteral("Command1"));
    auto* bar = new QHBoxLayout(m_searchBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(caption);
    bar->addSpacing(12);
    bar->addWidget(by);
    bar->addWidget(m_criterion);
    bar->addWidget(m_word, 1);
    bar->addWidget(m_top);
    bar->addWidget(m_last);
    bar->addWidget(m_cancel);

    m_found = new VeskGrid(m_upper);
    m_found->setObjectName(QStringLiteral("SerchFg"));
    m_found->setEditable(false);
    m_found->setFixedCols(0);
    m_found->setFixedRows(1);
    m_found->setCols(int(SpotReportSearch::fields().size()));
    // Wide enough for what each field holds (twips).
    constexpr int foundWidths[] = {1300, 1700, 1900, 1800, 1300, 2600, 3000, 2600};
    // The loop indexes foundWidths by column, so a ninth entry in SpotReportSearch::fields() needs
    // a ninth width here.
    for (int col = 0; col < m_found->cols(); ++col) {
        m_found->setTextMatrix(0, col, SpotReportSearch::fields().at(col));
        m_found->setColWidth(col, foundWidths[col]);
    }

    m_lower = new QFrame(this);
    m_lower->setObjectName(QStringLiteral("pg2"));
    m_lower->setFrameShape(QFrame::StyledPanel);
    m_import = new QPushButton(QStringLiteral("Import Data"), m_lower);
    m_import->setObjectName(QStringLiteral("Cmdimpo"));
    m_selectAll = new QCheckBox(QStringLiteral("Select All"), m_lower);
    m_selectAll->setObjectName(QStringLiteral("Check1"));
    m_lines = new VeskGrid(m_lower);
    m_lines->setObjectName(QStringLiteral("ImpoGrd"));
    m_lines->setFixedCols(0);
    m_lines->setFixedRows(1);
    m_lines->setCols(PickCols);
    m_lines->setRows(1);
    m_lines->setTextMatrix(0, SrNoCol, QStringLiteral("Sr no"));
    m_lines->setTextMatrix(0, HeadingCol, QStringLiteral("Impact Heading"));
    m_lines->setTextMatrix(0, DescriptionCol, QStringLiteral("Description"));
    m_lines->setTextMatrix(0, SelectionCol, QStringLiteral("Selection"));
    m_lines->setColWidth(SrNoCol, PickSrNoTwips);
    m_lines->setColWidth(SelectionCol, SelectionTwips);
    // Columns 3 to 5 are hidden but not idle: tickedLines() reads the heading number and the RTF
    // text back from them.
    for (int col = HeadingNumberCol; col <= RtfCol; ++col) {
        m_lines->setColWidth(col, PickHiddenTwips);
        m_lines->setColHidden(col, true);
    }
    m_lines->setColDataType(SelectionCol, GridDataType::Boolean);
    m_lines->setColAlignment(SrNoCol, Qt::AlignLeft | Qt::AlignTop);
    m_lines->setColAlignment(HeadingCol, Qt::AlignLeft | Qt::AlignTop);
    m_lines->setColAlignment(DescriptionCol, Qt::AlignLeft | Qt::AlignTop);
    m_lines->setWordWrap(true);

    // Only the tick boxes are edited.
    connect(m_lines, &VeskGrid::beforeEdit, this, [](int, int col, bool* cancel) {
        if (col != SelectionCol)
            *cancel = true;
    });
    connect(m_word, &QLineEdit::textChanged, this, [this] { runGuarded(ImportErrorTitle, this, [this] { search(); }); });
    connect(m_found, &VeskGrid::clicked, this, [this] { runGuarded(ImportErrorTitle, this, [this] { loadLines(); }); });
    // clicked is emitted for the user's click but not for setChecked(), so loadLines() can clear
    // the box without sending selectAll() over the rows; toggled would fire in both cases.
    connect(m_selectAll, &QCheckBox::clicked, this, [this](bool ticked) { selectAll(ticked); });
    connect(m_top, &QPushButton::clicked, this, [this] {
        if (m_found->rows() > 1)
            m_found->setTopRow(1);
    });
    connect(m_last, &QPushButton::clicked, this, [this] {
        if (m_found->rows() > 1)
            m_found->showCell(m_found->rows() - 1, 0);
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_import, &QPushButton::clicked, this, [this] { importData(); });

    resize(900, 600);
    m_criterion->setCurrentIndex(0);
    // Only a change of the word is connected to search(), so the first list has to be fetched
    // here.
    search();
}

void ImportSpot::search()
{
    // A combo box without a selection answers -1, which max() turns into 0, the first criterion.
    const auto criterion = SpotReportSearch::Criterion(std::max(0, m_criterion->currentIndex()));
    const QList<QStringList> rows = SpotReportSearch::rows(criterion, m_word->text());
    m_found->setRedraw(false);
    // One row more than the result, for the header: 3 reports give 4 rows, with report i in row i
    // + 1.
    m_found->resetRows(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i)
        for (int col = 0; col < rows.at(i).size(); ++col)
            m_found->setTextMatrix(i + 1, col, rows.at(i).at(col));
    m_found->setRedraw(true);
}

void ImportSpot::loadLines()
{
    const int row = m_found->row();
    // A click that leaves no data row current keeps the lines loaded before.
    if (row < m_found->fixedRows() || row >= m_found->rows())
        return;
    // Column 0 of the found grid must hold the transaction number, since the lines are read by it.
    const auto transactionno = qint32(keyOfText(m_found->textMatrix(row, 0)));
    const QList<SpotLines::Line> lines = SpotLines::stored(transactionno);
    // Every load starts from no lines and no ticks.
    m_lines->setRedraw(false);
    m_lines->resetRows(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const SpotLines::Line& line = lines.at(i);
        const int at = i + 1;
        m_lines->setTextMatrix(at, SrNoCol, line.srno);
        m_lines->setTextMatrix(at, HeadingCol, line.heading);
        m_lines->setTextMatrix(at, DescriptionCol, line.description);
        m_lines->setTextMatrix(at, HeadingNumberCol, line.headingNumber);
        m_lines->setTextMatrix(at, RtfCol, line.descriptionRtf);
        SpotDamagePage::showHeadingCell(*m_lines, at);
        m_lines->setRowHeight(at, PickRowTwips);
    }
    m_lines->setRedraw(true);
    // The new rows carry no ticks, so the box must not still show the choice made for the report
    // before.
    m_selectAll->setChecked(false);
}

void ImportSpot::selectAll(bool ticked)
{
    for (int row = m_lines->fixedRows(); row < m_lines->rows(); ++row)
        m_lines->setChecked(row, SelectionCol, ticked);
}

// Rebuilds the lines from the cells, so what is merged is what the grid holds now, without another
// read of the stored report. Nothing ticked gives an empty list.
QList<SpotLines::Line> ImportSpot::tickedLines() const
{
    QList<SpotLines::Line> lines;
    for (int row = m_lines->fixedRows(); row < m_lines->rows(); ++row) {
        if (!m_lines->isChecked(row, SelectionCol))
            continue;
        SpotLines::Line line;
        line.srno = m_lines->textMatrix(row, SrNoCol);
        line.heading = m_lines->textMatrix(row, HeadingCol);
        line.description = m_lines->textMatrix(row, DescriptionCol);
        line.headingNumber = m_lines->textMatrix(row, HeadingNumberCol);
        line.descriptionRtf = m_lines->textMatrix(row, RtfCol);
        lines << line;
    }
    return lines;
}

void ImportSpot::importData()
{
    // The merge comes before accept(), so the page already has the lines when the dialog reports
    // acceptance.
    m_target.mergeLines(tickedLines());
    accept();
}

void ImportSpot::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void ImportSpot::layOut()
{
    // In twips, as the window was designed; a window made very small only squeezes them.
    const int w = pixelsToTwips(width());
    const int h = pixelsToTwips(height());
    // At 15 twips to the pixel, 900 by 600 pixels are 13500 by 9000 twips: the upper frame takes
    // 3000, the found grid in it 3000 - 650 = 2350, and the lower frame starts at 3100 and is 9000
    // - 3300 = 5700 high.
    const int upperHeight = h / 3;
    m_upper->setGeometry(0, 0, px(w), px(upperHeight));
    m_searchBar->setGeometry(px(100), px(100), px(w - 200), px(450));
    const int foundTop = 600;
    m_found->setGeometry(px(100), px(foundTop), px(w - 200), px(upperHeight - (foundTop + 50)));
    const int lowerTop = upperHeight + 100;
    m_lower->setGeometry(0, px(lowerTop), px(w), px(h - (lowerTop + 200)));
    const int importTop = 100;
    const int importHeight = pixelsToTwips(m_import->sizeHint().height());
    m_import->setGeometry(px(100), px(importTop), m_import->sizeHint().width(), px(importHeight));
    const int selectAllWidth = pixelsToTwips(m_selectAll->sizeHint().width());
    m_selectAll->setGeometry(px(w - (selectAllWidth + 200)), px(importTop), px(selectAllWidth), px(importHeight));
    const int linesTop = importTop + importHeight + 50;
    const int lowerHeight = h - (lowerTop + 200);
    const int linesWidth = w - 200;
    m_lines->setGeometry(px(100), px(linesTop), px(linesWidth), px(lowerHeight - (linesTop + 100)));
    const int headingWidth = (linesWidth + 1) / 3;
    m_lines->setColWidth(HeadingCol, std::max(0, headingWidth));
    // Description takes what the other visible columns leave, less 340 twips kept free. With
    // linesWidth 13300, headingWidth is 4433 and this column 13300 - (4433 + 795 + 340 + 1140) =
    // 6592. PickHiddenTwips has the same value as SelectionTwips, the width of the visible tick
    // column, so a change of SelectionTwips must be carried into this sum.
    m_lines->setColWidth(DescriptionCol,
                         std::max(0, linesWidth - (headingWidth + PickSrNoTwips + 340 + PickHiddenTwips)));
}

} // namespace vesk
