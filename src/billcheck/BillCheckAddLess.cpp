/*
 * Shows the add and less amounts of a bill check in a grid, loads them from the policy and
 * FinalSheet2 records, and sums them by sign. The Rows table drives the work: grid row n belongs
 * to Rows[n - 1], which gives its captions, its record and field, and its sign. An edit is
 * announced through valueEdited and reaches the record only with Save_FbcAddLess. Until then
 * signedSums, which reads the cells, and storedSums, which reads the records, can differ.
 */
#include "billcheck/BillCheckAddLess.h"

#include "billcheck/BillCheckStore.h"
#include "common/NumberCells.h"
#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"

#include <QVBoxLayout>
#include <array>

namespace vesk {

namespace {

// One line of the grid. The text in field only fills the hidden name column; storedField is the
// name used to read the record and to check typed numbers, and inPolicy chooses the policy record
// over FinalSheet2.
struct ValueRow
{
    const char* kind;
    const char* caption;
    const char* field;
    bool adds;
    bool inPolicy;
    const char* storedField;
};

// The order is relied on elsewhere: the policy's value must stay first because saving starts at
// row 2, rows 2 to 6 map to the saved values 0 to 4, and Calc_FbcExcess reloads rows 1 to 3 as the
// excesses.
const std::array<ValueRow, BillCheckAddLess::ValueRows> Rows{{
    {"LESS", "Compulsory  Excess", "LessExcess", false, true, "LessExcess"},
    {"LESS", "Imposed Excess", "ImposedExcess", false, false, "ImposedExcess"},
    {"LESS", "Voluntary Excess", "ValontryExcess", false, false, "ValontryExcess"},
    {"LESS", "Salvage Value", "FbcSalvage", false, false, "FbcSalvage"},
    {"ADD", "Add Towing Charges", "addtwingchrg", true, false, "AddTwingchrg"},
    {"ADD", "Spot Repair Charges", "spotRepairCharges", true, false, "SpotRepairCharges"},
}};

QString fieldText(const Recordset& rs, const char* field)
{
    // Without a current record the text is empty, so load clears the cell instead of leaving the
    // amount of an earlier report in it.
    if (!rs.isOpen() || rs.recordCount() == 0 || rs.eof() || rs.bof())
        return {};
    return rs.text(QLatin1String(field));
}

} // namespace

BillCheckAddLess::BillCheckAddLess(QWidget* parent) : QWidget(parent), m_grid(new VeskGrid(this))
{
    m_grid->setObjectName(QStringLiteral("Excessgrid"));
    m_grid->setCols(ColCount);
    m_grid->setRows(ValueRows + 1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    const int widths[ColCount] = {615, 2940, 1605, 1140, 1140};
    const char* headings[ColCount] = {"", "BillCheck summary Add and Less", "Rs.", "fIELDNAME", "symbil"};
    for (int col = 0; col < ColCount; ++col) {
        m_grid->setColWidth(col, widths[col]);
        m_grid->setTextMatrix(0, col, QLatin1String(headings[col]));
    }
    m_grid->setColHidden(FieldCol, true);
    m_grid->setColHidden(SignCol, true);
    m_grid->setStretchCol(CaptionCol); // the amounts stay in view in a narrow window
    m_grid->setColDataType(AmountCol, GridDataType::Number);
    checkNumberCells(*m_grid, [](int row, int col) -> std::optional<NumberCell> {
        // The row is checked before it is used as an index: row 0 would wrap to a huge unsigned
        // number, and copyFrom can give the grid more rows than the table has.
        if (col != AmountCol || row < 1 || row > ValueRows)
            return std::nullopt;
        const ValueRow& r = Rows[std::size_t(row - 1)];
        return NumberCell{r.inPolicy ? QStringLiteral("PolicyMaster") : QStringLiteral("FinalSheet2"),
                          QLatin1String(r.storedField), QString::fromLatin1(r.caption),
                          TypedFigure::AddOrLess};
    });
    for (int row = 1; row <= ValueRows; ++row) {
        const ValueRow& r = Rows[std::size_t(row - 1)];
        m_grid->setTextMatrix(row, KindCol, QLatin1String(r.kind));
        m_grid->setTextMatrix(row, CaptionCol, QLatin1String(r.caption));
        m_grid->setTextMatrix(row, FieldCol, QLatin1String(r.field));
        m_grid->setTextMatrix(row, SignCol, r.adds ? QStringLiteral("+") : QStringLiteral("-"));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    connect(m_grid, &VeskGrid::beforeEdit, this,
            [](int, int col, bool* cancel) { *cancel = col != AmountCol; });
    // Escape announces nothing; any other end of an edit is announced, whether or not the text
    // differs.
    connect(m_grid, &VeskGrid::afterEdit, this, [this](int row, int, GridEditEnd how) {
        if (how != GridEditEnd::Escape)
            Q_EMIT valueEdited(row);
    });
}

void BillCheckAddLess::load(const Recordset& policy, const Recordset& finalPage2)
{
    // The second bound matters after copyFrom, which can leave the grid with fewer rows than the
    // table.
    for (int row = 1; row <= ValueRows && row < m_grid->rows(); ++row) {
        const ValueRow& r = Rows[std::size_t(row - 1)];
        m_grid->setTextMatrix(row, AmountCol, fieldText(r.inPolicy ? policy : finalPage2, r.storedField));
    }
}

void BillCheckAddLess::Save_FbcAddLess(Recordset& finalPage2)
{
    BillCheckStore::AddLessValues values{};
    // Row 1 is left out because its value belongs to the policy. Row 2 goes to index 0 and row 6
    // to index 4; a row the grid does not have is saved as 0.
    for (int row = 2; row <= ValueRows; ++row)
        values[std::size_t(row - 2)] =
            row < m_grid->rows() ? leadingNumber(m_grid->textMatrix(row, AmountCol)) : 0;
    const BillCheckStore::AddLessValues stored = BillCheckStore::saveAddLess(finalPage2, values);
    // A value its field rounded shows as stored, and so counts in the totals as stored.
    for (int row = 2; row <= ValueRows && row < m_grid->rows(); ++row)
        if (stored[std::size_t(row - 2)] != values[std::size_t(row - 2)])
            m_grid->setTextMatrix(row, AmountCol, doubleText(stored[std::size_t(row - 2)]));
}

SignedSums::AddLess BillCheckAddLess::Calc_FbcExcess(const Recordset& policy, const Recordset& finalPage2)
{
    // The cells of rows 1 to 3 are overwritten from the records, so an edited excess has to be
    // saved first or it is lost. Rows 4 to 6 count as they stand in the grid.
    for (int row = 1; row <= 3 && row < m_grid->rows(); ++row) {
        const ValueRow& r = Rows[std::size_t(row - 1)];
        m_grid->setTextMatrix(row, AmountCol, fieldText(r.inPolicy ? policy : finalPage2, r.storedField));
    }
    return signedSums();
}

SignedSums::AddLess BillCheckAddLess::signedSums() const
{
    std::vector<SignedAmount> amounts;
    // Goes through every row of the grid, including rows beyond the table. Only an exact plus sign
    // adds; any other sign text, an empty one too, takes off.
    for (int row = 1; row < m_grid->rows(); ++row)
        amounts.push_back({leadingNumber(m_grid->textMatrix(row, AmountCol)),
                           m_grid->textMatrix(row, SignCol) == QStringLiteral("+")});
    return SignedSums::split(amounts);
}

SignedSums::AddLess BillCheckAddLess::storedSums(const Recordset& policy, const Recordset& finalPage2)
{
    std::vector<SignedAmount> amounts;
    // The signs come from the table and the amounts from the records, so neither unsaved edits nor
    // copyFrom affect the result.
    for (const ValueRow& r : Rows)
        amounts.push_back({leadingNumber(fieldText(r.inPolicy ? policy : finalPage2, r.storedField)), r.adds});
    return SignedSums::split(amounts);
}

void BillCheckAddLess::copyFrom(const VeskGrid& fgaddless)
{
    // Amounts are copied along with the captions, but the sign column is not. Each sign belongs to
    // its row position, so the source must list its values in the same order: whatever lands in
    // row 5 is added.
    m_grid->setRows(fgaddless.rows());
    for (int row = 1; row < fgaddless.rows(); ++row)
        for (int col = KindCol; col <= FieldCol; ++col)
            m_grid->setTextMatrix(row, col, fgaddless.textMatrix(row, col));
}

} // namespace vesk
