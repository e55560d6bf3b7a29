/*
 * Composes a layout's text, fills its marks and hands the result to the layout reader.
 */
#include "printing/layouts/LayoutDocument.h"

#include "platform/reportengine/LayoutReader.h"
#include "printing/LayoutParts.h"

namespace vesk {

std::unique_ptr<report::ReportDocument> readLayoutDocument(const QString& file, const QHash<QString, QString>& fills)
{
    QString text = composeLayoutText(QStringLiteral(":/layouts/") + file);
    // The closing brace is part of the mark, so the key NAME fills ${NAME} and leaves ${NAMEA}
    // alone. QHash gives no fixed order, so no value may itself contain a mark.
    for (auto fill = fills.cbegin(); fill != fills.cend(); ++fill)
        text.replace(QStringLiteral("${") + fill.key() + u'}', fill.value());
    return report::readLayout(text);
}

} // namespace vesk
