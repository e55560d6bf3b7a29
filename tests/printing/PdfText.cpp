/*
 * Reads finished PDF files back for the tests and compares texts with golden files. Page text
 * comes through poppler, while images are found by searching the file's raw bytes for their
 * dictionaries. The functions share no state, and the environment is read anew at each call. One
 * variable names a folder for copies, the other turns a comparison into a rewrite of the golden
 * file.
 */
#include "PdfText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <poppler-qt6.h>

namespace vesk::test {

// A file poppler cannot load gives an empty list. A page without text still adds one empty entry,
// so index 0 stays page 1.
QStringList pdfPageTexts(const QString& path)
{
    QStringList pages;
    const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc)
        return pages;
    for (int i = 0; i < doc->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = doc->page(i);
        QStringList lines;
        // A null rectangle asks poppler for the text of the whole page.
        for (const QString& line : page->text(QRectF()).split(u'\n')) {
            const QString trimmed = line.simplified();
            if (!trimmed.isEmpty())
                lines << trimmed;
        }
        pages << lines.join(u'\n');
    }
    return pages;
}

QList<PdfImage> pdfImages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into one character, so binary stream data between the dictionaries
    // cannot upset the conversion.
    const QString pdf = QString::fromLatin1(file.readAll());
    static const QRegularExpression dictionary(QStringLiteral("/Subtype\\s*/Image(.*?)>>\\s*stream"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression width(QStringLiteral("/Width\\s+(\\d+)"));
    static const QRegularExpression height(QStringLiteral("/Height\\s+(\\d+)"));
    static const QRegularExpression filter(QStringLiteral("/Filter\\s*/(\\w+)"));
    QList<PdfImage> images;
    for (auto it = dictionary.globalMatch(pdf); it.hasNext();) {
        const QString entries = it.next().captured(1);
        // An entry the pattern does not find leaves 0 or an empty text.
        images << PdfImage{width.match(entries).captured(1).toInt(), height.match(entries).captured(1).toInt(),
                           filter.match(entries).captured(1)};
    }
    return images;
}

void keepForViewing(const QString& pdf, const QString& name)
{
    const QString dir = qEnvironmentVariable("VESK_REPORT_OUT");
    if (dir.isEmpty() || name.isEmpty())
        return;
    // QFile::copy refuses to overwrite, so the copy of an earlier run goes first.
    QFile::remove(dir + u'/' + name);
    QFile::copy(pdf, dir + u'/' + name);
}

QString compareWithGolden(const QString& name, const QString& actual)
{
    const QString path = QStringLiteral(VESK_GOLDEN_DIR "/") + name;
    if (qEnvironmentVariableIntValue("VESK_UPDATE_GOLDEN") == 1) {
        QFile out(path);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(actual.toUtf8());
        return QString();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("no golden file ") + path;
    const QString expected = QString::fromUtf8(in.readAll());
    if (expected == actual)
        return QString();
    const QStringList e = expected.split(u'\n'), a = actual.split(u'\n');
    // value() gives an empty text past the end, so the shorter text may run out first.
    for (int i = 0; i < std::max(e.size(), a.size()); ++i)
        if (e.value(i) != a.value(i))
            return QStringLiteral("line %1: expected \"%2\", got \"%3\"").arg(i + 1).arg(e.value(i), a.value(i));
    // Reached when the texts differ only in empty lines at the end, such as "a" against "a" with a
    // line break.
    return QStringLiteral("texts differ");
}

} // namespace vesk::test
