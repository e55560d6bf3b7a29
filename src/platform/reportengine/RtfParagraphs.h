#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace vesk::report {

// The RTF paragraphs of placed texts and pictures, in their fonts, sizes, styles and
// alignment; a photograph as its JPEG, another picture as PNG. The fonts they use are
// gathered for the document's font table.
class RtfParagraphs
{
public:
    // The paragraphs of an object in a table cell from left to right (page twips). `y` is
    // where the cell's text has come down to; it is moved below the object.
    QStringList inCell(const PlacedObject& o, int left, int right, int& y);
    // The object in a frame of its own, where it stands on the page.
    QString framed(const PlacedObject& o);

    // The fonts used so far, as the body of an RTF font table.
    QString fontTable() const;

private:
    struct Box
    {
        QString lead; // "\pard\plain..." and what places the paragraphs
        int left = 0;
        int right = 0;
        int spaceBefore = 0;
    };
    QStringList paragraphs(const PlacedObject& o, const Box& box);
    QStringList richParagraphs(const PlacedObject& o, const Box& box);
    QString picture(const PlacedObject& o);
    QString run(const QString& family, double points, bool bold, bool italic, bool underline, const QString& text);
    int fontIndex(const QString& name);

    QStringList m_fonts;
    QHash<const Picture*, QString> m_pictures; // the hex of each picture written so far
};

} // namespace vesk::report
