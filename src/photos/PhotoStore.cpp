/*
 * Reads, adds, looks up and deletes the rows of phototransaction, and removes a photograph's file
 * once its last row is gone. A file is matched by folder and file name together, through one
 * shared SQL condition.
 */
#include "photos/PhotoStore.h"

#include "common/RowWrite.h"
#include "common/TextMatch.h"
#include "photos/PhotoPaths.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QFile>

namespace vesk {

namespace {


// Callers bind the folder first and the file name second, after any value of their own that stands
// earlier in the statement.
QString sameFileClause()
{
    return TextMatch::equalsClause(QStringLiteral("Pathname")) + QStringLiteral(" AND ") +
           TextMatch::equalsClause(QStringLiteral("Filename1"));
}

} // namespace

QList<PhotoRecord> PhotoStore::photosOf(qint32 transactionno)
{
    QSqlQuery q = DbCon().query(
        QStringLiteral("SELECT Pathname, Filename1, Idno FROM phototransaction WHERE Transactionno = ? ORDER BY Idno"),
        {transactionno});
    QList<PhotoRecord> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()});
    return rows;
}

qint32 PhotoStore::addPhoto(qint32 transactionno, const QString& pathname, const QString& filename)
{
    return qint32(writeRow(QStringLiteral("phototransaction"), QStringLiteral("Idno"), 0, QString(), [&](Recordset& rs) {
        rs.setValue(QStringLiteral("Transactionno"), transactionno);
        rs.setValue(QStringLiteral("Pathname"), pathname);
        rs.setValue(QStringLiteral("Filename1"), filename);
    }));
}

bool PhotoStore::holds(qint32 transactionno, const QString& pathname, const QString& filename)
{
    // The scalar is null when no row matches, so anything else means the file is named.
    return !DbCon()
                .scalar(QStringLiteral("SELECT 1 FROM phototransaction WHERE Transactionno = ? AND ") + sameFileClause(),
                        {transactionno, pathname, filename})
                .isNull();
}

bool PhotoStore::fileNamed(const QString& pathname, const QString& filename)
{
    return !DbCon()
                .scalar(QStringLiteral("SELECT 1 FROM phototransaction WHERE ") + sameFileClause(), {pathname, filename})
                .isNull();
}

bool PhotoStore::deletePhoto(qint32 idno)
{
    // The names are read first, since they are needed after the row that holds them is gone.
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT Pathname, Filename1 FROM phototransaction WHERE Idno = ?"), {idno});
    if (!q.next())
        return false;
    const QString pathname = q.value(0).toString();
    const QString filename = q.value(1).toString();
    q.finish();

    Transaction tx;
    DbCon().execute(QStringLiteral("DELETE FROM phototransaction WHERE Idno = ?"), {idno});
    // Asked after the delete and inside the same transaction, so the deleted row no longer counts
    // and only other rows can keep the file.
    const bool stillNamed = fileNamed(pathname, filename);
    tx.commit();

    if (stillNamed)
        return true;
    // The file goes only after the commit, because a rollback could not bring it back. A file that
    // is not found counts as done; one that cannot be removed raises, with the row already
    // deleted.
    const QString file = findPhotoFile(pathname, filename);
    if (!file.isEmpty() && !QFile::remove(file))
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("Path/File access error: ") + file);
    return true;
}

} // namespace vesk
