#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

class Recordset;

// The narrative headings of miscellaneous, engineering and fire reports (HeadingMaster),
// kept per report kind and numbered within it.
namespace KindHeadingStore {

inline constexpr int HeadingSize = 90;
// The kinds the heading window offers, in list order.
inline const QStringList Kinds = {QStringLiteral("ENG"), QStringLiteral("MIS"), QStringLiteral("FIR"),
                                  QStringLiteral("MAR")};

// The headings of a kind by position (DefaSrno): HedId, DefaSrno, Heading.
void openKindHeadings(Recordset& rs, const QString& kind);
// Whether a heading of the kind has the text, letter case ignored.
bool headingExists(const QString& kind, const QString& heading);
// Adds a heading to the kind (key 0) or rewrites the heading of the key. A heading without
// a position (DefaSrno 0) takes the highest position of the kind plus one. Returns its key.
int saveKindHeading(int hedId, const QString& kind, const QString& heading);

} // namespace KindHeadingStore
} // namespace vesk
