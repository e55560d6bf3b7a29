/*
 * Reads and writes the rows of HeadingMaster by report kind, which is kept in the column Shiftto.
 * saveKindHeading checks the text and the kind before it opens a row, then lets writeRow run a
 * lambda that fills the fields.
 */
#include "masters/KindHeadingStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "common/TextMatch.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::KindHeadingStore {

void openKindHeadings(Recordset& rs, const QString& kind)
{
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT HedId, DefaSrno, Heading FROM HeadingMaster WHERE Shiftto = ? "
                                     "ORDER BY DefaSrno, HedId"),
                      {kind});
}

bool headingExists(const QString& kind, const QString& heading)
{
    // The values are bound in the order of the placeholders: first the kind, then the text of the
    // appended clause.
    return DbCon()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM HeadingMaster WHERE Shiftto = ? AND ") +
                           TextMatch::equalsClause(QStringLiteral("Heading")),
                       {kind, heading})
               .toInt() > 0;
}

qint64 saveKindHeading(qint64 hedId, const QString& kind, const QString& heading)
{
    RowChecks::requireText(heading, NoHeading);
    if (!Kinds.contains(kind))
        throw VeskError(ErrNo::RelatedRecordRequired, NoKind);
    return writeRow(QStringLiteral("HeadingMaster"), QStringLiteral("HedId"), hedId, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("Shiftto"), kind);
        // A heading that has a number keeps it, so changing its text does not move it. If the
        // highest number of the kind is 7, a new heading gets 8; COALESCE gives the first heading
        // of an empty kind 1.
        if (rs.value(QStringLiteral("DefaSrno")).toInt() == 0) {
            const int next =
                DbCon()
                    .scalar(QStringLiteral("SELECT COALESCE(MAX(DefaSrno), 0) + 1 FROM HeadingMaster "
                                           "WHERE Shiftto = ?"),
                            {kind})
                    .toInt();
            rs.setValue(QStringLiteral("DefaSrno"), next);
        }
        rs.setValue(QStringLiteral("Heading"), heading);
    });
}

} // namespace vesk::KindHeadingStore
