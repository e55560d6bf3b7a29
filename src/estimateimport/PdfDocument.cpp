/*
 * Opens a PDF through a separately loaded module and turns the positioned words of a page into
 * lines of text. A successful open() must come first; without it the page queries give zero or
 * empty results. Both lines() and textIn() end in linesOf(), which finds the rows by height and
 * marks wide gaps with two spaces, the cell separator of the line splitter.
 */
#include "estimateimport/PdfDocument.h"

#include "estimateimport/ImportErrors.h"
#include "estimateimport/PdfModule.h"
#include "platform/core/ProgramModule.h"
#include "platform/core/VeskError.h"

#include <QFileInfo>

#include <algorithm>

namespace vesk {

namespace {

PdfModule& pdfModule()
{
    // Built on the first call, then shared by every document.
    static ProgramModule module(QStringLiteral("libveskpdf.so"), QStringLiteral("PDF module"));
    return module.entry<PdfModule>();
}

} // namespace

PdfDocument::PdfDocument() = default;
PdfDocument::~PdfDocument() = default;

void PdfDocument::open(const QString& path)
{
    close();
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path))
        throw VeskError(ImportErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    std::unique_ptr<PdfFile> doc = pdfModule().load(path);
    if (!doc)
        throw VeskError(ImportErrNo::BadFileFormat,
                        QStringLiteral("The file %1 is not a PDF file, or it is damaged.").arg(name));
    if (doc->isLocked())
        throw VeskError(ImportErrNo::PermissionDenied,
                        QStringLiteral("The PDF file %1 is protected by a password and cannot be shown.").arg(name));
    if (doc->pageCount() < 1)
        throw VeskError(ImportErrNo::BadFileFormat, QStringLiteral("The PDF file %1 has no pages.").arg(name));
    // Set only after every check has passed, so a refused file leaves the document closed; the
    // earlier one is already gone through close().
    m_doc = std::move(doc);
}

void PdfDocument::close()
{
    m_doc.reset();
}

int PdfDocument::pageCount() const
{
    return m_doc ? m_doc->pageCount() : 0;
}

QSizeF PdfDocument::pageSize(int page) const
{
    if (!m_doc || page < 0 || page >= pageCount())
        return {};
    return m_doc->pageSize(page);
}

QImage PdfDocument::render(int page, double scale) const
{
    if (!m_doc || page < 0 || page >= pageCount())
        return {};
    // A point is 1/72 inch, so a scale of 1.5 asks for 108 dpi.
    return m_doc->render(page, 72.0 * scale);
}

QList<PdfDocument::Word> PdfDocument::words(int page) const
{
    if (!m_doc || page < 0 || page >= pageCount())
        return {};
    return m_doc->words(page);
}

QStringList PdfDocument::lines(int page) const
{
    return linesOf(words(page));
}

QString PdfDocument::textIn(int page, const QRectF& rect) const
{
    QList<Word> touched;
    // A word counts whole even when the rectangle covers only part of it.
    for (const Word& word : words(page))
        if (word.box.intersects(rect))
            touched.append(word);
    return linesOf(touched).join(QStringLiteral("\r\n"));
}

QStringList PdfDocument::linesOf(QList<Word> words)
{
    // With the words in order of their middles, only the last row can still take the next word.
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return a.box.center().y() < b.box.center().y(); });
    QList<QList<Word>> rows;
    for (const Word& word : words) {
        // A word belongs to the line whose middle lies within its height.
        if (!rows.isEmpty()) {
            const QRectF& last = rows.last().first().box;
            // The comparison is with the row's first word, so a row cannot drift downwards. With
            // heights of 10 and middles at 100, 104 and 106, the second word joins the first (4 <
            // 5) and the third starts a new row (6 is not below 5).
            if (std::abs(word.box.center().y() - last.center().y()) < std::max(last.height(), word.box.height()) / 2) {
                rows.last().append(word);
                continue;
            }
        }
        rows.append({word});
    }
    QStringList lines;
    for (QList<Word>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const Word& word = row.at(i);
            if (i > 0) {
                const Word& before = row.at(i - 1);
                const double blank = before.box.height() * 0.45; // about the width of a space
                // After a word 10 high the limit is 4.5: a gap of 5 gives two spaces, a gap of 4
                // or an overlap gives one.
                line += word.box.left() - before.box.right() > blank ? QStringLiteral("  ") : QStringLiteral(" ");
            }
            line += word.text;
        }
        lines.append(line);
    }
    return lines;
}

} // namespace vesk
