// Reading and laying out a 1 MB RTF document against QTextDocument::setHtml of the same
// content as HTML, side by side in one run. Goal: the RTF path costs at most 2 times HTML.
#include "platform/richtext/Rtf.h"
#include "platform/ui/DesignFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vesk;

namespace {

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

template <typename F>
double bestOf(int runs, F&& f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vesk::installDesignFonts();
    QTextDocument source;
    source.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    fillSample(source, 1024 * 1024);
    const QString rtf = documentToRtf(&source);
    const QString html = source.toHtml();

    const int runs = 5;
    const double rtfMs = bestOf(runs, [&] {
        QTextDocument doc;
        doc.setTextWidth(700);
        rtfToDocument(rtf, &doc);
        doc.documentLayout()->documentSize();
    });
    const double htmlMs = bestOf(runs, [&] {
        QTextDocument doc;
        doc.setTextWidth(700);
        doc.setHtml(html);
        doc.documentLayout()->documentSize();
    });
    const double plainMs = bestOf(runs, [&] { rtfToPlainText(rtf); });

    std::printf("RTF size           %10lld bytes (%d paragraphs)\n", (long long)rtf.size(),
                source.blockCount());
    std::printf("HTML size          %10lld bytes\n", (long long)html.size());
    std::printf("RTF read + layout  %10.1f ms (median of %d)\n", rtfMs, runs);
    std::printf("HTML setHtml+layout%10.1f ms (median of %d)\n", htmlMs, runs);
    std::printf("RTF plain text     %10.1f ms\n", plainMs);
    std::printf("ratio RTF / HTML   %10.2f (goal: at most 2.00)\n", rtfMs / htmlMs);
    return 0;
}
