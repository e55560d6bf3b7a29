#pragma once

#include "photos/PhotoAdd.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vesk {

class PhotoView;

// "Photo Compare": the file already in the report's folder beside the one to be copied,
// with Overwrite, Add and Cancel. Closing it otherwise answers Cancel.
class PhotoCompare : public QDialog
{
    Q_OBJECT

public:
    explicit PhotoCompare(QWidget* parent = nullptr);

    void setFiles(const QString& existing, const QString& source);
    ClashAnswer BTNNO = ClashAnswer::Cancel;

    QPushButton* cmdreplace() const { return m_overwrite; }
    QPushButton* Cmdadd() const { return m_add; }
    QPushButton* cmdCancel() const { return m_cancel; }

    // Shows the window for one clash and gives its answer.
    static ClashAnswer ask(const QString& existing, const QString& source, QWidget* parent);

private:
    void answer(ClashAnswer answer);

    PhotoView* m_imagedist;
    QLabel* m_lbldistinction;
    PhotoView* m_imagesource;
    QLabel* m_lblsource;
    QPushButton* m_overwrite;
    QPushButton* m_add;
    QPushButton* m_cancel;
};

} // namespace vesk
