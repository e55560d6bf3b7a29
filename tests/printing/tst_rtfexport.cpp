#include "BillFixture.h"
#include "FinalLayoutRuns.h"
#include "FinalReportFixture.h"
#include "LayoutRuns.h"
#include "MiscReportFixture.h"
#include "PdfText.h"
#include "ReinspectionReportFixture.h"
#include "TestProgramFolder.h"
#include "ValuationFixture.h"

#include "common/AppState.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/RtfExport.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "printing/layouts/MotorFinalLayout.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

namespace {

struct Exported
{
    QString name;
    int pages = 0;            // of the program's own PDF
    QList<QStringList> footerTexts; // each page's footer texts that the body does not print
};

std::unique_ptr<Report> prepared(const QString& layout, const QString& selection)
{
    std::unique_ptr<Report> report = LayoutCatalog::makeFresh(layout);
    SetReportLocation(*report);
    report->setRecordSelectionFormula(selection);
    return report;
}

// Runs a program with fixed arguments; its output, or a failure naming it.
QString run(const QString& program, const QStringList& arguments, bool& ok)
{
    QProcess p;
    p.start(program, arguments);
    ok = p.waitForFinished(240000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (!ok)
        qWarning("%s failed: %s", qPrintable(program), qPrintable(QString::fromUtf8(p.readAllStandardError())));
    return out;
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Five reports exported to RTF and opened by LibreOffice Writer (converted headless to PDF and
// to text) read as the program's own PDF: the particulars' rows on one line each, as many
// pages, the page footer in the footer.
class TestRtfExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;
    std::vector<Exported> m_reports;

    void exportReport(const QString& name, Report& layout)
    {
        const RenderedReport r = test::runLayout(layout);
        QVERIFY(r.errors.empty());
        const QString pdf = m_out.filePath(QStringLiteral("program/") + name + QStringLiteral(".pdf"));
        writePdf(r, pdf);
        writeRtf(r, m_out.filePath(name + QStringLiteral(".rtf")));
        if (!qEnvironmentVariableIsEmpty("VESK_REPORT_OUT"))
            QFile::copy(m_out.filePath(name + QStringLiteral(".rtf")),
                        qEnvironmentVariable("VESK_REPORT_OUT") + u'/' + name + QStringLiteral(".rtf"));
        Exported e{name, int(test::pdfPageTexts(pdf).size()), {}};
        QStringList body;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                if (o.area == PageArea::Body)
                    body << o.text.simplified();
        for (const RenderedPage& page : r.pages) {
            QStringList& texts = e.footerTexts.emplace_back();
            for (const PlacedObject& o : page.objects)
                if (o.area == PageArea::Footer && !o.text.simplified().isEmpty() && !body.contains(o.text.simplified()))
                    texts << o.text.simplified();
        }
        m_reports.push_back(e);
    }

    const Exported* exported(const QString& name) const
    {
        for (const Exported& e : m_reports)
            if (e.name == name)
                return &e;
        return nullptr;
    }

    QString officePdfText(const QString& name) const
    {
        bool ok = false;
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), m_out.filePath(QStringLiteral("office/") + name + ".pdf"),
                                  QStringLiteral("-")},
                                 ok);
        return ok ? text : QString();
    }

