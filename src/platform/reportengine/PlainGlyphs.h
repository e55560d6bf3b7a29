#pragma once

#include "platform/reportengine/ReportObject.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <array>
#include <vector>

namespace vesk::report {

// The glyphs of one line of plain Latin text in a layout's font, as QTextLayout shapes it,
// without shaping it again: each character's glyph and advance and each pair's kerning are
// learned once from QTextLayout itself. A text with any other character, or a pair that
// shapes into something else than its two glyphs, is not simple.
class PlainGlyphs
{
public:
    explicit PlainGlyphs(const ObjectFont& font);

    const QRawFont& rawFont() const { return m_raw; }
    double ascent() const { return m_ascent; }
    double lineHeight() const { return m_height; }

    // The glyphs and their pen positions on a baseline at 0, and the line's width; false
    // when the text is not simple.
    bool shape(const QString& text, QList<quint32>* glyphs, QList<QPointF>* positions, double* width);

private:
    static constexpr char16_t First = 0x20;
    static constexpr char16_t Last = 0xFF;
    static constexpr int Count = Last - First + 1;
    double kerning(int a, int b);

    QFont m_font;
    QRawFont m_raw;
    double m_ascent = 0;
    double m_height = 0;
    std::array<quint32, Count> m_glyph{};
    std::array<double, Count> m_advance{};
    std::vector<float> m_kerning; // Count x Count, NaN until learned, infinity for a pair not simple
};

} // namespace vesk::report
