#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vesk {

class VeskGrid;

// The recent-reports list: a grid of a heading row and nine entries of seven columns
// (transaction number, report number text, report heading, policy number, claim number,
// report date, insured), most recent first, each report at most once. Kept in the file
// Recent of the program folder as a grid file.
namespace RecentList {

inline constexpr int Rows = 10;
inline constexpr int Cols = 7;

QStringList headings();
QString filePath();

// Shapes a grid as the empty list: headings, design widths, nine empty entries.
void setup(VeskGrid& fg1);

// The seven cells of the report's entry; none when the report or its heading is missing.
std::optional<QStringList> readEntry(qint32 transactionno);

// Puts the entry in row 1: its earlier row goes, else the last row does.
void putOnTop(VeskGrid& fg1, const QStringList& entry);

// Removes the report's entry and adds an empty row at the end; whether it was listed.
bool drop(VeskGrid& fg1, qint32 transactionno);

// Removes the empty entry rows, for a view that lists the reports only.
void dropEmptyEntries(VeskGrid& grid);

// The cells of an entry row under their headings, one "heading: text" line per filled
// cell; empty for the heading row and empty rows.
QString entryDetails(const VeskGrid& grid, int row);

// Whether a grid file holds a recent list (its shape and headings); a damaged or foreign
// file does not.
bool isRecentFile(const QString& path);

// Loads the file into the grid when it holds a recent list; otherwise leaves the grid.
bool load(VeskGrid& grid, const QString& path);
void save(const VeskGrid& fg1, const QString& path);

} // namespace RecentList

} // namespace vesk
