#include "BillFixture.h"
#include "DemoFixture.h"
#include "FinalReportFixture.h"
#include "MiscReportFixture.h"
#include "PdfText.h"
#include "ReinspectionReportFixture.h"
#include "SpotReportFixture.h"
#include "TestProgramFolder.h"
#include "ValuationFixture.h"

#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace vesk;
using namespace vesk::report;

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

constexpr int MostExtraLines = 40;

// The letterhead's left block with that many lines more, so that everything under it moves
// down a line at a time and each of the report's bands in turn meets the page foot.
void letterheadLines(int lines)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 7 Ashram Road");
    for (int i = 1; i <= lines; ++i)
        rtf += QStringLiteral("\\par Navrangpura %1").arg(i);
    DbCon().execute(QStringLiteral("UPDATE TitelMaster SET HeaderLeft = ?"), {QVariant(rtf + QStringLiteral("\\par}"))});
}

const ReportSection* sectionOf(const Report& layout, const QString& qualified)
{
    const qsizetype cut = qualified.indexOf(u'_');
    const ReportDocument* doc = &layout.document();
    QString name = qualified;
    if (cut > 0)
        if (const ReportDocument* sub = doc->findSubreport(qualified.left(cut))) {
            doc = sub;
            name = qualified.mid(cut + 1);
        }
    for (const auto& s : doc->sections())
        if (s->name() == name)
            return s.get();
    return nullptr;
}

// A table's total: a group's footer, or the first report footer, of a (sub)report whose rows print.
bool isTotal(const Report& layout, const QString& qualified)
{
    const ReportSection* section = sectionOf(layout, qualified);
    if (!section || (section->kind() != SectionKind::GroupFooter && section->kind() != SectionKind::ReportFooter))
        return false;
    const qsizetype cut = qualified.indexOf(u'_');
    const ReportDocument* doc = cut > 0 ? layout.document().findSubreport(qualified.left(cut)) : nullptr;
    if (!doc)
        doc = &layout.document();
    bool rows = false;
    for (const auto& s : doc->sections()) {
        rows = rows || (s->kind() == SectionKind::Details && !s->suppress() && s->height() > 0);
        if (s->kind() == SectionKind::ReportFooter && s.get() != section)
            return false;
        if (s.get() == section)
            return rows;
    }
    return false;
}

bool repeats(const Report& layout, const QString& qualified)
{
    const ReportSection* section = sectionOf(layout, qualified);
    return section && section->repeatsOnNewPage();
}

bool prints(const PlacedObject& o)
{
    return o.picture || !o.text.trimmed().isEmpty();
}

// What is wrong with the top of the page: empty when it begins as a page may.
QString pageTopFault(const Report& layout, const RenderedPage& page)
{
    // The first band under the table headings repeated at the top.
    const PlacedObject* top = nullptr;
    for (const PlacedObject& o : page.objects)
        if (o.area == PageArea::Body && !repeats(layout, o.section) && (!top || o.rect.top() < top->rect.top()))
            top = &o;
    if (!top)
        return QStringLiteral("an empty page");
    const QString section = top->section;
    if (isTotal(layout, section))
        return QStringLiteral("a total row (%1)").arg(section);
    if (const ReportSection* s = sectionOf(layout, section); s && s->keepWithPrevious())
        return QStringLiteral("a signature without what it signs (%1)").arg(section);
    // A caption over its text (a field that grows), where no field of its section printed.
    const ReportSection* topSection = sectionOf(layout, section);
    std::vector<const PlacedObject*> captions, empties;
    for (const PlacedObject& o : page.objects) {
        if (o.area != PageArea::Body || o.section != section)
            continue;
        if (o.kind == ObjectKind::Field && prints(o))
            return {};
        const ReportObject* designed = topSection ? topSection->findObject(o.name) : nullptr;
        if (o.kind == ObjectKind::Field && designed && designed->canGrow())
            empties.push_back(&o);
        else if (o.kind == ObjectKind::Text && prints(o))
            captions.push_back(&o);
    }
    for (const PlacedObject* caption : captions)
        for (const PlacedObject* empty : empties)
            if (caption->rect.bottom() <= empty->rect.top() && caption->rect.left() <= empty->rect.right()
                && empty->rect.left() <= caption->rect.right())
                return QStringLiteral("the caption \"%1\" over nothing (%2)").arg(caption->text, section);
    return {};
}

std::unique_ptr<Report> prepared(const QString& layout, const QString& selection)
{
    std::unique_ptr<Report> report = LayoutCatalog::makeFresh(layout);
    SetReportLocation(*report);
    report->setRecordSelectionFormula(selection);
    return report;
}

QString byTransaction(qint32 transactionno)
{
    return QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(transactionno);
}

} // namespace

