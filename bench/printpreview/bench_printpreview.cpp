// The motor print preview of a final report with 200 assessment lines and 20 photographs
// as a camera takes them, shown in a stand-in final layout of like size (particulars, the
// assessment lines with their amounts, the photographs with their names), since the real
// final layouts are built elsewhere:
//  1. opening the preview (all four pages) against running its queries and decoding its
//     photographs at full size (goal: at most 3 times, medians of alternating runs);
//  2. exporting the report page to PDF against the same (goal: at most 3 times).
// The first argument is the number of runs of each side (default 3).
#include "BenchGoals.h"
#include "CameraPhotos.h"
#include "DemoFixture.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"

#include "common/AppState.h"
#include "common/PrintState.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/ui/CommonDialog.h"
#include "printing/LayoutCatalog.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/layouts/MotorFinalLayout.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PrintPreviewMotor.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr int Report = 1; // a motor final ("MOT") report of the office's data
constexpr int Lines = 200;
constexpr int Photos = 20;
const QString PhotoFolder = QStringLiteral("FINAL_1");

const char* LayoutText = R"(report MotorFinalReportGujrat1
page width=11906 height=16838 margins=1080,720,1080,720
table PolicyMaster
section pageheader Section2 height=1300
  field Reporttext left=0 top=0 width=4800 height=300 source=PolicyMaster.Reporttext bold
  field Insurer left=4900 top=0 width=4846 height=300 source=PolicyMaster.inscompanys align=right
  field Insured left=0 top=320 width=4800 height=300 source=PolicyMaster.INSURED
  field PolicyNo left=4900 top=320 width=4846 height=300 source=PolicyMaster.PolicyNo align=right
  field Address left=0 top=640 width=9746 height=300 source=PolicyMaster.INSUREDADDRESS cangrow
  text Heading left=0 top=960 width=9746 height=300 align=center bold "ASSESSMENT OF LOSS"
section details Section3 height=100
  subreport Subreport1 left=0 top=0 width=9746 height=100 report=Subreport1
section details Section21 height=100
  subreport Subreport4 left=0 top=0 width=9746 height=100 report=Subreport4
section pagefooter Section8 height=400
  text PageNo left=0 top=80 width=9746 height=260 align=center size=8 "Page {PageNumber} of {TotalPageCount}"
begin subreport Subreport1 link=PolicyMaster.Transactionno:Assessment.Transactionno
  table Assessment
  sort Assessment.groupcode
  sort Assessment.srno
  section details Section5 height=280
    field Srno left=0 top=0 width=600 height=260 source=Assessment.srno
    field Part left=700 top=0 width=4200 height=260 source=Assessment.PartLabour cangrow
    field Qty left=5000 top=0 width=600 height=260 source=Assessment.EQty
    field Estimated left=5700 top=0 width=1300 height=260 source=Assessment.Estimated format=money align=right
    field Assessed left=7100 top=0 width=1300 height=260 source=Assessment.AssessedXdep format=money align=right
    field Labour left=8500 top=0 width=1246 height=260 source=Assessment.labour format=money align=right
end subreport
begin subreport Subreport4 link=PolicyMaster.Transactionno:phototransaction.Transactionno
  table phototransaction
  sort phototransaction.Idno
  section details Section10 height=6800
    picture Picture1 left=873 top=100 width=8000 height=6000
    field Pathname left=0 top=0 width=10 height=10 source=phototransaction.Pathname suppress
    field Filename1 left=873 top=6420 width=8000 height=260 source=phototransaction.Filename1 align=center size=8
end subreport
)";

class StandInFinal : public MotorFinalLayout
{
public:
    StandInFinal()
        : MotorFinalLayout(report::readLayout(QString::fromUtf8(LayoutText)))
    {
        onFormat("Subreport4_Section10", [this] {
            LoadSectionPhoto(PhotoLoadVariant::StrictNameAndFile, section("Subreport4_Section10"), object("Pathname"),
                             object("Filename1"), object("Picture1"));
        });
    }
};

