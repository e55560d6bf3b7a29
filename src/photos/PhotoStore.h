#pragma once

#include <QList>
#include <QString>

namespace vesk {

// One row of phototransaction: a photograph attached to a report.
struct PhotoRecord
{
    QString pathname;  // the report's photo folder name, "FINAL_12"
    QString filename1; // the file inside it
    qint32 idno = 0;
};

// The SQL of the photo records.
class PhotoStore
{
public:
    // The report's photo rows in the order they were added.
    static QList<PhotoRecord> photosOf(qint32 transactionno);
    // Records a photograph; returns its Idno. A name longer than its field is refused
    // before anything is written.
    static qint32 addPhoto(qint32 transactionno, const QString& pathname, const QString& filename);
    // Whether a row of the report names that file (letter case ignored).
    static bool holds(qint32 transactionno, const QString& pathname, const QString& filename);
    // Whether any row names that file (letter case ignored).
    static bool fileNamed(const QString& pathname, const QString& filename);

    // Deletes the row of the id, then its file when no other row names it. The file is the
    // one the deleted row names. Answers false when there is no such row.
    static bool deletePhoto(qint32 idno);
};

} // namespace vesk
