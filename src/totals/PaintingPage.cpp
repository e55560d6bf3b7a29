/*
 * Shows a grid of four editable percentages beside a grid of summary lines, for the assessment or
 * the bill check. It calculates no summary: a kept edit, or unticking the box on the assessment,
 * emits percentagesEdited, and whoever listens can read percentages() and hand lines back through
 * showSummary(). The cell text is the only store of the percentages, so reading them means parsing
 * it. asShown() and storedShown() are the conversions without the widgets.
 */
#include "totals/PaintingPage.h"

#include "common/NumberCells.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"
#include "totals/PaintStore.h"
#include "totals/TotalsCells.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Rows 1 to 4 stand for the four rates in the order of PaintStore::percentFields(); row 0 is the
// header.
constexpr int PercentRows = 4;
constexpr int CaptionCol = 2, PercentCol = 3;
constexpr int SummaryCaptionCol = 2, AssessedCol = 3, FieldTypeCol = 4, EstimatedCol = 5;

bool isAssessment(PaintSheet sheet)
{
    return sheet == PaintSheet::Assessment;
}

// Gives the two sheets' widgets different object names, so the two kinds of page can be told apart
// by name.
QString named(PaintSheet sheet, const char* assessment, const char* billCheck)
{
    return QLatin1String(isAssessment(sheet) ? assessment : billCheck);
}

} // namespace

PaintingPage::PaintingPage(PaintSheet sheet, QWidget* parent)
    : QWidget(parent)
    , m_sheet(sheet)
    , m_percent(new VeskGrid(this))
    , m_summary(new VeskGrid(this))
    , m_bifurcate(new QCheckBox(QStringLiteral("Bifurcate Paint/Dent Labour"), this))
    , m_print(new QPushButton(QStringLiteral("test"), this))
{
    setObjectName(named(sheet, "PaintingPage", "PaintingPageFbc"));
    m_bifurcate->setObjectName(named(sheet, "Chkbifurpaintass", "Chkbifurpaintfbc"));
    m_print->setObjectName(QStringLiteral("Command2"));
    m_print->setToolTip(QStringLiteral("Print the painting summary"));
    // The bill check keeps the button as a hidden child, so the member is valid on both sheets.
    m_print->setVisible(isAssessment(sheet));
    setupPercent();
    setupSummary();

    auto* top = new QHBoxLayout;
    top->addWidget(m_bifurcate);
    top->addStretch();
    top->addWidget(m_print);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addLayout(top);
    left->addWidget(m_percent);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);
    layout->addLayout(left, 2);
    layout->addWidget(m_summary, 3);

    // Tab goes down the percentages, entered on the first.
    m_percent->setTabColumn(PercentCol, [](int) { return true; }, [](int, int col) { return col == PercentCol; });
    // Edits are refused in every column but the percentages, which keeps the captions fixed.
    connect(m_percent, &VeskGrid::beforeEdit, this, [](int, int col, bool* cancel) { *cancel = col != PercentCol; });
    // An edit left with Escape is not reported, since it is given up.
    connect(m_percent, &VeskGrid::afterEdit, this, [this](int, int col, GridEditEnd how) {
        if (how != GridEditEnd::Escape && col == PercentCol)
            Q_EMIT percentagesEdited();
    });
    // The clicked signal comes from the user's action and not from setChecked(), so restoring the
    // box from code does not reset the percentages.
    connect(m_bifurcate, &QCheckBox::clicked, this, [this] { bifurcateClicked(); });
}

void PaintingPage::setupPercent()
{
    VeskGrid& g = *m_percent;
    setupTotalsGrid(g, named(m_sheet, "Fgpaintcalc", "FgpaintcalcFbc"), 5, PercentRows + 1, 1, 1, true);
    g.setColWidth(0, 200);
    // Columns 1 and 4 are hidden but keep their places, so the column constants stay valid.
    g.setColHidden(1, true);
    g.setColWidth(CaptionCol, 3000);
    setAmountColumn(g, PercentCol, 1500, QString());
    g.setColHidden(4, true);
    g.setTextMatrix(0, 1, QStringLiteral("PDID"));
    g.setTextMatrix(0, CaptionCol, QStringLiteral("Painting / Denting Particulars"));
    g.setTextMatrix(0, PercentCol, QStringLiteral("Percentage (%)"));
    // Two captions end in a space; the number check below trims them for its own use.
    const QStringList captions{QStringLiteral("PAINTING MATERIAL"), QStringLiteral("PAINTING LABOUR "),
                               QStringLiteral("DENTING MATERIAL"), QStringLiteral("DENTING LABOUR ")};
    for (int row = 1; row <= PercentRows; ++row) {
        g.setTextMatrix(row, CaptionCol, captions[row - 1]);
        g.setTextMatrix(row, PercentCol, QStringLiteral("0"));
    }
    // The height fits the header and the four rates, all taken to be as high as row 0, plus 6
    // pixels. Row heights are in twips and must be converted first.
    g.setFixedHeight(twipsToPixels(g.rowHeight(0)) * (PercentRows + 1) + 6);
    // The lambda outlives this method. Its g refers to the grid itself, not to the local name, and
    // the table name is held by value.
    checkNumberCells(g, [&g, table = PaintStore::percentTable(m_sheet)](int row, int col) -> std::optional<NumberCell> {
        // Cells outside the four rates have no database field, and the test keeps at(row - 1)
        // between 0 and 3.
        if (col != PercentCol || row < 1 || row > PercentRows)
            return std::nullopt;
        return NumberCell{table, PaintStore::percentFields().at(row - 1), g.textMatrix(row, CaptionCol).trimmed()};
    });
}

