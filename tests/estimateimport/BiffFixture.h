#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace vesk::test {

// A small Excel 97 (BIFF8) workbook made in the test: one sheet whose cells are texts
// (through the shared string table) or numbers, in a compound file of its own.
struct BiffSheet
{
    QList<QList<QVariant>> rows; // QString or double; an invalid QVariant leaves the cell empty
    bool passwordProtected = false; // adds a FILEPASS record, as an encrypted workbook has
    // What the DIMENSIONS record claims; 0: the rows and columns given.
    quint32 claimedRows = 0;
    quint16 claimedCols = 0;
};

QByteArray biffWorkbook(const BiffSheet& sheet);
void writeBiffWorkbook(const QString& path, const BiffSheet& sheet);

} // namespace vesk::test
