/*
 * Clears what earlier imports left behind: first their working copies, then their uncommitted
 * pictures.
 */
#include "transfer/ImportWorkingCopy.h"

#include "platform/db/Connection.h"
#include "transfer/PlacedPictures.h"

namespace vesk {

void ImportWorkingCopy::removeLeftovers()
{
    WorkingCopy::removeLeftovers(QStringLiteral("Import"));
    PlacedPictures::removeLeftovers(DbCon());
}

} // namespace vesk