    static void addReportRows()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"reinspection", "MotorFinalReportIRDA1", "Billreport", "EleMach", "ValuationMachnERY"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_out.isValid());
        QVERIFY(QDir().mkpath(m_out.filePath(QStringLiteral("program"))));
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY2(!soffice.isEmpty(), "soffice is missing: scripts/install-deps installs libreoffice-writer-nogui");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is missing");
        {
            test::TestProgramFolder folder;
            folder.connect();
            test::addReinspectionReport(3);
            auto layout = prepared(QStringLiteral("reinspection"),
                                   QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::ReinspectionTransactionno));
            exportReport(QStringLiteral("reinspection"), *layout);
        }
        {
            test::TestProgramFolder folder;
            folder.connect();
            test::FinalReportFixture::add(2);
            PhotoAttachOn = true;
            auto layout = test::preparedFinalLayout(QStringLiteral("MotorFinalReportIRDA1"));
            exportReport(QStringLiteral("MotorFinalReportIRDA1"), *layout);
            PhotoAttachOn = false;
        }
        {
            test::TestProgramFolder folder;
            folder.connect();
            test::addBillReport();
            auto layout = prepared(QStringLiteral("Billreport"),
                                   QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::BillReportNo));
            exportReport(QStringLiteral("Billreport"), *layout);
        }
        {
            test::TestProgramFolder folder;
            folder.connect();
            test::addMiscReports();
            auto layout = prepared(QStringLiteral("EleMach"),
                                   QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::MiscReport::Miscellaneous));
            exportReport(QStringLiteral("EleMach"), *layout);
        }
        {
            test::ValuationFolder folder;
            const qint32 id = MachineLetterStore::save(test::machineLetter(), test::tenMachines()).id;
            auto layout = prepared(QStringLiteral("ValuationMachnERY"),
                                   QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
            exportReport(QStringLiteral("ValuationMachnERY"), *layout);
        }
        QCOMPARE(m_reports.size(), size_t(5));

        // One Writer, with a profile of its own, converts all five files to each format.
        QStringList files;
        for (const Exported& e : m_reports)
            files << m_out.filePath(e.name + QStringLiteral(".rtf"));
        const QString profile = QUrl::fromLocalFile(m_out.filePath(QStringLiteral("profile"))).toString();
        for (const auto& [format, folder] : {std::pair{"pdf", "office"}, std::pair{"txt:Text (encoded):UTF8", "text"}}) {
            bool ok = false;
            run(soffice,
                QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                            QStringLiteral("--convert-to"), QString::fromLatin1(format), QStringLiteral("--outdir"),
                            m_out.filePath(QString::fromLatin1(folder))}
                    + files,
                ok);
            QVERIFY2(ok, format);
        }
        for (const Exported& e : m_reports) {
            test::keepForViewing(m_out.filePath(QStringLiteral("program/") + e.name + ".pdf"), e.name + ".pdf");
            test::keepForViewing(m_out.filePath(QStringLiteral("office/") + e.name + ".pdf"), e.name + "-rtf.pdf");
        }
    }

    // Each row of particulars, a caption and its value, stands on one line of the page.
    void particularsRowsStandOnOneLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::newRow("re-inspection policy") << "reinspection" << "Policy No." << "210300/31/25/01234";
        QTest::newRow("re-inspection registration") << "reinspection" << "Registration No." << "GJ-01-KT-2290";
        QTest::newRow("final policy") << "MotorFinalReportIRDA1" << "Policy No." << "150400/31/14/6100000123";
        QTest::newRow("final registration") << "MotorFinalReportIRDA1" << "Registration No." << "WB-02-AK-4471";
        QTest::newRow("fee bill policy") << "Billreport" << "Policy No." << "POL/2014/889";
        QTest::newRow("fee bill number") << "Billreport" << "Bill No." << "FIN/7";
        QTest::newRow("miscellaneous policy") << "EleMach" << "Policy No." << "141200/48/2026/051";
        QTest::newRow("valuation reference") << "ValuationMachnERY" << "Ref. :" << "VAL/M/12/2026";
        QTest::newRow("valuation machine") << "ValuationMachnERY" << "Radial drill RD-40" << "180000.00";
    }
    void particularsRowsStandOnOneLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        const QString text = officePdfText(name);
        QVERIFY(!text.isEmpty());
        bool found = false;
        for (const QString& line : text.split(u'\n')) {
            const qsizetype at = line.indexOf(caption);
            found = found || (at >= 0 && line.indexOf(value, at + caption.size()) > 0);
        }
        QVERIFY2(found, qPrintable(text));
        // They are cells of a table row: the text export, which has a line for each cell,
        // puts them on lines of their own.
        const QString cells = readText(m_out.filePath(QStringLiteral("text/") + name + QStringLiteral(".txt")));
        QVERIFY2(cells.contains(value), qPrintable(cells));
        for (const QString& line : cells.split(u'\n'))
            QVERIFY2(!(line.contains(caption) && line.contains(value)), qPrintable(line));
    }

    void pageCountIsTheProgramsOwn_data() { addReportRows(); }
    void pageCountIsTheProgramsOwn()
    {
        QFETCH(QString, name);
        const Exported* e = exported(name);
        QVERIFY(e && e->pages > 0);
        const int pages = int(test::pdfPageTexts(m_out.filePath(QStringLiteral("office/") + name + ".pdf")).size());
        QCOMPARE(pages, e->pages);
    }

    // The page footer is in the footer: each page's on its page, but not in the text export,
    // which leaves headers and footers out.
    void theFooterIsThePagesFooter_data() { addReportRows(); }
    void theFooterIsThePagesFooter()
    {
        QFETCH(QString, name);
        const Exported* e = exported(name);
        QVERIFY(e);
        QVERIFY2(!e->footerTexts.front().isEmpty(), "the layout prints no page footer");
        const QStringList pages = test::pdfPageTexts(m_out.filePath(QStringLiteral("office/") + name + ".pdf"));
        QCOMPARE(pages.size(), e->footerTexts.size());
        const QString body = readText(m_out.filePath(QStringLiteral("text/") + name + QStringLiteral(".txt"))).simplified();
        QVERIFY(!body.isEmpty());
        for (qsizetype p = 0; p < pages.size(); ++p)
            for (const QString& footer : e->footerTexts[p]) {
                QVERIFY2(pages[p].simplified().contains(footer), qPrintable(footer + u'\n' + pages[p]));
                QVERIFY2(!body.contains(footer), qPrintable(footer));
            }
    }
};

QTEST_MAIN(TestRtfExport)
#include "tst_rtfexport.moc"