void PaintingPage::setupSummary()
{
    VeskGrid& g = *m_summary;
    // One row more than the summary lines, for the header.
    setupTotalsGrid(g, named(m_sheet, "fgpaintdentsummary", "fgpaintdentsummaryFbc"), 6, PaintingSummary::LineCount + 1, 1, 1);
    g.setColWidth(0, 200);
    g.setColHidden(1, true);
    g.setColWidth(SummaryCaptionCol, 3600);
    setAmountColumn(g, AssessedCol, 1600, AmountDisplayFormat);
    g.setColHidden(FieldTypeCol, true);
    setAmountColumn(g, EstimatedCol, 1600, AmountDisplayFormat);
    // The bill check splits the bill's one labour amount: no estimate stands beside it.
    g.setColHidden(EstimatedCol, !isAssessment(m_sheet));
    g.setTextMatrix(0, 1, QStringLiteral("PDID"));
    g.setTextMatrix(0, SummaryCaptionCol, QStringLiteral("Painting / Denting Summary"));
    g.setTextMatrix(0, AssessedCol, QStringLiteral("Assesed Amount"));
    g.setTextMatrix(0, FieldTypeCol, QStringLiteral("FieldType"));
    g.setTextMatrix(0, EstimatedCol, QStringLiteral("Estimated Amount"));
    g.setCell(GridCellProp::FontBold, PaintingSummary::NetLabourLine, SummaryCaptionCol, PaintingSummary::NetLabourLine,
              EstimatedCol, true);
    // Fills the grid with the designed lines, so it has its captions before any result or stored
    // summary arrives.
    showSummary(PaintingSummary::designed());
}

PaintPercentages PaintingPage::percentages() const
{
    // Parses the cell text by its leading number, so what the user sees is what is calculated
    // with.
    const auto at = [this](int row) { return leadingNumber(m_percent->textMatrix(row, PercentCol)); };
    return {at(1), at(2), at(3), at(4)};
}

void PaintingPage::setPercentages(const PaintPercentages& p)
{
    // The order must mirror percentages(), which reads the same rows back.
    const double values[] = {p.paintMaterial, p.paintLabour, p.dentMaterial, p.dentLabour};
    for (int row = 1; row <= PercentRows; ++row)
        m_percent->setTextMatrix(row, PercentCol, amountText(values[row - 1]));
}

void PaintingPage::showSummary(const PaintingSummary::Lines& lines)
{
    // Line i goes to grid row i + 1, below the header. The field type is written too although its
    // column is hidden.
    for (int i = 0; i < PaintingSummary::LineCount; ++i) {
        const PaintSummaryLine& line = lines[std::size_t(i)];
        m_summary->setTextMatrix(i + 1, SummaryCaptionCol, line.caption);
        m_summary->setTextMatrix(i + 1, AssessedCol, amountText(line.assessed));
        m_summary->setTextMatrix(i + 1, FieldTypeCol, line.fieldType);
        m_summary->setTextMatrix(i + 1, EstimatedCol, amountText(line.estimated));
    }
}

void PaintingPage::showStoredSummary(const std::vector<PaintSummaryLine>& lines)
{
    // With no stored lines the grid keeps what it shows.
    if (const std::optional<PaintingSummary::Lines> shown = storedShown(lines))
        showSummary(*shown);
}

PaintPercentages PaintingPage::asShown(const PaintPercentages& p)
{
    // The same trip through text as setPercentages() followed by percentages(), so the numbers
    // equal what the page would return.
    const auto shown = [](double value) { return leadingNumber(amountText(value)); };
    return {shown(p.paintMaterial), shown(p.paintLabour), shown(p.dentMaterial), shown(p.dentLabour)};
}

std::optional<PaintingSummary::Lines> PaintingPage::storedShown(const std::vector<PaintSummaryLine>& lines)
{
    if (lines.empty())
        return std::nullopt;
    // Stored lines replace the designed ones from the top: with three stored, the fourth and later
    // keep their designed content. Lines beyond the fixed count are ignored.
    PaintingSummary::Lines shown = PaintingSummary::designed();
    for (std::size_t i = 0; i < lines.size() && i < shown.size(); ++i)
        shown[i] = lines[i];
    return shown;
}

void PaintingPage::bifurcateClicked()
{
    // Only unticking on the assessment goes on; ticking the box, or any click on the bill check,
    // leaves the percentages alone.
    if (!isAssessment(m_sheet) || m_bifurcate->isChecked())
        return;
    for (int row = 1; row <= PercentRows; ++row)
        m_percent->setTextMatrix(row, PercentCol, QStringLiteral("0"));
    // Sent once after all four rows are cleared, so a listener reads four zeros and not a mix of
    // old and new rates.
    Q_EMIT percentagesEdited();
}

} // namespace vesk
