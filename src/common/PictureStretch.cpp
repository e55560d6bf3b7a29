/*
 * Scales one label's pixmap to another label's contents size; a missing label, a null pixmap or an
 * empty area leaves the target as it was.
 */
#include "common/PictureStretch.h"

#include <QLabel>
#include <QPixmap>

namespace vesk {

void StretchPicture(const QLabel* source, QLabel* target)
{
    if (!source || !target)
        return;
    const QPixmap picture = source->pixmap();
    if (picture.isNull())
        return;
    // The contents rectangle excludes the target's frame and margins, so the picture does not run
    // under them.
    const QSize size = target->contentsRect().size();
    if (size.isEmpty())
        return;
    target->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace vesk
