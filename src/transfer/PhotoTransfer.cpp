/*
 * Carries a report's pictures through a transfer file attached to the connection as xfer. On
 * export, write reads the picture files into the file's own table. On import, refusal checks that
 * table, place writes the pictures to disk inside the transaction and notes old and new names in a
 * temp table, and the SQL from placedName looks names up there. After the commit, finish works
 * from the Outcome that place returned. A database rollback does not touch the disk, so written
 * files are undone by rollback hooks, with the PlacedPictures list as the record for a killed
 * import.
 */
#include "transfer/PhotoTransfer.h"

#include "photos/PhotoImage.h"
#include "photos/PhotoPaths.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "printing/behaviours/PhotoFiles.h"
#include "transfer/PlacedPictures.h"
#include "transfer/TransferSql.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <tuple>

namespace vesk::PhotoTransfer {

namespace {

// Temp table that maps a photo row's folder and file name in the transfer file to the name its
// picture was given here. place fills it and placedName reads it, so both must use the same
// connection.
const QString Placed = QStringLiteral("temp.xfer_photos");

QString inFile()
{
    return TransferSql::inFile(QLatin1String(TableName));
}

bool fileHasTable(Connection& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM xfer.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                     {QLatin1String(TableName)})
               .toInt()
        > 0;
}

// The photo folders of the rows, each looked up once however many photographs it holds.
class PhotoFolders
{
public:
    QString fileOf(const QString& folder, const QString& name)
    {
        // Folder and name come from database rows; one holding a path instead of a single
        // component counts as a missing file, so a row cannot point outside the photo folders.
        if (!isSinglePathComponent(folder) || !isSinglePathComponent(name))
            return {};
        auto it = m_paths.constFind(folder);
        if (it == m_paths.cend())
            it = m_paths.insert(folder, findPhotoFolder(folder));
        return findFileInFolder(*it, name);
    }

private:
    // Folder name to the path found for it. A failed lookup is kept too, so a missing folder is
    // not searched for again with each photograph.
    QHash<QString, QString> m_paths;
};

// The bytes of a photo row's file, or why it stays behind.
QByteArray pictureOf(PhotoFolders& folders, const QString& folder, const QString& name, QString* why)
{
    const QString path = folders.fileOf(folder, name);
    if (path.isEmpty()) {
        *why = QStringLiteral("missing");
        return {};
    }
    // A photograph that fails the check is a reason to leave it out, not to stop the export, so
    // the exception ends here as text in why.
    try {
        checkPhoto(path);
    } catch (const VeskError& e) {
        *why = e.description();
        return {};
    }
    QFile file(path);
    // The size is tested before readAll, which would otherwise load a file of whatever size into
    // memory.
    if (QFileInfo(path).size() > LargestPicture || !file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("unreadable or too large");
        return {};
    }
    return file.readAll();
}

// A single plain file name from the file's text: its last component, without characters a
// file name cannot hold, short enough for the photo row.
QString plainName(const QString& given)
{
    // Both kinds of slash separate, so "C:\Pictures\a.jpg" gives "a.jpg" on every platform.
    QString name = given.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    name.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f<>:\"|?*]")));
    // Stripping dots at the front also turns ".." into an empty name, which then becomes
    // "Photo.jpg".
    while (!name.isEmpty() && (name.front() == u'.' || name.front() == u' '))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Photo.jpg");
    constexpr int Room = 80; // leaves room for "Copy (n) Of " in a name of 100
    // The extension survives the cut: a name of 100 characters ending in ".jpg" keeps its first
    // 76, then the dot and "jpg", 80 in all. An extension is itself limited to 10 characters.
    if (name.size() > Room) {
        const QString suffix = QFileInfo(name).suffix().left(10);
        name = name.left(Room - int(suffix.size()) - 1) + u'.' + suffix;
    }
    return name;
}

// The first of the name, "Copy Of name", "Copy (2) Of name", ... that no file of the folder has.
QString unusedName(const QString& folder, const QString& name)
{
    for (int n = 0;; ++n) {
        const QString candidate = n == 0 ? name
            : n == 1                      ? QStringLiteral("Copy Of ") + name
                                          : QStringLiteral("Copy (%1) Of ").arg(n) + name;
        if (findFileInFolder(folder, candidate).isEmpty())
            return candidate;
    }
}

