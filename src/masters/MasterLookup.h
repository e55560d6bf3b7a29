#pragma once

#include <QString>

// The master side of the lookup protocol: a master window opened for a pick learns it from
// LookupKey and hands the pick back through LookupText and LookupValue (common/AppState.h).
namespace vesk {

// LookupKey as a number; an empty or non-numeric key counts as 0.
qint64 lookupKeyNumber();

// What every master does first when it opens: nothing is handed back until a save.
void clearLookupHandBack();

// The opener's side: the handed-back text or value, emptied once it is taken.
QString takeLookupText();
QString takeLookupValue();

} // namespace vesk
