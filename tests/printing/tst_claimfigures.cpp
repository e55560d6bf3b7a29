#include "FinalLayoutRuns.h"
#include "FinalReportFixture.h"
#include "LayoutRuns.h"
#include "TestProgramFolder.h"
#include "common/AmountInWords.h"

#include "platform/db/Connection.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "printing/layouts/MotorFinalLayout.h"

#include <QRegularExpression>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

namespace {

const QStringList billCheckLayouts{"BillCheckFormat1", "BillCheckFormat2", "BillcheckNewMaruti", "BillCheckForma3",
                                   "BillCheckFormat4", "BillCheckFormat5", "BillCheckFormat6", "BillCheckFormat7",
                                   "BillCheckFormat8", "PaintBillCheckFormat1", "PaintBillCheckFormat2"};

// The first figure after a caption at the start of a line of the text.
QString figureAfter(const QString& text, const QString& caption)
{
    const QRegularExpression figure(QStringLiteral("^") + QRegularExpression::escape(caption) + QStringLiteral(" (\\d+\\.\\d\\d)\\b"),
                                    QRegularExpression::MultilineOption);
    return figure.match(text).captured(1);
}

} // namespace

// One final report with its bill check, taxes added to both, printed in every final and
// bill-check layout: each figure stands under a caption that names it alone.
class TestClaimFigures : public QObject
{
    Q_OBJECT

