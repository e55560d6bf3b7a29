// Rendering costs of the report engine, measured side by side in one run:
//  1. a 20-page layout with 40 photographs to PDF, against decoding the 40 photographs alone
//     (goal: at most 3 times);
//  2. a 20-page layout without photographs to PDF, against a 1-page one (goal: at most 25 times).
#include "DemoFixture.h"
#include "TestProgramFolder.h"

#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "common/AppState.h"
#include "printing/ReportLocation.h"
#include "printing/behaviours/PhotoLoading.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <cstdio>

using namespace vesk;
using namespace vesk::report;

namespace {

const char* PhotoLayoutText = R"(report PhotoSheet
page width=11906 height=16838 margins=1080,720,1080,720
table PolicyMaster
section reportheader Section1 height=600
  field Reporttext left=0 top=0 width=9746 height=400 source=PolicyMaster.Reporttext align=center size=14 bold
section details Section21 height=100
  subreport Subreport4 left=0 top=0 width=9746 height=100 report=Subreport4
section pagefooter Section8 height=400
  text PageNo left=0 top=80 width=9746 height=260 align=center size=8 "Page {PageNumber} of {TotalPageCount}"
begin subreport Subreport4 link=PolicyMaster.Transactionno:phototransaction.Transactionno
  table phototransaction
  sort phototransaction.Idno
  section details Section10 height=7100
    picture Picture1 left=873 top=100 width=8000 height=6600
    field Pathname left=0 top=0 width=10 height=10 source=phototransaction.Pathname suppress
    field Filename1 left=873 top=6750 width=8000 height=260 source=phototransaction.Filename1 align=center size=8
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
            LoadSectionPhoto(PhotoLoadVariant::NameAndFile, section("Subreport4_Section10"), object("Pathname"),
                             object("Filename1"), object("Picture1"));
        });
    }
};

template <class Work> double bestOf(int runs, Work&& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    test::TestProgramFolder folder;
    folder.connect();
    test::createPhotoTransactionTable();
    DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reporttext) VALUES (1, 'FIN/1')");
    QStringList photos;
    for (int i = 1; i <= 40; ++i) {
        const QString file = QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        photos << programPath(QStringLiteral("Photo/FINAL_1/") + file);
        test::writePhoto(photos.last(), i, 2048, 1536);
        test::addPhotoRow(1, QStringLiteral("FINAL_1"), file);
    }

    const double decode = bestOf(3, [&] {
        for (const QString& path : photos) {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            if (reader.read().isNull())
                std::abort();
        }
    });
    PhotoSheet sheet;
    sheet.initialize();
    SetReportLocation(sheet);
    PhotoAttachOn = true;
    int photoPages = 0;
    const double photoPdf = bestOf(3, [&] {
        const RenderedReport r = ReportFormatter(sheet).run();
        photoPages = r.pageCount();
        writePdf(r, folder.file("photos.pdf"));
    });

    for (int i = 2; i <= 1000; ++i)
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, INSURED, ReportDate, TotalClaimAmount) VALUES (?, ?, ?, ?)",
                        {i, QStringLiteral("Insured number %1").arg(i), "2014-07-01", i * 10.5});
    Report list(readLayout(QString::fromUtf8(ListLayoutText)));
    list.initialize();
    const auto listPdf = [&](int rows, int* pages) {
        list.setRecordSelectionFormula(QStringLiteral("{PolicyMaster.Transactionno} <= %1").arg(rows));
        return bestOf(5, [&] {
            const RenderedReport r = ReportFormatter(list).run();
            *pages = r.pageCount();
            writePdf(r, folder.file("list.pdf"));
        });
    };
    int onePage = 0, twentyPages = 0;
    const double one = listPdf(40, &onePage);
    const double twenty = listPdf(950, &twentyPages);

    std::printf("decode 40 photographs:                %9.1f ms\n", decode);
    std::printf("%2d-page layout with 40 photos to PDF: %9.1f ms  ratio %.2f (goal <= 3)\n", photoPages, photoPdf,
                photoPdf / decode);
    std::printf("%2d-page layout without photos to PDF: %9.1f ms\n", onePage, one);
    std::printf("%2d-page layout without photos to PDF: %9.1f ms  ratio %.2f (goal <= 25)\n", twentyPages, twenty,
                twenty / one);
    return 0;
}