// Every layout of every kind printed from a report that runs over pages, its letterhead
// 0 to 40 lines longer, so that each band in turn meets the foot of a page: no page begins
// with a table's total, a signature parted from what it signs, or a caption whose text is
// empty; and every PDF passes qpdf's check of its structure.
class TestPageBreaks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;

    void checkEveryLine(const QString& name, const QString& selection)
    {
        for (int lines = 0; lines <= MostExtraLines; ++lines) {
            letterheadLines(lines);
            std::unique_ptr<Report> layout = prepared(name, selection);
            const RenderedReport r = ReportFormatter(*layout).run();
            QVERIFY2(r.errors.empty(), qPrintable(name));
            for (size_t p = 1; p < r.pages.size(); ++p) {
                const QString fault = pageTopFault(*layout, r.pages[p]);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 with %2 lines more: page %3 begins with %4")
                                                         .arg(name)
                                                         .arg(lines)
                                                         .arg(p + 1)
                                                         .arg(fault)));
            }
            if (lines % 20 == 0) {
                const QString pdf = m_out.filePath(QStringLiteral("%1-%2.pdf").arg(name).arg(lines));
                writePdf(r, pdf);
                test::keepForViewing(pdf, QFileInfo(pdf).fileName());
                QProcess qpdf;
                qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
                QVERIFY2(qpdf.waitForFinished(60000), "qpdf is missing: scripts/install-deps installs it");
                QVERIFY2(qpdf.exitStatus() == QProcess::NormalExit && qpdf.exitCode() == 0,
                         qPrintable(name + u' ' + QString::fromUtf8(qpdf.readAllStandardOutput())));
            }
        }
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_out.isValid()); }
    void cleanup() { PhotoAttachOn = false; }

    void everyPageBeginsSoundly_data()
    {
        QTest::addColumn<QStringList>("layouts");
        QTest::addColumn<std::function<void()>>("fixture");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("photos");
        QStringList bills, finals, spots, reinspections;
        for (const QString& name : LayoutCatalog::names()) {
            if (name.contains(QLatin1String("Bill"), Qt::CaseInsensitive))
                bills << name;
            else if (name.startsWith(QLatin1String("MotorSpot")))
                spots << name;
            else if (name.startsWith(QLatin1String("Reinspection"), Qt::CaseInsensitive))
                reinspections << name;
            else if (name.startsWith(QLatin1String("MotorFinal")) || name.startsWith(QLatin1String("Painting"))
                     || name == QLatin1String("TATAAIG"))
                finals << name;
        }
        // A fee bill with a row in each of the three expense grids; bill-check lines over pages
        // and no remarks on the bill check.
        QTest::newRow("bills") << bills << std::function<void()>([] {
            test::addBillReport();
            test::addBillCheckLines(30);
            DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET FbCRemark = NULL"));
        }) << byTransaction(test::BillReportNo) << false;
        QTest::newRow("finals") << finals << std::function<void()>([] {
            test::FinalReportFixture::add(2);
            test::FinalReportFixture::addLines(45, 15);
            DbCon().execute(QStringLiteral("UPDATE SpotFinalRegister SET DetailsOfThirdParty = NULL"));
        }) << byTransaction(test::FinalReportFixture::Transactionno) << true;
        QTest::newRow("spots") << spots << std::function<void()>([] { test::SpotReportFixture::add(30, 2); })
                               << byTransaction(test::SpotReportFixture::Transactionno) << true;
        QTest::newRow("reinspections") << reinspections << std::function<void()>([] { test::addReinspectionReport(40); })
                                       << byTransaction(test::ReinspectionTransactionno) << false;
        QTest::newRow("fire") << QStringList{QStringLiteral("FireReport")} << std::function<void()>(test::addMiscReports)
                              << byTransaction(test::MiscReport::Fire) << true;
        QTest::newRow("engineering") << QStringList{QStringLiteral("MachiNaryReport")}
                                     << std::function<void()>(test::addMiscReports)
                                     << byTransaction(test::MiscReport::Engineering) << false;
        QTest::newRow("miscellaneous") << QStringList{QStringLiteral("EleMach")}
                                       << std::function<void()>(test::addMiscReports)
                                       << byTransaction(test::MiscReport::Miscellaneous) << false;
        // An investigation without enclosures, and a theft opinion, on the demonstration report.
        QTest::newRow("opinion and investigation")
            << QStringList{QStringLiteral("TheftOpinReport"), QStringLiteral("Investigationreport")}
            << std::function<void()>([] {
                   test::addDemoReport(0);
                   DbCon().execute(QStringLiteral("UPDATE Invistigation SET enclose = NULL"));
               })
            << byTransaction(125) << false;
    }
    void everyPageBeginsSoundly()
    {
        QFETCH(QStringList, layouts);
        QFETCH(std::function<void()>, fixture);
        QFETCH(QString, selection);
        QFETCH(bool, photos);
        test::TestProgramFolder folder;
        folder.connect();
        fixture();
        PhotoAttachOn = photos;
        for (const QString& name : layouts) {
            checkEveryLine(name, selection);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void aValuationLetterBeginsSoundly()
    {
        test::ValuationFolder folder;
        const qint32 id = MachineLetterStore::save(test::machineLetter(), test::tenMachines()).id;
        checkEveryLine(QStringLiteral("ValuationMachnERY"), QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
    }
};

QTEST_MAIN(TestPageBreaks)
#include "tst_pagebreaks.moc"
