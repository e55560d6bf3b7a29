#pragma once

#include <QList>
#include <QStringList>

namespace vesk {

// Spreadsheet sources of an estimate: the first sheet of an Excel .xls file (read through
// freexl) or a comma-separated .csv file, as rows of cell texts.
namespace SheetSource {

// The largest sheet read: a sheet with values beyond these is refused before its cells are built.
inline constexpr int MaxRows = 20000;
inline constexpr int MaxCols = 100;

// By the file's extension; a missing, damaged, password-protected or oversized file is refused
// with a VeskError. Numbers come as their shortest text, dates as yyyy-MM-dd. An Excel sheet is
// read up to its last row and column that hold a value, whatever its DIMENSIONS record claims.
QList<QStringList> readFile(const QString& path);

QList<QStringList> readXls(const QString& path);
QList<QStringList> readCsv(const QString& path);
// The rows of a comma-separated text: quoted cells may hold commas, doubled quotes and
// line ends.
QList<QStringList> parseCsv(const QString& text);

} // namespace SheetSource
} // namespace vesk
