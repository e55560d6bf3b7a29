#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vesk {

// The lists of the Open Report window: one query per kind (the index of its kind button,
// which is also the report type number), narrowed by a search word in a chosen field and
// by the pending option. The search word is a bound value, matched as plain text anywhere
// in the field without regard to letter case, in every script.
namespace OpenReportQuery {

inline constexpr int KindCount = 13;

// The caption of the kind button with the index.
QString kindCaption(int kind);
// The search fields, "Vehicle Number" only when asked for.
QStringList searchFields(bool withVehicle);

// Kinds whose rows are reports (0-4 and 7-9): searched, filtered, deletable.
bool isReportList(int kind);
// Kinds whose list is always empty (10 and 11).
bool isEmptyList(int kind);
// The kind code the list's rows open as; empty for the empty kinds.
QString kindCode(int kind);

struct ListQuery
{
    QString sql;           // empty for a kind that lists nothing
    QVariantList params;
    QStringList tables;    // the tables it reads; a missing one means an empty list
    bool keyed = false;    // the last column is the searched text, for the word to be matched on
};

ListQuery listQuery(int kind, const QString& searchField, const QString& word, bool pendingOnly);
// The same list with every row a word could match: the word's condition left out, the
// searched text as a last column (keyed) where the kind is searched at all. A row is in the
// list of a word when that text is not Null and TextMatch::holds finds the word in it.
ListQuery searchableQuery(int kind, const QString& searchField, bool pendingOnly);

} // namespace OpenReportQuery

} // namespace vesk
