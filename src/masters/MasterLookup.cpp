/*
 * Reads the key a master was opened with, and empties or takes the shared hand-back texts.
 */
#include "masters/MasterLookup.h"

#include "common/AppState.h"

namespace vesk {

qint64 lookupKeyNumber()
{
    bool ok = false;
    const qint64 key = LookupKey.trimmed().toLongLong(&ok);
    // A negative key counts as 0 too.
    return ok && key > 0 ? key : 0;
}

void clearLookupHandBack()
{
    LookupText.clear();
    LookupValue.clear();
}

QString takeLookupText()
{
    return std::exchange(LookupText, QString());
}

QString takeLookupValue()
{
    return std::exchange(LookupValue, QString());
}

} // namespace vesk
