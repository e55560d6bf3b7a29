#pragma once

#include "platform/reportengine/ReportObject.h"

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace vesk::report {

// Where on its page an object stands: in the page header, the body or the page footer.
enum class PageArea { Header, Body, Footer };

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
    PageArea area = PageArea::Body;
};

struct RenderedPage
{
    std::vector<PlacedObject> objects;
    // The body between the page header and the page footer, in page twips from the top.
    int bodyTop = 0;
    int bodyBottom = 0;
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
    QMargins margins; // twips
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

// The marks a placed text holds where its page's number and the page count print, until the
// pass fills them in: "{PageNumber}" first, then "{TotalPageCount}".
const QString& pageNumberMark();
const QString& pageCountMark();
void fillPageMarks(QString& text, int pageNumber, const QString& total);

} // namespace vesk::report
