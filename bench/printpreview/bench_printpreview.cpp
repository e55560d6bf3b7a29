// The motor print preview of a final report in MotorFinalReportIRDA1 with 200 assessment
// lines and 20 photographs as a camera takes them, the office's letterhead, the particulars,
// the summary, a loss basis ticked for printing, and Photo Attach ticked:
//  1. opening the preview (all four pages) against running the queries of its four layouts
//     and of the summary's totals and decoding its photographs at the size they print
//     (goal: at most 3 times, medians of alternating runs; each opening starts without any
//     photograph kept from the run before);
//  2. exporting the report page to PDF against the same (goal: at most 3 times);
//  3. the photo sheet of 80 of those photographs: the preview shown with its first page
//     painted, then exported to PDF, against decoding the 80 photographs once at the size
//     they print, one after the other (goal: at most 1.5 times). Each preview starts without
//     any photograph kept from the run before. Its peak memory (goal: under 250 MB) and its
//     PDF (goal: under 10 MB).
// The office holds 150,000 reports. The first argument is the number of runs of each side (default 3).
#include "BenchGoals.h"
#include "CameraPhotos.h"
#include "DemoFixture.h"
#include "FinalReportFixture.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"

#include "assessment/TaxStore.h"
#include "common/AppState.h"
#include "common/PrintState.h"
#include "lossbasis/LossStore.h"
#include "masters/MakeModelStore.h"
#include "photos/PhotoSheet.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/reportengine/Picture.h"
#include "platform/reportengine/PictureCache.h"
#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/ui/CommonDialog.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PrintPreview.h"
#include "printpreview/PrintPreviewMotor.h"
#include "settings/LetterheadStore.h"
#include "totals/TotalsFigures.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <cstdlib>

using namespace vesk;
using namespace vesk::bench;

namespace {

[[noreturn]] void setupFailed(const char* what)
{
    std::fprintf(stderr, "bench_printpreview: %s\n", what);
    std::exit(2);
}

constexpr int Report = 1; // a motor final ("MOT") report of the office's data
constexpr int Lines = 200;
constexpr int Photos = 20;
constexpr int SheetPhotos = 80;
const QString PhotoFolder = QStringLiteral("FINAL_1");
const QString Layout = QStringLiteral("MotorFinalReportIRDA1");

QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0") + body + u'}';
}

