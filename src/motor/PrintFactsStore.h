#pragma once

#include <QtGlobal>

namespace vesk {

// Which rows of a saved report the print preparation needs to know of.
class PrintFactsStore
{
public:
    static bool hasSpotLines(qint32 transactionno);
};

} // namespace vesk
