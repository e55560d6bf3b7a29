/*
 * Maps a motor letter and its rows onto their tables through one constant store description, whose
 * row fields also read the template's rows. Group names come from a join with GroupMaster and are
 * only read; they are not among the fields a save writes. The list of letters bypasses that
 * description and is read from the header table as texts ready to show.
 */
#include "valuation/MotorLetterStore.h"

#include "valuation/LetterRowsStore.h"

#include "claimreport/DateTexts.h"
#include "platform/db/Recordset.h"

namespace vesk::MotorLetterStore {

namespace {

using LetterField = StoredFields<Letter>;
using RowField = StoredFields<Row>;

// The header's fields and the rows', in the order they are written; the table numbers a new letter.
const LetterRowsStore<Letter, Row> Store{
    .headerTable = QStringLiteral("ValuationMaster"),
    .rowsTable = QStringLiteral("ValuationTransaction"),
    .rowKey = QStringLiteral("ValTrnid"),
    .id = &Letter::id,
    .key = &Row::valTrnid,
    .header = {LetterField::text(QStringLiteral("ReportLeft"), &Letter::reportLeft),
               LetterField::whole(QStringLiteral("ReportNo"), &Letter::reportNo),
               LetterField::date(QStringLiteral("ReportDate"), &Letter::reportDate),
               LetterField::text(QStringLiteral("ValutaerName"), &Letter::toName),
               LetterField::text(QStringLiteral("ValutaerAdd1"), &Letter::toAddress),
               LetterField::text(QStringLiteral("Froms"), &Letter::forName),
               LetterField::text(QStringLiteral("FromsAddress"), &Letter::forAddress),
               LetterField::text(QStringLiteral("Subject"), &Letter::subject),
               LetterField::text(QStringLiteral("OtherDesc"), &Letter::description),
               LetterField::text(QStringLiteral("Remark"), &Letter::remark),
               LetterField::whole(QStringLiteral("Valuate"), &Letter::netAmount)},
    // The template's rows have the same fields (its heading field spelt "Leftheading").
    .rows = {RowField::whole(QStringLiteral("Srno"), &Row::srno),
             RowField::text(QStringLiteral("LeftHeading"), &Row::leftHeading),
             RowField::text(QStringLiteral("DefaultValue"), &Row::value1),
             RowField::text(QStringLiteral("DefaultValue2"), &Row::value2),
             RowField::whole(QStringLiteral("Serial"), &Row::serial),
             RowField::whole(QStringLiteral("GrouPiD"), &Row::groupId)},
};

// Read beside a row's fields from the group it is under.
const RowField GroupName{RowField::text(QStringLiteral("Groupnm"), &Row::groupName)};

} // namespace

QList<QStringList> letterList()
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT ReportNo, ValuationID, ReportLeft, ReportDate, ValutaerName, ValutaerAdd1, "
                                         "Froms, FromsAddress FROM ValuationMaster ORDER BY ValuationID"));
    // These names fix the position of each text in a letter's list: 0 is the report number, 1 the
    // id, 3 the date. Each of them has to be a column of the SELECT above.
    static const QStringList fields{QStringLiteral("ReportNo"),     QStringLiteral("ValuationID"),
                                    QStringLiteral("ReportLeft"),   QStringLiteral("ReportDate"),
                                    QStringLiteral("ValutaerName"), QStringLiteral("ValutaerAdd1"),
                                    QStringLiteral("Froms"),        QStringLiteral("FromsAddress")};
    QList<QStringList> letters;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList row;
        // The date alone goes through DateTexts; the other fields are taken as the recordset's
        // text.
        for (const QString& field : fields)
            row << (field == QLatin1String("ReportDate") ? DateTexts::shown(rs.value(field)) : rs.text(field));
        letters << row;
    }
    return letters;
}

// Only the report number is proposed here. The id of a new letter comes from the table itself, so
// there is no counterpart to the machinery letters' nextValuationId.
int nextReportNo()
{
    return Store.nextNumber(QStringLiteral("ReportNo"));
}

// The inner join drops a template row whose group is not in GroupMaster. IdHed settles the order
// of rows that share a group and a serial number.
QList<Row> templateRows()
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT ValuationFormat.*, GroupMaster.Groupnm FROM ValuationFormat"
                                         " INNER JOIN GroupMaster ON ValuationFormat.GrouPiD = GroupMaster.GroupID"
                                         " ORDER BY ValuationFormat.GrouPiD, ValuationFormat.Srno, ValuationFormat.IdHed"));
    QList<Row> out;
    for (; !rs.eof(); rs.moveNext()) {
        Row r;
        // The row fields are those of a stored letter, so the template table has to offer the same
        // columns. valTrnid is not read and stays 0, which marks the row as not yet stored.
        Store.rows.read(rs, r);
        // Read apart from Store.rows on purpose: a field added there would also be written to
        // ValuationTransaction by every save.
        GroupName.read(rs, r);
        // The template's own key goes to idHed, not to valTrnid, where it would pass for the key
        // of a stored row.
        r.idHed = rs.value(QStringLiteral("IdHed")).toLongLong();
        out << r;
    }
    return out;
}

std::optional<Letter> load(qint32 id)
{
    return Store.load(id);
}

// The join leaves out a row whose group is gone, so the list can be shorter than what is stored
// for the letter. GroupName is passed along because Groupnm comes from GroupMaster and is not one
// of the store's row fields.
QList<Row> rows(qint32 id)
{
    return Store.readRows(QStringLiteral("SELECT ValuationTransaction.*, GroupMaster.Groupnm FROM ValuationTransaction"
                                         " INNER JOIN GroupMaster ON ValuationTransaction.GrouPiD = GroupMaster.GroupID"
                                         " WHERE ValuationTransaction.ValuationID = ? ORDER BY ValuationTransaction.ValTrnid"),
                          id, GroupName);
}

// This store sets no storesRow test, so unlike a machinery line a row is not left out for being
// empty. The keys match the given rows by index.
Saved save(const Letter& letter, const QList<Row>& rows)
{
    const auto saved = Store.save(letter, rows);
    return {saved.id, saved.keys};
}

// The group is stored through groupId; a change to groupName alone writes nothing of it.
qint64 saveRow(qint32 id, const Row& row)
{
    return Store.saveRow(id, row);
}

} // namespace vesk::MotorLetterStore
