#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The survey fee bills whose lines, addressee and amount in words stand in one subreport;
// the variants differ in their name, title and the section of the words.
class FeeBillSingleSubreport : public BillLayout
{
public:
    explicit FeeBillSingleSubreport(const QString& layoutName);
    static QStringList layoutNames();
};

} // namespace vesk