// What the preview has to do at the least: read its rows and decode its photographs at print size.
void queriesAndPhotos(const QStringList& photos)
{
    int values = 0;
    const auto readAll = [&](const QString& sql) {
        QSqlQuery q = DbCon().query(sql, {Report});
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                values += q.value(i).isNull() ? 0 : 1;
    };
    readAll(QStringLiteral("SELECT PolicyHeading.*, PolicyMaster.Reporttext FROM PolicyHeading INNER JOIN PolicyMaster "
                           "ON PolicyHeading.PolicyCode = PolicyMaster.PolicyCode WHERE PolicyMaster.Transactionno = ?"));
    readAll(QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"));
    readAll(QStringLiteral("SELECT * FROM Assessment WHERE Transactionno = ? ORDER BY groupcode, srno"));
    readAll(QStringLiteral("SELECT * FROM phototransaction WHERE Transactionno = ?"));
    // The photographs decoded at the size they print: their box at 150 dots per inch.
    const QSize box(8000 * 150 / 1440, 6000 * 150 / 1440);
    for (const QString& path : photos) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
        if (reader.read().isNull())
            std::abort();
    }
    if (values == 0)
        std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 3);
    BenchGoals goals(QStringLiteral("Motor print preview"));
    test::TestProgramFolder folder;
    folder.connect();
    OfficeData office;
    office.reports = 1000;
    office.fill(DbCon());
    office.fillAssessment(DbCon(), Report, Lines);
    DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET PolicyCode = 1 WHERE Transactionno = ?"), {Report});
    test::createPhotoTransactionTable();
    const QStringList photos = writeCameraPhotos(programPath(QStringLiteral("Photo/") + PhotoFolder), Photos);
    for (const QString& path : photos)
        test::addPhotoRow(Report, PhotoFolder, QFileInfo(path).fileName());

    StandInFinal layout;
    layout.initialize();
    LayoutCatalog::registerForTest(layout.name(), &layout);
    DbCon().execute(QStringLiteral("UPDATE PolicyHeading SET ReportFormat1 = '0' WHERE PolicyCode = 1"));
    PrintTransactionno = Report;

    int pages = 0;
    const PairedTimes open = alternate(
        runs, [&] { queriesAndPhotos(photos); return -1.0; },
        [&] {
            PrintPreviewMotor window;
            window.Form_Load();
            pages = window.viewer(0)->pageCount();
            return -1.0;
        });
    goals.note(QStringLiteral("queries and %1 photographs decoded: %2 ms; the preview opened (%3 pages): %4 ms")
                   .arg(Photos)
                   .arg(open.firstMedian(), 0, 'f', 1)
                   .arg(pages)
                   .arg(open.secondMedian(), 0, 'f', 1));
    goals.atMost(QStringLiteral("preview opening against its queries and photographs, time ratio"), open.ratio(), 3);

    PrintPreviewMotor window;
    window.Form_Load();
    const QString pdf = folder.file(QStringLiteral("report.pdf"));
    const PairedTimes exported = alternate(
        runs, [&] { queriesAndPhotos(photos); return -1.0; },
        [&] {
            CommonDialogScript dialogs;
            dialogs.answer(pdf);
            window.execute(PreviewCmd::ExportPdf);
            return -1.0;
        });
    if (!QFileInfo::exists(pdf))
        std::abort();
    goals.note(QStringLiteral("queries and photographs: %1 ms; PDF export: %2 ms (%3 MB)")
                   .arg(exported.firstMedian(), 0, 'f', 1)
                   .arg(exported.secondMedian(), 0, 'f', 1)
                   .arg(double(QFileInfo(pdf).size()) / (1024.0 * 1024.0), 0, 'f', 2));
    goals.atMost(QStringLiteral("PDF export against its queries and photographs, time ratio"), exported.ratio(), 3);
    LayoutCatalog::clearTestLayouts();
    return goals.finish();
}
