#include "valuation/MachineLetterStore.h"

#include "common/RowWrite.h"
#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "valuation/ValuationNumbers.h"

#include <QSqlQuery>

namespace vesk::MachineLetterStore {

namespace {

const QString MainTable = QStringLiteral("ValuationMain");

qint64 writeLine(qint32 id, const Line& line)
{
    if (!isStored(line))
        return 0;
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT * FROM ValuationMachinTran WHERE trid = ?"), {line.trid});
    if (line.trid <= 0 || rs.recordCount() == 0)
        rs.addNew();
    updateRow(rs, [&] {
        rs.setValue(QStringLiteral("Srno"), ValuationNumbers::storedWhole(line.srno));
        rs.setValue(QStringLiteral("Description"), line.description);
        rs.setValue(QStringLiteral("DescriptionRtf"), line.descriptionRtf);
        rs.setValue(QStringLiteral("Qty"), line.qty);
        rs.setValue(QStringLiteral("Amount"), ValuationNumbers::storedWhole(line.amount));
        rs.setValue(QStringLiteral("GrouPiD"), ValuationNumbers::storedWhole(line.groupId));
        rs.setValue(QStringLiteral("ValuationID"), id);
    });
    return rs.value(QStringLiteral("trid")).toLongLong();
}

} // namespace

Refusal saveRefusal(const Letter& letter)
{
    if (letter.fors.isEmpty())
        return Refusal::NoToName;
    if (letter.froms.isEmpty())
        return Refusal::NoForName;
    return Refusal::None;
}

bool isStored(const Line& line)
{
    return !line.description.isEmpty();
}

qint32 nextValuationId()
{
    return ValuationNumbers::nextNumber(MainTable, QStringLiteral("ValuationID"));
}

int nextReportNo()
{
    return ValuationNumbers::nextNumber(MainTable, QStringLiteral("ReportNo"));
}

std::optional<Letter> load(qint32 id)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM ValuationMain WHERE ValuationID = ?"), {id});
    if (rs.recordCount() == 0)
        return std::nullopt;
    Letter l;
    l.id = id;
    l.reportLeft = rs.text(QStringLiteral("ReportLeft"));
    l.reportNo = rs.text(QStringLiteral("ReportNo"));
    l.fors = rs.text(QStringLiteral("Fors"));
    l.reportDate = dateFromStored(rs.value(QStringLiteral("ReportDate")));
    l.valutaerName = rs.text(QStringLiteral("ValutaerName"));
    l.valutaerAdd1 = rs.text(QStringLiteral("ValutaerAdd1"));
    l.instruction = rs.text(QStringLiteral("Instruction"));
    l.remark = rs.text(QStringLiteral("Remark"));
    l.froms = rs.text(QStringLiteral("Froms"));
    l.fromsAddress = rs.text(QStringLiteral("FromsAddress"));
    return l;
}

QList<Line> lines(qint32 id)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM ValuationMachinTran WHERE ValuationID = ? ORDER BY trid"), {id});
    QList<Line> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.value(QStringLiteral("trid")).toLongLong(), rs.text(QStringLiteral("Srno")),
                    rs.text(QStringLiteral("Description")), rs.text(QStringLiteral("DescriptionRtf")),
                    rs.text(QStringLiteral("Qty")), rs.text(QStringLiteral("Amount")), rs.text(QStringLiteral("GrouPiD"))});
    return out;
}

Saved save(const Letter& letter, const QList<Line>& lines)
{
    Transaction tx;
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT * FROM ValuationMain WHERE ValuationID = ?"), {letter.id});
    const bool adding = letter.id <= 0 || rs.recordCount() == 0;
    Saved saved;
    saved.id = adding ? nextValuationId() : letter.id;
    if (adding)
        rs.addNew();
    updateRow(rs, [&] {
        if (adding) {
            rs.setValue(QStringLiteral("BillTo"), letter.valutaerName);
            rs.setValue(QStringLiteral("BillAddress"), letter.valutaerAdd1);
        }
        rs.setValue(QStringLiteral("ValuationID"), saved.id);
        rs.setValue(QStringLiteral("Shiftto"), QStringLiteral("MAC"));
        rs.setValue(QStringLiteral("ReportNo"), ValuationNumbers::storedWhole(letter.reportNo));
        rs.setValue(QStringLiteral("ReportLeft"), letter.reportLeft);
        rs.setValue(QStringLiteral("ReportDate"),
                    letter.reportDate.isValid() ? QVariant(storedDate(letter.reportDate)) : QVariant());
        rs.setValue(QStringLiteral("ValutaerName"), letter.valutaerName);
        rs.setValue(QStringLiteral("ValutaerAdd1"), letter.valutaerAdd1);
        rs.setValue(QStringLiteral("Froms"), letter.froms);
        rs.setValue(QStringLiteral("FromsAddress"), letter.fromsAddress);
        rs.setValue(QStringLiteral("Fors"), letter.fors);
        rs.setValue(QStringLiteral("Instruction"), letter.instruction);
        rs.setValue(QStringLiteral("Remark"), letter.remark);
    });
    for (const Line& line : lines)
        saved.trids.append(writeLine(saved.id, adding ? Line{0, line.srno, line.description, line.descriptionRtf,
                                                             line.qty, line.amount, line.groupId}
                                                      : line));
    tx.commit();
    return saved;
}

qint64 saveLine(qint32 id, const Line& line)
{
    Transaction tx;
    const qint64 trid = writeLine(id, line);
    tx.commit();
    return trid;
}

void deleteLine(qint64 trid)
{
    DbCon().execute(QStringLiteral("DELETE FROM ValuationMachinTran WHERE trid = ?"), {trid});
}

qint64 total(qint32 id)
{
    return DbCon().scalar(QStringLiteral("SELECT Sum(Amount) FROM ValuationMachinTran WHERE ValuationID = ?"), {id})
        .toLongLong();
}

QString totalText(qint64 total)
{
    return formatMask(double(total), QStringLiteral("#00.00"));
}

} // namespace vesk::MachineLetterStore
