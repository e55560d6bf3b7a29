#include "platform/reportengine/TwipsText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <cmath>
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

} // namespace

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
    const QFontMetricsF metrics(twipsFont(font));
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1, width), 1e7), Qt::TextWordWrap, text);
    return int(std::ceil(std::max(bounds.height(), metrics.height())));
}

std::shared_ptr<QTextDocument> richDocument(const QString& rtfOrText, const ObjectFont& font, int width)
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
            format.setFontFamilies(designFamilies(names.isEmpty() ? QStringList{font.nameOrDefault()} : names));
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