// What the final layout joins beyond the office's reports: the letterhead, the vehicle's
// make and model and register, the report's rates and excesses, and two loss bases, the
// first ticked for printing.
void addFinalReportData()
{
    DbCon().execute(QStringLiteral("INSERT OR IGNORE INTO TitelMaster (CompId, Companyname, LodGraphic) VALUES (1, '', 0)"));
    LetterheadStore letterhead;
    if (!letterhead.open())
        setupFailed("the letterhead row cannot be opened");
    Letterhead l = letterhead.read();
    l.companyName = QStringLiteral("S. P. DESHMUKH & ASSOCIATES");
    l.licence = QStringLiteral("SLA-31870 valid up to 31/03/2027");
    l.blocks[0] = rtf(QStringLiteral("\\fs16\\qc Surveyors, Loss Assessors and Valuers\\par"));
    l.blocks[1] = rtf(QStringLiteral("\\fs18 402 Shivaji Nagar, Pune 411005\\par Near Modern College\\par"));
    l.blocks[2] = rtf(QStringLiteral("\\fs18\\qr Phone 020 2553 1188\\par\\qr deshmukh.survey@example.in\\par"));
    l.blocks[4] = rtf(QStringLiteral("\\fs14\\qc Regd. office: 402 Shivaji Nagar, Pune 411005\\par"));
    letterhead.save(l);

    const qint64 make = MakeModelStore::saveMake(0, QStringLiteral("Hyundai"));
    const qint64 model = MakeModelStore::saveModel(0, make, QStringLiteral("Creta 1.6 SX"));
    DbCon().execute(
        QStringLiteral("UPDATE SpotFinalRegister SET Modlno = ?, dateofregistration = '2017-08-11', MakeModalyear = '2017',"
                       " typeofbody = 'SUV', classofVehicle = 'Private car', Colourofvehicle = 'Polar white', Fuel = 'Diesel',"
                       " ODOMITER = '61240 km', drivername = 'Anil Patil', mdlno = 'MH12 20110034567', dateoissue = '04/02/2011',"
                       " Dateofissuvalidupto = '03/02/2031', issuiautho = 'RTO Pune', typeoflice = 'LMV',"
                       " PlaceofAccident = 'Katraj bypass, Pune', Causeandnarure = ? WHERE Transactionno = ?"),
        {model,
         rtf(QStringLiteral("\\fs18 While going towards Satara the vehicle was hit on its front by a truck that "
                            "changed lanes without a signal.\\par")),
         Report});
    DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET PolicyCode = 1, SumInsured = 980000, LessExcess = 1000,"
                                   " LessSalvage = 2500, Dateandtimeofaccident = '2019-05-12', Dateandtimeofsurvey1 = '2019-05-14',"
                                   " Placeofsurvy = 'Pune', Policycover = 'Package' WHERE Transactionno = ?"),
                    {Report});
    DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, ValontryExcess, ImposedExcess, Addtax)"
                                   " VALUES (?, 15, 0, 500, 1)"),
                    {Report});
    const QList<TaxRow> taxes{{1, QStringLiteral("Parts"), QStringLiteral("GST on parts"), 18, 0},
                              {2, QStringLiteral("Labour"), QStringLiteral("GST on labour"), 18, 0},
                              {3, QStringLiteral("Labour"), QStringLiteral("GST on labour"), 18, 0},
                              {4, QStringLiteral("Painting"), QStringLiteral("GST on painting material"), 18, 0}};
    TaxStore::saveAssessmentSet(Report, taxes);
    Recordset page2;
    Rssetopen(page2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"), {Report});
    TaxStore::writeAssessmentFields(page2, taxes);

    using test::lossLine;
    std::vector<LossLine> bases{
        lossLine(1, "Repair basis", 1, "Cost of repairs as assessed", "612480.00", ""),
        lossLine(1, "Repair basis", 2, "Less: compulsory excess", "1000.00", "-"),
        lossLine(1, "Repair basis", 3, "Less: salvage value", "2500.00", "-"),
        lossLine(1, "Repair basis", 4, "Net loss on repair basis", "608980.00", "GT"),
        lossLine(2, "Total loss basis", 1, "Insured declared value", "980000.00", ""),
        lossLine(2, "Total loss basis", 2, "Less: wreck value", "310000.00", "-"),
        lossLine(2, "Total loss basis", 3, "Net loss on total loss basis", "670000.00", "GT"),
    };
    LossStore::save(Report, bases);
    LossStore::savePrintChoices(Report, {{1, true}, {2, false}});
}

// Every document of a layout: its main report and its subreports.
void documentsOf(const report::ReportDocument& doc, std::vector<const report::ReportDocument*>& out)
{
    out.push_back(&doc);
    for (const auto& sub : doc.subreports())
        documentsOf(*sub, out);
}

// What the preview has to do at the least: run the queries of its four layouts (each
// subreport linked to the report) and of the summary's totals, and decode its photographs
// at the size they print.
void queriesAndPhotos(const std::vector<report::Report*>& layouts, const QStringList& photos, QSize box)
{
    int values = 0;
    for (report::Report* layout : layouts) {
        std::vector<const report::ReportDocument*> docs;
        documentsOf(layout->document(), docs);
        for (const report::ReportDocument* doc : docs) {
            const report::RecordSource source(*doc, layout->connectionFor(*doc));
            report::SqlCondition link;
            if (!doc->linkField().isEmpty()) {
                link.sql = source.fieldSql(doc->linkField()) + QStringLiteral(" = ?");
                link.params << Report;
            }
            const report::SqlCondition sql = source.query(link);
            QSqlQuery q = layout->connectionFor(*doc).query(sql.sql, sql.params);
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    values += q.value(i).isNull() ? 0 : 1;
        }
    }
    if (TotalsFigures::ofSavedReport(Report).totals.net == 0)
        setupFailed("the report's totals give no net liability");
    for (const QString& path : photos) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        reader.setScaledSize(report::Picture::printPixels(reader.size(), box));
        if (reader.read().isNull())
            setupFailed("a photograph cannot be decoded");
    }
    if (values == 0)
        setupFailed("the layouts' queries read nothing");
}

