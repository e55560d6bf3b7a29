#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

// How a column's text is stored.
enum class BillColumnKind { Whole, Single, Text, Date, Key };

struct BillColumn
{
    QString heading;
    int width = 0; // twips
    QString field;
    BillColumnKind kind = BillColumnKind::Text;
    QString given; // what a row the Enter key adds starts with: not typed by the user
};

// One grid of the fee bill and its table: columns in grid order (column 0 the row's number,
// the last the hidden key), the amount column whose value decides whether a new row is
// stored (-1: every row is). Table and field names come from these lists only.
struct BillTable
{
    QString caption; // the grid's heading on the tab
    QString table;
    QString keyField;
    int amountCol = -1;
    QList<BillColumn> columns;

    int keyCol() const { return int(columns.size()) - 1; }
    int cols() const { return int(columns.size()); }
    int colOf(const QString& field) const; // -1 when absent
    // Whether the row holds something the user typed besides its amount.
    bool typedBesideAmount(const QStringList& cells) const;

    static const BillTable& travelling(); // fg1
    static const BillTable& halting();    // fg2
    static const BillTable& other();      // fg3
    static const BillTable& lines();      // fg4
};

} // namespace vesk
