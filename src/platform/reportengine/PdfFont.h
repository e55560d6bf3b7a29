#pragma once

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <vector>

namespace vesk::report {

class PdfFile;

// One TrueType font of a PDF: a Type 0 font with Identity-H encoding, so that the page
// streams show glyph ids as the text layout gave them. The font program is embedded with
// only the glyphs used (the others left empty, so that ids stay), with the widths and a
// ToUnicode map for selecting and extracting the text.
class PdfFont
{
public:
    PdfFont(const QRawFont& font, int objectNumber, int index);

    // False for a font whose program cannot be embedded this way (no TrueType outlines).
    static bool embeddable(const QRawFont& font);

    const QRawFont& rawFont() const { return m_font; }
    int objectNumber() const { return m_object; }
    const QByteArray& resourceName() const { return m_resource; }
    // 1000 glyph-space units of the font at one unit of size.
    double advance(quint32 glyph) const;

    void useGlyphs(const quint32* glyphs, qsizetype count);
    // The characters of a text drawn in this font, for the ToUnicode map.
    void useText(const QString& text);
    // Whether every glyph stands for a character of the texts used (a ligature does not).
    bool readsBack(const QList<quint32>& glyphs) const;

    void write(PdfFile& file) const;

private:
    QByteArray fontProgram() const;
    QByteArray toUnicode() const;
    QByteArray widths() const;
    QByteArray postScriptName() const;

    QRawFont m_font;
    int m_object = 0;
    QByteArray m_resource;
    QByteArray m_tag; // the subset's six letters
    int m_unitsPerEm = 2048;
    int m_glyphCount = 0;
    std::vector<quint16> m_advances; // design units, by glyph
    std::vector<bool> m_used;
    std::vector<bool> m_seenChars; // characters of the Basic Multilingual Plane already mapped
    QHash<quint32, QString> m_unicode;
};

} // namespace vesk::report
