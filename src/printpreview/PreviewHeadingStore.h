#pragma once

#include <QString>
#include <QVariant>

namespace vesk {

// The report heading a preview window reads by the report's number, and the default
// layouts it stores there.
struct PreviewHeading
{
    bool found = false;
    int policyCode = 0;
    QString shiftto;
    QString reporttext;
    QVariant reportFormat1;
    QVariant reportFormat2;
    QVariant billFormat;
};

class PreviewHeadingStore
{
public:
    enum class DefaultField { ReportFormat1, ReportFormat2, BillFormat };

    static PreviewHeading read(qint32 transactionno);
    // Stores the list index as the heading's default; nothing for heading 0 or no selection.
    static void writeDefault(int policyCode, DefaultField field, int index);
};

} // namespace vesk
