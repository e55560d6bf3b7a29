/*
 * Reads and writes the formats in LossMaster and their lines in LossAssessMaster. The two are
 * stored by separate calls and linked by LossId, with the format's name copied onto its lines as
 * groupnm. sheetLines turns the lines of all formats into blank report lines using that copy,
 * while lines and saveLines carry a single format to an editor and back. deleteFormat refuses
 * while a format has lines, so those must be gone first.
 */
#include "lossbasis/LossFormatStore.h"

#include "common/Numbering.h"
#include "common/RowWrite.h"
#include "lossbasis/KeyedRows.h"
#include "platform/core/NumberText.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>

namespace vesk::LossFormatStore {

std::vector<Format> formats()
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT LossId, LossDescrip, TotalHead, Show FROM LossMaster ORDER BY LossId"));
    std::vector<Format> out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), boolFromStored(q.value(3))});
    return out;
}

// The amounts, grand totals and idNo stay at their defaults: a format line's id is no key of a
// report's stored line, so it is not passed on. The id serves in the sort alone, where it settles
// the order of lines with equal srno.
std::vector<LossLine> sheetLines()
{
    QSqlQuery q = DbCon().query(QStringLiteral(
        "SELECT groupnm, srno, leftdesc, percentage, groupid, symbol, fieldnm, isper, LossId FROM LossAssessMaster "
        "ORDER BY LossId, srno, id"));
    std::vector<LossLine> out;
    while (q.next()) {
        LossLine line;
        line.groupnm = q.value(0).toString();
        line.srno = q.value(1).toInt();
        line.leftHeading = q.value(2).toString();
        // Null and 0 both leave the percentage text empty here, unlike in lines(), which keeps a
        // stored 0 as text and leaves just null empty.
        const double percentage = q.value(3).toDouble();
        if (percentage > 0)
            line.percentage = singleText(float(percentage));
        line.groupId = q.value(4).toInt();
        line.symbol = q.value(5).toString();
        line.fieldnm = q.value(6).toString();
        line.isper = boolFromStored(q.value(7));
        line.lossId = q.value(8).toInt();
        out.push_back(line);
    }
    return out;
}

std::vector<FormatLine> lines(int lossId)
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT id, srno, leftdesc, symbol, fieldnm, percentage FROM LossAssessMaster "
                                               "WHERE LossId = ? ORDER BY srno, id"),
                                {lossId});
    std::vector<FormatLine> out;
    while (q.next()) {
        FormatLine line;
        line.id = q.value(0).toLongLong();
        line.srno = q.value(1).toString();
        line.leftdesc = q.value(2).toString();
        line.symbol = q.value(3).toString();
        line.fieldnm = q.value(4).toString();
        line.percentage = q.value(5).isNull() ? QString() : singleText(float(q.value(5).toDouble()));
        out.push_back(line);
    }
    return out;
}

QStringList linkNames()
{
    QSqlQuery q = DbCon().query(QStringLiteral(
        "SELECT DISTINCT fieldnm FROM LossAssessMaster WHERE fieldnm IS NOT NULL AND fieldnm <> '' ORDER BY fieldnm"));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

int nextFormatNumber()
{
    // This reads LossMaster, not the lines, so a number counts as used once saveFormats has added
    // its row.
    return int(GetNextId(QStringLiteral("SELECT MAX(LossId) FROM LossMaster")));
}

void saveLines(int lossId, const QString& name, std::vector<FormatLine>& lines)
{
    // The keys stand in the order of the lines, so the index i in the callback below and the
    // position in the returned ids both point to the same line.
    std::vector<qint64> keys;
    for (const FormatLine& line : lines)
        keys.push_back(line.id);
    Transaction tx;
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT * FROM LossAssessMaster WHERE LossId = ?"), {lossId});
    const std::vector<qint64> ids = writeKeyedRows(rs, QStringLiteral("id"), keys, [&](std::size_t i, bool) {
        const FormatLine& line = lines[i];
        // The number is read once and decides both columns: "18" stores 18 with isper true, "0"
        // stores 0 with isper false.
        const double percentage = leadingNumber(line.percentage);
        rs.setValue(QStringLiteral("srno"), keyOfText(line.srno));
        rs.setValue(QStringLiteral("leftdesc"), line.leftdesc);
        rs.setValue(QStringLiteral("symbol"), line.symbol);
        rs.setValue(QStringLiteral("fieldnm"), line.fieldnm);
        rs.setValue(QStringLiteral("percentage"), percentage);
        rs.setValue(QStringLiteral("isper"), percentage > 0);
        rs.setValue(QStringLiteral("LossId"), lossId);
        // The format's number goes into groupid as well as LossId, and its name into groupnm,
        // because sheetLines reads all three from the line's own row.
        rs.setValue(QStringLiteral("groupid"), lossId);
        rs.setValue(QStringLiteral("groupnm"), name);
    });
    tx.commit();
    // The ids are copied after the commit, so a failure thrown earlier leaves the caller's lines
    // with the ids they came with, and new ones still count as not stored.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].id = ids[i];
}

void saveFormats(const std::vector<Format>& formats)
{
    Transaction tx;
    for (const Format& format : formats) {
        Recordset rs;
        Rssetopen(rs, QStringLiteral("SELECT * FROM LossMaster WHERE LossId = ?"), {format.lossId});
        // No row under this number means a new format, and its LossId has to be set here because
        // the update below writes just the two captions.
        if (rs.recordCount() == 0) {
            rs.addNew();
            rs.setValue(QStringLiteral("LossId"), format.lossId);
        }
        // The show flag of the given format is not stored here; formats() reads it from the table.
        updateRow(rs, [&] {
            rs.setValue(QStringLiteral("LossDescrip"), format.name);
            rs.setValue(QStringLiteral("TotalHead"), format.totalHead);
        });
    }
    tx.commit();
}

void deleteLine(qint64 id)
{
    DbCon().execute(QStringLiteral("DELETE FROM LossAssessMaster WHERE id = ?"), {id});
}

bool deleteFormat(int lossId)
{
    Transaction tx;
    // The check shares the transaction with the delete. Leaving here skips the commit, with
    // nothing written so far.
    if (DbCon().scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM LossAssessMaster WHERE LossId = ?)"), {lossId}).toInt())
        return false;
    DbCon().execute(QStringLiteral("DELETE FROM LossMaster WHERE LossId = ?"), {lossId});
    tx.commit();
    return true;
}

} // namespace vesk::LossFormatStore
