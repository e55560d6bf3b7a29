/*
 * Reads, builds, merges and writes the damage lines of a report without touching a window. A grid
 * is filled from the stored lines, or from one blank line per heading of the master. Merging works
 * on lists in memory only; store and remove write a single record, found by its trnauto. That id
 * ties a line to its record, so it has to survive every change of the line's texts.
 */
#include "motor/SpotLines.h"

#include "common/RowWrite.h"
#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridList.h"

#include <algorithm>
#include <cmath>

namespace vesk::SpotLines {

namespace {

qint64 leadingWhole(const QString& text)
{
    // The fraction is cut off, not rounded: "3.7" gives 3. The bounds lie just inside the range of
    // qint64, since converting a double beyond it is undefined.
    const double whole = std::trunc(leadingNumber(text));
    // Out of a key's range the text is refused by name.
    return whole > -9.2e18 && whole < 9.2e18 ? qint64(whole) : keyOfText(text);
}

} // namespace

QList<Line> stored(qint32 transactionno)
{
    Recordset rs;
    // trnauto settles the order of lines that share a serial number, so they come back the same
    // way each time.
    RssetopenReadOnly(rs, QStringLiteral("SELECT SpotSheet3.* FROM SpotSheet3 WHERE Transactionno = ? ORDER BY SRNO, trnauto"),
                      {transactionno});
    QList<Line> lines;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Line line;
        line.srno = rs.text(QStringLiteral("SRNO"));
        line.heading = rs.text(QStringLiteral("Heading"));
        line.description = rs.text(QStringLiteral("Description"));
        line.headingNumber = rs.text(QStringLiteral("HeadingNumber"));
        line.descriptionRtf = rs.text(QStringLiteral("DescriptionRTF"));
        line.trnauto = rs.value(QStringLiteral("trnauto")).toLongLong();
        lines << line;
    }
    return lines;
}

QList<Heading> headings()
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT HeadingNumber, Heading FROM SpotMaster1 ORDER BY HeadingNumber"));
    QList<Heading> result;
    while (q.next())
        result << Heading{q.value(0).toLongLong(), q.value(1).toString()};
    return result;
}

QString headingList(const QList<Heading>& headings)
{
    QList<QVariantList> rows;
    // The values stand in the order of the field names given to build below: text, then number.
    for (const Heading& h : headings)
        rows << QVariantList{h.text, h.number};
    return QStringLiteral("|") +
           GridList::build({QStringLiteral("Heading"), QStringLiteral("HeadingNumber")}, rows,
                           QStringLiteral("Heading"), QStringLiteral("HeadingNumber"));
}

QList<Line> headingRows(const QList<Heading>& headings)
{
    QList<Line> rows;
    for (const Heading& h : headings) {
        Line line;
        // The size is taken before the line is added, so the first row gets 1. trnauto stays 0, so
        // storing such a line adds a record.
        line.srno = QString::number(rows.size() + 1);
        line.heading = h.text;
        line.headingNumber = QString::number(h.number);
        rows << line;
    }
    return rows;
}

qint64 store(qint32 transactionno, const Line& line)
{
    qint64 key = line.trnauto;
    // An id whose record has been deleted falls back to 0 and a new record is added. The line
    // itself is const, so the caller must keep the id returned; with the old one, the next store
    // would add yet another record.
    if (key > 0 && DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM SpotSheet3 WHERE trnauto = ?"), {key}).toInt() == 0)
        key = 0;
    return writeRow(QStringLiteral("SpotSheet3"), QStringLiteral("trnauto"), key, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("Transactionno"), transactionno);
        rs.setValue(QStringLiteral("SRNO"), leadingWhole(line.srno));
        rs.setValue(QStringLiteral("Heading"), line.heading);
        rs.setValue(QStringLiteral("Description"), line.description);
        rs.setValue(QStringLiteral("HeadingNumber"), leadingWhole(line.headingNumber));
        rs.setValue(QStringLiteral("DescriptionRTF"), line.descriptionRtf);
    });
}

void remove(qint64 trnauto)
{
    DbCon().execute(QStringLiteral("DELETE FROM SpotSheet3 WHERE trnauto = ?"), {trnauto});
}

// With rows A, B and lines B, C, C: B goes into row 1, the first C is appended as row 2, and the
// second C finds that row and overwrites it. The answer is 1, 2.
QList<int> merge(QList<Line>& rows, const QList<Line>& lines)
{
    QList<int> taken;
    for (const Line& line : lines) {
        qsizetype at = 0;
        while (at < rows.size() && rows.at(at).heading != line.heading)
            ++at;
        if (at == rows.size())
            rows.append(Line{});
        // The reference is taken after the append, which may move the list's elements.
        Line& row = rows[at];
        // The incoming line carries the id of the other report's record. Kept, it would make a
        // later store overwrite that record instead of this report's own.
        const qint64 id = row.trnauto;
        row = line;
        row.trnauto = id;
        if (!taken.contains(int(at)))
            taken << int(at);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
}

QString nextSrno(const QString& above)
{
    // "4" gives "5", and a text without a number gives "1". Rows further down are not renumbered
    // here.
    return QString::number(leadingWhole(above) + 1);
}

QString stockSentences(qint64 headingNumber)
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT particuler FROM SpotMaster2 WHERE HeadingNumber = ? ORDER BY rowid"),
                                {headingNumber});
    QString result;
    while (q.next()) {
        const QString sentence = q.value(0).toString();
        // Blankness is judged on the trimmed text, but the sentence is added with its own spaces.
        // A heading without sentences gives an empty text.
        if (!sentence.trimmed().isEmpty())
            result += sentence + QStringLiteral("\r\n");
    }
    return result;
}

} // namespace vesk::SpotLines
