// About 1 MB of RTF loaded into the shown rich-text box and painted (the first page, then the
// last, so the whole text is laid out), against a shown QTextEdit given the same content as
// HTML, in alternating runs. Two texts: the program's own RTF of a survey-report-like
// document, and RTF as a word processor writes it (font and colour tables, \*\generator,
// \sa \sl, CRLF line ends, bold runs). Goal: the RTF box at most 1 times the HTML one (medians).
#include "BenchGoals.h"
#include "OfficeData.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/DesignFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr int TargetBytes = 1024 * 1024;
const QSize BoxSize(800, 600);

// A survey-report-like document: paragraphs of words with bold, italic, underlined,
// coloured and resized runs, some centred or indented, with a rupee sign here and there.
void fillSample(QTextDocument& doc, int targetRtfBytes)
{
    static const char* const words[] = {"vehicle", "insured", "damage", "front", "bumper", "assessed",
                                        "loss", "policy", "claim", "surveyor", "repair", "estimate"};
    QTextCursor cursor(&doc);
    int n = 0;
    int paragraph = 0;
    while (documentToRtf(&doc).size() < targetRtfBytes) {
        for (int block = 0; block < 200; ++block, ++paragraph) {
            QTextBlockFormat bf;
            bf.setAlignment(paragraph % 7 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
            if (paragraph % 5 == 0)
                bf.setLeftMargin(24);
            if (paragraph > 0)
                cursor.insertBlock(bf);
            else
                cursor.setBlockFormat(bf);
            for (int w = 0; w < 40; ++w, ++n) {
                QTextCharFormat cf;
                cf.setFontFamilies({n % 11 == 0 ? QStringLiteral("Arial") : QStringLiteral("Tahoma")});
                cf.setFontPointSize(n % 13 == 0 ? 14 : 10);
                cf.setFontWeight(n % 9 == 0 ? QFont::Bold : QFont::Normal);
                cf.setFontItalic(n % 10 == 0);
                cf.setFontUnderline(n % 17 == 0);
                if (n % 19 == 0)
                    cf.setForeground(QColor(200, 0, 0));
                QString word = QString::fromLatin1(words[n % std::size(words)]);
                if (n % 23 == 0)
                    word = QString::fromUtf8("\u20B9") + QString::number(n);
                cursor.insertText(word + u' ', cf);
            }
        }
    }
}

// Remarks of many reports one after another, as a word processor saves them.
QString wordProcessorSample(int targetBytes)
{
    const qsizetype head = wordProcessorRtf(17, 1).size();
    const qsizetype paragraph = std::max<qsizetype>(1, wordProcessorRtf(17, 2).size() - head);
    return wordProcessorRtf(17, std::max(1, int((targetBytes - head) / paragraph) + 1));
}

// The first page painted, then the last: the whole text laid out and shown.
void paintFirstAndLast(QTextEdit& box)
{
    QCoreApplication::processEvents();
    box.viewport()->repaint();
    box.document()->documentLayout()->documentSize();
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    box.viewport()->repaint();
}

// An emptied box loaded and painted; the time of the loading and painting.
double loadTimed(QTextEdit& box, const std::function<void()>& load)
{
    box.clear();
    QCoreApplication::processEvents();
    return timeMs([&] {
        load();
        paintFirstAndLast(box);
    });
}

struct Sample
{
    QString name;
    QString rtf;
    QString html;
};

void compare(BenchGoals& goals, const Sample& sample, int runs)
{
    RichTextBox rtfBox;
    rtfBox.resize(BoxSize);
    rtfBox.show();
    QTextEdit htmlBox;
    htmlBox.resize(BoxSize);
    htmlBox.show();
    const PairedTimes times =
        alternate(runs, [&] { return loadTimed(rtfBox, [&] { rtfBox.setTextRtf(sample.rtf); }); },
                  [&] { return loadTimed(htmlBox, [&] { htmlBox.setHtml(sample.html); }); });
    const int blocks = rtfBox.document()->blockCount();
    if (blocks != htmlBox.document()->blockCount() || rtfBox.toPlainText() != htmlBox.toPlainText()) {
        std::fprintf(stderr, "%s: the boxes hold different texts\n", qPrintable(sample.name));
        std::exit(2);
    }
    QList<double> plain;
    for (int r = 0; r < runs; ++r)
        plain << timeMs([&] { rtfToPlainText(sample.rtf); });
    goals.note(QStringLiteral("%1: RTF %2 bytes, HTML %3 bytes, %4 paragraphs; RTF box %5 ms, HTML box %6 ms, plain "
                              "text of the RTF %7 ms (medians of %8)")
                   .arg(sample.name)
                   .arg(sample.rtf.size())
                   .arg(sample.html.size())
                   .arg(blocks)
                   .arg(times.firstMedian(), 0, 'f', 1)
                   .arg(times.secondMedian(), 0, 'f', 1)
                   .arg(median(plain), 0, 'f', 1)
                   .arg(runs));
    goals.atMost(sample.name + QStringLiteral(": time ratio RTF box / HTML box"), 1.0 / times.ratio(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installDesignFonts();
    const int runs = runsFromArgs(argc, argv, 5);
    BenchGoals goals(QStringLiteral("Rich text: about 1 MB of RTF in the shown box, laid out and painted"));

    QTextDocument own;
    own.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    fillSample(own, TargetBytes);
    compare(goals, {QStringLiteral("the program's own RTF"), documentToRtf(&own), own.toHtml()}, runs);

    const QString written = wordProcessorSample(TargetBytes);
    QTextDocument read;
    rtfToDocument(written, &read);
    compare(goals, {QStringLiteral("a word processor's RTF"), written, read.toHtml()}, runs);
    return goals.finish();
}