// The report page printed what the office holds: letterhead, lines, summary, loss basis and
// every photograph.
void checkPrinted(const report::RenderedReport& r)
{
    int pictures = 0, lines = 0;
    bool letterhead = false, net = false, loss = false;
    for (const report::RenderedPage& page : r.pages)
        for (const report::PlacedObject& o : page.objects) {
            pictures += o.kind == report::ObjectKind::Picture && o.picture ? 1 : 0;
            lines += o.name == QLatin1String("PartLabour") ? 1 : 0;
            letterhead = letterhead || (o.name == QLatin1String("FirmName") && !o.text.isEmpty());
            net = net || (o.name == QLatin1String("NetLiability") && !o.text.isEmpty());
            loss = loss || o.name == QLatin1String("LossAmount");
        }
    // The lines not allowed are left out of the printed assessment.
    const int allowed = DbCon()
                            .scalar(QStringLiteral("SELECT count(*) FROM Assessment WHERE Transactionno = ? AND DELITM = 0"),
                                    {Report})
                            .toInt();
    if (pictures != Photos || lines != allowed || !letterhead || !net || !loss || !r.errors.empty()) {
        qCritical("The report printed %d photographs, %d of %d lines, letterhead %d, net %d, loss basis %d, %d errors",
                  pictures, lines, allowed, int(letterhead), int(net), int(loss), int(r.errors.size()));
        std::exit(2);
    }
}


// Decodes each photograph once at the size it prints in a box of that size (twips).
void decodeAtPrintSize(const QStringList& photos, QSize box)
{
    for (const QString& path : photos) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        reader.setScaledSize(report::Picture::printPixels(reader.size(), box));
        if (reader.read().isNull())
            setupFailed("a photograph cannot be decoded");
    }
}

