/*
 * Turns the rows of parts and labour sheets into assessment lines and stores them for a saved
 * report. Sheet rows become SheetLine records, linesFor adds group, serial number and tax to each,
 * and takeOver writes the results in one transaction. The tax set must exist before the lines are
 * built, because they take their tax from it. Heading and totals follow after the commit.
 */
#include "estimateimport/EstimateTakeOver.h"

#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentRules.h"
#include "assessment/AssessmentStore.h"
#include "estimateimport/ImportErrors.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/grid/GridFile.h"
#include "platform/ui/WorkProgress.h"

#include <QFileInfo>

namespace vesk::EstimateTakeOver {

QList<SheetLine> linesOf(const GridFileData& sheet)
{
    QList<SheetLine> lines;
    // Row 0 is not taken as a line, so a sheet of one row gives none. Column 0 is passed over as
    // well, and a row that is too short yields empty texts instead of failing.
    for (int row = 1; row < sheet.texts.size(); ++row) {
        const QStringList& cells = sheet.texts.at(row);
        lines.append({cells.value(1), cells.value(2), cells.value(3)});
    }
    return lines;
}

QList<SheetLine> readSheet(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    GridFileData sheet;
    const GridFileResult result = readGridFile(path, sheet);
    if (!result.ok())
        throw VeskError(ImportErrNo::BadFileFormat, result.message);
    return linesOf(sheet);
}

// Separators are removed before the number is read: "1,250.50" reaches leadingNumber as "1250.50"
// and "12 500" as "12500".
double amountOf(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    digits.remove(QLatin1Char(' '));
    digits.remove(QLatin1Char('\t'));
    digits.remove(QLatin1Char('\r'));
    digits.remove(QLatin1Char('\n'));
    return leadingNumber(digits);
}

namespace {

struct GroupOf
{
    qint32 subgroupcode;
    qint32 groupcode;
};

GroupOf groupOf(const QList<AssessmentStore::SubGroup>& groups, qint32 subgroupcode)
{
    for (const AssessmentStore::SubGroup& g : groups)
        if (g.subgroupcode == subgroupcode)
            return {g.subgroupcode, g.groupcode};
    // Thrown while the lines are still being built, before takeOver opens its transaction, so no
    // line has been stored.
    throw VeskError(ImportErrNo::BadFileFormat,
                    QStringLiteral("The assessment group %1 is missing: the estimate cannot be imported.").arg(subgroupcode));
}

void appendLines(std::vector<AssessmentLine>& out, AssessmentHost& host, bool addendum, const QList<SheetLine>& sheet,
                 const GroupOf& group)
{
    if (sheet.isEmpty())
        return;
    const qint32 report = host.transactionno();
    const int taxType = AssessmentRules::defaultTaxType(group.groupcode);
    // Looked up once per sheet, since all its lines share one group and therefore one tax.
    const std::optional<AssessmentStore::TaxKind> tax = AssessmentStore::reportTax(report, taxType);
    // Numbering goes on from the group's stored lines: if nextSerial gives 8, three rows get 8, 9
    // and 10.
    int serial = AssessmentRules::nextSerial(AssessmentStore::highestSerial(report, group.subgroupcode));
    for (const SheetLine& row : sheet) {
        AssessmentLine line;
        line.subgroupcode = group.subgroupcode;
        line.groupcode = group.groupcode;
        line.srno = serial++;
        line.partLabour = row.particular;
        line.estimated = amountOf(row.amount);
        line.descriptionRtf = row.description;
        line.taxType = taxType;
        // The report's own tax replaces the group's default type. Without one the default type
        // stays, and the other tax fields keep the values a new AssessmentLine has.
        if (tax) {
            line.taxType = tax->taxType;
            line.tax1 = tax->tax1;
            line.tax2 = tax->tax2;
            line.taxDescription = tax->description;
        }
        line.addedDum = addendum;
        line.modlno = host.model();
        out.push_back(line);
    }
}

} // namespace

// Parts come before labour in the result. A group is looked up only for a sheet that has lines, so
// a missing labour group does not stop an import of parts alone.
std::vector<AssessmentLine> linesFor(AssessmentHost& host, bool addendum, const QList<SheetLine>& parts,
                                     const QList<SheetLine>& labour)
{
    std::vector<AssessmentLine> lines;
    if (parts.isEmpty() && labour.isEmpty())
        return lines;
    const QList<AssessmentStore::SubGroup> groups = AssessmentStore::subGroups();
    if (!parts.isEmpty())
        appendLines(lines, host, addendum, parts, groupOf(groups, PartSubGroup));
    if (!labour.isEmpty())
        appendLines(lines, host, addendum, labour, groupOf(groups, LabourSubGroup));
    return lines;
}

// Returns the number of lines stored; 0 tells the caller that nothing was written and no reload is
// needed.
int takeOver(AssessmentHost& host, bool addendum, const QList<SheetLine>& parts, const QList<SheetLine>& labour)
{
    if (host.isNewReport() || host.transactionno() == 0 || (parts.isEmpty() && labour.isEmpty()))
        return 0;
    // Must come before linesFor, which reads the report's tax for every sheet it handles.
    if (!AssessmentStore::hasTaxSet(host.transactionno()))
        host.saveTaxSet();
    const std::vector<AssessmentLine> lines = linesFor(host, addendum, parts, labour);
    {
        // An error in any saveLine leaves this block before the commit, so the lines are stored
        // together or not at all.
        Transaction transaction;
        Recordset rs;
        AssessmentStore::openSheet(rs, host.transactionno(), addendum);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            AssessmentStore::saveLine(rs, host.transactionno(), lines[i]);
            // Counts from 1, so three lines report 1, 2 and 3 of 3.
            WorkProgress::pulse(int(i + 1), int(lines.size()));
        }
        transaction.commit();
    }
    // Runs only once the lines are committed; an error from here on does not take them back. The
    // totals are filled before they are saved.
    host.saveHeading();
    host.fillTotals();
    host.saveEstimateTotals();
    return int(lines.size());
}

} // namespace vesk::EstimateTakeOver
