// The estimate import's two costly steps against their natural yardsticks, in alternating
// runs (medians). Splitting a 2,000-line text estimate into the part grid's cells, against
// reading that estimate's file into its lines: at most 3 times; the split written into a
// shown import grid is given beside it as a figure. Opening a 20-page PDF
// estimate in the editor's view until its first page is shown, against poppler loading the
// file and rendering that page at the same scale: at most 2 times. A 7 KB sheet whose DIMENSIONS
// record claims 65,536 rows by 256 columns, opened in the editor in a process of its own: within a
// second, its peak memory growing by less than 100 MB.
#include "BenchGoals.h"
#include "BiffFixture.h"
#include "ChildProcess.h"
#include "EstimatePdf.h"
#include "estimateimport/ImportEstimate.h"
#include "estimateimport/ImportGrid.h"
#include "estimateimport/LineSplitter.h"
#include "estimateimport/PdfView.h"
#include "estimateimport/TextSource.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <poppler-qt6.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

// A repairer's estimate: numbered part lines with quantity, rate and amount, continuation
// lines, labour lines, page headings.
QString estimateText(int lines)
{
    static const char* const parts[] = {"FRONT BUMPER", "HEAD LAMP ASSY RH", "BONNET", "RADIATOR GRILLE",
                                        "FOG LAMP LH", "WIND SHIELD GLASS", "DOOR PANEL FRONT RH", "TAIL GATE"};
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i % 60 == 0)
            text += QStringLiteral("SR  PARTICULARS                 QTY    RATE       AMOUNT\r\n");
        else if (i % 7 == 0)
            text += QStringLiteral("      WITH FITTING KIT AND CLIPS\r\n");
        else if (i % 5 == 0)
            text += QStringLiteral("%1  R/R %2 LABOUR          1      %3.00     %3.00\r\n").arg(i).arg(parts[i % 8]).arg(350 + i);
        else
            text += QStringLiteral("%1  %2      \t%3      %4.00   %5.00\r\n")
                        .arg(i)
                        .arg(parts[i % 8])
                        .arg(1 + i % 3)
                        .arg(1200 + i * 7)
                        .arg((1 + i % 3) * (1200 + i * 7));
    }
    return text;
}

void writePdf(const QString& path, int pages)
{
    QList<QList<QStringList>> lines;
    for (int page = 0; page < pages; ++page) {
        QList<QStringList> rows{{QStringLiteral("M/S CITY MOTORS - ESTIMATE - PAGE %1 OF %2").arg(page + 1).arg(pages)}};
        for (int row = 0; row < 45; ++row)
            rows.append({QString::number(page * 45 + row + 1), QStringLiteral("PART NUMBER %1 ASSEMBLY").arg(row),
                         QString::number(1 + row % 3), QStringLiteral("%1.00").arg(1000 + row * 37)});
        lines.append(rows);
    }
    test::writeEstimatePdf(path, lines, {40, 70, 330, 400}, 40, 16);
}

