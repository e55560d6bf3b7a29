#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

namespace vesk::report {

struct SqlCondition
{
    QString sql;          // empty: every row
    QVariantList params;  // the values, in the order of the ? in sql
};

// Gives the SQL of a "Table.Field" the query may read, or raises an error for one it may not.
using FieldResolver = std::function<QString(const QString& tableDotField)>;

// Turns a record selection formula into an SQL condition with every value bound:
// "{PolicyMaster.Transactionno} = 125", comparisons joined by and / or / not, numbers,
// texts, true / false and Date(2014,07,01). A formula it cannot turn into SQL raises
// error 5; it is never dropped.
SqlCondition selectionToSql(const QString& formula, const FieldResolver& resolveField);

} // namespace vesk::report
