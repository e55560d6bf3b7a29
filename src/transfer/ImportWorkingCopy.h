#pragma once

#include "platform/core/WorkingCopy.h"

namespace vesk {

// The import window's copy of a chosen transfer file ("Import-XXXXXX.mdb" in Data).
class ImportWorkingCopy : public WorkingCopy
{
public:
    explicit ImportWorkingCopy(const QString& chosen) : WorkingCopy(chosen, QStringLiteral("Import")) {}

    // Removes the working copies in Data that no running program holds, and the pictures of
    // imports that never committed (PlacedPictures), by the shared connection's photo rows.
    static void removeLeftovers();
};

} // namespace vesk
