#pragma once

#include <QString>
#include <QVariant>

namespace vesk {

class ParticularsGrid;
struct ParticularsRow;

// The lists of the rows that depend on the row above (the insurer's offices, the make's
// models): the row's query run with the parent's key bound to its "?".
namespace DependentList {

// A key as the grid holds it, as the value to bind: a 32-bit number; Null for an empty or
// non-numeric text, which lists nothing.
QVariant boundKey(const QString& keyText);

// Gives the row the entries of its query for the parent key, without a leading "|".
// A failing query raises its error and leaves the row's list as it was.
void set(ParticularsGrid& fg, const ParticularsRow& row, const QString& parentKey);

} // namespace DependentList

} // namespace vesk
