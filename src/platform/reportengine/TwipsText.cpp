#include "platform/reportengine/TwipsText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextFragment>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/richtext/Rtf.h"
#include "platform/ui/DesignFonts.h"

namespace vesk::report {

namespace {

bool isRtf(const QString& text)
{
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

// What measuring plain text in one font needs, made once per font: its metrics, which
// Latin-1 characters its first family draws itself (a character drawn from a fallback
// family can make a line taller), their widths and what each pair of them adds, each
// measured the first time it is needed.
class PlainMeasure
{
public:
    explicit PlainMeasure(const ObjectFont& font)
        : m_font(font)
        , m_metrics(twipsFont(font))
        , m_lineHeight(int(std::ceil(m_metrics.height())))
        // An italic glyph may reach past its advance, and a line is broken where it would
        // reach past the width.
        , m_overhang(std::max(0.0, -m_metrics.minLeftBearing()) + std::max(0.0, -m_metrics.minRightBearing()))
    {
        const QRawFont raw = QRawFont::fromFont(twipsFont(font));
        for (char32_t c = 0x20; c < 0x100; ++c)
            m_own[c] = raw.isValid() && (c < 0x7f || (c > 0xa0 && c != 0xad)) && raw.supportsCharacter(c);
        m_advances.fill(Unmeasured);
    }

    const ObjectFont& font() const { return m_font; }
    const QFontMetricsF& metrics() const { return m_metrics; }
    int lineHeight() const { return m_lineHeight; }

    // At most the text's width: its characters' widths and what a pair of them may be set
    // apart (kerning closes pairs up and ligatures narrow them, so those are left out);
    // nullopt when a character is not one of the font's own Latin-1 ones.
    std::optional<double> widthAtMost(QStringView text)
    {
        double width = 0;
        char16_t previous = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u > 0xff || !m_own[u])
                return std::nullopt;
            width += advance(u);
            if (previous)
                width += spacing(previous, u);
            previous = u;
        }
        return width;
    }

    double overhang() const { return m_overhang; }

    // The height of the text broken into lines of the width; the texts of a column that
    // repeat (a kind, an office) are laid out once.
    int wrappedHeight(const QString& text, int width)
    {
        const auto key = std::make_pair(width, text);
        const auto known = m_wrapped.constFind(key);
        if (known != m_wrapped.constEnd())
            return *known;
        const QRectF bounds = m_metrics.boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, text);
        const int height = int(std::ceil(std::max(bounds.height(), m_metrics.height())));
        if (m_wrapped.size() >= 4096)
            m_wrapped.clear();
        m_wrapped.insert(key, height);
        return height;
    }

private:
    static constexpr float Unmeasured = -1e9f;

    double advance(char16_t c)
    {
        float& a = m_advances[c];
        if (a == Unmeasured)
            a = float(m_metrics.horizontalAdvance(QString(QChar(c))));
        return a;
    }
    double spacing(char16_t a, char16_t b)
    {
        if (m_spacing.empty())
            m_spacing.assign(256 * 256, Unmeasured);
        float& k = m_spacing[size_t(a) * 256 + b];
        if (k == Unmeasured) {
            const QChar pair[2] = {QChar(a), QChar(b)};
            k = float(std::max(0.0, m_metrics.horizontalAdvance(QString(pair, 2)) - advance(a) - advance(b)));
        }
        return k;
    }

    ObjectFont m_font;
    QFontMetricsF m_metrics;
    int m_lineHeight = 0;
    double m_overhang = 0;
    std::array<bool, 256> m_own{};
    std::array<float, 256> m_advances{};
    std::vector<float> m_spacing; // 256 x 256
    QHash<std::pair<int, QString>, int> m_wrapped;
};

PlainMeasure& plainMeasure(const ObjectFont& font)
{
    thread_local std::vector<std::unique_ptr<PlainMeasure>> made;
    for (const auto& m : made)
        if (m->font() == font)
            return *m;
    if (made.size() >= 64)
        made.erase(made.begin());
    made.push_back(std::make_unique<PlainMeasure>(font));
    return *made.back();
}

} // namespace

bool breaksInside(const QString& text)
{
    if (text.contains(u' '))
        return true;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    for (qsizetype at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary())
        if (at < text.size())
            return true;
    return false;
}

