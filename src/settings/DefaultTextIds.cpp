/*
 * Keeps one fixed table of default-text ids and titles and answers both lookups from it, so a pair
 * added to the table reaches the id list and the title search alike.
 */
#include "settings/DefaultTextIds.h"

#include <QHash>

namespace vesk::DefaultTextIds {

namespace {

struct Entry
{
    const char* id;
    const char* title;
};

const Entry entries[] = {
    {"Enclose", "Default Enclose"},
    {"Remark", "Default Remark"},
    {"FBCDesc", "Instruction Billcheck"},
    {"fbcremark", "Default Billcheck Remark "},
    {"FinalSpotHed", "Instruction Of survey report "},
    {"FinalSpotHed2", "Heading Details "},
    {"LetterDesc", "Leter format"},
    {"TotallossHeader", "Heading Details TotallossHeader"},
    {"TotallossFooter", "Footer Details "},
    {"reinspectionheading", "Reinspection Header "},
    {"RemarkInsp", "Remark "},
    {"Instruction", ""},
    {"remarkMACVAL", ""},
    {"Headerdesc", ""},
    {"Footerdesc", ""},
};

} // namespace

const QStringList& ids()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList list = [] {
        QStringList l;
        for (const Entry& e : entries)
            l << QString::fromLatin1(e.id);
        return l;
    }();
    return list;
}

QString title(const QString& defaID)
{
    // The comparison is case-sensitive: "fbcremark" finds its title, while "FBCRemark" matches
    // nothing and falls through to the null string.
    for (const Entry& e : entries)
        if (defaID == QLatin1String(e.id))
            return QString::fromLatin1(e.title);
    return {};
}

} // namespace vesk::DefaultTextIds
