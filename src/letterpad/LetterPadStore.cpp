/*
 * Moves letters between rows of the letter table and Letter values. letter() and save() map the
 * same columns in opposite directions, so a field added to one belongs in the other too. Some
 * columns are named unlike their fields: Ref holds refRtf, Subdesc holds subjectRtf and enclo
 * holds enclosuresRtf.
 */
#include "letterpad/LetterPadStore.h"

#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"

namespace vesk::LetterPadStore {

// EXISTS lets the database stop at the first row instead of counting them.
bool hasLetters()
{
    return DbCon().scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM letter)")).toBool();
}

// MAX over an empty table is null, which COALESCE turns into 0, so the first proposal is 1; with
// 41 as the highest SrNo it is 42. Nothing is reserved by asking.
qint64 proposedReference()
{
    return DbCon().scalar(QStringLiteral("SELECT COALESCE(MAX(SrNo), 0) FROM letter")).toLongLong() + 1;
}

// An empty result means that no row has this SrNo; the caller must test for it.
std::optional<Letter> letter(qint64 srNo)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM letter WHERE SrNo = ?"), {srNo});
    if (rs.recordCount() == 0)
        return std::nullopt;
    Letter l;
    l.srNo = srNo;
    l.compId = rs.value(QStringLiteral("CompId")).toInt();
    l.reportNo = rs.text(QStringLiteral("Reportno"));
    l.throo = rs.text(QStringLiteral("Throo"));
    // The counterpart of storedDateTime in save(): the two conversions have to stay a pair.
    l.date = dateTimeFromStored(rs.value(QStringLiteral("LetDate")));
    l.name = rs.text(QStringLiteral("NameofLet"));
    l.tothe = rs.text(QStringLiteral("Tothe"));
    l.address1 = rs.text(QStringLiteral("Address1"));
    l.address2 = rs.text(QStringLiteral("Address2"));
    l.city = rs.text(QStringLiteral("City"));
    l.att = rs.text(QStringLiteral("ATT"));
    l.attention = rs.text(QStringLiteral("Attention"));
    l.ref1 = rs.text(QStringLiteral("Ref1"));
    l.refRtf = rs.text(QStringLiteral("Ref"));
    l.subject1 = rs.text(QStringLiteral("subject1"));
    l.subjectRtf = rs.text(QStringLiteral("Subdesc"));
    l.dear = rs.text(QStringLiteral("Dear"));
    l.bodyRtf = rs.text(QStringLiteral("LetterDescription"));
    l.bodyPlain = rs.text(QStringLiteral("LetterDescription2"));
    l.enclosuresRtf = rs.text(QStringLiteral("enclo"));
    return l;
}

// SrNo is not among the fields set below, because it goes to writeRow as the key.
qint64 save(const Letter& l)
{
    return writeRow(QStringLiteral("letter"), QStringLiteral("SrNo"), l.srNo, QString(), [&](Recordset& rs) {
        rs.setValue(QStringLiteral("CompId"), l.compId);
        rs.setValue(QStringLiteral("Reportno"), l.reportNo);
        rs.setValue(QStringLiteral("Throo"), l.throo);
        rs.setValue(QStringLiteral("LetDate"), storedDateTime(l.date));
        rs.setValue(QStringLiteral("Tothe"), l.tothe);
        rs.setValue(QStringLiteral("NameofLet"), l.name);
        rs.setValue(QStringLiteral("Address1"), l.address1);
        rs.setValue(QStringLiteral("Address2"), l.address2);
        rs.setValue(QStringLiteral("City"), l.city);
        rs.setValue(QStringLiteral("ATT"), l.att);
        rs.setValue(QStringLiteral("Attention"), l.attention);
        rs.setValue(QStringLiteral("Ref1"), l.ref1);
        rs.setValue(QStringLiteral("Ref"), l.refRtf);
        rs.setValue(QStringLiteral("subject1"), l.subject1);
        rs.setValue(QStringLiteral("Subdesc"), l.subjectRtf);
        rs.setValue(QStringLiteral("Dear"), l.dear);
        rs.setValue(QStringLiteral("LetterDescription"), l.bodyRtf);
        // The caller supplies the body twice, as RTF and as plain text; neither is derived here.
        rs.setValue(QStringLiteral("LetterDescription2"), l.bodyPlain);
        rs.setValue(QStringLiteral("enclo"), l.enclosuresRtf);
    });
}

} // namespace vesk::LetterPadStore
