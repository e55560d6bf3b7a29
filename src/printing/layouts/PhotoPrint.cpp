/*
 * Prints a sheet of photographs, two to a row, by filling the pictures each time Section10 is
 * formatted. The constructor binds the objects and notes the outer edges of the pair as the layout
 * draws it; the handler then clears, loads and places the pictures of the current row. The objects
 * are shared by all rows, so whatever one row changes the next must set again.
 */
#include "printing/layouts/PhotoPrint.h"

#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/ReportObject.h"
#include "printing/behaviours/PhotoFiles.h"

namespace vesk {

namespace {

// A photograph that is missing or cannot be read leaves its picture empty; the row prints.
void loadPicture(report::ReportObject& picture, const QString& folder, const QString& fileName)
{
    const QString file = findFileInFolder(folder, fileName);
    if (file.isEmpty()) {
        qCInfo(lcReport) << "Photo sheet: no file" << fileName;
        return;
    }
    runGuarded(ErrorSink::logged(lcReport(), QStringLiteral("Photo sheet"), QtInfoMsg),
               [&] { picture.setPictureFile(file); });
}

} // namespace

// The edges are measured here, before a lone photograph can move Picture1. They read m_picture1
// and m_picture2, so those members must stay declared ahead of them.
PhotoPrint::PhotoPrint()
    : Report(report::readLayoutFile(QStringLiteral(":/layouts/PhotoPrint.vlay")))
    , m_picture1(object(QStringLiteral("Picture1")))
    , m_picture2(object(QStringLiteral("Picture2")))
    , m_pathname(object(QStringLiteral("Pathname")))
    , m_filename1(object(QStringLiteral("Filename1")))
    , m_filename2(object(QStringLiteral("Filename2")))
    , m_pairLeft(m_picture1.left())
    , m_pairRight(m_picture2.left() + m_picture2.width())
{
    onFormat(QStringLiteral("Section10"), [this] { Section10_Format(); });
}

void PhotoPrint::Section10_Format()
{
    // Each row starts without pictures, so a missing file never shows the row before's.
    m_picture1.clearPicture();
    m_picture2.clearPicture();
    const QString folder = findPhotoFolder(m_pathname.value().toString());
    loadPicture(m_picture1, folder, m_filename1.value().toString());
    const QString second = m_filename2.value().toString();
    const bool alone = second.isEmpty();
    // Set on every row, so that a full pair after a lone photograph gets its second picture and
    // name back.
    m_picture2.setSuppress(alone);
    m_filename2.setSuppress(alone);
    // A lone picture is centred between the edges: with edges 100 and 1100 and a width of 400,
    // left is 100 + (1000 - 400) / 2 = 400, which leaves 300 on each side.
    const int left = alone ? m_pairLeft + (m_pairRight - m_pairLeft - m_picture1.width()) / 2 : m_pairLeft;
    m_picture1.setLeft(left);
    m_filename1.setLeft(left);
    if (!alone)
        loadPicture(m_picture2, folder, second);
}

} // namespace vesk
