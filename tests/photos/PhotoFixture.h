#pragma once

#include "TestProgramFolder.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace vesk::test {

// A small JPEG made in the test: a colour field with a darker band at the top, so a turn
// shows where the top went.
inline QString writeJpeg(const QString& path, QSize size = QSize(64, 48), QColor colour = QColor(200, 40, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).fillRect(0, 0, size.width(), size.height() / 4, colour.darker(300));
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "JPG", 90);
    return path;
}

// A valid PNG of one colour, one bit a pixel, so that even 20,000 x 20,000 pixels are
// written in a few seconds into a file of some kilobytes.
inline QString writePlainPng(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(90, 90, 90), qRgb(255, 255, 255)});
    image.fill(0);
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "PNG");
    return path;
}

inline QStringList writeJpegs(const QString& folder, int count, const QString& stem = QStringLiteral("IMG_"))
{
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << writeJpeg(QDir(folder).filePath(stem + QStringLiteral("%1.jpg").arg(i, 3, 10, QChar('0'))),
                           QSize(64, 48), QColor::fromHsv((i * 29) % 360, 200, 220));
    return paths;
}

// The report's photo folder under the test program folder, made with its files.
inline QString photoFolder(const TestProgramFolder& folder, const QString& name)
{
    const QString path = folder.file(QStringLiteral("Photo/") + name);
    QDir().mkpath(path);
    return path;
}

inline int countRows(const QString& sql, const QVariantList& params = {})
{
    return DbCon().scalar(sql, params).toInt();
}

} // namespace vesk::test
