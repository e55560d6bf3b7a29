#pragma once

#include <QtGlobal>
#include <functional>

namespace vesk {

// What a tab page of the motor report window asks of the report it belongs to: its
// number and whether it has been saved yet. Both can change while the page lives.
struct ReportLink
{
    std::function<qint32()> transactionno = [] { return qint32(0); };
    std::function<bool()> isNewReport = [] { return true; };
};

} // namespace vesk
