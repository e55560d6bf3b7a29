#pragma once

#include "photos/PhotoTabVariant.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// src/photos, the survey photographs: PhotoTab (this file, with PhotoTabVariant), PhotoStore
// (the phototransaction rows; a file deleted only when no other row names it), PhotoAdd,
// PhotoSheet (ticked photos into photoreport, the PhotoPrint layout prepared), PhotoImage (a
// header checked before decoding, over 100 megapixels refused), ThumbnailLoader (decoding on
// worker threads), PhotoView, PhotoPaths, and the windows PhotoBrowser, PhotoCompare,
// PhotoPreview and PhotoRotate (with PhotoRotation, off the interface thread). Names from the
// database are used only as single path components.
// Uses: common, printing.

namespace vesk::report {
class Report;
}

namespace vesk {

class PhotoView;
class ThumbnailLoader;
class VeskGrid;

// What the photo tab reads from the report window that carries it.
struct PhotoTabHost
{
    std::function<qint32()> transactionno;
    std::function<bool()> isNewReport;
    std::function<QString()> folderPrefix; // empty: the folder name stays as it was
    // Shows the prepared photo sheet (the print preview); while unset, Photo Print is off.
    std::function<void(report::Report& sheet, qint32 transactionno)> showPhotoSheet;
};

// The photo tab of the claim-report windows: the photo list fgPhtoosh with a selection box
// and a thumbnail per photograph, the viewer, and the commands Add, Delete, Rotate, Photo
// Print and the selections. Thumbnails and the viewer's photograph are decoded off the
// interface thread. The windows' differences are a PhotoTabVariant.
class PhotoTab : public QWidget
{
    Q_OBJECT

public:
    enum Column { Folder = 0, File = 1, Tick = 2, Thumbnail = 3, Id = 4 };

    explicit PhotoTab(PhotoTabVariant variant, QWidget* parent = nullptr);
    ~PhotoTab() override;

    void setHost(PhotoTabHost host);
    const PhotoTabVariant& variant() const { return m_variant; }

    bool PhotosLoaded = false;
    QString PhotoFolderName;

    // Fills the list from the report's photo rows; the thumbnails follow as they are decoded.
    void LoadPhotoGrid();
    // The tab's entry: fills the list and shows the current photograph in the viewer.
    void LoadPhotos();
    // Names the report's folder and makes it (the Photo folder too) when missing.
    void Set_PhotoFolder();
    // Shows the photograph of the list's current row.
    void fgPhtoosh_Click();
    void Cmdaddphoto_Click();
    void CmdDel_Click();
    void cmdrotate_Click();
    void cmdreport_Click();
    void cmdselectall_Click();
    void Check2_Click();

    // Whether thumbnails are still being decoded (the viewer's photograph: viewer()->isLoading()).
    bool isFilling() const;

    VeskGrid* fgPhtoosh() const { return m_fg; }
    PhotoView* viewer() const { return m_viewer; }
    QLabel* lblpath() const { return m_path; }
    QLabel* lblfilename() const { return m_fileName; }
    QPushButton* Cmdaddphoto() const { return m_add; }
    QPushButton* CmdDel() const { return m_delete; }
    QPushButton* cmdrotate() const { return m_rotate; }
    QPushButton* cmdreport() const { return m_print; }
    QPushButton* cmdselectall() const { return m_selectAll; }
    QCheckBox* Check2() const { return m_selectPhoto; } // null where the variant has none
    QProgressBar* progress() const { return m_progress; }

private:
    void showInViewer(const QString& path);
    void thumbnailReady(int index, const QImage& image);
    void turnedThumbnailReady(const QImage& image);
    QSize thumbnailPixels() const;
    qint32 transactionno() const;

    PhotoTabVariant m_variant;
    PhotoTabHost m_host;
    VeskGrid* m_fg;
    PhotoView* m_viewer;
    QLabel* m_path;
    QLabel* m_fileName;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_rotate;
    QPushButton* m_print;
    QPushButton* m_selectAll;
    QCheckBox* m_selectPhoto = nullptr;
    QProgressBar* m_progress;
    ThumbnailLoader* m_thumbnails;
    ThumbnailLoader* m_turnedThumbnail; // the thumbnail of a photograph just turned
    QString m_turnedFile;
    QList<int> m_thumbnailRows; // list row of each thumbnail being decoded
};

} // namespace vesk
