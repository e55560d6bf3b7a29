/*
 * Lists a report's photographs with thumbnails and runs the commands on them: view, add, delete,
 * rotate, tick and print. The grid's hidden columns carry each photograph's folder, file name and
 * id, and the commands read their data from there rather than from a separate list. The path label
 * is state as well: a click on the list fills it, rotating takes its file from it, and deleting
 * clears it. Thumbnails come back one by one from loaders and are matched to their rows on
 * arrival. The variant decides the differences between windows, and the host's callbacks supply
 * the report number and show the print sheet.
 */
#include "photos/PhotoTab.h"

#include "common/GuardedStep.h"
#include "common/PhotoFolder.h"
#include "photos/PhotoBrowser.h"
#include "photos/PhotoImage.h"
#include "photos/PhotoPaths.h"
#include "photos/PhotoPreview.h"
#include "photos/PhotoRotate.h"
#include "photos/PhotoRotation.h"
#include "photos/PhotoSheet.h"
#include "photos/PhotoStore.h"
#include "photos/PhotoView.h"
#include "photos/ThumbnailLoader.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString ClickTitle = QStringLiteral("File Nott found incuurent report");

// Delete Photo's failures: the description alone under "Error ".
ErrorSink deleteSink(QWidget* parent)
{
    return ErrorSink([parent](const VeskError& e) {
        messageBox(e.description(), QStringLiteral("Error "), MsgIcon::Critical, MsgButtons::OkOnly, parent);
    });
}

} // namespace

