#include "photos/PhotoRotate.h"

#include "common/GuardedStep.h"
#include "photos/PhotoImage.h"
#include "photos/PhotoRotation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

namespace vesk {

PhotoRotate::PhotoRotate(QWidget* parent)
    : QDialog(parent)
    , m_preview(new QLabel(this))
    , m_left(new QPushButton(QStringLiteral("Rotate &Left"), this))
    , m_right(new QPushButton(QStringLiteral("Rotate &Right"), this))
    , m_save(new QPushButton(QStringLiteral("&Save"), this))
    , m_close(new QPushButton(QStringLiteral("&Close"), this))
{
    setWindowTitle(QStringLiteral("Photo Rotate"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_left->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    m_right->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    m_save->setShortcut(QKeySequence::Save);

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
}

void PhotoRotate::showFile(const QString& path)
{
    m_path = path;
    m_turns = 0;
    m_image = readPhoto(path);
    showTurned();
}

void PhotoRotate::rotateLeft()
{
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
    if (m_turns == 0)
        return;
    PhotoRotation::rotateFile(m_path, m_turns);
    showFile(m_path);
}

void PhotoRotate::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    showTurned();
}

void PhotoRotate::showTurned()
{
    if (m_image.isNull()) {
        m_preview->clear();
        return;
    }
    const QImage turned = m_turns == 0 ? m_image : m_image.transformed(QTransform().rotate(90.0 * m_turns));
    const QSize box = m_preview->size().expandedTo(QSize(1, 1));
    m_preview->setPixmap(QPixmap::fromImage(turned.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace vesk