const QString NothingPlaced = QStringLiteral("No picture of the report was left in the photo folder.");

// A disk with less room than `bytes` for files in `folder`, said as such.
void refuseUnlessRoom(const QString& folder, const QString& path, qint64 bytes)
{
    // A negative figure means the free space is not known, and nothing is refused. Otherwise the
    // error carries the shortfall: 10 MB wanted with 4 MB free reports 6 MB more.
    const qint64 free = DiskSpace::available(folder);
    if (free >= 0 && free < bytes)
        throw FileWriteError(FileWriteError::Cause::DiskFull, path, NothingPlaced, bytes - free);
}

// Whether a JPEG or PNG picture lacks its end (the end-of-image marker, the IEND chunk) within
// its last bytes: a picture cut short in copying. Other formats are not judged.
bool cutShort(const QByteArray& format, const QByteArray& tail)
{
    if (format == "jpeg" || format == "jpg")
        return !tail.contains(QByteArray::fromHex("ffd9"));
    if (format == "png")
        return !tail.contains(QByteArray("IEND"));
    return false;
}

bool sameBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Sizes are compared first, so a file of another length is not read at all.
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

void writeNew(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        // The error number and text are taken before close and remove, which can overwrite them.
        const int error = errno;
        const QString why = out.errorString();
        out.close();
        QFile::remove(path);
        // Asked after the partial file is gone, so its space counts as free again. If the room is
        // still too small, this throws with the missing amount; the checks below cover the other
        // causes.
        refuseUnlessRoom(QFileInfo(path).absolutePath(), path, bytes.size());
        // A disk that filled meanwhile is said as one that was full.
        if (FileWriteError::causeOf(error) == FileWriteError::Cause::DiskFull)
            throw FileWriteError(FileWriteError::Cause::DiskFull, path, NothingPlaced);
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The photograph could not be written as '%1': %2")
                                                        .arg(QDir::toNativeSeparators(path), why));
    }
}

} // namespace

int countOf(Connection& db, qint32 transactionno)
{
    // Counts the same distinct pairs that write goes through, so a progress total built on it
    // matches the number of steps.
    return db.scalar(QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT Pathname, Filename1 FROM main.phototransaction "
                                    "WHERE Transactionno = ?)"),
                     {transactionno})
        .toInt();
}

Outcome write(Connection& db, qint32 transactionno, const Step& step)
{
    TransferSql::createOutsideMain(db, QStringLiteral("CREATE TABLE %1 (Pathname TEXT, Filename1 TEXT, Picture BLOB)").arg(inFile()));
    QSqlQuery rows = db.query(QStringLiteral("SELECT DISTINCT Pathname, Filename1 FROM main.phototransaction "
                                             "WHERE Transactionno = ? ORDER BY Pathname, Filename1"),
                              {transactionno});
    // The list is read to its end and the query finished before the inserts start, so no read is
    // open while the file is written.
    QList<std::pair<QString, QString>> photos;
    while (rows.next())
        photos.append({rows.value(0).toString(), rows.value(1).toString()});
    rows.finish();
    Outcome outcome;
    PhotoFolders folders;
    for (const auto& [folder, name] : photos) {
        QString why;
        const QByteArray bytes = pictureOf(folders, folder, name, &why);
        if (why.isEmpty()) {
            db.execute(QStringLiteral("INSERT INTO %1 (Pathname, Filename1, Picture) VALUES (?, ?, ?)").arg(inFile()),
                       {folder, name, bytes});
            ++outcome.carried;
        } else {
            outcome.leftOut << name;
        }
        // Called for pictures left out as well, or the progress would stop short of its total.
        if (step)
            step();
    }
    return outcome;
}

