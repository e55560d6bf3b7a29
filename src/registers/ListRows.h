#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vesk {

class VeskGrid;

// Rows of a list as texts, headed by their field names.
struct ListRows
{
    QStringList fields;
    QList<QStringList> rows;
};

// The rows of a read-only SELECT, each value as its text.
ListRows readListRows(const QString& sql, const QVariantList& params = {});

// A read-only list picked by whole rows under one heading row.
void makeList(VeskGrid& grid);
// Writes the rows over the list under the field names; the column checkCol (if any) shows
// "Yes" and "True" as a ticked box.
void showRows(VeskGrid& grid, const ListRows& rows, int checkCol = -1);

} // namespace vesk
