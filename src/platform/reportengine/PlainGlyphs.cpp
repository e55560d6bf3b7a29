/*
 * Places a Latin line by adding up pieces measured beforehand. The constructor measures each
 * character alone, shape walks a text and sums the advances, and kerning measures a pair the first
 * time shape meets it. A glyph of 0 or an infinite kerning marks what cannot be composed this way,
 * and shape then returns false. Since shape fills the kerning table as it goes, one object must
 * not be used from two threads at once.
 */
#include "platform/reportengine/PlainGlyphs.h"

#include "platform/reportengine/TwipsText.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace vesk::report {

namespace {

// One line of text as QTextLayout lays it out, unwrapped.
QList<QGlyphRun> laidOut(const QString& text, const QFont& font, double* ascent = nullptr, double* height = nullptr,
                         double* width = nullptr)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (ascent)
        *ascent = line.ascent();
    if (height)
        *height = line.height();
    if (width)
        *width = line.naturalTextWidth();
    return line.glyphRuns();
}

} // namespace

PlainGlyphs::PlainGlyphs(const ObjectFont& font)
    : m_font(twipsFont(font))
    , m_kerning(size_t(Count) * Count, std::numeric_limits<float>::quiet_NaN())
{
    const QList<QGlyphRun> sample = laidOut(QStringLiteral("x"), m_font, &m_ascent, &m_height);
    // Without exactly one run for the sample, m_raw stays invalid and shape refuses every text.
    if (sample.size() == 1)
        m_raw = sample.front().rawFont();
    for (int i = 0; i < Count; ++i) {
        double advance = 0;
        const QList<QGlyphRun> runs = laidOut(QString(QChar(char16_t(First + i))), m_font, nullptr, nullptr, &advance);
        // A run in another raw font would be a fallback, and its glyph numbers mean nothing in
        // m_raw.
        if (runs.size() == 1 && runs.front().glyphIndexes().size() == 1 && runs.front().rawFont() == m_raw
            && runs.front().glyphIndexes().front() != 0) {
            m_glyph[size_t(i)] = runs.front().glyphIndexes().front();
            m_advance[size_t(i)] = advance;
        }
    }
}

double PlainGlyphs::kerning(int a, int b)
{
    // Row a, column b: 'A' (33) before 'V' (54) is entry 33 * 224 + 54 = 7446.
    float& k = m_kerning[size_t(a) * Count + size_t(b)];
    if (std::isnan(k)) {
        // Set before the checks, so a pair that fails one is remembered as not simple and is not
        // laid out again.
        k = std::numeric_limits<float>::infinity();
        const QList<QGlyphRun> runs = laidOut(QString(QChar(char16_t(First + a))) + QChar(char16_t(First + b)), m_font);
        if (runs.size() == 1 && runs.front().rawFont() == m_raw && runs.front().glyphIndexes().size() == 2
            && runs.front().glyphIndexes()[0] == m_glyph[size_t(a)] && runs.front().glyphIndexes()[1] == m_glyph[size_t(b)])
            k = float(runs.front().positions()[1].x() - runs.front().positions()[0].x() - m_advance[size_t(a)]);
    }
    return k;
}

bool PlainGlyphs::shape(const QString& text, QList<quint32>* glyphs, QList<QPointF>* positions, double* width)
{
    if (!m_raw.isValid() || text.isEmpty() || text.front() == u' ' || text.back() == u' ')
        return false;
    // From here on, a false return leaves both lists resized and perhaps partly filled, with the
    // width unset.
    glyphs->resize(text.size());
    positions->resize(text.size());
    double x = 0;
    int previous = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < First || c > Last || m_glyph[c - First] == 0)
            return false;
        const int index = c - First;
        if (previous >= 0) {
            const double k = kerning(previous, index);
            if (std::isinf(k))
                return false;
            // The advance cancels out, as kerning subtracted it from the pair's distance: with an
            // advance of 6 and the second glyph at 5.5, the kerning is -0.5 and the pen moves 5.5.
            // Only the last character's advance counts on its own.
            x += m_advance[size_t(previous)] + k;
        }
        (*glyphs)[i] = m_glyph[size_t(index)];
        (*positions)[i] = QPointF(x, 0);
        previous = index;
    }
    *width = x + m_advance[size_t(previous)];
    return true;
}

} // namespace vesk::report