// Checks run from cheap to costly and the first failure ends them. They read the file without
// placing anything, so a refused file leaves the photo folders untouched.
QString refusal(Connection& db, const QStringList& columns)
{
    if (columns.isEmpty())
        return {}; // a file made before photographs travelled
    for (const char* needed : {"Pathname", "Filename1", "Picture"})
        if (!columns.contains(QLatin1String(needed), Qt::CaseInsensitive))
            return QStringLiteral("its table %1 lacks the column %2").arg(QLatin1String(TableName), QLatin1String(needed));
    // A picture's header is within its first bytes; the whole of it is read only to be placed.
    QSqlQuery q = db.query(QStringLiteral("SELECT Filename1, typeof(Filename1), typeof(Picture), length(Picture), "
                                          "substr(Picture, 1, 262144), substr(Picture, -65536) FROM %1")
                               .arg(inFile()));
    while (q.next()) {
        const QString name = q.value(0).toString();
        // SQLite columns accept values of other types, so the stored type is asked for: a null, a
        // number or a blob as the name is refused here.
        if (q.value(1).toString() != QLatin1String("text") || name.size() > 250)
            return QStringLiteral("a photograph in it has no proper file name");
        if (q.value(2).toString() != QLatin1String("blob"))
            return QStringLiteral("its photograph %1 is not a picture").arg(name);
        if (q.value(3).toLongLong() > LargestPicture)
            return QStringLiteral("its photograph %1 is larger than %2 MB").arg(name).arg(LargestPicture / (1024 * 1024));
        QByteArray head = q.value(4).toByteArray();
        QBuffer buffer(&head);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (!reader.canRead())
            return QStringLiteral("its photograph %1 is not a picture").arg(name);
        // A reader that cannot tell the size from the header gives an invalid one, and the pixel
        // limit is then not applied. The product is taken in 64 bits: 50000 by 50000 is
        // 2,500,000,000, more than a 32-bit int holds.
        const QSize size = reader.size();
        if (size.isValid() && qint64(size.width()) * size.height() > MaxPhotoPixels)
            return oversizeRefusal(name, size);
        if (cutShort(reader.format(), q.value(5).toByteArray()))
            return QStringLiteral("its photograph %1 is cut short").arg(name);
    }
    return {};
}

int countIn(Connection& db)
{
    return fileHasTable(db) ? db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(inFile())).toInt() : 0;
}

