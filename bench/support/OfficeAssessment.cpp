// The assessment lines of OfficeData::fillAssessment.
#include "OfficeData.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace vesk::bench {

namespace {

const char* const Parts[] = {"FRONT BUMPER",
                             "HEAD LAMP ASSY RH",
                             "HEAD LAMP ASSY LH",
                             "BONNET",
                             "FRONT GRILLE",
                             "RADIATOR",
                             "CONDENSER",
                             "FRONT PANEL",
                             "FENDER RH",
                             "FENDER LH",
                             "FRONT DOOR RH",
                             "WIND SHIELD GLASS",
                             "FOG LAMP RH",
                             "BUMPER BRACKET",
                             "ORVM RH",
                             "BONNET HINGE SET",
                             "RADIATOR FAN",
                             "HORN",
                             "AIR FILTER HOUSING",
                             "LOWER ARM LH"};
const char* const Labours[] = {"R/R FRONT BUMPER",      "DENTING FENDER RH",     "PAINTING BONNET",
                               "PAINTING FRONT BUMPER", "WELDING FRONT PANEL",   "ALIGNMENT & BALANCING",
                               "AC GAS CHARGING",       "R/R HEAD LAMP ASSY RH", "DENTING FRONT PANEL",
                               "PAINTING FENDER RH"};
const char* const Remarks[] = {"", "", "", "Allowed", "Repairable", "Not Damaged", "Old Damage"};

// Sub-groups of the schema with their group: spare parts (1), labour (2).
struct SubGroupOf
{
    int subgroup;
    int group;
};
// Five sub-groups of spare parts, then seven of labour. A code added here must stay below the size
// of the serial array in fillAssessment, which is indexed by it.
constexpr SubGroupOf SubGroups[] = {{1, 1}, {3, 1}, {4, 1}, {5, 1}, {12, 1}, {2, 2},
                                    {6, 2}, {7, 2}, {8, 2}, {9, 2}, {11, 2}, {13, 2}};

} // namespace

// Derives each line from its number n alone, through remainders with different divisors, so the
// same call writes the same lines and the special cases fall on different mixtures of parts and
// labour.
void OfficeData::fillAssessment(Connection& db, qint32 transactionno, int lines) const
{
    Transaction tx(db);
    // The lines below carry the type and description of one of these two rows, 1 for parts and 3
    // for labour, and the same rates of 18 and 0; change them together.
    db.execute(
        "INSERT OR REPLACE INTO AssTaxTran (Transactionno, TaxType, TaxGroup, TaxDescription, tax1, tax2) "
        "VALUES (?, 1, 'Parts', 'GST on parts', 18, 0), (?, 3, 'Labour', 'GST on labour', 18, 0)",
        {transactionno, transactionno});
    int serial[14] = {};
    for (int n = 0; n < lines; ++n) {
        // As 7 and 12 have no common divisor, twelve lines in a row visit all twelve sub-groups
        // once, in the order of entries 0, 7, 2, 9 and so on.
        const SubGroupOf& at = SubGroups[(n * 7) % std::size(SubGroups)];
        const bool part = at.group == 1;
        const QString name =
            QString::fromLatin1(part ? Parts[n % std::size(Parts)] : Labours[n % std::size(Labours)]);
        // Estimates run from 250 to 9249.
        const double estimate = 250.0 + (n * 137) % 9000;
        const bool notAllowed = n % 11 == 5;
        const double assessed = notAllowed ? 0 : estimate * 0.85;
        const QString description = n % 7 == 3 ? wordProcessorRtf(n, 2) : QString();
        db.execute(
            "INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour, remark, EQty, "
            "Estimated, AQty, NilDep, AssessedXdep, Assessed50dep, Assessed30dep, labour, DELITM, KO, "
            "Endorsment, Tax1, Tax2, TaxType, TaxDescription, DescriptionRtf, SupraceDescrip, AddedDum, "
            "Modlno) "
            "VALUES (?, ?, ?, ?, ?, ?, '1', ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 18, 0, ?, ?, ?, ?, 0, 0)",
            {transactionno, at.subgroup, at.group, ++serial[at.subgroup], name,
             QString::fromLatin1(Remarks[n % std::size(Remarks)]), estimate, notAllowed ? "0" : "1",
             part && at.subgroup == 5 ? assessed : 0.0,
             part && at.subgroup != 5 && at.subgroup != 12 ? assessed : 0.0,
             part && at.subgroup == 12 ? assessed : 0.0, 0.0, part ? 0.0 : assessed, notAllowed, part ? 1 : 3,
             part ? "GST on parts" : "GST on labour", description, description.isEmpty()});
    }
    tx.commit();
}

} // namespace vesk::bench