// The parameter is moved into m_variant, which is declared ahead of the buttons, so the add
// caption is read from the member and not from the parameter.
PhotoTab::PhotoTab(PhotoTabVariant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(std::move(variant))
    , m_fg(new VeskGrid(this))
    , m_viewer(new PhotoView(this))
    , m_path(new QLabel(this))
    , m_fileName(new QLabel(this))
    , m_add(new QPushButton(m_variant.addCaption, this))
    , m_delete(new QPushButton(QStringLiteral("Delete Photo"), this))
    , m_rotate(new QPushButton(QStringLiteral("Rotate Photo"), this))
    , m_print(new QPushButton(QStringLiteral("Photo Print"), this))
    , m_selectAll(new QPushButton(QStringLiteral("Select All"), this))
    , m_progress(new QProgressBar(this))
    , m_thumbnails(new ThumbnailLoader(this))
    , m_turnedThumbnail(new ThumbnailLoader(this))
{
    setObjectName(QStringLiteral("PhotoTab"));
    m_fg->setObjectName(QStringLiteral("fgPhtoosh"));
    // Without fixed rows the grid's row numbers start at 0 and equal the positions in the photo
    // list.
    m_fg->setFixedRows(0);
    m_fg->setFixedCols(0);
    m_fg->setCols(5);
    m_fg->setRows(1);
    m_fg->setColDataType(Tick, GridDataType::Boolean);
    for (int col = 0; col < 5; ++col)
        m_fg->setColWidth(col, m_variant.columnWidths.value(col, 960));
    // Hidden from the user but filled for each photograph; the commands read them.
    for (int col : {int(Folder), int(File), int(Id)})
        m_fg->setColHidden(col, true);
    int listWidth = 0;
    for (int col : {int(Tick), int(Thumbnail)})
        listWidth += twipsToPixels(m_variant.columnWidths.value(col, 960));
    m_fg->setFixedWidth(listWidth + 40);

    // Delete waits for a click on a photograph, Photo Print for a host that can show the sheet.
    m_delete->setEnabled(false);
    m_print->setEnabled(false);
    m_path->setWordWrap(true);
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress->setVisible(false);
    if (m_variant.selectPhotoBox)
        m_selectPhoto = new QCheckBox(QStringLiteral("Select Photo"), this);
    if (m_variant.toolTips) {
        m_delete->setToolTip(QStringLiteral("Delete selected photo"));
        m_rotate->setToolTip(QStringLiteral("Rotate photo "));
        m_print->setToolTip(QStringLiteral("Print photo for selected "));
        m_selectAll->setToolTip(QStringLiteral("Select All photo from photo list for print photo"));
    }

    auto* listSide = new QVBoxLayout;
    listSide->addWidget(new QLabel(QStringLiteral("Photo List"), this));
    listSide->addWidget(m_fg, 1);
    listSide->addWidget(m_progress);

    auto* commands = new QVBoxLayout;
    for (QPushButton* b : {m_add, m_delete, m_rotate, m_print, m_selectAll})
        commands->addWidget(b);
    if (m_selectPhoto)
        commands->addWidget(m_selectPhoto);
    commands->addStretch();

    auto* labels = new QGridLayout;
    labels->addWidget(new QLabel(QStringLiteral("Folder Name"), this), 0, 0);
    labels->addWidget(m_path, 0, 1);
    labels->addWidget(m_fileName, 1, 1);
    labels->setColumnStretch(1, 1);
    auto* viewerSide = new QVBoxLayout;
    viewerSide->addWidget(new QLabel(m_variant.listCaption, this));
    viewerSide->addWidget(m_viewer, 1);
    viewerSide->addLayout(labels);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listSide, 0);
    layout->addLayout(commands, 0);
    layout->addLayout(viewerSide, 1);

    // Wraps a command into a slot that runs it guarded under its own title. Title and work are
    // captured by copy, since the slot outlives this constructor.
    const auto shown = [this](const QString& title, auto work) {
        return [this, title, work] { runGuarded(title, this, work); };
    };
    connect(m_fg, &VeskGrid::clicked, this, [this](int, int) {
        if (m_variant.clickRule == PhotoClickRule::FoundOnly)
            runLogged(lcUi(), QStringLiteral("Photo list click"), [this] { fgPhtoosh_Click(); });
        else
            runGuarded(ClickTitle, this, [this] { fgPhtoosh_Click(); });
    });
    if (m_variant.deleteKey) {
        connect(m_fg, &VeskGrid::keyUp, this, [this](int keyCode, Qt::KeyboardModifiers) {
            if (keyCode == KeyCode::Delete && m_fg->rows() > 0)
                CmdDel_Click();
        });
    }
    connect(m_add, &QPushButton::clicked, this, shown(QStringLiteral("Error photo load "), [this] { Cmdaddphoto_Click(); }));
    // Not wrapped like its neighbours, because CmdDel_Click() guards the deletion itself with
    // deleteSink().
    connect(m_delete, &QPushButton::clicked, this, [this] { CmdDel_Click(); });
    connect(m_rotate, &QPushButton::clicked, this, shown(QStringLiteral("Photo Rotate"), [this] { cmdrotate_Click(); }));
    connect(m_print, &QPushButton::clicked, this, shown(QStringLiteral("Error print "), [this] { cmdreport_Click(); }));
    connect(m_selectAll, &QPushButton::clicked, this, [this] { cmdselectall_Click(); });
    if (m_selectPhoto)
        connect(m_selectPhoto, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(m_viewer, &PhotoView::doubleClicked, this, [this] { PhotoPreview::showPictureOf(*m_viewer, this); });
    connect(m_thumbnails, &ThumbnailLoader::thumbnailReady, this,
            [this](int index, const QImage& image) { thumbnailReady(index, image); });
    connect(m_thumbnails, &ThumbnailLoader::progress, this, [this](int done, int) { m_progress->setValue(done); });
    connect(m_thumbnails, &ThumbnailLoader::finished, this, [this] { m_progress->setVisible(false); });
    connect(m_turnedThumbnail, &ThumbnailLoader::thumbnailReady, this,
            [this](int, const QImage& image) { turnedThumbnailReady(image); });
}

PhotoTab::~PhotoTab() = default;

void PhotoTab::setHost(PhotoTabHost host)
{
    m_host = std::move(host);
    m_print->setEnabled(bool(m_host.showPhotoSheet));
}

qint32 PhotoTab::transactionno() const
{
    // 0 stands for no report; LoadPhotoGrid() then leaves the list empty.
    return m_host.transactionno ? m_host.transactionno() : 0;
}

bool PhotoTab::isFilling() const
{
    return m_thumbnails->isRunning() || m_turnedThumbnail->isRunning();
}

QSize PhotoTab::thumbnailPixels() const
{
    // Thumbnails are asked for in device pixels: at a ratio of 2 a cell of 64 by 48 is decoded at
    // 128 by 96.
    const qreal ratio = qMax<qreal>(1.0, devicePixelRatioF());
    return QSize(twipsToPixels(m_variant.columnWidths.value(Thumbnail, 960)),
                 twipsToPixels(m_variant.thumbnailRowHeight)) * ratio;
}

void PhotoTab::LoadPhotoGrid()
{
    // A variant that keeps its list refills it only after PhotosLoaded has been set back to false.
    if (m_variant.keepsLoadedList && PhotosLoaded)
        return;
    // The old decoding is stopped before the row table is cleared, since its results are placed
    // through that table.
    m_thumbnails->cancel();
    m_thumbnailRows.clear();
    m_progress->setVisible(false);
    m_fg->setRows(0);
    const qint32 trn = transactionno();
    if (trn == 0)
        return;
    const QList<PhotoRecord> photos = PhotoStore::photosOf(trn);
    if (photos.isEmpty())
        return;

    QStringList files;
    m_fg->setRedraw(false);
    m_fg->setRows(int(photos.size()));
    for (int i = 0; i < photos.size(); ++i) {
        const PhotoRecord& photo = photos.at(i);
        m_fg->setTextMatrix(i, Folder, photo.pathname);
        m_fg->setTextMatrix(i, File, photo.filename1);
        m_fg->setTextMatrix(i, Id, QString::number(photo.idno));
        const QString file = findPhotoFile(photo.pathname, photo.filename1);
        if (!file.isEmpty()) {
            m_fg->setRowHeight(i, m_variant.thumbnailRowHeight);
            // Only found files are decoded, so a thumbnail's index is not its row. With files for
            // rows 0 and 2 but none for row 1, index 1 leads to row 2.
            m_thumbnailRows << i;
            files << file;
        } else if (m_variant.hidesMissingFiles) {
            // The row is hidden and not left out, so grid rows still match the records; Select All
            // passes over it.
            m_fg->setRowHidden(i, true);
        }
    }
    m_fg->setColWidth(Tick, 450);
    m_fg->setRedraw(true);
    // Not reached for an empty list, so a variant that keeps its list asks the database again next
    // time.
    PhotosLoaded = true;

    m_progress->setRange(0, int(files.size()));
    m_progress->setValue(0);
    m_progress->setVisible(!files.isEmpty());
    m_thumbnails->start(files, thumbnailPixels(), PhotoFit::Within);
}

void PhotoTab::thumbnailReady(int index, const QImage& image)
{
    // An index without an entry gives row -1.
    setThumbnail(*m_fg, m_thumbnailRows.value(index, -1), Thumbnail, image);
}

void PhotoTab::LoadPhotos()
{
    LoadPhotoGrid();
    if (m_fg->rows() < 1)
        return;
    // Keeps the grid's current row where it is valid and otherwise takes the first.
    const int row = m_fg->row() >= 0 && m_fg->row() < m_fg->rows() ? m_fg->row() : 0;
    const QString file = findPhotoFile(m_fg->textMatrix(row, Folder), m_fg->textMatrix(row, File));
    if (!file.isEmpty())
        showInViewer(file);
}

void PhotoTab::showInViewer(const QString& path)
{
    m_viewer->showFile(path);
}

void PhotoTab::Set_PhotoFolder()
{
    const QString prefix = m_host.folderPrefix ? m_host.folderPrefix() : QString();
    // The qualified name is needed because the member PhotoFolderName hides the function of the
    // same name here.
    if (!prefix.isEmpty())
        PhotoFolderName = vesk::PhotoFolderName(prefix, transactionno());
    MakePhotoFolderNamed(PhotoFolderName);
}

void PhotoTab::fgPhtoosh_Click()
{
    const int row = m_fg->row();
    if (row < 0 || row >= m_fg->rows())
        return;
    const QString folder = m_fg->textMatrix(row, Folder);
    if (folder.isEmpty())
        return;
    const QString name = m_fg->textMatrix(row, File);
    const QString path = photoFilePath(folder, name);
    // An empty path means the two names make no usable path, which differs from a file that is
    // merely missing: that one leaves only found empty.
    if (path.isEmpty())
        throw VeskError(52, QStringLiteral("Bad file name or number: ") + folder + u'/' + name);
    const QString found = findPhotoFile(folder, name);

    switch (m_variant.clickRule) {
    case PhotoClickRule::LabelsFirst:
        // The id alone enables Delete under this rule, so a row whose file is missing can still be
        // deleted.
        if (leadingNumber(m_fg->textMatrix(row, Id)) > 0)
            m_delete->setEnabled(true);
        m_path->setText(path);
        if (!found.isEmpty()) {
            showInViewer(found);
            m_fileName->setText(name);
        }
        return;
    case PhotoClickRule::FoundOnly:
        if (found.isEmpty())
            return;
        break;
    case PhotoClickRule::LoadFirst:
        // Raised before the labels are touched, so they go on describing the photograph shown
        // before.
        if (found.isEmpty())
            throw VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("File not found: ") + path);
        break;
    }
    // Shown first, so an error raised here leaves the labels and Delete as they were.
    showInViewer(found);
    m_path->setText(found);
    m_fileName->setText(name);
    m_delete->setEnabled(true);
}

