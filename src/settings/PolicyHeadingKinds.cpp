/*
 * Two fixed tables, built on first use and shared by later calls: the report kind codes in list
 * order, and the label that belongs to each code.
 */
#include "settings/PolicyHeadingKinds.h"

#include <QHash>

namespace vesk::PolicyHeadingKinds {

const QStringList& kinds()
{
    // A code added here needs an entry in the label table below as well, or its label comes back
    // empty.
    static const QStringList list{QStringLiteral("MOT"), QStringLiteral("RIN"), QStringLiteral("OPI"),
                                  QStringLiteral("FIR"), QStringLiteral("MAR"), QStringLiteral("ENG"),
                                  QStringLiteral("MIS"), QStringLiteral("INV"), QStringLiteral("PRI"),
                                  QStringLiteral("SPO")};
    return list;
}

QString groupLabel(const QString& kind)
{
    static const QHash<QString, QString> labels{
        {QStringLiteral("MOT"), QStringLiteral("Final")},
        {QStringLiteral("SPO"), QStringLiteral("Spot")},
        {QStringLiteral("RIN"), QStringLiteral("Reinspection")},
        {QStringLiteral("OPI"), QStringLiteral("Opinion")},
        {QStringLiteral("INV"), QStringLiteral("Invistigation")},
        {QStringLiteral("MIS"), QStringLiteral("Misclenious")},
        {QStringLiteral("ENG"), QStringLiteral("Engineering")},
        {QStringLiteral("FIR"), QStringLiteral("Fire")},
        {QStringLiteral("MAR"), QStringLiteral("Marine")},
        {QStringLiteral("PRI"), QStringLiteral("PREINSPECTION")},
    };
    // The match is exact, case included: "SPO" gives "Spot" while "spo" gives an empty string.
    return labels.value(kind);
}

} // namespace vesk::PolicyHeadingKinds
