#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

class Recordset;

// The narrative headings of miscellaneous, engineering and fire reports (HeadingMaster),
// kept per report kind and numbered within it.
namespace KindHeadingStore {

// What a refused save says; the window shows the same words.
inline const QString NoHeading = QStringLiteral(" Please enter heading description ! ");
inline const QString NoKind =
    QStringLiteral("The report kind of the heading is none of ENG, MIS, FIR and MAR.");
// The kinds the heading window offers, in list order.
inline const QStringList Kinds = {QStringLiteral("ENG"), QStringLiteral("MIS"), QStringLiteral("FIR"),
                                  QStringLiteral("MAR")};

// The headings of a kind by position (DefaSrno): HedId, DefaSrno, Heading.
void openKindHeadings(Recordset& rs, const QString& kind);
// Whether a heading of the kind has the text, letter case ignored in every script.
bool headingExists(const QString& kind, const QString& heading);
// Adds a heading to the kind (key 0) or rewrites the heading of the key. A heading without
// a position (DefaSrno 0) takes the highest position of the kind plus one. Returns its key.
// A heading of blanks only (3314) and a kind the window does not offer (3201) are refused.
qint64 saveKindHeading(qint64 hedId, const QString& kind, const QString& heading);

} // namespace KindHeadingStore
} // namespace vesk