QString brokenToWidth(const QString& text, const ObjectFont& font, int width)
{
    if (width <= 0 || text.isEmpty())
        return text;
    const QFontMetricsF metrics(twipsFont(font));
    // No word can be wider than the width when its characters could not be.
    const qsizetype fits = qsizetype(width / std::max(1.0, metrics.maxWidth()));
    qsizetype longest = 0, run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    if (longest <= fits)
        return text;
    QString out;
    out.reserve(text.size() + 8);
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i).isSpace()) {
            out += text.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        QStringView word = QStringView(text).mid(i, end - i);
        while (metrics.horizontalAdvance(word.toString()) > width - 1 && word.size() > 1) {
            qsizetype cut = 1;
            while (cut < word.size() && metrics.horizontalAdvance(word.left(cut + 1).toString()) <= width - 1)
                ++cut;
            for (qsizetype k = cut; k > cut / 2; --k)
                if (word.at(k - 1) == u'/' || word.at(k - 1) == u'-' || word.at(k - 1) == u',') {
                    cut = k;
                    break;
                }
            out += word.left(cut);
            out += u'\n';
            word = word.mid(cut);
        }
        out += word;
        i = end;
    }
    return out;
}

bool isFigure(const QString& text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!QStringView(u".,%-+()/\u20B9").contains(c))
            return false;
    }
    return digit;
}

ObjectFont fittedFont(const QString& text, const ObjectFont& font, int width)
{
    ObjectFont fitted = font;
    if (width <= 0 || !isFigure(text))
        return fitted;
    constexpr int SmallestPoints = 4;
    while (fitted.size > SmallestPoints && QFontMetricsF(twipsFont(fitted)).horizontalAdvance(text) > width - 1)
        --fitted.size;
    return fitted;
}

QFont twipsFont(const ObjectFont& font)
{
    // A layout has few fonts: each is made once, so that its glyphs and metrics are looked
    // up once, not for every text measured or painted.
    thread_local std::vector<std::pair<ObjectFont, QFont>> made;
    for (const auto& [key, f] : made)
        if (key == font)
            return f;
    installDesignFonts();
    QFont f;
    f.setFamilies(designFamilies({font.nameOrDefault()}));
    f.setPixelSize(std::max(1, font.size * 20));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    if (made.size() >= 64)
        made.erase(made.begin());
    made.emplace_back(font, f);
    return f;
}

int plainTextHeight(const QString& text, const ObjectFont& font, int width)
{
    // A text of one line drawn in the font's own glyphs is as tall as the font: one well
    // narrower than the width, or one word, which is not broken however wide it is.
    PlainMeasure& measure = plainMeasure(font);
    if (const std::optional<double> w = measure.widthAtMost(text)) {
        // What rounding the glyphs' positions may add is well within a tenth of a twip each.
        if (*w + measure.overhang() + 1 + 0.1 * double(text.size()) < width || !breaksInside(text))
            return measure.lineHeight();
    }
    return measure.wrappedHeight(text, std::max(1, width));
}

std::shared_ptr<QTextDocument> richDocument(const QString& rtfOrText, const ObjectFont& font, int width, bool ownFace)
{
    auto doc = std::make_shared<QTextDocument>();
    doc->setDocumentMargin(0);
    doc->setDefaultFont(twipsFont(font));
    if (isRtf(rtfOrText))
        vesk::rtfToDocument(rtfOrText, doc.get());
    else
        doc->setPlainText(rtfOrText);
    // Point sizes of the rich text become twips like every other font of the layout.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            const QFont f = format.font();
            double points = f.pointSizeF();
            if (points <= 0)
                points = f.pixelSize() > 0 && f.pixelSize() != font.size * 20 ? f.pixelSize() * 0.75 : font.size;
            const QStringList names = format.fontFamilies().toStringList();
            format.setFontFamilies(
                designFamilies(names.isEmpty() || ownFace ? QStringList{font.nameOrDefault()} : names));
            QFont twips = format.font();
            twips.setPixelSize(std::max(1, int(std::lround(points * 20))));
            format.setFont(twips, QTextCharFormat::FontPropertiesSpecifiedOnly);
            QTextCursor cursor(doc.get());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
        // The reader keeps indents in screen pixels (96 an inch); make them twips.
        QTextBlockFormat bf = block.blockFormat();
        if (bf.leftMargin() != 0 || bf.rightMargin() != 0 || bf.textIndent() != 0 || bf.topMargin() != 0
            || bf.bottomMargin() != 0) {
            bf.setLeftMargin(bf.leftMargin() * 15);
            bf.setRightMargin(bf.rightMargin() * 15);
            bf.setTextIndent(bf.textIndent() * 15);
            bf.setTopMargin(bf.topMargin() * 15);
            bf.setBottomMargin(bf.bottomMargin() * 15);
            QTextCursor(block).setBlockFormat(bf);
        }
    }
    doc->setTextWidth(std::max(1, width));
    return doc;
}

QString richPlainText(const QString& rtfOrText)
{
    return isRtf(rtfOrText) ? vesk::rtfToPlainText(rtfOrText) : rtfOrText;
}

} // namespace vesk::report
