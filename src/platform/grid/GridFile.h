#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

// The outcome of saving or loading a grid file.
struct GridFileResult
{
    enum class Status { Ok, Missing, Damaged, WriteFailed };
    Status status = Status::Ok;
    QString message; // why it failed, for the user; empty when it did not

    bool ok() const { return status == Status::Ok; }
};

// What a grid file keeps: the row and column counts and the text of every cell.
struct GridFileData
{
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    QList<QStringList> texts; // rows x cols
};

// The grid file format: UTF-8 text, a header line "VESKGRID 1", a line with the four counts,
// one line per row with the cells tab-separated (backslash escapes for tab, new line,
// carriage return and backslash), and a closing line "END" with a SHA-1 of all before it.
// Written through a temporary file, so an interrupted save leaves the old file whole.
GridFileResult writeGridFile(const QString& path, const GridFileData& data);
GridFileResult readGridFile(const QString& path, GridFileData& data);

} // namespace vesk
