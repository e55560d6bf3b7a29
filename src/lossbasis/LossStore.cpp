/*
 * Moves the loss lines of a report between LossAssess rows and LossLine values, and keeps the
 * print choice per LossId in the same rows. Reading turns stored numbers into display texts; save
 * turns the texts back into numbers through fieldsOf, compares them with the stored rows and
 * writes what differs. IdNo ties a line to its row, and 0 or less means the line has none yet.
 * Nothing is remembered between calls: the caller names the report by its TransactionNo, or hands
 * over the open record in the case of saveTexts.
 */
#include "lossbasis/LossStore.h"

#include "common/RowRewrite.h"
#include "common/RowWrite.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QSet>

namespace vesk::LossStore {

namespace {

// A null percentage stays an empty text, so a line without one can be told from a line at 0.
QString percentageText(const QVariant& value)
{
    return value.isNull() ? QString() : singleText(float(value.toDouble()));
}

// The columns that save compares and writes. TransactionNo is set apart when a row is added, and
// printyesno is absent, so saving lines leaves an existing print choice as it is.
FieldValues fieldsOf(const LossLine& line)
{
    return {{QStringLiteral("groupnm"), line.groupnm},
            {QStringLiteral("Srno"), line.srno},
            {QStringLiteral("LeftHeading"), line.leftHeading},
            {QStringLiteral("rs"), leadingNumber(line.amount)},
            {QStringLiteral("Percentage"), leadingNumber(line.percentage)},
            {QStringLiteral("GroupId"), line.groupId},
            {QStringLiteral("Symbol"), line.symbol},
            {QStringLiteral("fieldnm"), line.fieldnm},
            {QStringLiteral("Grandtotal"), leadingNumber(line.grandTotal)},
            {QStringLiteral("isper"), line.isper},
            {QStringLiteral("LossId"), line.lossId}};
}

// The columns of a line's fields, found once for all rows.
struct LineColumns
{
    explicit LineColumns(const Recordset& rs)
        : groupnm(rs.requireField(QStringLiteral("groupnm"))), srno(rs.requireField(QStringLiteral("Srno"))),
          leftHeading(rs.requireField(QStringLiteral("LeftHeading"))), amount(rs.requireField(QStringLiteral("rs"))),
          percentage(rs.requireField(QStringLiteral("Percentage"))), groupId(rs.requireField(QStringLiteral("GroupId"))),
          symbol(rs.requireField(QStringLiteral("Symbol"))), fieldnm(rs.requireField(QStringLiteral("fieldnm"))),
          isper(rs.requireField(QStringLiteral("isper"))), idNo(rs.requireField(QStringLiteral("IdNo"))),
          grandTotal(rs.requireField(QStringLiteral("Grandtotal"))), lossId(rs.requireField(QStringLiteral("LossId")))
    {
    }

    // Positions within the record set given to the constructor, not values.
    int groupnm, srno, leftHeading, amount, percentage, groupId, symbol, fieldnm, isper, idNo, grandTotal, lossId;
};

} // namespace

std::vector<LossLine> lines(qint32 transactionno)
{
    Recordset rs;
    // IdNo as the last sort key gives lines with the same LossId and Srno a fixed order.
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM LossAssess WHERE TransactionNo = ? ORDER BY LossId, Srno, IdNo"),
                      {transactionno});
    const LineColumns c(rs);
    std::vector<LossLine> out;
    for (; !rs.eof(); rs.moveNext()) {
        LossLine line;
        line.groupnm = rs.text(c.groupnm);
        line.srno = rs.value(c.srno).toInt();
        line.leftHeading = rs.text(c.leftHeading);
        // Goes through float, so the text shows single precision; a null amount reads as 0.
        line.amount = singleText(float(rs.value(c.amount).toDouble()));
        line.percentage = percentageText(rs.value(c.percentage));
        line.groupId = rs.value(c.groupId).toInt();
        line.symbol = rs.text(c.symbol);
        line.fieldnm = rs.text(c.fieldnm);
        line.isper = boolFromStored(rs.value(c.isper));
        line.idNo = rs.value(c.idNo).toLongLong();
        const double grandTotal = rs.value(c.grandTotal).toDouble();
        // A zero total shows only on a grand total line; on other lines the text stays empty.
        if (grandTotal != 0 || line.isGrandTotal())
            line.grandTotal = formatMask(grandTotal, QStringLiteral("#00.00"));
        line.lossId = rs.value(c.lossId).toInt();
        out.push_back(line);
    }
    return out;
}

