/*
 * Holds the grid's rows and fills them from the definition table as the policy directs. load()
 * asks readGrid for the definitions and gives each its list and limit; both forms of find() go
 * through indexOf, a scan from the top. Pointers from find() lead into m_rows, so a later load()
 * makes them invalid.
 */
#include "particulars/ParticularsModel.h"

#include "particulars/ParticularsList.h"
#include "particulars/ParticularsPolicy.h"

namespace vesk {

void ParticularsModel::load(const ParticularsPolicy& policy, const QStringList& pages)
{
    // The extra fields go along only with fixed pages, and the page filter only without them.
    const GridDefinitionQuery query{policy.definitionTable, policy.orderColumns(), policy.pagesFor(pages),
                                    policy.fixedPages.isEmpty() ? QStringList() : policy.fieldsOfOtherPages,
                                    policy.filtersPages && policy.fixedPages.isEmpty()};
    const QList<GridDefinition> definitions = FirstPageDefinitions::readGrid(query);
    QList<ParticularsRow> rows;
    rows.reserve(definitions.size());
    for (const GridDefinition& definition : definitions) {
        ParticularsRow row;
        row.definition = definition;
        row.text = definition.rightFirstColum;
        row.list = buildRowList(definition, policy);
        row.maxLength = policy.editLimit(definition);
        rows.append(row);
    }
    // Assigned last, so an error above leaves the old rows.
    m_rows = rows;
}

ParticularsRow* ParticularsModel::find(const QString& fieldName)
{
    const int index = indexOf(fieldName);
    return index < 0 ? nullptr : &m_rows[index];
}

const ParticularsRow* ParticularsModel::find(const QString& fieldName) const
{
    const int index = indexOf(fieldName);
    return index < 0 ? nullptr : &m_rows.at(index);
}

int ParticularsModel::indexOf(const QString& fieldName) const
{
    for (int i = 0; i < count(); ++i)
        if (m_rows.at(i).definition.fieldNameS == fieldName)
            return i;
    return -1;
}

} // namespace vesk
