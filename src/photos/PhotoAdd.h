#pragma once

#include <QString>
#include <functional>

namespace vesk {

// The answer of "Photo Compare" to a clash of file names.
enum class ClashAnswer { Overwrite = 1, Add = 2, Cancel = 3 };

// Copies photographs into a report's photo folder and records each: the browser's Add
// without its window. A clash (a file of the same name, letter case ignored) is put to
// the resolver: Overwrite replaces that file and records it unless a row of the report
// names it already; Add copies under a name not in use ("Copy Of X", "Copy (2) Of X", ...);
// Cancel passes the photograph over. A photograph chosen from the folder itself is not
// copied onto itself.
class PhotoAdd
{
public:
    using ClashResolver = std::function<ClashAnswer(const QString& existing, const QString& source)>;

    PhotoAdd(QString folderPath, QString folderName, qint32 transactionno, ClashResolver resolver);

    // Handles one photograph; answers the file name recorded, empty when nothing was
    // recorded. A failure raises with nothing recorded, and no file of it left behind (a file
    // that cannot be written: FileWriteError); a photograph over MaxPhotoPixels is refused by
    // its header (7).
    QString addPhoto(const QString& source);

    // The first of "Copy Of X", "Copy (2) Of X", ... that neither a file of the folder nor
    // a row of that folder name names.
    static QString unusedCopyName(const QString& folderPath, const QString& folderName, const QString& fileName);

private:
    QString record(const QString& fileName, const QString& createdFile);

    QString m_folderPath;
    QString m_folderName;
    qint32 m_transactionno;
    ClashResolver m_resolver;
};

} // namespace vesk
