/*
 * Prints layouts from fixture databases into a RenderedReport, writes that one result both as PDF
 * and as RTF, has LibreOffice turn the RTFs into PDFs and compares the two sets. initTestCase does
 * all the exporting and converting before the first check and leaves two things that the other
 * slots only read: the temporary folder with its program, office and text subfolders, and
 * m_reports with an entry for each export. An export's name ties them together, since it is the
 * entry's key and the base of its file names. A hyphen in the name marks an export that gets no
 * text version.
 */
#include "BillFixture.h"
#include "DemoFixture.h"
#include "FinalLayoutRuns.h"
#include "FinalReportFixture.h"
#include "LayoutRuns.h"
#include "MiscReportFixture.h"
#include "PdfText.h"
#include "ReinspectionReportFixture.h"
#include "SpotReportFixture.h"
#include "TestProgramFolder.h"
#include "ValuationFixture.h"

#include "common/AppState.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/RtfExport.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "platform/db/Connection.h"
#include "printing/layouts/MotorFinalLayout.h"

#include <QDir>
#include <climits>
#include <functional>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <poppler-qt6.h>

using namespace vesk;
using namespace vesk::report;

namespace {

struct Exported
{
    QString name;
    int pages = 0;            // of the program's own PDF
    // Holds one list for each page, empty ones included, so that an index here is also a page
    // index in the converted PDF.
    QList<QStringList> footerTexts; // each page's footer texts that the body does not print
    // Converted from the report's twips, 20 to a point, because Poppler gives text boxes in
    // points: a left margin of 720 becomes 36.
    double textLeft = 0, textRight = 0; // the page's text area, in points
};

// Makes an instance that belongs to the caller, so fonts applied to it reach no other export. The
// name must be one the catalogue can make, since the pointer is used without a check.
std::unique_ptr<Report> prepared(const QString& layout, const QString& selection)
{
    std::unique_ptr<Report> report = LayoutCatalog::makeFresh(layout);
    SetReportLocation(*report);
    report->setRecordSelectionFormula(selection);
    return report;
}

// Runs a program with fixed arguments; its output, or a failure naming it.
QString run(const QString& program, const QStringList& arguments, bool& ok,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    // Four minutes are allowed, as one call may convert the whole batch. A program that does not
    // start, runs out of time, crashes or returns a code other than 0 counts as failed; its output
    // is returned all the same, so callers have to look at ok.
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

// The leftmost and rightmost ends of the texts on each page of a PDF, in points.
QList<std::pair<double, double>> textExtents(const QString& path)
{
    QList<std::pair<double, double>> extents;
    const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc)
        return extents;
    for (int i = 0; i < doc->numPages(); ++i) {
        // The start values lie outside any page, so the first text replaces both. A page without
        // texts keeps 1e9 and -1e9, and such a pair passes the margin check, being right of any
        // left limit and left of any right one.
        double left = 1e9, right = -1e9;
        for (const auto& box : doc->page(i)->textList()) {
            left = std::min(left, box->boundingBox().left());
            right = std::max(right, box->boundingBox().right());
        }
        extents.append({left, right});
    }
    return extents;
}

} // namespace