void PhotoTab::Cmdaddphoto_Click()
{
    // A host without this callback counts as having a saved report.
    if (m_host.isNewReport && m_host.isNewReport()) {
        messageBox(QStringLiteral("   Please Select or save report then Click Add Photo "), QString(), MsgIcon::None,
                   MsgButtons::OkOnly, this);
        return;
    }
    Set_PhotoFolder();
    PhotoBrowser browser(window());
    browser.setFolderName(PhotoFolderName);
    browser.setTransactionText(QString::number(transactionno()));
    browser.exec();
    if (m_variant.refillOnlyWhenAdded) {
        if (!browser.SelectedImage)
            return;
        // Without this, a variant that keeps its list would return from LoadPhotoGrid() at once
        // and not list the added photograph.
        PhotosLoaded = false;
    }
    LoadPhotoGrid();
}

void PhotoTab::CmdDel_Click()
{
    if (m_fg->rows() == 0)
        return;
    const int row = m_fg->row();
    if (row < 0 || row >= m_fg->rows())
        return;
    const qint32 id = wholeOfText(m_fg->textMatrix(row, Id));
    if (id == 0)
        return;
    // The second button, No, is the default, so a stray Enter deletes nothing.
    if (messageBox(QStringLiteral("Are you sure want to Delete this Photo?"), QStringLiteral("Delete"), MsgIcon::Question,
                   MsgButtons::YesNo, this, MsgDefault::Second) != MsgResult::Yes)
        return;
    // The viewer is emptied before the deletion and stays empty if that fails.
    m_viewer->clearPicture();
    if (!runGuarded(deleteSink(this), [&] { PhotoStore::deletePhoto(id); }))
        return;
    m_fg->removeItem(row);
    // An empty path also stops Rotate, which would otherwise still point at the deleted
    // photograph.
    m_path->clear();
}

