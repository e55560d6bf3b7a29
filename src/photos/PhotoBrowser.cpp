/*
 * Lists the image files of a folder in a grid, shows the one clicked and copies the ticked ones
 * into the report's photo folder. The folder dialog, the folder box, the file type and the
 * remembered folder all lead to listFolder, which stops the thumbnail loader, refills the grid and
 * starts the loader again; its signals then fill cells by row number. The Tick and Path columns
 * link the steps, since cmdcopy_Click takes its work from them alone. The folder name and
 * transaction text must be set before Add is pressed, as they are read only then.
 */
#include "photos/PhotoBrowser.h"

#include "common/ErrorReport.h"
#include "common/GuardedStep.h"
#include "common/PhotoFolder.h"
#include "photos/PhotoAdd.h"
#include "photos/PhotoAddStop.h"
#include "photos/PhotoCompare.h"
#include "photos/PhotoPreview.h"
#include "photos/PhotoView.h"
#include "photos/ThumbnailLoader.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/WorkProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace vesk {

namespace {

constexpr int RowHeight = 1500;     // twips
constexpr int ThumbnailWidth = 1500; // twips

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

PhotoBrowser::PhotoBrowser(QWidget* parent)
    : QDialog(parent)
    , m_dir(new QLineEdit(this))
    , m_browse(new QPushButton(QStringLiteral("&Folder..."), this))
    , m_combo(new QComboBox(this))
    , m_fg(new VeskGrid(this))
    , m_check(new QCheckBox(QStringLiteral("Select All"), this))
    , m_add(new QPushButton(QStringLiteral("Add"), this))
    , m_image(new PhotoView(this))
    , m_location(new QLabel(this))
    , m_total(new QLabel(QStringLiteral("0"), this))
    , m_running(new QLabel(this))
    , m_folderName(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_lastPath(new VeskGrid(this))
    , m_thumbnails(new ThumbnailLoader(this))
{
    setObjectName(QStringLiteral("imageselection"));
    setWindowTitle(QStringLiteral("Photo Browser"));
    m_dir->setToolTip(QStringLiteral("Double Click on image folder to display image list"));
    SelectOnEntry::attach(*m_dir);
    m_browse->setToolTip(m_dir->toolTip());
    m_combo->addItems({QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.gif")});
    m_combo->setToolTip(QStringLiteral("Select Format of  images"));

    // With no fixed rows, grid row i is file i of the list, so the row numbers sent by
    // ThumbnailLoader and by clicks need no offset.
    m_fg->setFixedRows(0);
    m_fg->setFixedCols(0);
    m_fg->setCols(4);
    m_fg->setRows(2);
    m_fg->setColDataType(Tick, GridDataType::Boolean);
    m_fg->setColWidth(Tick, 450);
    m_fg->setColWidth(Path, 6000);
    m_fg->setColWidth(Thumbnail, ThumbnailWidth);
    m_fg->setColHidden(Spare, true);
    // Hidden or not, this column holds the full path that fg_Click and cmdcopy_Click read back.
    // listFolder shows it in place of the thumbnails when there are too many files.
    m_fg->setColHidden(Path, true);
    m_fg->setToolTipText(QStringLiteral("Click on check box to select Photo To Add into survey report"));

    m_add->setToolTip(QStringLiteral("Click here to add selected photo in working folder"));
    m_location->setWordWrap(true);
    m_location->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress->setVisible(false);
    m_progress->setTextVisible(true);
    // This grid is only a means to read and write the last-folder file, so it stays out of the
    // layout.
    m_lastPath->setVisible(false);
    m_lastPath->setFixedRows(0);
    m_lastPath->setFixedCols(0);
    m_lastPath->setRows(1);
    m_lastPath->setCols(2);
    m_running->setVisible(false);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_dir, 1);
    folderRow->addWidget(m_browse);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(caption(QStringLiteral("File Type"), this));
    typeRow->addWidget(m_combo);
    typeRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(folderRow);
    left->addLayout(typeRow);
    left->addWidget(m_image, 1);
    left->addWidget(m_location);

    auto* facts = new QGridLayout;
    facts->addWidget(caption(QStringLiteral("Total Photos"), this), 0, 0);
    facts->addWidget(m_total, 0, 1);
    facts->addWidget(m_running, 0, 2);
    facts->addWidget(caption(QStringLiteral("Folder Name"), this), 1, 0);
    facts->addWidget(m_folderName, 1, 1, 1, 2);
    facts->setColumnStretch(2, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_check);
    commands->addStretch();
    commands->addWidget(m_add);
    auto* right = new QVBoxLayout;
    right->addWidget(caption(QStringLiteral("Photo List"), this));
    right->addWidget(m_fg, 1);
    right->addLayout(commands);
    right->addLayout(facts);
    right->addWidget(m_progress);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
    setWindowState(Qt::WindowMaximized);

    // A folder that cannot be listed: "Error Occurred" and the description, no title; the
    // lists keep what they show.
    const auto step = [this](auto&& work) {
        // The work is copied into the returned lambda, because the slot runs long after the
        // constructor's locals are gone.
        return [this, work] {
            runGuarded(ErrorSink([this](const VeskError& e) {
                           messageBox(QStringLiteral("Error Occurred ") + e.description(), QString(), MsgIcon::None,
                                      MsgButtons::OkOnly, this);
                       }),
                       work);
        };
    };
    connect(m_browse, &QPushButton::clicked, this, step([this] { chooseFolder(); }));
    connect(m_dir, &QLineEdit::returnPressed, this,
            step([this] { listFolder(QDir::fromNativeSeparators(m_dir->text().trimmed())); }));
    // activated comes from the user's choice, not from changes made by code, and also when the
    // same type is picked again, which lists the folder afresh.
    connect(m_combo, &QComboBox::activated, this, step([this] { Combo1_Click(); }));
    connect(m_fg, &VeskGrid::clicked, this, [this](int row, int col) {
        runGuarded(QStringLiteral("Error photo load "), this, [&] { fg_Click(row, col); });
    });
    // clicked, unlike toggled, stays silent when code calls setChecked, so only a click changes
    // the ticks of the whole list.
    connect(m_check, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(m_add, &QPushButton::clicked, this, [this] { cmdcopy_Click(); });
    connect(m_image, &PhotoView::clicked, this, [this] { PhotoPreview::showPictureOf(*m_image, this); });
    connect(m_thumbnails, &ThumbnailLoader::thumbnailReady, this,
            [this](int row, const QImage& image) { thumbnailReady(row, image); });
    connect(m_thumbnails, &ThumbnailLoader::progress, this, [this](int done, int) {
        m_progress->setValue(done);
        m_running->setText(QString::number(done));
    });
    connect(m_thumbnails, &ThumbnailLoader::finished, this, [this] {
        m_progress->setVisible(false);
        m_running->setVisible(false);
    });
}

PhotoBrowser::~PhotoBrowser() = default;

void PhotoBrowser::setFolderName(const QString& folderName)
{
    // The label is the only store of the name; cmdcopy_Click reads it back from there.
    m_folderName->setText(folderName);
}

void PhotoBrowser::setTransactionText(const QString& text)
{
    m_transactionText = text;
}

bool PhotoBrowser::isListing() const
{
    return m_thumbnails->isRunning();
}

void PhotoBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can receive several show events. Only the first restores the folder, so a list and
    // ticks made since are kept.
    if (m_restored)
        return;
    m_restored = true;
    SelectedImage = false;
    runLogged(lcUi(), QStringLiteral("Photo Browser: last folder"), [this] { restoreLastPath(); });
}

void PhotoBrowser::keyPressEvent(QKeyEvent* event)
{
    // Enter in the folder box has listed the folder typed there; it neither clicks a button
    // nor closes the window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == m_dir) {
        // QLineEdit passes Enter on to its dialog after returnPressed, and QDialog would answer it
        // by clicking its default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString PhotoBrowser::lastPathFile() const
{
    return QDir(programFolder()).filePath(QStringLiteral("Lastpath.xls"));
}

void PhotoBrowser::restoreLastPath()
{
    // No file yet is the normal state before the first add, not an error.
    if (!QFileInfo::exists(lastPathFile()))
        return;
    const GridFileResult read = m_lastPath->loadGrid(lastPathFile());
    if (!read.ok())
        throw VeskError(ErrNo::PathFileAccessError, read.message);
    // Cell (0, 1) is read only if the grid has it after the load. A remembered folder that has
    // since gone is passed over here, as listFolder would throw for it.
    const QString folder = m_lastPath->rows() > 0 && m_lastPath->cols() > 1 ? m_lastPath->textMatrix(0, 1) : QString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        listFolder(folder);
}

// Writes the row that restoreLastPath reads, with the folder in column 1. It is called only from
// cmdcopy_Click, so closing the window without Add leaves the remembered folder as it was.
void PhotoBrowser::saveLastPath()
{
    // The grid may still have the size that restoreLastPath loaded into it, so it is set again
    // before the cells are written.
    m_lastPath->setRows(1);
    m_lastPath->setCols(2);
    m_lastPath->setTextMatrix(0, 0, QStringLiteral("0"));
    m_lastPath->setTextMatrix(0, 1, m_folder);
    const GridFileResult written = m_lastPath->saveGrid(lastPathFile());
    if (!written.ok())
        throw VeskError(ErrNo::PathFileAccessError, written.message);
}

// Cancelling the dialog leaves the list alone. An error from listFolder passes through to the
// caller; the button's connection wraps the call to show it.
void PhotoBrowser::chooseFolder()
{
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Select Folder");
    dialog.FileName = m_folder;
    if (dialog.ShowFolder(this))
        listFolder(dialog.FileName);
}

void PhotoBrowser::Combo1_Click()
{
    // Before the first folder is listed there is nothing to filter; the new type is then used by
    // the next listing.
    if (!m_folder.isEmpty())
        listFolder(m_folder);
}

void PhotoBrowser::listFolder(const QString& folder)
{
    const QDir dir(folder);
    // Thrown before the loader is cancelled or m_folder changes, so the old list, its ticks and
    // any thumbnails still loading are left undisturbed.
    if (!dir.exists())
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("Path not found: ") + folder);
    // Thumbnails arrive with only a row number, so a load still running for the old folder would
    // put its pictures into the rows of the new list.
    m_thumbnails->cancel();
    m_folder = dir.absolutePath();
    m_dir->setText(QDir::toNativeSeparators(m_folder));

    // QDir matches name filters without regard to case, so *.jpg also finds A.JPG, but not A.jpeg.
    const QStringList names =
        dir.entryList({m_combo->currentText()}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    const int count = int(names.size());
    // 40 files still get thumbnails; with 41 the Path column is shown instead and nothing is
    // decoded.
    const bool thumbnails = count <= MaxThumbnails;

    m_fg->setRedraw(false);
    m_fg->clear();
    m_fg->setRows(count);
    m_fg->setColHidden(Path, thumbnails);
    m_fg->setColHidden(Thumbnail, !thumbnails);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(names.at(i));
        m_fg->setTextMatrix(i, Path, path);
        m_fg->setRowHeight(i, RowHeight);
        paths << path;
    }
    m_fg->setRedraw(true);
    m_total->setText(QString::number(count));

    m_progress->setRange(0, count);
    m_progress->setValue(0);
    m_running->setText(QStringLiteral("0"));
    if (thumbnails && count > 0) {
        m_progress->setVisible(true);
        m_running->setVisible(true);
        // The cell size is multiplied by the screen's pixel ratio so that thumbnails stay sharp: a
        // cell of 100 pixels at a ratio of 1.5 asks for 150. qMax keeps the factor from going
        // below 1.
        m_thumbnails->start(paths,
                            QSize(twipsToPixels(ThumbnailWidth), twipsToPixels(RowHeight)) * qMax(1.0, devicePixelRatioF()),
                            PhotoFit::Within);
    } else {
        // Nothing is loaded here, so the counters are put straight to their end values.
        m_progress->setValue(count);
        m_running->setText(QString::number(count));
    }
}

void PhotoBrowser::thumbnailReady(int row, const QImage& image)
{
    setThumbnail(*m_fg, row, Thumbnail, image);
}

void PhotoBrowser::showPhoto(const QString& path)
{
    m_image->showFile(path);
}

void PhotoBrowser::fg_Click(int row, int col)
{
    // The row may lie outside the list, for instance when the grid is empty.
    if (row < 0 || row >= m_fg->rows())
        return;
    const QString path = m_fg->textMatrix(row, Path);
    if (path.isEmpty())
        return;
    // A click on the picture sets the tick but does not take it away, so looking at a ticked
    // photograph again keeps it selected.
    if (col == Thumbnail && !m_fg->isChecked(row, Tick))
        m_fg->setChecked(row, Tick, true);
    // Set before the picture is loaded, so the label names the clicked file even if showing it
    // fails.
    m_location->setText(QDir::toNativeSeparators(path));
    showPhoto(path);
}

// Gives every row the state of the box, replacing ticks set one by one.
void PhotoBrowser::Check1_Click()
{
    const bool on = m_check->isChecked();
    for (int i = 0; i < m_fg->rows(); ++i)
        m_fg->setChecked(i, Tick, on);
    SelectedImage = on;
}

// Remembers the folder, makes the report's photo folder, copies the ticked rows and then reports
// what stopped it. The window closes with SelectedImage true after a failure too, so that flag
// does not tell the caller that a photograph went in.
void PhotoBrowser::cmdcopy_Click()
{
    const QString title = QStringLiteral("Error photo load ");
    const auto shown = [&](auto&& work) { runGuarded(title, this, work); };
    // The place is remembered first; its failure is said after the photographs, unless a full
    // disk stopped them and says it once for both.
    std::optional<VeskError> placeFailure;
    // Keeps number and description in an error of its own, because the reference handed to the
    // sink may not outlive the call.
    runGuarded(ErrorSink([&](const VeskError& e) { placeFailure = VeskError(e.number(), e.description()); }),
               [this] { saveLastPath(); });
    SelectedImage = false;
    const QString folderName = m_folderName->text();
    QString target;
    // If the folder cannot be made, the error is shown here and target stays empty, which skips
    // the copying below.
    shown([&] { target = MakePhotoFolderNamed(folderName); });
    QString stopped; // the one message of an add that ran out of room or of a folder to write
    if (!target.isEmpty()) {
        PhotoAdd add(target, folderName, wholeOfText(m_transactionText),
                     [this](const QString& existing, const QString& source) {
                         SelectedImage = true;
                         return PhotoCompare::ask(existing, source, this);
                     });
        // The count, the copying and the list of leftovers share this one test, so that their
        // figures agree.
        const auto toCopy = [this](int row) { return m_fg->isChecked(row, Tick) && !m_fg->textMatrix(row, Path).isEmpty(); };
        int count = 0;
        for (int i = 0; i < m_fg->rows(); ++i)
            count += toCopy(i);
        WorkProgress progress(m_progress, count);
        int copied = 0;
        int added = 0;
        progress.step(copied);
        for (int i = 0; i < m_fg->rows(); ++i) {
            // Lets the window repaint between photographs. The row's tick and path are read after
            // it, not before.
            QCoreApplication::processEvents();
            if (!toCopy(i))
                continue;
            const QString source = m_fg->textMatrix(i, Path);
            const ErrorSink sink([&](const VeskError& e) {
                // An error of one photograph alone is shown and the loop goes on with the next
                // row; only a cause that would stop the following ones too fills stopped.
                if (!saidInWords(e)) {
                    showError(e, title, this);
                    return;
                }
                // Starts at the failing row itself. With rows 0 to 4 ticked and the disk full at
                // row 2, added is 2 and left holds rows 2, 3 and 4. A photograph refused earlier
                // for another reason is in neither figure.
                QStringList left;
                for (int j = i; j < m_fg->rows(); ++j)
                    if (toCopy(j))
                        left << m_fg->textMatrix(j, Path);
                stopped = PhotoAddStop::text(e, target, added, left);
            });
            runGuarded(sink, [&] {
                // An empty answer means that nothing was added, so it does not count.
                if (!add.addPhoto(source).isEmpty())
                    ++added;
            });
            if (!stopped.isEmpty())
                break;
            // The copy is already settled here, so a picture that cannot be shown is a matter for
            // the log and does not interrupt the add.
            runLogged(lcUi(), QStringLiteral("Photo Browser: picture"), [&] { showPhoto(source); });
            m_fg->setRow(i);
            // copied counts the rows handled, including refused ones, so that the bar reaches its
            // end; added is kept apart for the message.
            progress.step(++copied);
        }
    }
    if (!stopped.isEmpty())
        messageBox(stopped, title, MsgIcon::Critical, MsgButtons::OkOnly, this);
    if (placeFailure) {
        if (stopped.isEmpty())
            showError(*placeFailure, title, this);
        else
            logError(lcUi(), *placeFailure, QStringLiteral("Photo Browser: last folder"));
    }
    SelectedImage = true;
    accept();
}

} // namespace vesk
