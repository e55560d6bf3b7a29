#pragma once

#include "platform/reportengine/Report.h"

namespace vesk {

// Leterpage: a letter of the letter pad on the letterhead row it names.
class Leterpage : public report::Report
{
public:
    Leterpage();
};

} // namespace vesk
