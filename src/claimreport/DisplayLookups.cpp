/*
 * Completes the insurer, office, make and model rows of a loaded report from its stored office and
 * model keys. Both lookups run first, then the names are written, and the two dependent lists are
 * read last from the parent rows' keys. Insurer and make are handled independently, so a miss on
 * one does not stop the other.
 */
#include "claimreport/DisplayLookups.h"

#include "claimreport/DependentList.h"
#include "claimreport/OfficeQuery.h"
#include "claimreport/ReportFields.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"

namespace vesk::DisplayLookups {

namespace {

// The make's key is held as text because the grid takes its keys as text.
struct ModelOfMake
{
    QString make;
    QString makeno;
    QString model;
};

std::optional<ModelOfMake> modelByKey(qint32 modlno)
{
    // The inner join means a model whose make row is gone counts as not found.
    FastQuery q(DbCon(), QStringLiteral("SELECT k.Make, k.Makeno, m.Model FROM Model m "
                                        "INNER JOIN Make k ON k.Makeno = m.Makeno WHERE m.Modlno = ?"),
                {modlno});
    if (!q.next())
        return std::nullopt;
    return ModelOfMake{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

// A parent row (insurer or make) and the row directly below it that depends on it.
struct RowPair
{
    // Both point to rows the grid owns. Either may be null, so test them before use.
    ParticularsRow* parent = nullptr;
    ParticularsRow* child = nullptr;
};

RowPair pairOf(const ParticularsGrid& fg, const QString& parentField)
{
    const int row = fg.rowOf(parentField);
    if (row < 0)
        return {};
    // The child is found by position alone: whatever row follows the parent is taken as its office
    // or model.
    return {fg.rowAt(row), fg.rowAt(row + 1)};
}

// The child's list for the parent's key; nothing while the parent holds none.
void listOfParent(ParticularsGrid& fg, const RowPair& rows)
{
    if (rows.parent && rows.child && !rows.parent->key.isEmpty())
        DependentList::set(fg, *rows.child, rows.parent->key);
}

} // namespace

void Fill_InsurerAndVehicle(ParticularsGrid& fg, qint32 officeKey, qint32 modelKey)
{
    const std::optional<OfficeWithInsurer> office = officeByKey(officeKey);
    const std::optional<ModelOfMake> model = modelByKey(modelKey);
    const RowPair insurer = pairOf(fg, ReportField::Companycode);
    const RowPair make = pairOf(fg, ReportField::Makeno);
    // Only names are written for this pair; the insurer's key stays as it was loaded.
    if (office && insurer.parent) {
        fg.setValue(insurer.parent->fieldName(), office->companyName);
        if (insurer.child)
            fg.setValue(insurer.child->fieldName(), office->address);
    }
    if (model && make.parent) {
        // The caller passes no make key, so it is derived from the model here. The make's list
        // below is read with it.
        fg.setKey(make.parent->fieldName(), model->makeno);
        fg.setValue(make.parent->fieldName(), model->make);
        if (make.child)
            fg.setValue(make.child->fieldName(), model->model);
    }
    // The lists come after the names, so a failing list query leaves the names in place. A failure
    // in the first also skips the second.
    listOfParent(fg, insurer);
    listOfParent(fg, make);
}

} // namespace vesk::DisplayLookups
