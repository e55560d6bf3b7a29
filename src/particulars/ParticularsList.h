#pragma once

#include <QString>
#include <QVariantList>

namespace vesk {

struct GridCheckedText;
struct GridDefinition;
struct ParticularsPolicy;
struct ParticularsRow;

// The drop-down of a definition row as the build gives it: none for a query of 10
// characters or fewer and for the rows whose list needs the key of the row above; a
// failing query is logged and leaves the row without a list.
QString buildRowList(const GridDefinition& row, const ParticularsPolicy& policy);

// The list of the row's query run with the values bound to its "?" (a dependent row's
// parent key): entries of its ListFieldname with their KeyFieldName, led by "|" unless the
// row is a "Combo" row. A failing query raises its error.
QString rowListOf(const GridDefinition& row, const QVariantList& params = {});

// A text typed into a row that takes only an entry of its list: the entry's own text, an
// empty text as it is, any other text refused in words.
GridCheckedText listEntryOf(const ParticularsRow& row, const QString& text);

} // namespace vesk
