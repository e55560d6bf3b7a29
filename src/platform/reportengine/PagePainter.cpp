/*
 * Draws a laid-out page in twips on a QPainter, object by object in the page's order, so later
 * objects lie over earlier ones. The caller scales the painter first, for instance with
 * scaleToTwips. Text cut by a page break is laid out at its full height and clipped to the slice
 * this page shows.
 */
#include "platform/reportengine/PagePainter.h"

#include "platform/reportengine/TwipsText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

namespace vesk::report {

namespace {

// Keeps the picture's proportions inside its frame, decoded no larger than the device shows
// it. A photograph may go to a PDF as JPEG; any other picture is kept without loss.
void paintPicture(QPainter& painter, const Picture& picture, const QRectF& frame)
{
    // A picture of 400 by 200 in a frame of 1000 by 1000 becomes 1000 by 500, with 250 left free
    // above and below.
    const QSizeF size = QSizeF(picture.size()).scaled(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.left() + (frame.width() - size.width()) / 2,
                        frame.top() + (frame.height() - size.height()) / 2, size.width(), size.height());
    // The target in device pixels, after the twips scale and zoom, is the size asked of the
    // picture.
    const QSize onDevice = painter.deviceTransform().mapRect(target).size().toSize();
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering, !picture.isPhotograph());
    painter.drawImage(target, picture.image(onDevice));
    painter.restore();
}

} // namespace

void scaleToTwips(QPainter& painter, double dotsPerInch, double zoom)
{
    // An inch has 1440 twips: at 96 dots per inch and zoom 1.5 the factor is 0.1, so an inch
    // covers 144 dots. It multiplies whatever scale the painter already has.
    const double s = dotsPerInch / 1440.0 * zoom;
    painter.scale(s, s);
}

void paintPage(QPainter& painter, const RenderedPage& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Points into page.objects, which stays unchanged during the loop. The branches for rich and
    // sliced text save and restore the painter, so the font noted here is still the one it holds
    // after them.
    const ObjectFont* set = nullptr; // the font the painter holds, once one was set
    for (const PlacedObject& o : page.objects) {
        const QRectF r(o.rect);
        switch (o.kind) {
        case ObjectKind::Field:
        case ObjectKind::Text:
            if (o.rich) {
                painter.save();
                // Moves the document up so that its clipTop falls on the rectangle's top: with top
                // 720 and clipTop 2400 the origin is at -1680, and what lies at 2400 prints at
                // 720.
                painter.translate(r.left(), r.top() - o.clipTop);
                QAbstractTextDocumentLayout::PaintContext context;
                context.clip = QRectF(0, o.clipTop, r.width(), r.height());
                painter.setClipRect(context.clip);
                // Lines that only touch a slice's edge belong to the neighbouring page.
                if (o.fullHeight > 0)
                    context.clip.adjust(0, 1, 0, -1);
                // Text without a colour of its own takes this one; the default palette could give
                // a light colour under a dark theme.
                context.palette.setColor(QPalette::Text, Qt::black);
                o.rich->documentLayout()->draw(&painter, context);
                painter.restore();
            } else if (o.clipTop > 0 || (o.fullHeight > 0 && o.fullHeight != o.rect.height())) {
                painter.save();
                painter.translate(r.left(), r.top() - o.clipTop);
                painter.setClipRect(QRectF(0, o.clipTop, r.width(), r.height()));
                painter.setPen(Qt::black);
                painter.setFont(twipsFont(o.font));
                // Laid out over the full height, not the slice's, so every slice breaks and aligns
                // the text alike.
                painter.drawText(QRectF(0, 0, r.width(), o.fullHeight), int(o.alignment) | Qt::TextWordWrap, o.text);
                painter.restore();
            } else {
                painter.setPen(Qt::black);
                if (!set || !(*set == o.font)) {
                    painter.setFont(twipsFont(o.font));
                    set = &o.font;
                }
                painter.drawText(r, int(o.alignment) | Qt::TextWordWrap, o.text);
            }
            break;
        case ObjectKind::Line:
            painter.setPen(QPen(Qt::black, o.lineWidth));
            // The longer side gives the direction; a rule of height 0 is drawn across.
            if (r.height() > r.width())
                painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
            else
                painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
            break;
        case ObjectKind::Box:
            painter.setPen(QPen(Qt::black, o.lineWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            break;
        case ObjectKind::Picture:
            if (o.picture)
                paintPicture(painter, *o.picture, r);
            break;
        case ObjectKind::Subreport:
            break;
        }
    }
    painter.restore();
}

} // namespace vesk::report
