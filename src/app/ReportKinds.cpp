/*
 * Answers questions about report kinds from one constant table of code, type number and title,
 * plus short lists of codes for the rules that differ between kinds. Lookups by code go through
 * byCode and compare exactly, so "mot" is unknown. The functions keep no changing state and can be
 * called in any order.
 */
#include "app/ReportKinds.h"

#include "app/CommandIds.h"

#include <array>

namespace vesk::ReportKinds {

namespace {

struct Kind
{
    const char* code;
    int typeNo;
    const char* title;
};

// The type number is not the position in the table: LET is 12 but stands eleventh. codeOfTypeNo
// therefore searches for the number, and 10 and 11 find nothing.
constexpr std::array<Kind, 11> kinds{{
    {"MOT", 0, "Final"},
    {"SPO", 1, "Spot"},
    {"RIN", 2, "Reinspection"},
    {"OPI", 3, "Theft Opinion"},
    {"INV", 4, "Investigation"},
    {"MVL", 5, "Motor Valuation"},
    {"MAC", 6, "Machinary Valuation"},
    {"MIS", 7, "Miscellaneous"},
    {"ENG", 8, "Engineering"},
    {"FIR", 9, "Fire"},
    {"LET", 12, "Letter Pad"},
}};

// The pointer leads into the constant table, so it stays valid and is never to be deleted; null
// means an unknown code.
const Kind* byCode(const QString& code)
{
    for (const Kind& k : kinds)
        if (code == QLatin1String(k.code))
            return &k;
    return nullptr;
}

} // namespace

bool isKnown(const QString& code)
{
    return byCode(code) != nullptr;
}

QString codeOfTypeNo(int typeNo)
{
    for (const Kind& k : kinds)
        if (k.typeNo == typeNo)
            return QLatin1String(k.code);
    return {};
}

std::optional<int> typeNoOfHeadingKind(const QString& code)
{
    // The kinds a report heading can carry that have a window; valuations and letters have no heading.
    static const QStringList headed{"MOT", "SPO", "RIN", "OPI", "INV", "MIS", "ENG", "FIR"};
    if (!headed.contains(code))
        return std::nullopt;
    // byCode is used without a null check because each code in headed is also in kinds; a code
    // added to headed alone would break this.
    return byCode(code)->typeNo;
}

std::optional<int> fixedPolicyCode(const QString& code)
{
    if (code == QLatin1String("MOT"))
        return 1;
    if (code == QLatin1String("SPO"))
        return 2;
    return std::nullopt;
}

bool needsHeading(const QString& code)
{
    // The heading kinds of typeNoOfHeadingKind without MOT and SPO, which fixedPolicyCode serves;
    // a new kind with a heading has to go into both lists.
    static const QStringList headed{"RIN", "OPI", "INV", "MIS", "ENG", "FIR"};
    return headed.contains(code);
}

bool setsShiftto(const QString& code)
{
    return code == QLatin1String("MIS") || code == QLatin1String("ENG") || code == QLatin1String("FIR");
}

bool isClaimKind(const QString& code)
{
    return isKnown(code) && code != QLatin1String("MAC") && code != QLatin1String("MVL") &&
           code != QLatin1String("LET");
}

QString kindOfNewCommand(int commandId)
{
    // Each code returned here has to stand in kinds as well, since SurveyRepor opens nothing for a
    // code that isKnown refuses.
    switch (commandId) {
    case Cmd::NewSpot:
        return QStringLiteral("SPO");
    case Cmd::NewFinal:
        return QStringLiteral("MOT");
    case Cmd::NewReinspection:
        return QStringLiteral("RIN");
    case Cmd::NewTheftOpinion:
        return QStringLiteral("OPI");
    case Cmd::NewInvestigation:
        return QStringLiteral("INV");
    case Cmd::NewMotorValuation:
        return QStringLiteral("MVL");
    case Cmd::NewEngineering:
        return QStringLiteral("ENG");
    case Cmd::NewMiscellaneous:
        return QStringLiteral("MIS");
    case Cmd::NewFire:
        return QStringLiteral("FIR");
    case Cmd::MachinaryValuation:
        return QStringLiteral("MAC");
    case Cmd::LetterPad:
        return QStringLiteral("LET");
    default:
        return {};
    }
}

QString title(const QString& code)
{
    const Kind* k = byCode(code);
    // An unknown code comes back as it is, so a message still has something to name.
    return k ? QString::fromLatin1(k->title) : code;
}

} // namespace vesk::ReportKinds
