#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <QList>

namespace vesk {

class Connection;
class PlacedPictures;

// The pictures of a report's photographs in its transfer file: a table of the transfer file's
// own (TransferPhoto: the photo row's folder and file name as the exporting installation had
// them, and the file's bytes), beside the phototransaction rows. A file without the table,
// made by an earlier version, imports with its photo rows alone.
namespace PhotoTransfer {

inline constexpr const char* TableName = "TransferPhoto";
// The largest picture a transfer file carries.
inline constexpr qint64 LargestPicture = 256LL * 1024 * 1024;

// Photographs carried, and the file names of those left out.
struct Outcome
{
    int carried = 0;
    QStringList leftOut;
    // On update: pictures written beside the report's own file of that name, each to take its
    // place once the import has committed (work file, then the file).
    QList<std::pair<QString, QString>> replacing;
    QString folder; // the photo folder the pictures went into
};

using Step = std::function<void()>;

// Export, with the transfer file attached and written: the pictures of the report's photo
// rows. A row whose file is missing, unreadable, no picture or too large is left out.
int countOf(Connection& db, qint32 transactionno);
Outcome write(Connection& db, qint32 transactionno, const Step& step);

// Import check: why the file's pictures cannot be placed, naming the photograph; empty when
// they can (or the file has none). `columns` are those of the file's table of pictures, none
// when the file has no such table.
QString refusal(Connection& db, const QStringList& columns);

// Import, inside its transaction: each picture written into the target's photo folder under
// a name of the import's own, never over a file there, and listed in `placed` first; the files
// go again if the transaction rolls back. Left out are the file's photo rows without a picture.
// On update, `replaced` names the files of the report's photo rows being replaced: a picture
// of such a name keeps it (the file as it is when the bytes are the same, else written anew
// and put in place by `finish`), so the same file imported again gives the same names.
int countIn(Connection& db);
Outcome place(Connection& db, const QString& folderName, PlacedPictures& placed, const Step& step,
              const QStringList& replaced = {});
// After the commit: the pictures written anew take their places, and the files of `stale`
// (the replaced rows' files no photo row names now) go. A failure is logged.
void finish(const Outcome& outcome, const QStringList& stale);
// The SQL of a copied photo row's file name: the name its picture was placed under, else the
// file's name (a row without a picture).
QString placedName(const QString& pathname, const QString& filename);

// The photographs left out, for a message: their count and first names.
QString leftOutText(const QStringList& names);

} // namespace PhotoTransfer
} // namespace vesk
