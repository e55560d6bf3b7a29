#pragma once

#include "platform/reportengine/ReportObject.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace vesk::report {

// An object as it was laid out on a page, in page twips.
struct PlacedObject
{
    ObjectKind kind = ObjectKind::Text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QString name;
    QString section; // "Section3", or "Subreport4_Section10"
    QRect rect;
    QString text;    // fields and texts (plain text of a rich field)
    ObjectFont font;
    std::shared_ptr<QTextDocument> rich; // rich fields, sized in twips
    PicturePtr picture; // pictures; null when none was loaded
    int lineWidth = 15;
    // A text taller than a page prints in slices: the part above this page's slice and
    // the height of the whole text.
    int clipTop = 0;
    int fullHeight = 0;
};

struct RenderedPage
{
    std::vector<PlacedObject> objects;
};

// An error a format handler returned; the pass carries on with the section as it stood.
struct HandlerError
{
    QString section;
    int number = 0;
    QString description;
};

// The result of one formatting pass.
struct RenderedReport
{
    QSize pageSize; // twips
    std::vector<RenderedPage> pages;
    std::vector<HandlerError> errors;
    // False for the first pages of a longer report, formatted by a pass with a page limit.
    bool complete = true;

    int pageCount() const { return int(pages.size()); }
    // One line per object: "<section> <kind> <name> <left>,<top> <width>x<height> <text>".
    QStringList describePage(int index) const;
    // The objects of one section on every page, in order.
    std::vector<const PlacedObject*> objectsOf(const QString& section) const;
};

} // namespace vesk::report
