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

// A list as the window reads it on demand: the rows named by a key, in the list's order,
// the shown fields of a few rows at a time. Column and table names are fixed in the code.
struct ListParts
{
    QStringList tables;
    QString key;        // names a row of the list (each row has its own)
    QString shown;      // the shown fields, for a SELECT
    QString searched;   // the searched text; empty for a kind that is not searched
    QString from;
    QString keyFrom;    // the same rows for reading the keys of the whole list
    QString pageFrom;   // the same rows for reading the list's last rows in its order
    QString where;      // without the word's condition; may be empty
    QVariantList params;
    QString order;
    QString reversedOrder;
};

ListParts listParts(int kind, const QString& searchField, bool pendingOnly);

// The list of a word, every shown field, in one query: what the window shows for the word.
ListQuery listQuery(int kind, const QString& searchField, const QString& word, bool pendingOnly);
// The keys of every row a word could match, in the list's order: the word's condition left
// out, the searched text as a second column (keyed) where the kind is searched at all, rows
// whose searched text is Null left out. A row is in the list of a word when TextMatch::holds
// finds the word in that text.
ListQuery searchableQuery(int kind, const QString& searchField, bool pendingOnly);
ListQuery searchableQuery(const ListParts& parts);
// The last `count` rows of the searchable list, last first: the key, the shown fields and,
// where keyed, the searched text; the count is the last bound value.
ListQuery lastRowsQuery(const ListParts& parts, int count);
// The key and shown fields of the rows with `count` keys, bound after the list's own values.
ListQuery rowsByKeyQuery(const ListParts& parts, int count);

} // namespace OpenReportQuery

} // namespace vesk