void PhotoTab::cmdrotate_Click()
{
    const QString path = m_path->text();
    if (path.isEmpty())
        return;
    if (!PhotoRotation::canRotate(path)) {
        messageBox(PhotoRotation::gifRefusal(), QStringLiteral("Photo Rotate"), MsgIcon::Information, MsgButtons::OkOnly,
                   this);
        return;
    }
    // Checked before the window is built, so an unreadable or too large photograph is reported
    // without opening it.
    checkPhoto(path);
    PhotoRotate rotate(window());
    // Starts the decoding before the modal loop; the picture arrives once exec() is running.
    rotate.showFile(path);
    rotate.exec();
    // Done however the window was closed, since the tab is not told whether anything was saved.
    showInViewer(path);
    m_turnedFile = path;
    // A loader of its own, so a list fill still under way keeps its files and its row table.
    m_turnedThumbnail->start({path}, thumbnailPixels(), PhotoFit::Within);
}

void PhotoTab::turnedThumbnailReady(const QImage& image)
{
    // The rows are searched on arrival, as the list may have changed since the start. Each row
    // that names the file gets the new thumbnail.
    for (int row = 0; row < m_fg->rows(); ++row) {
        if (findPhotoFile(m_fg->textMatrix(row, Folder), m_fg->textMatrix(row, File)) == m_turnedFile)
            setThumbnail(*m_fg, row, Thumbnail, image);
    }
}

void PhotoTab::cmdreport_Click()
{
    QList<SheetPhoto> ticked;
    for (int row = 0; row < m_fg->rows(); ++row) {
        if (!m_fg->isChecked(row, Tick))
            continue;
        ticked.append({m_fg->textMatrix(row, Folder), m_fg->textMatrix(row, File)});
        // Moves the grid's current row along, so it ends on the last ticked photograph.
        m_fg->setRow(row);
    }
    // The rows are in the database before the host is handed the sheet. With nothing ticked the
    // sheet is prepared without photographs.
    report::Report& sheet = PhotoSheet::prepare(transactionno(), ticked);
    if (m_host.showPhotoSheet)
        m_host.showPhotoSheet(sheet, transactionno());
}

void PhotoTab::cmdselectall_Click()
{
    for (int row = 0; row < m_fg->rows(); ++row) {
        // Hidden rows are those whose file was not found, so they are not ticked for printing.
        if (!m_fg->rowHidden(row))
            m_fg->setChecked(row, Tick, true);
        m_fg->setRow(row);
    }
}

void PhotoTab::Check2_Click()
{
    // The box exists only in variants that ask for it, while this method can be called in any.
    if (!m_selectPhoto)
        return;
    // Each row takes the box's state, so clearing the box also removes ticks set by hand.
    for (int row = 0; row < m_fg->rows(); ++row)
        m_fg->setChecked(row, Tick, m_selectPhoto->isChecked());
}

} // namespace vesk
