#pragma once

#include <QColor>
#include <QString>

namespace vesk {

// 1440 twips an inch at 96 pixels an inch.
inline constexpr double RtfTwipsPerPixel = 15.0;

// Character properties as the RTF reader tracks them per group.
struct RtfCharProps
{
    QString family;      // empty: the document's default font
    int codepage = 0;    // of \'hh bytes in this font; 0: the document's
    int halfPoints = 0;  // 0: the document's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor color;        // invalid: automatic colour
    QColor highlight;    // invalid: none
    int vertical = 0;    // 1 superscript, -1 subscript

    bool operator==(const RtfCharProps&) const = default;
};

// Paragraph properties; lengths in twips.
struct RtfParaProps
{
    enum Align { Left, Center, Right, Justify };
    Align align = Left;
    int left = 0;
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;

    bool operator==(const RtfParaProps&) const = default;
};

// Where the reader puts what it reads.
class RtfSink
{
public:
    virtual ~RtfSink() = default;
    // Appends text to the current paragraph.
    virtual void text(const QString& text, const RtfCharProps& props) = 0;
    // Gives the current paragraph its properties.
    virtual void paragraphFormat(const RtfParaProps& props) = 0;
    // Starts a new paragraph after the current one.
    virtual void newParagraph() = 0;
};

} // namespace vesk
