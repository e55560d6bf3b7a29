#pragma once

#include <QString>

namespace vesk::report {

// What a field object prints: "Table.Field", "@Formula", "=<formula text>" (the source of
// summary and running objects) or one of the special fields PageNumber, TotalPageCount,
// PrintDate and Prepared (a value the layout class's format handler sets).
inline bool isFormulaSource(const QString& source)
{
    return source.startsWith(u'=');
}

inline bool isTableFieldSource(const QString& source)
{
    return source.count(u'.') == 1 && !source.startsWith(u'@') && !isFormulaSource(source);
}

inline bool isSpecialSource(const QString& source)
{
    return source == QLatin1String("PageNumber") || source == QLatin1String("TotalPageCount")
        || source == QLatin1String("PrintDate") || source == QLatin1String("Prepared");
}

} // namespace vesk::report