// The photo sheet of the photographs (all ticked, two to a row) shown in the preview until
// its first page is painted, then exported to PDF through the preview's command.
int previewAndExportSheet(PrintPreview& window, const QList<SheetPhoto>& ticked, const QString& pdf)
{
    report::Report& sheet = PhotoSheet::prepare(Report, ticked);
    PreviewReport = &sheet;
    window.Cur_TrnNo = Report;
    window.Form_Load();
    window.show();
    window.CRViewer1()->grab(); // the first page as it shows
    QApplication::processEvents();
    CommonDialogScript dialogs;
    dialogs.answer(pdf);
    window.execute(PreviewCmd::ExportPdf);
    return window.CRViewer1()->pageCount();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 3);
    BenchGoals goals(QStringLiteral("Motor print preview (medians of %1 runs)").arg(runs));
    test::TestProgramFolder folder;
    folder.installResources(); // the preview's command images, as an installed program has them
    folder.connect();
    OfficeData office;
    office.reports = 150000;
    office.fill(DbCon());
    office.fillAssessment(DbCon(), Report, Lines);
    addFinalReportData();
    test::createPhotoTransactionTable();
    const QStringList sheetPhotos = writeCameraPhotos(programPath(QStringLiteral("Photo/") + PhotoFolder), SheetPhotos);
    const QStringList photos = sheetPhotos.mid(0, Photos);
    for (const QString& path : photos)
        test::addPhotoRow(Report, PhotoFolder, QFileInfo(path).fileName());

    DbCon().execute(QStringLiteral("UPDATE PolicyHeading SET ReportFormat1 = '1' WHERE PolicyCode = 1"));
    PrintTransactionno = Report;
    PhotoAttachOn = true;

    // A first opening makes the layouts and prepares them for the report.
    std::vector<report::Report*> layouts;
    QSize photoBox;
    {
        PrintPreviewMotor window;
        window.Form_Load();
        if (window.pageLayout(0)->name() != Layout)
            setupFailed("the preview chose another final layout");
        for (int page = 0; page < 4; ++page)
            if (report::Report* layout = window.pageLayout(page))
                layouts.push_back(layout);
        photoBox = window.pageLayout(0)->object(QStringLiteral("Subreport4"), QStringLiteral("Picture1")).rect().size();
        checkPrinted(window.viewer(0)->renderedReport());
    }

    int pages = 0;
    const PairedTimes open = alternate(
        runs, [&] { queriesAndPhotos(layouts, photos, photoBox); return -1.0; },
        [&] {
            report::PictureCache::clear(); // a first opening: no photograph kept from the run before
            PhotoAttachOn = true;
            PrintPreviewMotor window;
            window.Form_Load();
            pages = window.viewer(0)->pageCount();
            return -1.0;
        });
    goals.note(QStringLiteral("%1: queries of its %2 layouts and %3 photographs decoded: %4 ms; the preview opened (%5 report pages): %6 ms")
                   .arg(Layout)
                   .arg(layouts.size())
                   .arg(Photos)
                   .arg(open.firstMedian(), 0, 'f', 1)
                   .arg(pages)
                   .arg(open.secondMedian(), 0, 'f', 1));
    goals.atMost(QStringLiteral("preview opening against its queries and photographs, time ratio"), open.ratio(), 3);

    PhotoAttachOn = false;
    PrintPreviewMotor window;
    window.Form_Load();
    window.execute(PreviewCmd::PhotoAttach); // the box ticked: the photographs print
    checkPrinted(window.viewer(0)->renderedReport());
    const QString pdf = folder.file(QStringLiteral("report.pdf"));
    const PairedTimes exported = alternate(
        runs, [&] { queriesAndPhotos(layouts, photos, photoBox); return -1.0; },
        [&] {
            CommonDialogScript dialogs;
            dialogs.answer(pdf);
            window.execute(PreviewCmd::ExportPdf);
            return -1.0;
        });
    if (!QFileInfo::exists(pdf))
        setupFailed("the PDF was not written");
    goals.note(QStringLiteral("queries and photographs: %1 ms; PDF export: %2 ms (%3 MB)")
                   .arg(exported.firstMedian(), 0, 'f', 1)
                   .arg(exported.secondMedian(), 0, 'f', 1)
                   .arg(double(QFileInfo(pdf).size()) / (1024.0 * 1024.0), 0, 'f', 2));
    goals.atMost(QStringLiteral("PDF export against its queries and photographs, time ratio"), exported.ratio(), 3);

    QList<SheetPhoto> ticked;
    for (const QString& path : sheetPhotos)
        ticked.append({PhotoFolder, QFileInfo(path).fileName()});
    PrintPreview sheetWindow;
    sheetWindow.resize(1200, 900);
    const QSize sheetBox = PhotoSheet::prepare(Report, ticked).object(QStringLiteral("Picture1")).rect().size();
    const QString sheetPdf = folder.file(QStringLiteral("photos.pdf"));
    int sheetPages = 0;
    // Once on its own: the peak memory of the sheet's preview and PDF.
    report::PictureCache::clear();
    const double beforeSheet = residentMb();
    resetPeakRss();
    sheetPages = previewAndExportSheet(sheetWindow, ticked, sheetPdf);
    const double sheetPeak = peakRssMb();
    const PairedTimes sheet = alternate(
        runs, [&] { decodeAtPrintSize(sheetPhotos, sheetBox); return -1.0; },
        [&] {
            report::PictureCache::clear();
            sheetPages = previewAndExportSheet(sheetWindow, ticked, sheetPdf);
            return -1.0;
        });
    int sheetPictures = 0;
    for (const report::RenderedPage& page : sheetWindow.CRViewer1()->renderedReport().pages)
        for (const report::PlacedObject& o : page.objects)
            sheetPictures += o.kind == report::ObjectKind::Picture && o.picture && !o.picture->image(QSize(8, 8)).isNull() ? 1 : 0;
    if (sheetPictures != SheetPhotos || !QFileInfo::exists(sheetPdf))
        setupFailed("the photo sheet did not print every photograph");
    goals.note(QStringLiteral("photo sheet of %1 photographs (%2 pages, PDF %3 MB): %4 decoded once at print size %5 ms; "
                              "preview and PDF export %6 ms")
                   .arg(SheetPhotos)
                   .arg(sheetPages)
                   .arg(double(QFileInfo(sheetPdf).size()) / (1024.0 * 1024.0), 0, 'f', 2)
                   .arg(SheetPhotos)
                   .arg(sheet.firstMedian(), 0, 'f', 1)
                   .arg(sheet.secondMedian(), 0, 'f', 1));
    goals.atMost(QStringLiteral("photo sheet preview plus PDF export against decoding its photographs at print size, time ratio"),
                 sheet.ratio(), 1.5);
    goals.note(QStringLiteral("resident memory before the photo sheet's print: %1 MB").arg(beforeSheet, 0, 'f', 0));
    goals.below(QStringLiteral("photo sheet's preview and PDF, peak memory"), sheetPeak, 250, QStringLiteral("MB"));
    goals.below(QStringLiteral("photo sheet's PDF"), double(QFileInfo(sheetPdf).size()) / (1024.0 * 1024.0), 10,
                QStringLiteral("MB"));
    return goals.finish();
}
