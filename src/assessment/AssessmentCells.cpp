/*
 * Converts between a row of grid cells and an AssessmentLine, and names the stored field behind
 * each numeric column for the check of typed numbers. readRow and writeRow have to stay in step: a
 * column that only one of them handles would lose its value when a loaded row is saved. The
 * sub-group key is written to both Under and Subgroupcode, but read back from Subgroupcode alone.
 */
#include "assessment/AssessmentCells.h"

#include "assessment/AssessmentColumns.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"

namespace vesk::AssessmentCells {

namespace {

using namespace AssessmentCol;

QString amountText(double value)
{
    // The amount is narrowed to single precision before it becomes text, so digits beyond about
    // seven significant ones do not reach the cell.
    return singleText(float(value));
}

// A zero class amount shows as an empty cell; a negative one is shown, so that the row's
// next save keeps it.
QString classText(double value)
{
    return value != 0 ? amountText(value) : QString();
}

QString boxText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

qint32 wholeAt(const VeskGrid& grid, int row, int col)
{
    return wholeOfText(grid.textMatrix(row, col));
}

void checkNumbers(VeskGrid& grid, NumberCellRule rule)
{
    // The column alone decides what is checked. The heading is read from row 0 at the time of the
    // check, so a message names the metal column by the heading it has then.
    checkNumberCells(grid, [&grid](int, int col) -> std::optional<NumberCell> {
        QString field;
        switch (col) {
        case SrNo: field = QStringLiteral("srno"); break;
        case Estimate: field = QStringLiteral("Estimated"); break;
        case Glass: field = QStringLiteral("NilDep"); break;
        case Metal: field = QStringLiteral("AssessedXdep"); break;
        case Rubber: field = QStringLiteral("Assessed50dep"); break;
        case Fiber: field = QStringLiteral("Assessed30dep"); break;
        case Labour: field = QStringLiteral("labour"); break;
        default: return std::nullopt;
        }
        return NumberCell{QStringLiteral("Assessment"), field, grid.textMatrix(0, col).trimmed()};
    }, std::move(rule));
}

double amountAt(const VeskGrid& grid, int row, int col)
{
    return leadingNumber(grid.textMatrix(row, col));
}

AssessmentLine readRow(const VeskGrid& grid, int row)
{
    AssessmentLine line;
    // The cell of a row not yet stored is empty, which toLongLong turns into 0; a line with
    // auttran 0 therefore has no stored row.
    line.auttran = grid.textMatrix(row, Autotrn).trimmed().toLongLong();
    line.srno = wholeAt(grid, row, SrNo);
    line.partLabour = grid.textMatrix(row, Particular);
    // Taken by displayText, unlike the other texts, which come from textMatrix; this column can
    // carry a drop-down list.
    line.remark = grid.displayText(row, Remark);
    line.eqty = grid.textMatrix(row, Qty);
    line.estimated = amountAt(grid, row, Estimate);
    line.aqty = grid.textMatrix(row, QtyAss);
    line.nilDep = amountAt(grid, row, Glass);
    line.assessedXdep = amountAt(grid, row, Metal);
    line.assessed50dep = amountAt(grid, row, Rubber);
    line.assessed30dep = amountAt(grid, row, Fiber);
    line.labour = amountAt(grid, row, Labour);
    line.endorsment = grid.isChecked(row, End23);
    line.delitm = grid.isChecked(row, Del);
    line.ko = grid.isChecked(row, KO);
    line.tax1 = amountAt(grid, row, Tax1);
    line.tax2 = amountAt(grid, row, Tax2);
    line.groupcode = wholeAt(grid, row, Groupcode);
    line.subgroupcode = wholeAt(grid, row, Subgroupcode);
    line.taxType = wholeAt(grid, row, TaxType);
    line.descriptionRtf = grid.textMatrix(row, Description);
    line.taxDescription = grid.textMatrix(row, TaxDescription);
    return line;
}

void writeRow(VeskGrid& grid, int row, const AssessmentLine& line)
{
    grid.setTextMatrix(row, Under, QString::number(line.subgroupcode));
    grid.setTextMatrix(row, SrNo, QString::number(line.srno));
    grid.setTextMatrix(row, Particular, line.partLabour);
    grid.setTextMatrix(row, Remark, line.remark);
    grid.setTextMatrix(row, Qty, line.eqty);
    // Estimate and the two taxes go through amountText, so a zero is written as a number there,
    // while a zero in an assessed class leaves its cell empty.
    grid.setTextMatrix(row, Estimate, amountText(line.estimated));
    grid.setTextMatrix(row, QtyAss, line.aqty);
    grid.setTextMatrix(row, Glass, classText(line.nilDep));
    grid.setTextMatrix(row, Metal, classText(line.assessedXdep));
    grid.setTextMatrix(row, Rubber, classText(line.assessed50dep));
    grid.setTextMatrix(row, Fiber, classText(line.assessed30dep));
    grid.setTextMatrix(row, Labour, classText(line.labour));
    grid.setTextMatrix(row, End23, boxText(line.endorsment));
    grid.setTextMatrix(row, Del, boxText(line.delitm));
    grid.setTextMatrix(row, KO, boxText(line.ko));
    grid.setTextMatrix(row, Tax1, amountText(line.tax1));
    grid.setTextMatrix(row, Tax2, amountText(line.tax2));
    grid.setTextMatrix(row, Description, line.descriptionRtf);
    grid.setTextMatrix(row, Groupcode, QString::number(line.groupcode));
    grid.setTextMatrix(row, Subgroupcode, QString::number(line.subgroupcode));
    grid.setTextMatrix(row, Autotrn, QString::number(line.auttran));
    // A tax type of 0 is written as an empty cell.
    grid.setTextMatrix(row, TaxType, line.taxType != 0 ? QString::number(line.taxType) : QString());
    grid.setTextMatrix(row, TaxDescription, line.taxDescription);
    // These columns have no counterpart in the line. Clearing them removes what the row's former
    // line left there, which matters when a sheet is loaded over existing rows.
    for (int col : {int(Isblank), int(IsSave), int(Typeofpart), int(IsChang)})
        grid.setTextMatrix(row, col, {});
}

} // namespace vesk::AssessmentCells
