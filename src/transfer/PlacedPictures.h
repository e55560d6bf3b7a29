#pragma once

#include <QFile>
#include <QString>

namespace vesk {

class Connection;

// The pictures an import places in a photo folder, listed in a file of Data
// ("Import-pictures-XXXXXX.list") before each is written and until the import's transaction has
// committed. A rolled-back import takes its pictures and the folder it made away again; a start
// after a killed import removes the listed pictures no photo row names, and the folder it made
// when that is left empty.
class PlacedPictures
{
public:
    PlacedPictures() = default;
    ~PlacedPictures();
    PlacedPictures(const PlacedPictures&) = delete;
    PlacedPictures& operator=(const PlacedPictures&) = delete;

    // The photo folder `folderName`, made (and listed first) when there is none.
    QString useFolder(Connection& db, const QString& folderName);
    // Listed before the picture is written into the folder.
    void willPlace(const QString& fileName);
    // After the commit: the list is no longer wanted.
    void committed();

    // At the start: what imports that never committed left behind.
    static void removeLeftovers(Connection& db);

private:
    void writeLine(const QStringList& fields);

    QFile m_list;
    QString m_folderName;
    QString m_folderPath;
};

} // namespace vesk
