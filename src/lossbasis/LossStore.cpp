#include "lossbasis/LossStore.h"

#include "common/RowWrite.h"
#include "lossbasis/KeyedRows.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk::LossStore {

namespace {

QString percentageText(const QVariant& value)
{
    return value.isNull() ? QString() : singleText(float(value.toDouble()));
}

void setFields(Recordset& rs, const LossLine& line)
{
    rs.setValue(QStringLiteral("groupnm"), line.groupnm);
    rs.setValue(QStringLiteral("Srno"), line.srno);
    rs.setValue(QStringLiteral("LeftHeading"), line.leftHeading);
    rs.setValue(QStringLiteral("rs"), leadingNumber(line.amount));
    rs.setValue(QStringLiteral("Percentage"), leadingNumber(line.percentage));
    rs.setValue(QStringLiteral("GroupId"), line.groupId);
    rs.setValue(QStringLiteral("Symbol"), line.symbol);
    rs.setValue(QStringLiteral("fieldnm"), line.fieldnm);
    rs.setValue(QStringLiteral("Grandtotal"), leadingNumber(line.grandTotal));
    rs.setValue(QStringLiteral("isper"), line.isper);
    rs.setValue(QStringLiteral("LossId"), line.lossId);
}

} // namespace

std::vector<LossLine> lines(qint32 transactionno)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM LossAssess WHERE TransactionNo = ? ORDER BY LossId, Srno, IdNo"),
                      {transactionno});
    std::vector<LossLine> out;
    for (; !rs.eof(); rs.moveNext()) {
        LossLine line;
        line.groupnm = rs.text(QStringLiteral("groupnm"));
        line.srno = rs.value(QStringLiteral("Srno")).toInt();
        line.leftHeading = rs.text(QStringLiteral("LeftHeading"));
        line.amount = singleText(float(rs.value(QStringLiteral("rs")).toDouble()));
        line.percentage = percentageText(rs.value(QStringLiteral("Percentage")));
        line.groupId = rs.value(QStringLiteral("GroupId")).toInt();
        line.symbol = rs.text(QStringLiteral("Symbol"));
        line.fieldnm = rs.text(QStringLiteral("fieldnm"));
        line.isper = boolFromStored(rs.value(QStringLiteral("isper")));
        line.idNo = rs.value(QStringLiteral("IdNo")).toLongLong();
        const double grandTotal = rs.value(QStringLiteral("Grandtotal")).toDouble();
        if (grandTotal != 0 || line.isGrandTotal())
            line.grandTotal = formatMask(grandTotal, QStringLiteral("#00.00"));
        line.lossId = rs.value(QStringLiteral("LossId")).toInt();
        out.push_back(line);
    }
    return out;
}

void save(qint32 transactionno, std::vector<LossLine>& lines)
{
    std::vector<qint64> keys;
    for (const LossLine& line : lines)
        keys.push_back(line.idNo);
    Transaction tx;
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT * FROM LossAssess WHERE TransactionNo = ?"), {transactionno});
    const std::vector<qint64> ids = writeKeyedRows(rs, QStringLiteral("IdNo"), keys, [&](std::size_t i, bool added) {
        if (added)
            rs.setValue(QStringLiteral("TransactionNo"), transactionno);
        setFields(rs, lines[i]);
    });
    tx.commit();
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].idNo = ids[i];
}

void deleteLine(qint32 transactionno, qint64 idNo)
{
    Recordset rs;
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
