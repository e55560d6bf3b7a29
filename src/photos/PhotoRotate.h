#pragma once

#include <QDialog>
#include <QImage>
#include <QThreadPool>

class QLabel;
class QPushButton;

namespace vesk {

class ThumbnailLoader;
class VeskError;

// "Photo Rotate": shows one photograph, turns it a quarter at a time and saves the turned
// picture into the same file. Closing without saving leaves the file as it was. The
// photograph is decoded and the turned one written off the interface thread; closing while
// it is written closes the window once the file is whole.
class PhotoRotate : public QDialog
{
    Q_OBJECT

public:
    explicit PhotoRotate(QWidget* parent = nullptr);
    ~PhotoRotate() override;

    // Shows the file (the caller's path) once decoded; raises at once when its header cannot
    // be read or the photograph is too large (checkPhoto).
    void showFile(const QString& path);
    void rotateLeft();
    void rotateRight();
    // Starts writing the turned picture into the file; a failure is shown, the file unchanged.
    void save();
    int quarterTurns() const { return m_turns; }
    bool isLoading() const;
    bool isSaving() const { return m_saving; }

public Q_SLOTS:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTurned();
    void showBusy(const QString& text);
    void saved(const VeskError* error);

    QLabel* m_preview;
    QPushButton* m_left;
    QPushButton* m_right;
    QPushButton* m_save;
    QPushButton* m_close;
    ThumbnailLoader* m_loader;
    QThreadPool m_writer;
    QString m_path;
    QImage m_image;
    int m_turns = 0;
    bool m_saving = false;
    bool m_closeWhenSaved = false;
};

} // namespace vesk
