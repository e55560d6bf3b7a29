// Costs of the report engine with an office's data:
//  1. a surveyor's photo sheet of a motor final report (insurer, office, 40 photographs as a
//     camera takes them, two a page) to PDF, against decoding the 40 photographs once at the
//     size they print, in alternating runs (goal: at most 2 times, medians; each print starts
//     without any photograph kept from the run before); its peak memory, measured
//     in a process of its own that only prints (goal: under 250 MB); the PDF's size (goal:
//     under 10 MB);
//  2. a 20-page register without photographs to PDF, against a 1-page one (goal: at most 25
//     times, medians of alternating runs);
//  3. the export to RTF of the pages shown, 20 of them: the photo sheet of 40 photographs and
//     the register (goal: each under 2 seconds, medians).
// The first argument is the number of runs of each side (default 3).
#include "BenchGoals.h"
#include "CameraPhotos.h"
#include "ChildProcess.h"
#include "DemoFixture.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"

#include "common/Connect.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/Picture.h"
#include "platform/reportengine/PictureCache.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/RtfExport.h"
#include "printing/ReportLocation.h"
#include "printing/behaviours/PhotoLoading.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>

using namespace vesk;
using namespace vesk::report;
using namespace vesk::bench;

namespace {

constexpr int PhotoReport = 1; // a motor final ("MOT") report of the office's data
constexpr int PhotoCount = 40;
const QString PhotoFolder = QStringLiteral("FINAL_1");

const char* PhotoLayoutText = R"(report PhotoSheet
page width=11906 height=16838 margins=1080,720,1080,720
table PolicyMaster
section pageheader Section2 height=1000
  field Reporttext left=0 top=0 width=4800 height=300 source=PolicyMaster.Reporttext bold
  field Insurer left=4900 top=0 width=4846 height=300 source=PolicyMaster.inscompanys align=right
  field Insured left=0 top=320 width=4800 height=300 source=PolicyMaster.INSURED
  field PolicyNo left=4900 top=320 width=4846 height=300 source=PolicyMaster.PolicyNo align=right
  text Heading left=0 top=640 width=9746 height=300 align=center bold "PHOTOGRAPHS"
  line Rule left=0 top=960 width=9746 height=0
section details Section21 height=100
  subreport Subreport4 left=0 top=0 width=9746 height=100 report=Subreport4
section pagefooter Section8 height=400
  text PageNo left=0 top=80 width=9746 height=260 align=center size=8 "Page {PageNumber} of {TotalPageCount}"
begin subreport Subreport4 link=PolicyMaster.Transactionno:phototransaction.Transactionno
  table phototransaction
  sort phototransaction.Idno
  section details Section10 height=6800
    box Frame left=773 top=50 width=8200 height=6300
    picture Picture1 left=873 top=100 width=8000 height=6000
    field Pathname left=0 top=0 width=10 height=10 source=phototransaction.Pathname suppress
    field Filename1 left=873 top=6420 width=8000 height=260 source=phototransaction.Filename1 align=center size=8
end subreport
)";

const char* ListLayoutText = R"(report Register
page width=11906 height=16838 margins=1080,720,1080,720
table PolicyMaster
sort PolicyMaster.Transactionno
section pageheader Section2 height=400
  text Heading left=0 top=0 width=9746 height=300 bold "Survey register"
section details Section3 height=300
  field Number left=0 top=0 width=1200 height=260 source=PolicyMaster.Transactionno
  field Insured left=1300 top=0 width=4000 height=260 source=PolicyMaster.INSURED
  field Date left=5400 top=0 width=1500 height=260 source=PolicyMaster.ReportDate format=date:dd/MM/yyyy
  field Amount left=7000 top=0 width=2746 height=260 source=PolicyMaster.TotalClaimAmount format=money align=right
section pagefooter Section8 height=400
  text PageNo left=0 top=80 width=9746 height=260 align=center size=8 "Page {PageNumber} of {TotalPageCount}"
)";

class PhotoSheet : public Report
{
public:
    PhotoSheet()
        : Report(readLayout(QString::fromUtf8(PhotoLayoutText)))
    {
        onFormat("Subreport4_Section10", [this] {
            LoadSectionPhoto(PhotoLoadVariant::StrictNameAndFile, section("Subreport4_Section10"), object("Pathname"),
                             object("Filename1"), object("Picture1"));
        });
        setRecordSelectionFormula(QStringLiteral("{PolicyMaster.Transactionno} = %1").arg(PhotoReport));
        initialize();
        SetReportLocation(*this);
    }
};

// Formats the photo sheet and writes it to a PDF file; gives the page count.
int printPhotoSheet(const QString& pdf)
{
    PictureCache::clear();
    PhotoSheet sheet;
    const RenderedReport r = ReportFormatter(sheet).run();
    if (!r.errors.empty()) {
        std::fprintf(stderr, "photo sheet: error %d %s\n", r.errors.front().number,
                     qPrintable(r.errors.front().description));
        std::exit(1);
    }
    writePdf(r, pdf);
    return r.pageCount();
}

// The child process: one print of the photo sheet, nothing else, in the program folder the
// parent made (VESK_HOME). Prints "<ms> <peak MB> <pages>".
int printChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    ConnectDatabase();
    int pages = 0;
    const double ms = timeMs([&] { pages = printPhotoSheet(QString::fromLocal8Bit(argv[2])); });
    std::printf("%.3f %.1f %d\n", ms, peakRssMb(), pages);
    return 0;
}

struct ChildPrint
{
    double ms = -1;
    double peakMb = -1;
    int pages = 0;
};

