#pragma once

#include <QtGlobal>

namespace vesk {

// Which rows of a saved report the print preparation needs to know of.
class PrintFactsStore
{
public:
    struct FeeBillRows
    {
        bool other = false;
        bool travelling = false;
        bool halting = false;
    };

    static FeeBillRows feeBillRows(qint32 transactionno);
    static bool hasSpotLines(qint32 transactionno);
};

} // namespace vesk
