/*
 * Reads and writes the narrative rows of a report. headings lists the rows of HeadingMaster for a
 * kind and storedLines those of MachEleTran; both give NarrativeLine values with a hedId, by which
 * a stored text can be matched to its heading. saveLine writes one such value back, and historySql
 * only hands out a query whose one parameter, the heading's id, the caller has to bind.
 */
#include "miscreport/NarrativeStore.h"

#include "common/RowWrite.h"
#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"

namespace vesk::NarrativeStore {

QList<NarrativeLine> headings(const QString& kind)
{
    QList<NarrativeLine> lines;
    Recordset rs;
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT HedId, Heading, DefaSrno FROM HeadingMaster WHERE Shiftto = ? "
                                     "ORDER BY DefaSrno, HedId"),
                      {kind});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The texts and lineno keep their defaults, so a line fresh from its heading counts as not
        // stored: its lineno is 0.
        NarrativeLine line;
        line.hedId = rs.value(QStringLiteral("HedId")).toLongLong();
        line.heading = rs.text(QStringLiteral("Heading"));
        line.srno = rs.text(QStringLiteral("DefaSrno"));
        lines.append(line);
    }
    return lines;
}

QList<NarrativeLine> storedLines(qint32 transactionno)
{
    QList<NarrativeLine> lines;
    Recordset rs;
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT HedId, Srno, Description, Description2, Lineno FROM MachEleTran "
                                     "WHERE Transactionno = ? ORDER BY Lineno"),
                      {transactionno});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The caption stays empty, as this query does not join HeadingMaster; it has to come from
        // headings().
        NarrativeLine line;
        line.hedId = rs.value(QStringLiteral("HedId")).toLongLong();
        line.srno = rs.text(QStringLiteral("Srno"));
        line.text = rs.text(QStringLiteral("Description"));
        line.rtf = rs.text(QStringLiteral("Description2"));
        line.lineno = rs.value(QStringLiteral("Lineno")).toLongLong();
        lines.append(line);
    }
    return lines;
}

qint64 saveLine(qint32 transactionno, int policyCode, const NarrativeLine& line)
{
    return writeRow(QStringLiteral("MachEleTran"), QStringLiteral("Lineno"), line.lineno, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("Description"), line.text);
        rs.setValue(QStringLiteral("Srno"), wholeOfText(line.srno));
        // A text of blanks only, such as "  ", stores an empty rich text, while Description above
        // still gets the blanks as they are.
        rs.setValue(QStringLiteral("Description2"), line.text.trimmed().isEmpty() ? QString() : line.rtf);
        rs.setValue(QStringLiteral("HedId"), line.hedId);
        rs.setValue(QStringLiteral("Transactionno"), transactionno);
        rs.setValue(QStringLiteral("PolicyCode"), policyCode);
    });
}

QString historySql()
{
    return QStringLiteral("SELECT Description FROM MachEleTran WHERE HedId = ?");
}

} // namespace vesk::NarrativeStore