ChildPrint printInChild(const QString& home, const QString& pdf)
{
    const QList<QByteArray> out = runSelf(home, {QStringLiteral("--print-child"), pdf}, 3, "the photo sheet's print");
    return {out.at(0).toDouble(), out.at(1).toDouble(), out.at(2).toInt()};
}

// The photographs decoded once at the size they print in the sheet's picture box.
void decodeAtPrintSize(const QStringList& photos)
{
    const QSize box(8000, 6000); // Picture1 of the layout, in twips
    for (const QString& path : photos) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        reader.setScaledSize(Picture::printPixels(reader.size(), box));
        if (reader.read().isNull())
            std::abort();
    }
}

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--print-child") == 0)
        return printChild(argc, argv);

    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 3);
    BenchGoals goals(QStringLiteral("Report engine"));
    test::TestProgramFolder folder;
    folder.connect();
    OfficeData office;
    office.reports = 150000;
    office.fill(DbCon());
    test::createPhotoTransactionTable();
    QStringList photos;
    const double made = timeMs([&] {
        photos = writeCameraPhotos(programPath(QStringLiteral("Photo/") + PhotoFolder), PhotoCount);
    });
    qint64 photoBytes = 0;
    for (const QString& path : photos) {
        photoBytes += QFileInfo(path).size();
        test::addPhotoRow(PhotoReport, PhotoFolder, QFileInfo(path).fileName());
    }
    goals.note(QStringLiteral("%1 photographs of 4000 x 3000, %2 MB each on average (made in %3 s)")
                   .arg(photos.size())
                   .arg(megabytes(photoBytes) / std::max<qsizetype>(1, photos.size()), 0, 'f', 2)
                   .arg(made / 1000, 0, 'f', 1));
    DbCon().close();

    // Memory first, in a process that does nothing but print.
    const QString childPdf = folder.file(QStringLiteral("photos-child.pdf"));
    const ChildPrint child = printInChild(folder.path(), childPdf);
    goals.note(QStringLiteral("photo sheet printed alone: %1 pages in %2 ms").arg(child.pages).arg(child.ms, 0, 'f', 1));
    goals.below(QStringLiteral("peak memory of the photo sheet's print"), child.peakMb, 250, QStringLiteral("MB"));
    goals.below(QStringLiteral("PDF of the photo sheet"), megabytes(QFileInfo(childPdf).size()), 10, QStringLiteral("MB"));

    folder.connect();
    const QString pdf = folder.file(QStringLiteral("photos.pdf"));
    int photoPages = 0;
    const PairedTimes photoTimes = alternate(
        runs,
        [&] {
            decodeAtPrintSize(photos);
            return -1.0;
        },
        [&] {
            photoPages = printPhotoSheet(pdf);
            return -1.0;
        });
    goals.note(QStringLiteral("decoding the %1 photographs at print size: %2 ms; %3 pages with them to PDF: %4 ms")
                   .arg(photos.size())
                   .arg(photoTimes.firstMedian(), 0, 'f', 1)
                   .arg(photoPages)
                   .arg(photoTimes.secondMedian(), 0, 'f', 1));
    goals.atMost(QStringLiteral("photo sheet to PDF against decoding its photographs, time ratio"), photoTimes.ratio(), 2);

    Report list(readLayout(QString::fromUtf8(ListLayoutText)));
    list.initialize();
    int onePage = 0, twentyPages = 0;
    const auto listPdf = [&](int rows, int* pages) {
        list.setRecordSelectionFormula(QStringLiteral("{PolicyMaster.Transactionno} <= %1").arg(rows));
        const RenderedReport r = ReportFormatter(list).run();
        *pages = r.pageCount();
        writePdf(r, folder.file(QStringLiteral("list.pdf")));
        return -1.0;
    };
    const PairedTimes listTimes = alternate(std::max(runs, 5), [&] { return listPdf(40, &onePage); },
                                            [&] { return listPdf(950, &twentyPages); });
    goals.note(QStringLiteral("register to PDF: %1 page in %2 ms, %3 pages in %4 ms")
                   .arg(onePage)
                   .arg(listTimes.firstMedian(), 0, 'f', 1)
                   .arg(twentyPages)
                   .arg(listTimes.secondMedian(), 0, 'f', 1));
    goals.atMost(QStringLiteral("20-page register against 1-page, time ratio"), listTimes.ratio(), 25);

    // The export writes the pages the preview shows, formatted already.
    const auto rtfSeconds = [&](const RenderedReport& r) {
        QList<double> times;
        for (int i = 0; i < runs; ++i)
            times << timeMs([&] { writeRtf(r, folder.file(QStringLiteral("export.rtf"))); });
        return median(times) / 1000;
    };
    PictureCache::clear();
    PhotoSheet sheet;
    const RenderedReport photoReport = ReportFormatter(sheet).run();
    const double photoRtf = rtfSeconds(photoReport);
    goals.note(QStringLiteral("photo sheet to RTF: %1 pages, %2 MB")
                   .arg(photoReport.pageCount())
                   .arg(megabytes(QFileInfo(folder.file(QStringLiteral("export.rtf"))).size()), 0, 'f', 1));
    goals.below(QStringLiteral("export of the %1-page photo sheet to RTF").arg(photoReport.pageCount()), photoRtf, 2,
                QStringLiteral("s"));
    list.setRecordSelectionFormula(QStringLiteral("{PolicyMaster.Transactionno} <= 950"));
    const RenderedReport listReport = ReportFormatter(list).run();
    goals.below(QStringLiteral("export of the %1-page register to RTF").arg(listReport.pageCount()),
                rtfSeconds(listReport), 2, QStringLiteral("s"));
    return goals.finish();
}
