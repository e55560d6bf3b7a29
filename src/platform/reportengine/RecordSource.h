#pragma once

#include "platform/reportengine/RecordStore.h"
#include "platform/reportengine/SelectionSql.h"

#include <QString>

namespace vesk {
class Connection;
}

namespace vesk::report {

class ReportDocument;

// The query of a layout document: the fields its objects, formulas, groups, sorts and links
// read, from its tables and joins, restricted by its record selection and an extra
// condition (a subreport's link). Table and field names are checked against the layout
// and the database; every value is bound.
class RecordSource
{
public:
    RecordSource(const ReportDocument& document, Connection& connection);

    // The rows, each field's column by its "Table.Field" (see RecordStore).
    RecordStore fetch(const SqlCondition& extra = {}) const;
    // The SQL of a field the layout may read, e.g. "PolicyMaster"."Transactionno".
    QString fieldSql(const QString& tableDotField) const;
    // The query text and values fetch would run.
    SqlCondition query(const SqlCondition& extra = {}) const;

private:
    QString canonicalTable(const QString& table) const;

    const ReportDocument& m_document;
    Connection& m_connection;
};

} // namespace vesk::report
