#include "masters/MasterLookup.h"

#include "common/AppState.h"

namespace vesk {

int lookupKeyNumber()
{
    bool ok = false;
    const qlonglong key = LookupKey.trimmed().toLongLong(&ok);
    if (!ok || key <= 0 || key > std::numeric_limits<int>::max())
        return 0;
    return int(key);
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
