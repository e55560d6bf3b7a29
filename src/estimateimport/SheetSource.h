#pragma once

#include <QList>
#include <QStringList>

namespace vesk {

// Spreadsheet sources of an estimate: the first sheet of an Excel .xls file (read through
// freexl) or a comma-separated .csv file, as rows of cell texts.
namespace SheetSource {

// By the file's extension; a missing, damaged or password-protected file is refused with a
// VeskError. Numbers come as their shortest text, dates as yyyy-MM-dd.
QList<QStringList> readFile(const QString& path);

QList<QStringList> readXls(const QString& path);
QList<QStringList> readCsv(const QString& path);
// The rows of a comma-separated text: quoted cells may hold commas, doubled quotes and
// line ends.
QList<QStringList> parseCsv(const QString& text);

} // namespace SheetSource
} // namespace vesk