Outcome place(Connection& db, const QString& folderName, PlacedPictures& placed, const Step& step, const QStringList& replaced)
{
    TransferSql::createOutsideMain(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS xfer_photos (path TEXT, name TEXT, new TEXT)"));
    // The temp table outlives one import on the same connection, so names from the previous one
    // are cleared. This happens even when the file carries no pictures, and placedName then falls
    // back to the file's names.
    db.execute(QStringLiteral("DELETE FROM %1").arg(Placed));
    Outcome outcome;
    if (fileHasTable(db)) {
        // Room for every picture first, so that a full disk stops the import before anything is written.
        refuseUnlessRoom(programFolder(), programPath(QStringLiteral("Photo/") + folderName),
                         db.scalar(QStringLiteral("SELECT coalesce(sum(length(Picture)), 0) FROM %1").arg(inFile())).toLongLong());
        // Must come before willPlace, which lists each picture under the folder set here.
        const QString folder = placed.useFolder(db, folderName);
        outcome.folder = folder;
        QSet<QString> givenNow; // two pictures of one name in the file: the second is a copy
        QSqlQuery rows = db.query(QStringLiteral("SELECT rowid, Pathname, Filename1 FROM %1 ORDER BY rowid").arg(inFile()));
        // Row ids and names are gathered first and the pictures fetched one by one below, so that
        // one picture at a time is in memory. The names stay QVariant to keep a null apart from an
        // empty text.
        QList<std::tuple<qint64, QVariant, QVariant>> pictures;
        while (rows.next())
            pictures.append({rows.value(0).toLongLong(), rows.value(1), rows.value(2)});
        rows.finish();
        for (const auto& [rowid, path, name] : pictures) {
            const QByteArray bytes =
                db.scalar(QStringLiteral("SELECT Picture FROM %1 WHERE rowid = ?").arg(inFile()), {rowid}).toByteArray();
            const QString plain = plainName(name.toString());
            // Compared without regard to case: "A.jpg" and "a.JPG" would be one file on a disk
            // that ignores case.
            const bool again = givenNow.contains(plain.toCaseFolded());
            const QString own = !again && replaced.contains(plain, Qt::CaseInsensitive) ? findFileInFolder(folder, plain) : QString();
            QString given = plain;
            // Three cases, with "a.jpg" as the name. No file of the report's own: written under
            // the first unused name. Own file with equal bytes: nothing is written. Own file with
            // other bytes: written as "~a.jpg" and queued for finish, while the photo row keeps
            // "a.jpg", so a rollback leaves the old picture intact.
            if (own.isEmpty() || !sameBytes(own, bytes)) {
                const QString writtenAs = own.isEmpty() ? unusedName(folder, plain) : unusedName(folder, QStringLiteral("~") + plain);
                const QString file = QDir(folder).filePath(writtenAs);
                // Listing comes before writing: killed between the two, the import leaves a listed
                // name without a file, not a file that no list knows.
                placed.willPlace(writtenAs);
                writeNew(file, bytes);
                db.onRollback([file] { QFile::remove(file); });
                if (own.isEmpty())
                    given = writtenAs;
                else
                    outcome.replacing.append({file, own});
            }
            givenNow.insert(given.toCaseFolded());
            db.execute(QStringLiteral("INSERT INTO %1 (path, name, new) VALUES (?, ?, ?)").arg(Placed), {path, name, given});
            ++outcome.carried;
            if (step)
                step();
        }
    }
    // Runs without a picture table too, and then every photo row's name is left out. IS is used
    // because it matches null with null, where = would not.
    QSqlQuery missing = db.query(QStringLiteral("SELECT DISTINCT p.Filename1 FROM xfer.phototransaction AS p WHERE NOT EXISTS "
                                                "(SELECT 1 FROM %1 AS m WHERE m.path IS p.Pathname AND m.name IS p.Filename1) "
                                                "ORDER BY 1")
                                     .arg(Placed));
    while (missing.next())
        outcome.leftOut << missing.value(0).toString();
    return outcome;
}

// Call it after the commit, when the old pictures are no longer needed for a rollback. Failures
// are logged and the loop goes on, since the committed rows cannot be taken back.
void finish(const Outcome& outcome, const QStringList& stale)
{
    const auto failed = [](const QString& what, const QString& path) {
        logError(lcDb(), VeskError(ErrNo::PathFileAccessError, QStringLiteral("The photograph '%1' could not be %2.")
                                                                   .arg(QDir::toNativeSeparators(path), what)),
                 QStringLiteral("Import"));
    };
    for (const auto& [work, file] : outcome.replacing)
        if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(file).constData()) != 0)
            failed(QStringLiteral("put in place"), file);
    for (const QString& name : stale) {
        // The folder is empty when the transfer file had no picture table; the stale files then
        // stay where they are.
        const QString file = outcome.folder.isEmpty() ? QString() : findFileInFolder(outcome.folder, name);
        if (!file.isEmpty() && !QFile::remove(file))
            failed(QStringLiteral("removed"), file);
    }
}

// Both arguments are SQL expressions, such as column names, and go into the statement unquoted;
// they must not be values from a file.
QString placedName(const QString& pathname, const QString& filename)
{
    return QStringLiteral("coalesce((SELECT new FROM %1 WHERE path IS %2 AND name IS %3 LIMIT 1), %3)")
        .arg(Placed, pathname, filename);
}

QString leftOutText(const QStringList& names)
{
    // Seven names a to g give "7 photographs (a, b, c, d, e and 2 more)".
    constexpr int Shown = 5;
    QString text = names.size() == 1 ? QStringLiteral("1 photograph") : QStringLiteral("%1 photographs").arg(names.size());
    text += QStringLiteral(" (") + names.mid(0, Shown).join(QStringLiteral(", "));
    if (names.size() > Shown)
        text += QStringLiteral(" and %1 more").arg(names.size() - Shown);
    return text + u')';
}

} // namespace vesk::PhotoTransfer