// The child process: the editor opens the sheet, nothing else. Prints "<ms> <peak MB growth> <rows shown>".
int openSheetChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    ImportEstimate editor;
    editor.chooseFormat(ImportEstimate::ExcelFile);
    const double before = peakRssMb();
    const double ms = timeMs([&] {
        if (!editor.openSource(QString::fromLocal8Bit(argv[2])))
            std::exit(1);
    });
    std::printf("%.1f %.1f %d\n", ms, peakRssMb() - before, editor.fgexcel()->rows());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--open-sheet-child") == 0)
        return openSheetChild(argc, argv);

    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 15);
    BenchGoals goals(QStringLiteral("Estimate import"));
    QTemporaryDir dir;

    const QString textPath = dir.filePath(QStringLiteral("estimate.txt"));
    {
        QFile file(textPath);
        file.open(QIODevice::WriteOnly);
        file.write(estimateText(2000).toUtf8());
    }
    const QString text = TextSource::readFile(textPath);
    const auto readLines = [&] { return int(LineSplitter::linesOf(TextSource::readFile(textPath)).size()); };
    // A split takes about a millisecond: many pairs keep a busy machine from swaying the medians.
    const int splitRuns = runs * 20;
    int cells = 0;
    const PairedTimes split = alternate(
        splitRuns,
        [&] {
            cells += readLines();
            return -1.0;
        },
        [&] {
            cells += LineSplitter::split(text, LineSplitter::Pass::Part).rowCount();
            return -1.0;
        });
    goals.note(QStringLiteral("2,000 lines, %1 pairs: read %2 ms, split %3 ms (%4)")
                   .arg(splitRuns)
                   .arg(split.firstMedian(), 0, 'f', 3)
                   .arg(split.secondMedian(), 0, 'f', 3)
                   .arg(cells));
    goals.atMost(QStringLiteral("splitting against reading the file"), split.ratio(), 3.0);

    VeskGrid grid;
    grid.resize(1000, 700);
    grid.show();
    QApplication::processEvents();
    const PairedTimes filled = alternate(
        splitRuns,
        [&] {
            cells += readLines();
            return -1.0;
        },
        [&] {
            ImportGrid::write(grid, LineSplitter::split(text, LineSplitter::Pass::Part));
            return -1.0;
        });
    goals.note(QStringLiteral("split written into the shown part grid: %1 ms, %2 times reading the file")
                   .arg(filled.secondMedian(), 0, 'f', 3)
                   .arg(filled.ratio(), 0, 'f', 2));

    const QString pdfPath = dir.filePath(QStringLiteral("estimate.pdf"));
    writePdf(pdfPath, 20);
    PdfView view;
    view.resize(1000, 700);
    view.show();
    QApplication::processEvents();
    view.load(pdfPath);
    const double scale = view.scale();
    const PairedTimes pdf = alternate(
        runs,
        [&] {
            std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdfPath);
            doc->setRenderHint(Poppler::Document::Antialiasing);
            doc->setRenderHint(Poppler::Document::TextAntialiasing);
            const QImage image = doc->page(0)->renderToImage(72 * scale, 72 * scale);
            if (image.isNull())
                qFatal("poppler rendered nothing");
            return -1.0;
        },
        [&] {
            view.load(pdfPath);
            view.viewport()->repaint();
            return -1.0;
        });
    goals.note(QStringLiteral("20-page PDF, first page at %1 px/pt: poppler %2 ms, editor's view %3 ms")
                   .arg(scale, 0, 'f', 2)
                   .arg(pdf.firstMedian(), 0, 'f', 1)
                   .arg(pdf.secondMedian(), 0, 'f', 1));
    goals.atMost(QStringLiteral("first page shown against poppler's own render"), pdf.ratio(), 2.0);

    const QString claims = dir.filePath(QStringLiteral("claims.xls"));
    test::BiffSheet sheet;
    sheet.rows = {{QStringLiteral("FRONT BUMPER"), 2500.0}, {QStringLiteral("HEAD LAMP"), 1200.0}};
    sheet.claimedRows = 65536;
    sheet.claimedCols = 256;
    test::writeBiffWorkbook(claims, sheet);
    const QList<QByteArray> opened =
        runSelf(dir.path(), {QStringLiteral("--open-sheet-child"), claims}, 3, "opening the sheet");
    goals.note(QStringLiteral("sheet claiming 65,536 x 256 cells: %1 rows shown").arg(QString::fromLatin1(opened.at(2))));
    goals.atMost(QStringLiteral("opening that sheet"), opened.at(0).toDouble(), 1000.0, QStringLiteral("ms"));
    goals.below(QStringLiteral("peak memory growth opening it"), opened.at(1).toDouble(), 100.0, QStringLiteral("MB"));
    goals.note(QStringLiteral("peak memory %1 MB").arg(peakRssMb(), 0, 'f', 0));
    return goals.finish();
}
