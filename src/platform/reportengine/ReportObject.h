#pragma once

#include "platform/reportengine/Picture.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QVariant>

namespace vesk::report {

enum class ObjectKind { Field = 1, Text = 2, Line = 3, Box = 4, Subreport = 5, Picture = 6 };

struct ObjectFont
{
    QString name;
    int size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // The font of a layout that names none.
    static QString defaultName() { return QStringLiteral("Arial"); }
    QString nameOrDefault() const { return name.isEmpty() ? defaultName() : name; }
    bool operator==(const ObjectFont& other) const = default;
};

// One object placed in a section: a field, a fixed text, a line or box, a picture or a
// subreport. Positions and sizes are in twips. The designed geometry stays as the layout
// document gave it; the current geometry is what handlers move and size.
class ReportObject
{
public:
    ReportObject(ObjectKind kind, QString name);

    ObjectKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }

    int left() const { return m_rect.x(); }
    int top() const { return m_rect.y(); }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    QRect rect() const { return m_rect; }
    void setLeft(int twips) { m_rect.moveLeft(twips); }
    void setTop(int twips) { m_rect.moveTop(twips); }
    void setWidth(int twips) { m_rect.setWidth(twips); }
    void setHeight(int twips) { m_rect.setHeight(twips); }
    QRect designedRect() const { return m_designed; }
    void setDesignedRect(const QRect& rect); // also the current geometry

    const ObjectFont& font() const { return m_font; }
    ObjectFont& font() { return m_font; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    bool canGrow() const { return m_canGrow; }
    void setCanGrow(bool canGrow) { m_canGrow = canGrow; }
    bool suppress() const { return m_suppress; }
    void setSuppress(bool suppress) { m_suppress = suppress; }
    // A text of a repeated group header that reads "<text> (continued)" where it is repeated.
    bool marksContinued() const { return m_continued; }
    void setMarksContinued(bool on) { m_continued = on; }

    // Field: its source ("Table.Field", "@Formula" or a special field), display format,
    // whether the value is RTF, and the value of the record being formatted.
    const QString& source() const { return m_source; }
    void setSource(const QString& source) { m_source = source; }
    const QString& format() const { return m_format; }
    void setFormat(const QString& format) { m_format = format; }
    bool isRich() const { return m_rich; }
    void setRich(bool rich) { m_rich = rich; }
    // A rich field whose text prints in the field's own font family, its sizes and styles kept.
    bool inOwnFace() const { return m_ownFace; }
    void setInOwnFace(bool ownFace) { m_ownFace = ownFace; }
    const QVariant& value() const { return m_value; }
    void setValue(const QVariant& value) { m_value = value; }

    // Text object: the text it prints.
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

    // Picture object: the picture it shows; null when none. A file is decoded for the box
    // as it stands; one that cannot be read raises 53 or 481.
    const PicturePtr& picture() const { return m_picture; }
    void setPicture(const QImage& image) { m_picture = Picture::fromImage(image); }
    void setPictureFile(const QString& path) { m_picture = Picture::fromFile(path, m_rect.size()); }
    void clearPicture() { m_picture.reset(); }

    // Line and box: pen width in twips.
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int twips) { m_lineWidth = twips; }

    // Subreport: the name of the subreport it opens.
    const QString& subreportName() const { return m_subreport; }
    void setSubreportName(const QString& name) { m_subreport = name; }

private:
    ObjectKind m_kind;
    QString m_name;
    QRect m_rect;
    QRect m_designed;
    ObjectFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_canGrow = false;
    bool m_suppress = false;
    bool m_continued = false;
    QString m_source;
    QString m_format;
    bool m_rich = false;
    bool m_ownFace = false;
    QVariant m_value;
    QString m_text;
    PicturePtr m_picture;
    int m_lineWidth = 15;
    QString m_subreport;
};

} // namespace vesk::report