// Reports exported to RTF and opened by LibreOffice Writer (converted headless to PDF, five
// also to text) read as the program's own PDF: five reports' particulars rows on one line each
// and their page footers in the footer; every layout of the catalogue, in its own fonts and the
// report fonts, on as many pages and within the margins. One Writer converts them all at once.
class TestRtfExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;
    // Grows only while initTestCase runs. The pointers that exported() hands out point into this
    // vector and could dangle after another push_back.
    std::vector<Exported> m_reports;

    // Writes PDF and RTF from the same RenderedReport, so a difference between them does not come
    // from a second run of the layout. The fixture's folder must still be open, because the layout
    // is run here. A failed QVERIFY returns from this method alone and adds no entry; the caller
    // carries on, which is why initTestCase asks for failures later.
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
        Exported e{name, int(test::pdfPageTexts(pdf).size()), {}, r.margins.left() / 20.0,
                   (r.pageSize.width() - r.margins.right()) / 20.0};
        // The body texts of all pages are gathered before any footer is looked at: a footer text
        // of page 1 that the body prints on page 3 has to be dropped too, since the text export
        // holds the body of the whole document.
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

    // Gives null for a name that was not exported, which everyLayoutKeepsItsPagesAndMargins takes
    // as the sign to skip.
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
        // With -layout, pdftotext keeps things that stand side by side on the page on one line of
        // text, which the test of the particulars relies on. The last argument, a hyphen, sends
        // the text to standard output, where run() picks it up.
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), m_out.filePath(QStringLiteral("office/") + name + ".pdf"),
                                  QStringLiteral("-")},
                                 ok);
        return ok ? text : QString();
    }

    // Every layout of the catalogue on its family's saved report, under its own name.
    void exportEveryLayout()
    {
        // Handles one family: one folder and one fixture for all its names, then two exports of
        // each name. It takes a factory and not finished layouts, so that they are made after the
        // folder is connected and the second export gets an instance that the first has not
        // touched.
        const auto each = [this](const QStringList& names, const std::function<void()>& fixture,
                                 const std::function<std::unique_ptr<Report>(const QString&)>& layout) {
            test::TestProgramFolder folder;
            folder.connect();
            fixture();
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10"));
            for (const QString& name : names) {
                std::unique_ptr<Report> report = layout(name);
                QVERIFY2(report, qPrintable(name));
                exportReport(QStringLiteral("every-") + name, *report);
                // Also in the report fonts, where every text grows with its lines.
                report = layout(name);
                ApplyReportFonts(*report, 1);
                exportReport(QStringLiteral("fonts-") + name, *report);
            }
        };
        // A function that makes factories: byTransaction(125) gives one that, called with
        // "TheftOpinReport", returns that layout selected by transaction 125. The number is
        // captured by value, since the inner function outlives the call.
        const auto byTransaction = [](qint32 transactionno) {
            return [transactionno](const QString& name) {
                return prepared(name, QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(transactionno));
            };
        };
        QStringList bill;
        QStringList final;
        QStringList spot;
        QStringList reinspection;
        // The order of the tests decides: a name with "bill" anywhere, in either case, goes to the
        // bills even if it also starts with MotorFinal. A name that fits no branch joins no list;
        // it is either exported by itself further down or skipped by
        // everyLayoutKeepsItsPagesAndMargins.
        for (const QString& name : LayoutCatalog::names()) {
            if (name.contains(QLatin1String("Bill"), Qt::CaseInsensitive) || name == QLatin1String("AttachLetter"))
                bill << name;
            else if (name.startsWith(QLatin1String("MotorSpot")))
                spot << name;
            else if (name.startsWith(QLatin1String("Reinspection"), Qt::CaseInsensitive))
                reinspection << name;
            else if (name.startsWith(QLatin1String("MotorFinal")) || name.startsWith(QLatin1String("Painting"))
                     || name == QLatin1String("TATAAIG") || name == QLatin1String("PhotoPrint"))
                final << name;
        }
        // AttachLetter is selected by its letter, the others by the bill's transaction. The
        // letter's id is asked for inside the factory, which runs after addBillReport().
        each(bill, [] { test::addBillReport(); }, [](const QString& name) {
            return prepared(name, name == QLatin1String("AttachLetter")
                                      ? QStringLiteral(" {LetterAtch.LeterId} =%1").arg(test::billReportLetterId())
                                      : QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::BillReportNo));
        });
        // The switch is global, so it stays on across the two families whose photographs are to
        // print and goes off before the next. A failed check inside each() returns to this method,
        // so the reset is still reached.
        PhotoAttachOn = true;
        each(final, [] { test::FinalReportFixture::add(2); }, byTransaction(test::FinalReportFixture::Transactionno));
        each(spot, [] { test::SpotReportFixture::add(14, 2); }, byTransaction(test::SpotReportFixture::Transactionno));
        PhotoAttachOn = false;
        each(reinspection, [] { test::addReinspectionReport(3); }, byTransaction(test::ReinspectionTransactionno));
        each({QStringLiteral("FireReport")}, [] { test::addMiscReports(); }, byTransaction(test::MiscReport::Fire));
        each({QStringLiteral("MachiNaryReport")}, [] { test::addMiscReports(); }, byTransaction(test::MiscReport::Engineering));
        each({QStringLiteral("EleMach")}, [] { test::addMiscReports(); }, byTransaction(test::MiscReport::Miscellaneous));
        each({QStringLiteral("TheftOpinReport"), QStringLiteral("Investigationreport")}, [] { test::addDemoReport(0); },
             byTransaction(125));
        {
            test::ValuationFolder folder;
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10"));
            const qint32 id = MachineLetterStore::save(test::machineLetter(), test::tenMachines()).id;
            const QString selection = QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id);
            std::unique_ptr<Report> report = prepared(QStringLiteral("ValuationMachnERY"), selection);
            // Only the report fonts are exported here: initTestCase has already exported this
            // layout in its own fonts under its plain name, and the margin test falls back to that
            // name.
            ApplyReportFonts(*report, 1);
            exportReport(QStringLiteral("fonts-ValuationMachnERY"), *report);
        }
    }

    // Reports that fill a page to its last line: the spot reports' particulars fill page 1 (the
    // letterhead taking the lines that leave the least room under the last row, in the report
    // fonts), and the final reports' tables of parts and labour cross pages, in their own fonts
    // and the report fonts.
    void exportFilledReports()
    {
        // Room between the lowest body object of page 1 and the end of its body area: with
        // bodyBottom at 15000 and the last object ending at 14800 it is 200. It is negative when
        // an object reaches past the area, and the whole of bodyBottom when the page has no body
        // object.
        const auto firstPageRoom = [](const RenderedReport& r) {
            int bottom = 0;
            for (const PlacedObject& o : r.pages.front().objects)
                if (o.area == PageArea::Body)
                    bottom = std::max(bottom, o.rect.bottom());
            return r.pages.front().bodyBottom - bottom;
        };
        for (const char* name : {"MotorSpotReportGujrat1", "MotorSpotReportGujrat2", "MotorSpotHUBSystem"}) {
            test::TestProgramFolder folder;
            folder.connect();
            test::SpotReportFixture::add(14, 2);
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10"));
            // Stores a fixed first line and as many numbered paragraphs as asked for, so
            // letterhead(0) gives one line and letterhead(3) four.
            const auto letterhead = [](int lines) {
                QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 7 Ashram Road");
                for (int i = 1; i <= lines; ++i)
                    rtf += QStringLiteral("\\par Navrangpura %1").arg(i);
                DbCon().execute(QStringLiteral("UPDATE TitelMaster SET HeaderLeft = ?"), {QVariant(rtf + QStringLiteral("\\par}"))});
            };
            const auto layout = [&] {
                std::unique_ptr<Report> report = prepared(QString::fromLatin1(name),
                                                          QStringLiteral(" {PolicyMaster.Transactionno} =%1")
                                                              .arg(test::SpotReportFixture::Transactionno));
                ApplyReportFonts(*report, 1);
                return report;
            };
            int best = 0, least = INT_MAX;
            // Tries 0 to 13 extra lines and keeps the count with the smallest room that is not
            // negative; on a tie the shorter letterhead stays. With rooms of 500, 300 and 100, and
            // 700 once the last row has moved to page 2, best ends at 2. If no trial fits, best
            // stays 0.
            for (int lines = 0; lines < 14; ++lines) {
                letterhead(lines);
                const int room = firstPageRoom(test::runLayout(*layout()));
                if (room >= 0 && room < least) {
                    least = room;
                    best = lines;
                }
            }
            // The loop ends with the letterhead of its last trial stored, so the chosen one has to
            // be written back before the export.
            letterhead(best);
            exportReport(QStringLiteral("filled-") + QLatin1String(name), *layout());
        }
        for (const bool fonts : {false, true})
            for (const QString& name : test::everyFinalLayout()) {
                if (!fonts && name != QLatin1String("MotorFinalReportClassic5_L")
                    && name != QLatin1String("PaintingFinalReportIRDA1"))
                    continue;
                test::TestProgramFolder folder;
                folder.connect();
                test::FinalReportFixture::add(2);
                test::FinalReportFixture::addLines(45, 15);
                DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10"));
                auto layout = test::preparedFinalLayout(name);
                if (fonts)
                    ApplyReportFonts(*layout, 1);
                // The suffix keeps the two exports of one layout apart, both in m_reports and on
                // disk. The "filled-" in front is what filledPagesOpenAsTheSamePages_data looks
                // for.
                exportReport(QStringLiteral("filled-") + name + (fonts ? QStringLiteral("-fonts") : QString()), *layout);
            }
    }

    static void addEveryLayoutRows()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reportFonts");
        for (const QString& name : LayoutCatalog::names())
            for (const bool fonts : {false, true})
                QTest::addRow("%s%s", qPrintable(name), fonts ? " report fonts" : "") << name << fonts;
    }

    static void addReportRows()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"reinspection", "MotorFinalReportIRDA1", "Billreport", "EleMach", "ValuationMachnERY"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private Q_SLOTS:
    // Does the slow work once for all slots. Qt Test runs it before the first data function, which
    // lets filledPagesOpenAsTheSamePages_data read m_reports, and runs no test if it fails.
    void initTestCase()
    {
        QVERIFY(m_out.isValid());
        QVERIFY(QDir().mkpath(m_out.filePath(QStringLiteral("program"))));
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY2(!soffice.isEmpty(), "soffice is missing: scripts/install-deps installs libreoffice-writer-nogui");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is missing");
        {
            // Each of the five has a block of its own: the layout, declared after the folder, is
            // destroyed first, and the folder is gone before the next block opens another.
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
        exportEveryLayout();
        exportFilledReports();
        // Checks that failed inside the helpers returned only from those helpers. Without this,
        // the conversion would start on an incomplete set of files.
        if (QTest::currentTestFailed())
            return;

        // One Writer, with a profile of its own, converts every file to PDF at once, and the
        // five to text.
        QStringList files, five;
        // The hyphen sorts them: "EleMach" goes to five, "fonts-EleMach" to files. After the next
        // step files holds every export, for the PDF pass, while five stays as it is for the text
        // pass.
        for (const Exported& e : m_reports)
            (e.name.contains(u'-') ? files : five) << m_out.filePath(e.name + QStringLiteral(".rtf"));
        files = five + files;
        // The UserInstallation setting takes a URL, not a path. A separate profile also keeps this
        // run apart from a Writer the user has open.
        const QString profile = QUrl::fromLocalFile(m_out.filePath(QStringLiteral("profile"))).toString();
        // Writer sees the fonts as the set-up leaves them: the system's and the program's own
        // folder of them (scripts/install-deps installs that file in /etc/fonts/conf.d).
        const QString fontsConf = m_out.filePath(QStringLiteral("fonts.conf"));
        QFile conf(fontsConf);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf"
                                  "</include><include>%1</include><cachedir>%2</cachedir></fontconfig>\n")
                       .arg(QStringLiteral(VESK_DESIGN_FONTS_CONF), m_out.filePath(QStringLiteral("fontcache")))
                       .toUtf8());
        conf.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces fontconfig's main file for the started program alone, which is why the file
        // above has to include the system's own.
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fontsConf);
        // The second format also names the filter and its encoding; readText() decodes as UTF-8,
        // so the two have to agree.
        for (const auto& [format, folder] : {std::pair{"pdf", "office"}, std::pair{"txt:Text (encoded):UTF8", "text"}}) {
            bool ok = false;
            run(soffice,
                QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                            QStringLiteral("--convert-to"), QString::fromLatin1(format), QStringLiteral("--outdir"),
                            m_out.filePath(QString::fromLatin1(folder))}
                    + (QLatin1String(folder) == QLatin1String("office") ? files : five),
                ok, environment);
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
        // The first column has to be one of the five plain names, since the test reads the text
        // export as well.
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
            // The value is looked for only after the end of the caption, so one that stands to its
            // left does not count. With "Policy No." at 4, the search starts at 14; a value that
            // is not there gives -1.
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

    // Every layout's RTF, as Writer lays it out, keeps the program's page count, and its texts
    // stand inside the page's margins, or no further out than the program's own.
    void everyLayoutKeepsItsPagesAndMargins_data() { addEveryLayoutRows(); }
    void everyLayoutKeepsItsPagesAndMargins()
    {
        QFETCH(QString, name);
        QFETCH(bool, reportFonts);
        // Own fonts are looked up as "every-" and then under the plain name, which is how
        // ValuationMachnERY is found. Report fonts get no second try, as the plain exports are in
        // the layouts' own fonts.
        const Exported* e = exported((reportFonts ? QStringLiteral("fonts-") : QStringLiteral("every-")) + name);
        if (!e && !reportFonts)
            e = exported(name);
        if (!e)
            QSKIP("no saved report of this layout's family in the fixtures");
        QVERIFY(e->pages > 0);
        const QString office = m_out.filePath(QStringLiteral("office/") + e->name + ".pdf");
        QCOMPARE(int(test::pdfPageTexts(office).size()), e->pages);
        const auto own = textExtents(m_out.filePath(QStringLiteral("program/") + e->name + ".pdf"));
        const auto rtf = textExtents(office);
        QCOMPARE(rtf.size(), own.size());
        for (qsizetype p = 0; p < rtf.size(); ++p) {
            // The limit is the margin or, where the program's own text goes further out, that
            // text, with 2 points to spare. With the margin at 36, own texts from 30 give 28 and
            // own texts from 50 give 34.
            const double left = std::min(e->textLeft, own[p].first) - 2;
            const double right = std::max(e->textRight, own[p].second) + 2;
            QVERIFY2(rtf[p].first >= left && rtf[p].second <= right,
                     qPrintable(QStringLiteral("page %1: texts from %2 to %3 pt, the margins %4 to %5")
                                    .arg(p + 1)
                                    .arg(rtf[p].first)
                                    .arg(rtf[p].second)
                                    .arg(left)
                                    .arg(right)));
        }
    }

    // Mended: a report that fills a page to its last line, or whose tables cross pages, opens
    // as the program's pages, each with the words the program's page prints.
    void filledPagesOpenAsTheSamePages_data()
    {
        QTest::addColumn<QString>("name");
        // "filled-" is seven characters long, so the row for "filled-MotorSpotHUBSystem" is called
        // MotorSpotHUBSystem, while the column keeps the full name for the lookup.
        for (const Exported& e : m_reports)
            if (e.name.startsWith(QLatin1String("filled-")))
                QTest::newRow(qPrintable(e.name.mid(7))) << e.name;
    }
    void filledPagesOpenAsTheSamePages()
    {
        QFETCH(QString, name);
        const Exported* e = exported(name);
        QVERIFY(e);
        const QStringList own = test::pdfPageTexts(m_out.filePath(QStringLiteral("program/") + name + ".pdf"));
        const QStringList office = test::pdfPageTexts(m_out.filePath(QStringLiteral("office/") + name + ".pdf"));
        QCOMPARE(office.size(), own.size());
        for (qsizetype p = 0; p < own.size(); ++p) {
            // The compatibility form turns ligatures such as the single sign for fi into plain
            // letters and a no-break space into a plain one. Both sides get it, because the two
            // PDFs may write the same word with different signs.
            const QString page = office[p].normalized(QString::NormalizationForm_KC).simplified();
            static const QRegularExpression space(QStringLiteral("\\s+"));
            // Words are compared and not lines, so a line may break elsewhere in Writer. Each word
            // has to be on the page with the same number.
            for (const QString& word : own[p].normalized(QString::NormalizationForm_KC).split(space, Qt::SkipEmptyParts))
                QVERIFY2(page.contains(word),
                         qPrintable(QStringLiteral("page %1: \"%2\" in\n%3").arg(p + 1).arg(word, office[p])));
        }
    }

    // The page footer is in the footer: each page's on its page, but not in the text export,
    // which leaves headers and footers out.
    void theFooterIsThePagesFooter_data() { addReportRows(); }
    void theFooterIsThePagesFooter()
    {
        QFETCH(QString, name);
        const Exported* e = exported(name);
        QVERIFY(e);
        // With no footer text to look for on the first page, a report of one page would pass the
        // loop below without a check.
        QVERIFY2(!e->footerTexts.front().isEmpty(), "the layout prints no page footer");
        const QStringList pages = test::pdfPageTexts(m_out.filePath(QStringLiteral("office/") + name + ".pdf"));
        QCOMPARE(pages.size(), e->footerTexts.size());
        const QString body = readText(m_out.filePath(QStringLiteral("text/") + name + QStringLiteral(".txt"))).simplified();
        QVERIFY(!body.isEmpty());
        for (qsizetype p = 0; p < pages.size(); ++p)
            for (const QString& footer : e->footerTexts[p]) {
                QVERIFY2(pages[p].simplified().contains(footer), qPrintable(footer + u'\n' + pages[p]));
                // This can be asked for only because exportReport left out the footer texts that
                // the body prints as well.
                QVERIFY2(!body.contains(footer), qPrintable(footer));
            }
    }
};

QTEST_MAIN(TestRtfExport)
#include "tst_rtfexport.moc"