    QString pdfTextOf(const QString& name)
    {
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(name);
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(
            QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::FinalReportFixture::Transactionno));
        return test::pdfText(test::runLayout(*layout), m_folder->file(name + QStringLiteral(".pdf")), name);
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        test::FinalReportFixture::add(0);
        test::FinalReportFixture::addBillCheck();
    }
    void cleanup() { m_folder.reset(); }

    // The bill check's estimate column holds the final report summary's taxed estimates under
    // the same captions, never the bare estimates.
    void billCheckEstimatesAreTheFinalReports_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : billCheckLayouts)
            QTest::newRow(qPrintable(name)) << name;
    }
    void billCheckEstimatesAreTheFinalReports()
    {
        QFETCH(QString, name);
        const QString final = pdfTextOf(QStringLiteral("MotorFinalReportIRDA1"));
        const QString parts = figureAfter(final, QStringLiteral("Spares with taxes"));
        const QString labour = figureAfter(final, QStringLiteral("Labour charges with taxes"));
        QVERIFY2(!parts.isEmpty() && !labour.isEmpty(), qPrintable(final));
        // Spares of 25,000 estimated (the refused grille and the addendum's fan motor with
        // them) at 14.5 %.
        QCOMPARE(parts, QStringLiteral("28625.00"));
        const QString text = pdfTextOf(name);
        QCOMPARE(figureAfter(text, QStringLiteral("Spares with taxes")), parts);
        QCOMPARE(figureAfter(text, QStringLiteral("Labour with taxes")), labour);
    }

    // Every claim layout's net amount in words states the figure printed above it, with its
    // paise (the towing charges 750) and without (749.87 leaves the final's net whole).
    void netInWordsStatesThePrintedFigure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("towing");
        for (const QString& name : test::everyFinalLayout() + billCheckLayouts) {
            QTest::addRow("%s", qPrintable(name)) << name << 750.0;
            QTest::addRow("%s, whole rupees", qPrintable(name)) << name << 749.87;
        }
    }
    void netInWordsStatesThePrintedFigure()
    {
        QFETCH(QString, name);
        QFETCH(double, towing);
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET AddTwingchrg = ?"), {towing});
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(name);
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(
            QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::FinalReportFixture::Transactionno));
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QString figure, words;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects) {
                if (o.name == QLatin1String("NetLiability") || o.name == QLatin1String("BcNet"))
                    figure = o.text;
                if (o.name == QLatin1String("NetInWords") || o.name == QLatin1String("BcNetInWords"))
                    words = o.text;
            }
        QVERIFY2(!figure.isEmpty() && !words.isEmpty(), qPrintable(figure + u'|' + words));
        QCOMPARE(words, AmountInWords(figure.toDouble()));
        // The figure's paise are in the words, or none are.
        QCOMPARE(words.contains(QStringLiteral(" AND PAISE ")), !figure.endsWith(QStringLiteral(".00")));
        if (!billCheckLayouts.contains(name))
            QCOMPARE(figure, towing == 750.0 ? QStringLiteral("29563.13") : QStringLiteral("29563.00"));
    }

    // The loss net of depreciation stands beside the assessed figure alone: the estimate
    // takes no depreciation off.
    void lossNetOfDepreciationHasOneFigure_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : test::everyFinalLayout())
            QTest::newRow(qPrintable(name)) << name;
    }
    void lossNetOfDepreciationHasOneFigure()
    {
        QFETCH(QString, name);
        const QString text = pdfTextOf(name);
        static const QRegularExpression row(QStringLiteral("^Assessed loss net of depreciation((?: [\\d.,]+)*)$"),
                                            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = row.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1).split(u' ', Qt::SkipEmptyParts).size(), 1);
    }

    // With painting split, the summary's labour figure is the split's net labour charges:
    // every layout prints the split's lines beside it, down to that figure.
    void splitLabourFigureShowsItsLines_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : test::everyFinalLayout())
            QTest::newRow(qPrintable(name)) << name;
    }
    void splitLabourFigureShowsItsLines()
    {
        QFETCH(QString, name);
        const QString text = pdfTextOf(name);
        static const QRegularExpression labour(QStringLiteral("^Labour charges with taxes ([\\d.]+) ([\\d.]+)$"),
                                               QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = labour.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("PAINTING AND DENTING SUMMARY")), qPrintable(text));
        for (const char* line : {"Painting Material", "V.A.T. On Painting Material 14.5 %", "Less Dep. 15 %",
                                 "Service Tax On Painting Labour 12 %", "Total Painting Labour"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY2(text.contains(QStringLiteral("Net Labour Charges ") + m.captured(1) + u' ' + m.captured(2)), qPrintable(text));
    }

    // A bill check's split labour figure stands above the split's lines, down to that figure.
    void billCheckSplitLabourShowsItsLines_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : billCheckLayouts)
            QTest::newRow(qPrintable(name)) << name;
    }
    void billCheckSplitLabourShowsItsLines()
    {
        QFETCH(QString, name);
        const QString text = pdfTextOf(name);
        static const QRegularExpression labour(QStringLiteral("^Labour with taxes (?:[\\d.]+ ){5}([\\d.]+)$"),
                                               QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = labour.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("PAINTING AND DENTING SUMMARY")), qPrintable(text));
        // The split is of the bill's one labour amount: no estimate stands beside it.
        QVERIFY2(text.contains(QStringLiteral("\nParticulars Assessed ₹\n")), qPrintable(text));
        static const QRegularExpression net(QStringLiteral("^Net Labour Charges ([\\d.]+)$"),
                                            QRegularExpression::MultilineOption);
        QCOMPARE(net.match(text).captured(1), m.captured(1));
    }

    // Without the split the labour figure is the labour table's, and no split prints.
    void noSplitNoSplitLines()
    {
        for (const char* table : {"PaintCalc", "PaintCalcFbc"})
            DbCon().execute(QStringLiteral("DELETE FROM %1 WHERE Transactionno = ?").arg(QLatin1String(table)),
                            {test::FinalReportFixture::Transactionno});
        for (const QString& name : test::everyFinalLayout() + billCheckLayouts)
            QVERIFY2(!pdfTextOf(name).contains(QStringLiteral("PAINTING AND DENTING SUMMARY")), qPrintable(name));
    }

    // The Tax% column prints every rate a line is charged: the parts' rate, the labour rate
    // with the line's second rate, and the painting tax on a painting line. With painting
    // split the labour is charged as the split charges it: the report's rate on labour alone,
    // and nothing on the painting and denting lines the split shares out.
    void taxColumnShowsEveryRateApplied_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("taxed");
        QTest::addColumn<QStringList>("shown");
        for (const QString& name : test::everyFinalLayout()) {
            QTest::addRow("%s", qPrintable(name)) << name << false << true << QStringList{"12+3", "12+3+14.5", "14.5"};
            // The painting layouts list the split lines in tables of their own.
            const bool painting = name.startsWith(QLatin1String("Painting"));
            QTest::addRow("%s split", qPrintable(name))
                << name << true << true << (painting ? QStringList{"12", "14.5"} : QStringList{"", "12", "14.5"});
            // The split taxes its labour also where no tax is added to the lines.
            QTest::addRow("%s split, no tax added", qPrintable(name))
                << name << true << false << QStringList{"", "12"};
        }
    }
    void taxColumnShowsEveryRateApplied()
    {
        QFETCH(QString, name);
        QFETCH(bool, split);
        QFETCH(bool, taxed);
        QFETCH(QStringList, shown);
        if (!taxed)
            DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET Addtax = 0 WHERE Transactionno = ?"),
                            {test::FinalReportFixture::Transactionno});
        if (!split)
            DbCon().execute(QStringLiteral("DELETE FROM PaintCalc WHERE Transactionno = ?"),
                            {test::FinalReportFixture::Transactionno});
        std::unique_ptr<MotorFinalLayout> layout = test::preparedFinalLayout(name);
        const RenderedReport r = test::runLayout(*layout);
        QStringList rates;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                if (o.name == QLatin1String("TaxRate"))
                    rates << o.text;
        rates.removeDuplicates();
        rates.sort();
        QCOMPARE(rates, shown);
    }

    // Every table of the Banglore Maruti layout carries the metal rate under its Metal heading.
    void everyMetalHeadingCarriesTheRate_data()
    {
        QTest::addColumn<int>("moreLines");
        QTest::newRow("one page") << 0;
        QTest::newRow("tables over pages") << 60;
    }
    void everyMetalHeadingCarriesTheRate()
    {
        QFETCH(int, moreLines);
        for (int n = 1; n <= moreLines; ++n)
            DbCon().execute(QStringLiteral("INSERT INTO FinalBillcheck (Transactionno, groupcode, Subgroupcode, srno, PartLabour, "
                                           "Labour, AssessedXdep) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            {test::FinalReportFixture::Transactionno, n % 2 + 1, n % 2 ? 6 : 1, 10 + n,
                             QStringLiteral("Extra line %1").arg(n), n % 2 ? 100 : 0, n % 2 ? 0 : 100});
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(QStringLiteral("BillcheckNewMaruti"));
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(
            QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::FinalReportFixture::Transactionno));
        const RenderedReport r = test::runLayout(*layout);
        QStringList unrated;
        const int headings = test::headingsWithRate(r, QStringLiteral("Metal"), QStringLiteral("15%"), &unrated);
        QVERIFY2(unrated.isEmpty(), qPrintable(unrated.join(u',')));
        if (moreLines == 0)
            QCOMPARE(headings, 3); // the summary, the parts and the labour
        else
            QVERIFY(headings > 3);
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_MAIN(TestClaimFigures)
#include "tst_claimfigures.moc"
