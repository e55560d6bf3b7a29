/*
 * Maps a machinery letter and its lines onto their two tables through one constant store
 * description, and hands loading, saving and numbering to it. Deleting a line and adding up the
 * amounts go to the connection with SQL of their own. The functions keep no state between calls,
 * so the total covers the lines already stored and not what a window still holds.
 */
#include "valuation/MachineLetterStore.h"

#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "valuation/LetterRowsStore.h"

namespace vesk::MachineLetterStore {

namespace {

using LetterField = StoredFields<Letter>;
using LineField = StoredFields<Line>;

// The header's fields and the lines', in the order they are written.
const LetterRowsStore<Letter, Line> Store{
    .headerTable = QStringLiteral("ValuationMain"),
    .rowsTable = QStringLiteral("ValuationMachinTran"),
    .rowKey = QStringLiteral("trid"),
    .id = &Letter::id,
    .key = &Line::trid,
    .header = {LetterField::whole(QStringLiteral("ReportNo"), &Letter::reportNo),
               LetterField::text(QStringLiteral("ReportLeft"), &Letter::reportLeft),
               LetterField::date(QStringLiteral("ReportDate"), &Letter::reportDate),
               LetterField::text(QStringLiteral("ValutaerName"), &Letter::valutaerName),
               LetterField::text(QStringLiteral("ValutaerAdd1"), &Letter::valutaerAdd1),
               LetterField::text(QStringLiteral("Froms"), &Letter::froms),
               LetterField::text(QStringLiteral("FromsAddress"), &Letter::fromsAddress),
               LetterField::text(QStringLiteral("Fors"), &Letter::fors),
               LetterField::text(QStringLiteral("Instruction"), &Letter::instruction),
               LetterField::text(QStringLiteral("Remark"), &Letter::remark)},
    .rows = {LineField::whole(QStringLiteral("Srno"), &Line::srno),
             LineField::text(QStringLiteral("Description"), &Line::description),
             LineField::text(QStringLiteral("DescriptionRtf"), &Line::descriptionRtf),
             LineField::text(QStringLiteral("Qty"), &Line::qty),
             LineField::whole(QStringLiteral("Amount"), &Line::amount)},
    // The bill goes to the addressee the letter was first stored for.
    .addedHeader = {LetterField::text(QStringLiteral("BillTo"), &Letter::valutaerName),
                    LetterField::text(QStringLiteral("BillAddress"), &Letter::valutaerAdd1)},
    .numbersLetters = true,
    .fixedHeader = {{QStringLiteral("Shiftto"), QStringLiteral("MAC")}},
    .storesRow = &isStored,
};

} // namespace

// The first empty name decides: with both fors and froms empty the answer is NoToName. Only
// emptiness is tested, so a name of blanks passes.
Refusal saveRefusal(const Letter& letter)
{
    if (letter.fors.isEmpty())
        return Refusal::NoToName;
    if (letter.froms.isEmpty())
        return Refusal::NoForName;
    return Refusal::None;
}

// Store uses this same test as its storesRow. It looks at the plain text alone: a line with a
// quantity and an amount but no description does not pass.
bool isStored(const Line& line)
{
    return !line.description.isEmpty();
}

qint32 nextValuationId()
{
    return Store.nextNumber(QStringLiteral("ValuationID"));
}

int nextReportNo()
{
    return Store.nextNumber(QStringLiteral("ReportNo"));
}

std::optional<Letter> load(qint32 id)
{
    return Store.load(id);
}

// Sorted by key and not by Srno, so retyping a serial number does not move its line.
QList<Line> lines(qint32 id)
{
    return Store.readRows(QStringLiteral("SELECT * FROM ValuationMachinTran WHERE ValuationID = ? ORDER BY trid"), id);
}

// The keys come back in the order of the given lines, so a caller can match them by index.
Saved save(const Letter& letter, const QList<Line>& lines)
{
    const auto saved = Store.save(letter, lines);
    return {saved.id, saved.keys};
}

qint64 saveLine(qint32 id, const Line& line)
{
    return Store.saveRow(id, line);
}

// The key alone finds the line; the letter's header is left as it is.
void deleteLine(qint64 trid)
{
    DbCon().execute(QStringLiteral("DELETE FROM ValuationMachinTran WHERE trid = ?"), {trid});
}

qint64 total(qint32 id)
{
    // SQL's Sum over no rows is null, which toLongLong turns into 0: a letter without lines totals
    // 0.
    return DbCon().scalar(QStringLiteral("SELECT Sum(Amount) FROM ValuationMachinTran WHERE ValuationID = ?"), {id})
        .toLongLong();
}

QString totalText(qint64 total)
{
    // A double holds whole numbers exactly up to 2^53, so a sum below that reaches the mask
    // unchanged.
    return formatMask(double(total), QStringLiteral("#00.00"));
}

} // namespace vesk::MachineLetterStore
