/*
 * Asks what to do when a photograph to be copied meets an existing file, showing both pictures
 * above their paths. ask does the whole round: it builds the window, loads the two files, runs it
 * modally and returns BTNNO. The buttons all go through answer, which stores the choice before
 * closing. PhotoBrowser hands ask to PhotoAdd as its clash question.
 */
#include "photos/PhotoCompare.h"

#include "common/GuardedStep.h"
#include "photos/PhotoView.h"
#include "platform/core/Log.h"
#include "platform/grid/GridTypes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vesk {

namespace {

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

void showPicture(PhotoView* view, const QString& path)
{
    // Each picture is loaded under its own guard, so one that fails is logged and the user can
    // still decide by the other picture and the paths.
    runLogged(lcUi(), QStringLiteral("Photo Compare"), [&] { view->showFile(path, QSize(800, 600)); });
}

} // namespace

PhotoCompare::PhotoCompare(QWidget* parent)
    : QDialog(parent)
    , m_imagedist(new PhotoView(this))
    , m_lbldistinction(new QLabel(this))
    , m_imagesource(new PhotoView(this))
    , m_lblsource(new QLabel(this))
    , m_overwrite(new QPushButton(QStringLiteral("Overwrite"), this))
    , m_add(new QPushButton(QStringLiteral("Add"), this))
    , m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("imagecompare"));
    setWindowTitle(QStringLiteral("Photo Compare"));
    // Both views get the same fixed size, 332 x 276 pixels at 15 twips to the pixel, so neither
    // picture looks larger because of its frame.
    for (PhotoView* view : {m_imagedist, m_imagesource})
        view->setFixedSize(twipsToPixels(4980), twipsToPixels(4140));
    for (QLabel* path : {m_lbldistinction, m_lblsource}) {
        path->setWordWrap(true);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* grid = new QGridLayout;
    grid->addWidget(heading(QStringLiteral("Existing File"), this), 0, 0);
    grid->addWidget(heading(QStringLiteral("File is to be copied"), this), 0, 1);
    grid->addWidget(m_imagedist, 1, 0);
    grid->addWidget(m_imagesource, 1, 1);
    grid->addWidget(m_lbldistinction, 2, 0);
    grid->addWidget(m_lblsource, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_overwrite);
    buttons->addWidget(m_add);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_overwrite, &QPushButton::clicked, this, [this] { answer(ClashAnswer::Overwrite); });
    connect(m_add, &QPushButton::clicked, this, [this] { answer(ClashAnswer::Add); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { answer(ClashAnswer::Cancel); });
}

void PhotoCompare::setFiles(const QString& existing, const QString& source)
{
    showPicture(m_imagedist, existing);
    showPicture(m_imagesource, source);
    m_lbldistinction->setText(existing);
    m_lblsource->setText(source);
}

void PhotoCompare::answer(ClashAnswer answer)
{
    BTNNO = answer;
    // Cancel closes with accept as well, so the dialog's result code does not tell the answers
    // apart; only BTNNO does.
    accept();
}

ClashAnswer PhotoCompare::ask(const QString& existing, const QString& source, QWidget* parent)
{
    PhotoCompare compare(parent);
    // Escape and the title bar's close button bypass answer, so this value is what they return.
    compare.BTNNO = ClashAnswer::Cancel;
    compare.setFiles(existing, source);
    compare.exec();
    return compare.BTNNO;
}

} // namespace vesk
