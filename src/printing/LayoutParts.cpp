/*
 * Composes a layout's text by putting the named file's text in place of each part line, working
 * down through nested parts, and can pass the result to the layout reader. A part's settings are
 * filled in before its own part lines are expanded, so a value can be handed on to a nested part.
 */
#include "LayoutParts.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vesk {

namespace {

// The document is depth 0, so parts may nest eight deep; the ninth level is taken for a part that
// uses itself.
constexpr int MaxPartDepth = 8;

QString fileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VeskError(report::ReportErrNo::FileNotFound, QStringLiteral("Layout file not found: %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

QString expand(const QString& text, const QString& partsFolder, int depth, const QString& from)
{
    if (depth > MaxPartDepth)
        throw VeskError(report::ReportErrNo::InvalidArgument, QStringLiteral("Layout part %1 uses itself").arg(from));
    static const QRegularExpression partLine(QStringLiteral("^\\s*part\\s+(\\S+)(.*)$"));
    static const QRegularExpression setting(QStringLiteral("(\\w+)=(\"([^\"]*)\"|\\S+)"));
    static const QRegularExpression unreplaced(QStringLiteral("\\$[A-Z]\\w*"));
    QStringList out;
    for (const QString& line : text.split(u'\n')) {
        const QRegularExpressionMatch m = partLine.match(line);
        if (!m.hasMatch()) {
            out << line;
            continue;
        }
        const QString name = m.captured(1);
        QString part = fileText(partsFolder + u'/' + name);
        for (auto it = setting.globalMatch(m.captured(2)); it.hasNext();) {
            const QRegularExpressionMatch s = it.next();
            // Group 3 is null only for an unquoted value, so KEY="" gives an empty value and not
            // the two quote characters.
            const QString value = s.captured(3).isNull() ? s.captured(2) : s.captured(3);
            part.replace(u'$' + s.captured(1), value);
        }
        // Checked before nested parts are expanded, so the error names the part at fault. A ${KEY}
        // mark passes, as a brace and not a capital follows its dollar sign.
        const QRegularExpressionMatch left = unreplaced.match(part);
        if (left.hasMatch())
            throw VeskError(report::ReportErrNo::InvalidArgument,
                            QStringLiteral("Layout part %1 needs a value for %2").arg(name, left.captured(0)));
        out << expand(part, partsFolder, depth + 1, name);
    }
    return out.join(u'\n');
}

} // namespace

QString composeLayoutText(const QString& path)
{
    const QString folder = QFileInfo(path).path() + QStringLiteral("/parts");
    return expand(fileText(path), folder, 0, path);
}

std::unique_ptr<report::ReportDocument> readComposedLayout(const QString& path)
{
    return report::readLayout(composeLayoutText(path));
}

} // namespace vesk
