/*
 * Shows one photograph in a dialog, counts its quarter turns clockwise and has a one-thread pool
 * write the turned picture into the file. The decoded picture in m_image stays unturned; each turn
 * or resize derives a fresh pixmap from it. A finished write comes back to the interface thread as
 * a queued call to saved(), and until then m_saving holds off further saves, preview updates and
 * closing.
 */
#include "photos/PhotoRotate.h"

#include "common/GuardedStep.h"
#include "photos/PhotoImage.h"
#include "photos/PhotoRotation.h"
#include "photos/PhotoView.h"
#include "photos/ThumbnailLoader.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

#include <optional>

namespace vesk {

PhotoRotate::PhotoRotate(QWidget* parent)
    : QDialog(parent)
    , m_preview(new QLabel(this))
    , m_left(new QPushButton(QStringLiteral("Rotate &Left"), this))
    , m_right(new QPushButton(QStringLiteral("Rotate &Right"), this))
    , m_save(new QPushButton(QStringLiteral("&Save"), this))
    , m_close(new QPushButton(QStringLiteral("&Close"), this))
    , m_loader(new ThumbnailLoader(this))
{
    setObjectName(QStringLiteral("imagerotate"));
    setWindowTitle(QStringLiteral("Photo Rotate"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setWordWrap(true);
    // With the policy Ignored the pixmap's own size does not drive the layout; the label takes the
    // room it is given and showTurned() scales to that.
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_left->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    m_right->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    m_save->setShortcut(QKeySequence::Save);
    m_writer.setMaxThreadCount(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {m_left, m_right, m_save, m_close})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addLayout(buttons);
    setWindowState(Qt::WindowMaximized);

    connect(m_left, &QPushButton::clicked, this, [this] { rotateLeft(); });
    connect(m_right, &QPushButton::clicked, this, [this] { rotateRight(); });
    connect(m_save, &QPushButton::clicked, this,
            [this] { runGuarded(QStringLiteral("Photo Rotate"), this, [this] { save(); }); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_loader, &ThumbnailLoader::failed, this,
            [this](int, const VeskError& e) { m_preview->setText(e.description()); });
    connect(m_loader, &ThumbnailLoader::thumbnailReady, this, [this](int, const QImage& image) {
        unsetCursor();
        if (image.isNull())
            return;
        m_image = image;
        showTurned();
    });
}

PhotoRotate::~PhotoRotate()
{
    // The writer's task posts to this object, so the object has to outlive it.
    m_writer.waitForDone();
}

bool PhotoRotate::isLoading() const
{
    return m_loader->isRunning();
}

void PhotoRotate::showFile(const QString& path)
{
    m_path = path;
    m_turns = 0;
    // A null picture makes showTurned() do nothing, so turning or resizing cannot bring back the
    // previous photograph while the new one loads or after it is refused.
    m_image = QImage();
    m_loader->cancel();
    try {
        checkPhoto(path);
    } catch (const VeskError& e) {
        m_preview->setText(e.description());
        // Raised again so that the caller learns of the refusal too; the preview already carries
        // the text.
        throw;
    }
    showBusy(QStringLiteral("Loading %1 ...").arg(QFileInfo(path).fileName()));
    m_loader->start({path}, PhotoView::ShownSize, PhotoFit::Within);
}

void PhotoRotate::rotateLeft()
{
    // Three turns clockwise equal one anticlockwise, and adding keeps the count within 0 to 3:
    // from 0 a left turn gives 3, from 3 it gives 2.
    m_turns = (m_turns + 3) % 4;
    showTurned();
}

void PhotoRotate::rotateRight()
{
    m_turns = (m_turns + 1) % 4;
    showTurned();
}

void PhotoRotate::save()
{
    // Without a turn there is nothing to write.
    if (m_turns == 0 || m_saving)
        return;
    m_saving = true;
    for (QPushButton* b : {m_left, m_right, m_save})
        b->setEnabled(false);
    showBusy(QStringLiteral("Saving %1 ...").arg(QFileInfo(m_path).fileName()));
    // Path and turns are copied into the task, so the worker reads no member that the interface
    // thread may change meanwhile.
    m_writer.start([this, path = m_path, turns = m_turns] {
        std::optional<VeskError> failure;
        runGuarded(ErrorSink([&failure](const VeskError& e) { failure = e; }),
                   [&] { PhotoRotation::rotateFile(path, turns); });
        // The window waits for this writer before it goes, so the call finds it.
        QMetaObject::invokeMethod(
            this, [this, failure] { saved(failure ? &*failure : nullptr); }, Qt::QueuedConnection);
    });
}

void PhotoRotate::saved(const VeskError* error)
{
    // Cleared first, because showTurned() returns at once while it is set.
    m_saving = false;
    unsetCursor();
    for (QPushButton* b : {m_left, m_right, m_save})
        b->setEnabled(true);
    if (error) {
        ErrorSink::shown(QStringLiteral("Photo Rotate"), this).report(*error);
        // The turn count is kept after a failure, so the same turn can be saved again.
        showTurned();
    } else {
        // Reading the file again sets the turns back to 0; the saved turn is now part of the
        // picture.
        runGuarded(QStringLiteral("Photo Rotate"), this, [this] { showFile(m_path); });
    }
    if (m_closeWhenSaved)
        QDialog::reject();
}

void PhotoRotate::reject()
{
    // Only notes the wish to close; saved() closes the window after either outcome.
    if (m_saving) {
        m_closeWhenSaved = true;
        return;
    }
    QDialog::reject();
}

void PhotoRotate::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    showTurned();
}

void PhotoRotate::showBusy(const QString& text)
{
    setCursor(Qt::BusyCursor);
    m_preview->clear();
    m_preview->setText(text);
}

void PhotoRotate::showTurned()
{
    // Without a picture the box keeps what it says (loading, saving, or why there is none).
    if (m_image.isNull() || m_saving)
        return;
    const QImage turned = m_turns == 0 ? m_image : m_image.transformed(QTransform().rotate(90.0 * m_turns));
    // At least one pixel each way, so the picture is never scaled to an empty box.
    const QSize box = m_preview->size().expandedTo(QSize(1, 1));
    m_preview->setPixmap(QPixmap::fromImage(turned.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace vesk
