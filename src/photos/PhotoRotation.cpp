/*
 * Turns a photograph file by quarter turns and writes it back in the format it already has. The
 * refusals and the reading come before the output is opened, and the commit comes last, after both
 * the file and the image writer have been asked for errors.
 */
#include "photos/PhotoRotation.h"

#include "photos/PhotoImage.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/core/WholeFile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>

namespace vesk::PhotoRotation {

namespace {

constexpr int InvalidProcedureCall = 5;

QByteArray formatOf(const QString& path)
{
    // The content decides before the name: a JPEG called a.png is written back as JPEG. The suffix
    // counts only where no format is recognised.
    const QByteArray format = QImageReader::imageFormat(path);
    return format.isEmpty() ? QFileInfo(path).suffix().toLower().toLatin1() : format;
}

} // namespace

QString gifRefusal()
{
    return QStringLiteral("A GIF photograph cannot be rotated.");
}

bool canRotate(const QString& path)
{
    return formatOf(path) != "gif";
}

void rotateFile(const QString& path, int quarterTurns)
{
    if (!QFileInfo(path).isFile())
        throw VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("File not found: ") + path);
    if (!canRotate(path))
        throw VeskError(InvalidProcedureCall, gifRefusal());
    const QByteArray format = formatOf(path);
    const QImage image = readWholePhoto(path);
    // Brings any count into 0 to 3, negative ones too: -1 becomes 3 and 5 becomes 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    const QImage turned = turns == 0 ? image : image.transformed(QTransform().rotate(90.0 * turns));

    // Not QSaveFile: on a full disk its commit can put an empty file in the photograph's place.
    WholeFile file(path);
    QImageWriter writer(&file, format);
    if (format == "jpeg" || format == "jpg")
        writer.setQuality(95);
    const bool written = writer.write(turned);
    // Asked before the writer's result, so a failure of the file itself is raised in preference to
    // the writer's general text.
    file.raiseFailure();
    if (!written)
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("Path/File access error: ") + path + QStringLiteral(" (") +
                                                 writer.errorString() + u')');
    file.commit();
}

} // namespace vesk::PhotoRotation
