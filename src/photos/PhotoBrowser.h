#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vesk {

class PhotoView;
class ThumbnailLoader;
class VeskGrid;

// "Photo Browser": lists the photographs of any folder (thumbnails up to 40 files, paths
// beyond), lets the user tick them and copies the ticked ones into the report's photo
// folder, recording each. The caller sets the folder name and the report's number, shows
// it modally and reads SelectedImage afterwards.
class PhotoBrowser : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxThumbnails = 40;
    enum Column { Tick = 0, Path = 1, Thumbnail = 2, Spare = 3 };

    explicit PhotoBrowser(QWidget* parent = nullptr);
    ~PhotoBrowser() override;

    bool SelectedImage = false;

    void setFolderName(const QString& folderName); // lblfdname
    void setTransactionText(const QString& text);  // txttransno

    // Opens the folder chooser and lists the folder chosen.
    void chooseFolder();
    // Lists the folder's files of the chosen file type; the ticks start cleared.
    void listFolder(const QString& folder);
    void Combo1_Click();
    void fg_Click(int row, int col);
    void Check1_Click();
    // Copies the ticked photographs into the report's folder and closes the window.
    void cmdcopy_Click();

    QString folder() const { return m_folder; }
    bool isListing() const;
    VeskGrid* fg() const { return m_fg; }
    QComboBox* Combo1() const { return m_combo; }
    QCheckBox* Check1() const { return m_check; }
    QPushButton* cmdcopy() const { return m_add; }
    PhotoView* Image2() const { return m_image; }
    QLabel* locationp() const { return m_location; }
    QLabel* totphoto() const { return m_total; }
    QLabel* lbltotalimages() const { return m_running; }
    QLabel* lblfdname() const { return m_folderName; }
    QProgressBar* ProgressBar1() const { return m_progress; }
    // The folder box: shows the folder listed; a path typed there and confirmed with Enter is listed.
    QLineEdit* Dir1() const { return m_dir; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString lastPathFile() const;
    void restoreLastPath();
    void saveLastPath();
    void thumbnailReady(int row, const QImage& image);
    void showPhoto(const QString& path);

    QLineEdit* m_dir;
    QPushButton* m_browse;
    QComboBox* m_combo;
    VeskGrid* m_fg;
    QCheckBox* m_check;
    QPushButton* m_add;
    PhotoView* m_image;
    QLabel* m_location;
    QLabel* m_total;
    QLabel* m_running;
    QLabel* m_folderName;
    QProgressBar* m_progress;
    VeskGrid* m_lastPath; // VSFlexGrid1: row 0 holds the folder listed last
    ThumbnailLoader* m_thumbnails;
    QString m_folder;
    QString m_transactionText;
    bool m_restored = false;
};

} // namespace vesk