// Works in three passes: build the values and find repeated ids, read what is stored, then write.
// Rows of the report that no line names are not deleted here; deleteLine and deleteAll do that.
bool save(qint32 transactionno, std::vector<LossLine>& lines)
{
    const RowRewrite rewrite(QStringLiteral("LossAssess"), QStringLiteral("IdNo"), fieldsOf({}));
    std::vector<FieldValues> values;
    // byKey points into this vector, so it must not reallocate while the loop below fills it.
    values.reserve(lines.size());
    QHash<qint64, const FieldValues*> byKey;
    QSet<qint64> twice; // a key on two lines: each line rewrites the row as it then reads
    for (const LossLine& line : lines) {
        values.push_back(fieldsOf(line));
        // The check of twice keeps a third occurrence out. With ids 7, 7, 7 the first enters
        // byKey, the second moves 7 to twice, and the third finds it there instead of entering
        // byKey again.
        if (line.idNo > 0 && (byKey.contains(line.idNo) || twice.contains(line.idNo))) {
            byKey.remove(line.idNo);
            twice.insert(line.idNo);
        } else if (line.idNo > 0) {
            byKey.insert(line.idNo, &values.back());
        }
    }
    // The report's rows as stored: only a line whose values differ is written.
    const RowRewrite::HeldKeys held = rewrite.heldKeys(QStringLiteral("TransactionNo"), transactionno, byKey);
    Transaction tx;
    std::vector<qint64> ids;
    ids.reserve(lines.size());
    bool written = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LossLine& line = lines[i];
        // The id alone is not enough: its row must still be among those held for this report,
        // otherwise the line is added as a new row.
        if (line.idNo > 0 && held.present.contains(line.idNo)) {
            if (!held.unchanged.contains(line.idNo) && rewrite.rewrite(line.idNo, values[i]))
                written = true;
            ids.push_back(line.idNo);
            continue;
        }
        // A new line, or one whose row has gone.
        written = true;
        ids.push_back(writeRow(QStringLiteral("LossAssess"), QStringLiteral("IdNo"), 0, {}, [&](Recordset& rs) {
            rs.setValue(QStringLiteral("TransactionNo"), transactionno);
            for (const auto& [field, value] : values[i])
                rs.setValue(field, value);
        }));
    }
    tx.commit();
    // Runs only after the commit, so an exception on the way leaves the caller's lines with their
    // old ids. The ids vector has one entry per line, in the same order.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].idNo = ids[i];
    return written;
}

void deleteLine(qint32 transactionno, qint64 idNo)
{
    Recordset rs;
    // Asks for both keys, so an id that belongs to another report finds nothing and raises the
    // error.
    Rssetopen(rs, QStringLiteral("SELECT * FROM LossAssess WHERE TransactionNo = ? AND IdNo = ?"), {transactionno, idNo});
    if (rs.recordCount() == 0)
        throw VeskError(ErrNo::NoCurrentRecord,
                        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                       "Requested operation requires a current record."));
    rs.deleteCurrent();
}

void deleteAll(qint32 transactionno)
{
    DbCon().execute(QStringLiteral("DELETE FROM LossAssess WHERE TransactionNo = ?"), {transactionno});
}

// A LossId without stored lines has no entry in the map, and a sum over nulls alone reads as 0.
std::map<int, double> grandTotals(qint32 transactionno)
{
    FastQuery q(
        DbCon(), QStringLiteral("SELECT LossId, SUM(Grandtotal) FROM LossAssess WHERE TransactionNo = ? GROUP BY LossId"),
        {transactionno});
    std::map<int, double> out;
    while (q.next())
        out[q.value(0).toInt()] = q.value(1).toDouble();
    return out;
}

std::map<int, bool> printChoices(qint32 transactionno)
{
    // MAX serves as "any": stored choices 0, 1, 0 give 1, which reads as ticked.
    FastQuery q(
        DbCon(), QStringLiteral("SELECT LossId, MAX(printyesno) FROM LossAssess WHERE TransactionNo = ? GROUP BY LossId"),
        {transactionno});
    std::map<int, bool> out;
    while (q.next())
        out[q.value(0).toInt()] = boolFromStored(q.value(1));
    return out;
}

void savePrintChoices(qint32 transactionno, const std::map<int, bool>& choices)
{
    Transaction tx;
    // A LossId that is not in the map keeps its stored choice.
    for (const auto& [lossId, print] : choices)
        DbCon().execute(QStringLiteral("UPDATE LossAssess SET printyesno = ? WHERE TransactionNo = ? AND LossId = ?"),
                        {print ? 1 : 0, transactionno, lossId});
    tx.commit();
}

void saveTexts(Recordset& finalPage2, const QString& header, const QString& footer, bool automatic)
{
    updateRow(finalPage2, [&] {
        finalPage2.setValue(QStringLiteral("TotallossHeader"), header);
        finalPage2.setValue(QStringLiteral("TotallossFooter"), footer);
        finalPage2.setValue(QStringLiteral("isautocalculate"), automatic);
    });
}

} // namespace vesk::LossStore
