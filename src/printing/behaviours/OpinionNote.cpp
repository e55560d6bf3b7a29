/*
 * Supplies the starting lines of a theft opinion's note and, for printing, drops the openings that
 * are still exactly as supplied. Both functions draw on the same list, so a reworded opening is
 * also recognised when printed.
 */
#include "printing/behaviours/OpinionNote.h"

#include "platform/richtext/Rtf.h"

namespace vesk {

namespace {

// Counts from the top of opinionNoteLines(), so the openings must stay first there.
constexpr int UnfinishedOpenings = 2;

} // namespace

QStringList opinionNoteLines()
{
    return {QStringLiteral("Market value of vehicle at the time of theft i.e."),
            QStringLiteral("Market value of vehicle at the time of theft i.e. as "),
            QStringLiteral("OUR OPINION IS BASED UPON:-  "),
            QStringLiteral("1) Make and Model of the Stolen Vehicle "),
            QStringLiteral("2) Year of make "),
            QStringLiteral("3) Date of Registration "),
            QStringLiteral("4) Condition of the stolen vehicle at the time of theft "),
            QStringLiteral("5) Demand for such type of private vehicle in the market of second hand private vehicle during")};
}

QString printedOpinionNote(const QString& rtfOrText)
{
    // Trimmed on both sides of the comparison, as one opening ends in a space. Only a whole line
    // matches: "... i.e. 50000" counts as finished and is kept.
    QStringList unfinished = opinionNoteLines().mid(0, UnfinishedOpenings);
    for (QString& line : unfinished)
        line = line.trimmed();
    const QStringList lines = rtfToPlainText(rtfOrText).split(u'\n');
    QStringList kept;
    for (const QString& line : lines)
        if (!unfinished.contains(line.trimmed()))
            kept << line;
    // Nothing was dropped, so the original goes back with its formatting. Otherwise the result is
    // plain text.
    if (kept.size() == lines.size())
        return rtfOrText;
    return kept.join(u'\n').trimmed();
}

} // namespace vesk
