/*
 * Answers what a report kind's captions, type number, help topics and print layout are. Most
 * answers come from one constant table, searched by the kind's code through rowOf; an unknown code
 * gives an empty text or no number. The layout name and the tab captions do not use the table.
 * There is no changing state, so the functions can be called in whatever order.
 */
#include "miscreport/MiscKind.h"

#include <array>

namespace vesk::MiscKind {

namespace {

struct KindRow
{
    const char* code;
    const char* name;
    int typeNo;
    int loadHelp;
    int activationHelp;
    std::array<int, 5> tabHelp; // tabs 0 to 4; the photo tab keeps the topic
};

// Rows are found by code, so their order does not matter. For "FIR" the type number is 9, the load
// topic 125 and the activation topic 30.
constexpr KindRow kindRows[] = {
    {"MIS", "Miscellaneous", 7, 144, 95, {122, 82, 83, 84, 2}},
    {"ENG", "Engineering", 8, 122, 122, {9, 78, 79, 80, 2}},
    {"FIR", "Fire", 9, 125, 30, {125, 86, 87, 88, 2}},
};

// The comparison is case-sensitive: "FIR" is found, "fir" is not. The pointer leads into the
// constant table and stays valid; callers must test it for null.
const KindRow* rowOf(const QString& kind)
{
    for (const KindRow& row : kindRows)
        if (kind == QLatin1String(row.code))
            return &row;
    return nullptr;
}

} // namespace

bool isKnown(const QString& kind)
{
    return rowOf(kind) != nullptr;
}

QString name(const QString& kind)
{
    const KindRow* row = rowOf(kind);
    return row ? QString::fromLatin1(row->name) : QString();
}

// An unknown kind keeps its empty text instead of becoming a lone "&".
QString firstTabCaption(const QString& kind)
{
    const QString kindName = name(kind);
    return kindName.isEmpty() ? kindName : QLatin1Char('&') + kindName;
}

QString caption(const QString& kind, bool savedReport)
{
    const KindRow* row = rowOf(kind);
    if (!row)
        return {};
    return QString::fromLatin1(row->name) + QStringLiteral(" Report") +
           (savedReport ? QStringLiteral(" in Edit Mode") : QString());
}

std::optional<int> reportTypeNo(const QString& kind)
{
    const KindRow* row = rowOf(kind);
    return row ? std::optional<int>(row->typeNo) : std::nullopt;
}

std::optional<int> loadHelpContext(const QString& kind)
{
    const KindRow* row = rowOf(kind);
    return row ? std::optional<int>(row->loadHelp) : std::nullopt;
}

std::optional<int> activationHelpContext(const QString& kind)
{
    const KindRow* row = rowOf(kind);
    return row ? std::optional<int>(row->activationHelp) : std::nullopt;
}

// The bounds are tested before the array is read. For "FIR", tab 3 gives 88, while tab 5 (Photos)
// lies past the five entries and gives none.
std::optional<int> tabHelpContext(const QString& kind, int tab)
{
    const KindRow* row = rowOf(kind);
    if (!row || tab < 0 || tab >= int(row->tabHelp.size()))
        return std::nullopt;
    return row->tabHelp.at(std::size_t(tab));
}

QString saveTooltip(const QString& kind, const QString& reportText)
{
    const KindRow* row = rowOf(kind);
    if (!row)
        return {};
    return QStringLiteral("Save ") + QString::fromLatin1(row->name) + QStringLiteral(" Report ") + reportText;
}

// The array must keep the order of the Tab enum with one entry per tab, as TabCount (6) is the
// bound for the index.
QString tabCaption(int tab)
{
    static const char* const captions[] = {"&Miscellaneous Report", "&Continue Sheet 2", "&Assessment", "&Remark",
                                           "Survey Fees Bi&ll", "Attach &Photo"};
    return tab >= 0 && tab < TabCount ? QString::fromLatin1(captions[tab]) : QString();
}

// Compares the code itself instead of using rowOf, so an unknown or empty kind still gets a
// layout.
QString layoutName(const QString& kind)
{
    if (kind == QLatin1String("FIR"))
        return QStringLiteral("FireReport");
    if (kind == QLatin1String("ENG"))
        return QStringLiteral("MachiNaryReport");
    return QStringLiteral("EleMach");
}

} // namespace vesk::MiscKind
