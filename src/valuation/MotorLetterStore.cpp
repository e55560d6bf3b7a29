#include "valuation/MotorLetterStore.h"

#include "common/RowWrite.h"
#include "platform/core/NumberText.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "valuation/ValuationNumbers.h"

namespace vesk::MotorLetterStore {

namespace {

Row rowOf(const Recordset& rs, const QString& headingField)
{
    Row r;
    r.srno = rs.text(QStringLiteral("Srno"));
    r.leftHeading = rs.text(headingField);
    r.value1 = rs.text(QStringLiteral("DefaultValue"));
    r.value2 = rs.text(QStringLiteral("DefaultValue2"));
    r.serial = rs.text(QStringLiteral("Serial"));
    r.groupId = rs.text(QStringLiteral("GrouPiD"));
    r.groupName = rs.text(QStringLiteral("Groupnm"));
    return r;
}

qint64 writeItem(qint32 id, const Row& row)
{
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT * FROM ValuationTransaction WHERE ValTrnid = ?"), {row.valTrnid});
    if (row.valTrnid <= 0 || rs.recordCount() == 0)
        rs.addNew();
    updateRow(rs, [&] {
        rs.setValue(QStringLiteral("Srno"), ValuationNumbers::storedWhole(row.srno));
        rs.setValue(QStringLiteral("LeftHeading"), row.leftHeading);
        rs.setValue(QStringLiteral("DefaultValue"), row.value1);
        rs.setValue(QStringLiteral("DefaultValue2"), row.value2);
        rs.setValue(QStringLiteral("Serial"), ValuationNumbers::storedWhole(row.serial));
        rs.setValue(QStringLiteral("GrouPiD"), ValuationNumbers::storedWhole(row.groupId));
        rs.setValue(QStringLiteral("ValuationID"), id);
    });
    return rs.value(QStringLiteral("ValTrnid")).toLongLong();
}

} // namespace

int nextReportNo()
{
    return ValuationNumbers::nextNumber(QStringLiteral("ValuationMaster"), QStringLiteral("ReportNo"));
}

QList<Row> templateRows()
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT ValuationFormat.*, GroupMaster.Groupnm FROM ValuationFormat"
                                         " INNER JOIN GroupMaster ON ValuationFormat.GrouPiD = GroupMaster.GroupID"
                                         " ORDER BY ValuationFormat.GrouPiD, ValuationFormat.Srno, ValuationFormat.IdHed"));
    QList<Row> out;
    for (; !rs.eof(); rs.moveNext()) {
        Row r = rowOf(rs, QStringLiteral("Leftheading"));
        r.idHed = rs.value(QStringLiteral("IdHed")).toLongLong();
        out << r;
    }
    return out;
}

std::optional<Letter> load(qint32 id)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM ValuationMaster WHERE ValuationID = ?"), {id});
    if (rs.recordCount() == 0)
        return std::nullopt;
    Letter l;
    l.id = id;
    l.reportLeft = rs.text(QStringLiteral("ReportLeft"));
    l.reportNo = rs.text(QStringLiteral("ReportNo"));
    l.reportDate = dateFromStored(rs.value(QStringLiteral("ReportDate")));
    l.toName = rs.text(QStringLiteral("ValutaerName"));
    l.toAddress = rs.text(QStringLiteral("ValutaerAdd1"));
    l.forName = rs.text(QStringLiteral("Froms"));
    l.forAddress = rs.text(QStringLiteral("FromsAddress"));
    l.subject = rs.text(QStringLiteral("Subject"));
    l.description = rs.text(QStringLiteral("OtherDesc"));
    l.remark = rs.text(QStringLiteral("Remark"));
    l.netAmount = rs.text(QStringLiteral("Valuate"));
    return l;
}

QList<Row> rows(qint32 id)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT ValuationTransaction.*, GroupMaster.Groupnm FROM ValuationTransaction"
                                         " INNER JOIN GroupMaster ON ValuationTransaction.GrouPiD = GroupMaster.GroupID"
                                         " WHERE ValuationTransaction.ValuationID = ? ORDER BY ValuationTransaction.ValTrnid"),
                      {id});
    QList<Row> out;
    for (; !rs.eof(); rs.moveNext()) {
        Row r = rowOf(rs, QStringLiteral("LeftHeading"));
        r.valTrnid = rs.value(QStringLiteral("ValTrnid")).toLongLong();
        out << r;
    }
    return out;
}

Saved save(const Letter& letter, const QList<Row>& rows)
{
    Transaction tx;
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT * FROM ValuationMaster WHERE ValuationID = ?"), {letter.id});
    const bool adding = letter.id <= 0 || rs.recordCount() == 0;
    if (adding)
        rs.addNew();
    updateRow(rs, [&] {
        rs.setValue(QStringLiteral("ReportLeft"), letter.reportLeft);
        rs.setValue(QStringLiteral("ReportNo"), ValuationNumbers::storedWhole(letter.reportNo));
        rs.setValue(QStringLiteral("ReportDate"),
                    letter.reportDate.isValid() ? QVariant(storedDate(letter.reportDate)) : QVariant());
        rs.setValue(QStringLiteral("ValutaerName"), letter.toName);
        rs.setValue(QStringLiteral("ValutaerAdd1"), letter.toAddress);
        rs.setValue(QStringLiteral("Froms"), letter.forName);
        rs.setValue(QStringLiteral("FromsAddress"), letter.forAddress);
        rs.setValue(QStringLiteral("Subject"), letter.subject);
        rs.setValue(QStringLiteral("OtherDesc"), letter.description);
        rs.setValue(QStringLiteral("Remark"), letter.remark);
        rs.setValue(QStringLiteral("Valuate"), ValuationNumbers::storedWhole(letter.netAmount));
    });
    Saved saved;
    saved.id = rs.value(QStringLiteral("ValuationID")).toInt();
    for (Row row : rows) {
        if (adding)
            row.valTrnid = 0;
        saved.keys << writeItem(saved.id, row);
    }
    tx.commit();
    return saved;
}

qint64 saveRow(qint32 id, const Row& row)
{
    Transaction tx;
    const qint64 key = writeItem(id, row);
    tx.commit();
    return key;
}

} // namespace vesk::MotorLetterStore
