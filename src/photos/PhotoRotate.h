#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace vesk {

// "Photo Rotate": shows one photograph, turns it a quarter at a time and saves the turned
// picture into the same file. Closing without saving leaves the file as it was.
class PhotoRotate : public QDialog
{
    Q_OBJECT

public:
    explicit PhotoRotate(QWidget* parent = nullptr);

    // Shows the file (the caller's path); raises when it cannot be read.
    void showFile(const QString& path);
    void rotateLeft();
    void rotateRight();
    // Writes the turned picture into the file; raises on failure, the file unchanged.
    void save();
    int quarterTurns() const { return m_turns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTurned();

    QLabel* m_preview;
    QPushButton* m_left;
    QPushButton* m_right;
    QPushButton* m_save;
    QPushButton* m_close;
    QString m_path;
    QImage m_image;
    int m_turns = 0;
};

} // namespace vesk
