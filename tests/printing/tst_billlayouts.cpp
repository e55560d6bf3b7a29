/*
 * Tests the printed bill check and fee bill layouts, and the attached letter, against a stored
 * sample report. A test changes rows in the database, takes a fresh layout for the report, formats
 * it, and then looks either at the placed objects or at the text poppler reads back from the PDF.
 * The order matters: data and fonts are set before the formatter runs, since the run is what
 * brings them into the pages. The folder and database are made new for each data row, so changes
 * do not carry over from one row to the next.
 */
#include "BillFixture.h"
#include "LayoutRuns.h"
#include "StoredRtf.h"
#include "TextOverlaps.h"
#include "PdfText.h"
#include "TestProgramFolder.h"

#include "common/AmountInWords.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "totals/PaintStore.h"

#include <QFile>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

namespace {

// The names are catalogue keys and have to match the layout's own name letter for letter,
// "BillCheckForma3" included. A layout added here joins the tests that loop over the list, and so
// has to meet the summary, tax, heading and signature rules they check.
const QStringList billCheckLayouts{"BillCheckFormat1", "BillCheckFormat2", "BillcheckNewMaruti", "BillCheckForma3",
                                   "BillCheckFormat4", "BillCheckFormat5", "BillCheckFormat6", "BillCheckFormat7",
                                   "BillCheckFormat8", "PaintBillCheckFormat1", "PaintBillCheckFormat2"};
// These layouts share the expectations about the addressee, the amount in words, the frame and the
// tax line. BillReport2 is the exception the tests allow for: it prints its bill twice.
const QStringList feeBillLayouts{"Billreport", "BillReport2", "Billreport3", "BillReport4", "BillReport5"};

// Where each layout lays out its letterhead pair.
struct Pair
{
    const char* layout;
    // A name with an underscore puts the subreport before it: "Subreport1_Section11" is a section
    // of Subreport1, a plain "Section3" one of the main report.
    const char* section;
    const char* first;
    const char* second;
};
// BillReport2 stands here twice, since it lays out a second pair from the bill's footer blocks
// besides the letterhead. Layouts that are not listed are not covered by the test of the halves.
const Pair letterheadPairs[] = {
    {"BillCheckFormat1", "Section3", "HeaderLeft", "HeaderRight"},
    {"BillCheckFormat2", "Section1", "HeaderLeft", "HeaderRight"},
    {"BillcheckNewMaruti", "Subreport1_Section11", "HeaderLeft", "HeaderRight"},
    {"BillCheckFormat8", "Section1", "HeaderLeft", "HeaderRight"},
    {"PaintBillCheckFormat2", "Section3", "HeaderLeft", "HeaderRight"},
    {"Billreport", "Section13", "HeaderLeft", "HeaderRight"},
    {"BillReport2", "Section4", "HeaderLeft", "HeaderRight"},
    {"BillReport2", "Section13", "FooterBill", "FooterBillRight"},
    {"BillReport4", "Section4", "HeaderLeft", "HeaderRight"},
    {"BillReport5", "Section4", "HeaderLeft", "HeaderRight"},
    {"AttachLetter", "Section3", "HeaderLeft", "HeaderRight"},
};

// Gives the first object of that name in the section, or null when there is none, so callers check
// the result before they read it. The pointer reaches into the rendered report and is good only as
// long as that report lives.
const PlacedObject* placed(const RenderedReport& r, const QString& section, const QString& name)
{
    for (const PlacedObject* o : r.objectsOf(section))
        if (o->name == name)
            return o;
    return nullptr;
}

// Every text laid out on every page.
QStringList allTexts(const RenderedReport& r)
{
    QStringList texts;
    for (const RenderedPage& page : r.pages)
        for (const PlacedObject& o : page.objects)
            texts << o.text;
    return texts;
}

// Stores an empty date of the test data as SQL NULL, the way a date that was never entered is
// tested, and not as an empty text.
QVariant isoOrNull(const QString& date)
{
    return date.isEmpty() ? QVariant() : QVariant(date);
}

} // namespace

// Runs each check on a database of its own. Qt Test calls init() before and cleanup() after each
// data row, so m_folder holds a connected program folder with the sample report while a test runs.
// The private helpers carry the common path: prepared() selects the record, pdfText() formats and
// reads back. Functions ending in _data supply the rows for the test of the same name.
class TestBillLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<Report> prepared(const QString& name)
    {
        // A fresh layout belongs to the test alone, so suppressing a section or setting fonts on
        // it does not touch the one the catalogue keeps.
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(name);
        SetReportLocation(*layout);
        // The letter is selected by its own id, the other layouts by the report's transaction
        // number. The formula is set before formatting, as it decides which record is printed.
        layout->setRecordSelectionFormula(name == QLatin1String("AttachLetter")
                                              ? QStringLiteral(" {LetterAtch.LeterId} =%1").arg(test::billReportLetterId())
                                              : QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::BillReportNo));
        return layout;
    }

    // The text poppler reads from the layout's PDF, pages joined.
    QString pdfText(Report& layout, const QString& keepAs = {})
    {
        // Each call formats the layout anew and writes to the same file name, so a second call
        // shows the current rows and settings, not those of an earlier run.
        const QString pdf = m_folder->file(QStringLiteral("bill.pdf"));
        writePdf(ReportFormatter(layout).run(), pdf);
        const QString dir = qEnvironmentVariable("VESK_REPORT_OUT");
        // The copy is made only when the folder variable is set and the caller gave a name.
        // Earlier copies are removed first because QFile::copy does not replace a file.
        if (!dir.isEmpty() && !keepAs.isEmpty()) {
            QFile::remove(dir + u'/' + keepAs + QStringLiteral(".pdf"));
            QFile::copy(pdf, dir + u'/' + keepAs + QStringLiteral(".pdf"));
        }
        // The marker line keeps page breaks visible in the joined text, so a golden comparison
        // also notices a line that moved to another page.
        return test::pdfPageTexts(pdf).join(QStringLiteral("\n--- page ---\n")) + u'\n';
    }

private Q_SLOTS:
    void init()
    {
        // The folder is made and connected before the report is added, because the fixture's rows
        // go into the database that connect() opens.
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        test::addBillReport();
    }
    void cleanup() { m_folder.reset(); }

    void everyLayoutIsBuiltAndFormatsCleanly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("rich");
        // Three rows per layout: the sample as it is, the sample without its expense, bill check
        // and fee lines, and the sample with its prose turned into RTF.
        for (const QString& name : billCheckLayouts + feeBillLayouts + QStringList{"AttachLetter"}) {
            QTest::addRow("%s", qPrintable(name)) << name << false << false;
            QTest::addRow("%s without lines", qPrintable(name)) << name << true << false;
            QTest::addRow("%s with rich texts", qPrintable(name)) << name << false << true;
        }
    }
    void everyLayoutIsBuiltAndFormatsCleanly()
    {
        QFETCH(QString, name);
        QFETCH(bool, empty);
        QFETCH(bool, rich);
        // The list of changed texts must not be empty, or the rich row would quietly test the same
        // data as the plain one.
        if (rich)
            QVERIFY(!test::storeTextsAsRtf(test::BillReportNo).isEmpty());
        if (empty) {
            for (const char* table : {"travelling_details", "halting_details", "other_details"})
                test::removeExpenses(table);
            DbCon().execute(QStringLiteral("DELETE FROM FinalBillcheck"));
            DbCon().execute(QStringLiteral("DELETE FROM SurveyfeeBill"));
        }
        // The catalogue has to hand out the same object at the second request, unlike makeFresh(),
        // which prepared() uses for the printing below.
        Report* kept = LayoutCatalog::layout(name);
        QVERIFY(kept);
        QCOMPARE(LayoutCatalog::layout(name), kept);
        QCOMPARE(kept->name(), name);
        auto layout = prepared(name);
        const RenderedReport r = ReportFormatter(*layout).run();
        // The errors are logged before the check fails, so the test output names the section and
        // the cause and not just a false condition.
        for (const HandlerError& e : r.errors)
            qWarning() << e.section << e.number << e.description;
        QVERIFY(r.errors.empty());
        const QString text = pdfText(*layout);
        QVERIFY(text.contains(QLatin1String("SAMPLE SURVEYORS")));
        QVERIFY(text.contains(QLatin1String("Page 1 of ")));
        // Holds for the rich rows above all: the stored RTF must print as words, with no control
        // word left in the text.
        QCOMPARE(test::rtfCodesIn(text), QStringList());
    }

    void layoutsMatchGolden_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"BillCheckFormat1", "PaintBillCheckFormat1", "BillCheckFormat2", "BillcheckNewMaruti",
                                 "BillCheckFormat7", "Billreport", "BillReport2", "Billreport3", "BillReport4",
                                 "BillReport5", "AttachLetter"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Each layout has two golden files. The first holds the text as poppler reads it, the second
    // the description of the placed objects, which catches changes that leave the text as it was.
    // With VESK_UPDATE_GOLDEN=1 both comparisons write their file and pass, so the new files need
    // a look before they are kept.
    void layoutsMatchGolden()
    {
        QFETCH(QString, name);
        auto layout = prepared(name);
        const QString textDiff = test::compareWithGolden(name + QStringLiteral(".txt"), pdfText(*layout, name));
        QVERIFY2(textDiff.isEmpty(), qPrintable(textDiff));
        const RenderedReport r = ReportFormatter(*layout).run();
        // The pages are joined with the same marker and closing line break as the PDF text, and
        // the golden file depends on that exact form.
        QStringList pages;
        for (int p = 0; p < r.pageCount(); ++p)
            pages << r.describePage(p).join(u'\n');
        const QString objectDiff =
            test::compareWithGolden(name + QStringLiteral("Objects.txt"), pages.join(QStringLiteral("\n--- page ---\n")) + u'\n');
        QVERIFY2(objectDiff.isEmpty(), qPrintable(objectDiff));
    }

    // The rows show which dates each text needs. The period wants the first two; the claim text
    // wants all three, so a missing period date empties it although the accident date is there.
    // With only the accident date missing, the period still prints "1234 / 05-Jan-2014 To
    // 09-Jan-2014" and the claim text is empty.
    void referenceAndPeriodTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("accident");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("claim");
        for (const char* name : {"BillCheckFormat2", "BillCheckFormat8"}) {
            const QString n = QString::fromLatin1(name);
            QTest::addRow("%s all dates", name) << n << "1234" << "2014-01-05" << "2014-01-09" << "2014-01-07"
                                                << "1234 / 05-Jan-2014 To 09-Jan-2014" << "CL-5521 / 07-Jan-2014";
            QTest::addRow("%s first date empty", name) << n << "1234" << "" << "2014-01-09" << "2014-01-07" << "" << "";
            QTest::addRow("%s second date empty", name) << n << "1234" << "2014-01-05" << "" << "2014-01-07" << "" << "";
            QTest::addRow("%s third date empty", name) << n << "1234" << "2014-01-05" << "2014-01-09" << ""
                                                       << "1234 / 05-Jan-2014 To 09-Jan-2014" << "";
            // Without a policy number the separator stays, so the expected text starts with a
            // blank and a slash. The December dates also check another month name.
            QTest::addRow("%s no reference", name) << n << "" << "2014-12-05" << "2014-12-09" << "2014-12-31"
                                                   << " / 05-Dec-2014 To 09-Dec-2014" << "CL-5521 / 31-Dec-2014";
        }
    }
    void referenceAndPeriodTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, reference);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, accident);
        QFETCH(QString, period);
        QFETCH(QString, claim);
        // An empty reference is stored as NULL, like the empty dates.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET PolicyNo = ?, PeriodFromdate = ?, Periodtodate = ?,"
                                       " Dateandtimeofaccident = ? WHERE Transactionno = ?"),
                        {reference.isEmpty() ? QVariant() : QVariant(reference), isoOrNull(from), isoOrNull(to),
                         isoOrNull(accident), test::BillReportNo});
        auto layout = prepared(name);
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        const PlacedObject* periodText = placed(r, QStringLiteral("Subreport2_Section1"), QStringLiteral("TextPolicyPeriod"));
        const PlacedObject* claimText = placed(r, QStringLiteral("Subreport2_Section1"), QStringLiteral("TextClaimDate"));
        // Both objects have to be found before their texts are read, as placed() gives null for a
        // missing one.
        QVERIFY(periodText && claimText);
        QCOMPARE(periodText->text, period);
        QCOMPARE(claimText->text, claim);
    }

    // Crosses the two layouts that print expense tables with the three tables, giving six rows.
    // Each pairs a table with the heading that has to vanish with it.
    void expenseSectionsShowOnlyWithRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("heading");
        const std::pair<const char*, const char*> expenses[] = {{"travelling_details", "TRAVELLING EXPENSES"},
                                                               {"halting_details", "HALTING CHARGES"},
                                                               {"other_details", "OTHER EXPENSES"}};
        for (const char* name : {"Billreport", "Billreport3"})
            for (const auto& [table, heading] : expenses)
                QTest::addRow("%s without %s", name, table) << QString::fromLatin1(name) << table << heading;
    }
    void expenseSectionsShowOnlyWithRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, table);
        QFETCH(QString, heading);
        const QStringList headings{"TRAVELLING EXPENSES", "HALTING CHARGES", "OTHER EXPENSES"};
        // One layout object serves all the runs here. That makes the test show that a section's
        // visibility follows the rows found at each run and is not fixed by the first.
        auto layout = prepared(name);
        // The three headings have to print first; otherwise their absence later would prove
        // nothing.
        for (const QString& h : headings)
            QVERIFY2(allTexts(ReportFormatter(*layout).run()).contains(h), qPrintable(h));
        test::removeExpenses(qPrintable(table));
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        const QStringList texts = allTexts(r);
        // Just the emptied table's heading may be missing. Without travelling rows, for example,
        // "HALTING CHARGES" and "OTHER EXPENSES" must still be there.
        for (const QString& h : headings)
            QCOMPARE(texts.contains(h), h != heading);
        // The total line spells the heading in small letters, as in "Total travelling expenses",
        // and has to go with its table.
        QVERIFY(!texts.contains(QStringLiteral("Total ") + heading.toLower()));
    }

    void billreportExpenseSectionsFollowThePreparation_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("heading");
        QTest::newRow("other") << "Section27" << "OTHER EXPENSES";
        QTest::newRow("halting") << "Section28" << "HALTING CHARGES";
        QTest::newRow("travelling") << "Section29" << "TRAVELLING EXPENSES";
    }
    // The tables all have rows here, so the heading can disappear only through the suppression set
    // on its section. The layout must respect that setting on repeated runs and bring the section
    // back once it is lifted, which means its own handling of empty tables may not overwrite the
    // caller's choice.
    void billreportExpenseSectionsFollowThePreparation()
    {
        QFETCH(QString, section);
        QFETCH(QString, heading);
        auto layout = prepared(QStringLiteral("Billreport"));
        layout->section(section).setSuppress(true);
        QVERIFY(!allTexts(ReportFormatter(*layout).run()).contains(heading));
        QVERIFY(!allTexts(ReportFormatter(*layout).run()).contains(heading)); // held for the next pass
        layout->section(section).setSuppress(false);
        QVERIFY(allTexts(ReportFormatter(*layout).run()).contains(heading));
    }

    // A bill stored without an addressee is addressed to the report's insurer office; one
    // stored with it prints it as stored.
    void everyFeeBillPrintsItsAddressee_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        for (const QString& name : feeBillLayouts) {
            QTest::addRow("%s", qPrintable(name)) << name << true;
            QTest::addRow("%s stored without addressee", qPrintable(name)) << name << false;
        }
    }
    // The stored addressee and the one built from the insurer's office must give the same first
    // two lines, so both kinds of row share one expectation.
    void everyFeeBillPrintsItsAddressee()
    {
        QFETCH(QString, name);
        QFETCH(bool, stored);
        // The statement has no WHERE, so it clears the addressee of whatever reports the table
        // holds. It runs before the layout is prepared and formatted.
        if (!stored)
            DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Billto = ?"), {QString()});
        auto layout = prepared(name);
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        // Counting the fields makes the test fail when none is printed, which the checks inside
        // the loop alone would let pass.
        int found = 0;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                if (o.name == QLatin1String("Billto")) {
                    const QStringList lines = o.text.split(u'\n');
                    QCOMPARE(lines.value(0), QStringLiteral("National Insurance Co. Ltd."));
                    QCOMPARE(lines.value(1), QStringLiteral("8 India Exchange Place"));
                    QVERIFY2(o.text.contains(QLatin1String("Kolkata")), qPrintable(o.text));
                    ++found;
                }
        // BillReport2 carries the bill twice, so its addressee must appear two times.
        QCOMPARE(found, name == QLatin1String("BillReport2") ? 2 : 1);
    }

    // The words state the total printed above them, its paise included.
    void amountInWordsOnEveryFeeBill_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QVariant>("serviceTax");
        QTest::addColumn<QString>("words");
        for (const QString& name : feeBillLayouts + QStringList{"BillcheckNewMaruti"}) {
            const int copies = name == QLatin1String("BillReport2") ? 2 : 1;
            // The lines, 2950, and the service tax.
            QTest::addRow("%s", qPrintable(name))
                << name << copies << QVariant(364.62)
                << "RUPEES  THREE THOUSAND THREE HUNDRED FOURTEEN AND PAISE SIXTY TWO ONLY";
            QTest::addRow("%s whole rupees", qPrintable(name))
                << name << copies << QVariant(365.0) << "RUPEES  THREE THOUSAND THREE HUNDRED FIFTEEN ONLY";
            // With no service tax value the test also sets the fee lines to 0, and for a total of
            // 0 the words stay empty instead of naming zero rupees.
            QTest::addRow("%s nothing to pay", qPrintable(name)) << name << copies << QVariant() << "";
        }
    }
    // The words have to follow the sum of lines and tax: 2950 + 364.62 = 3314.62 needs the paise
    // part, while 2950 + 365 = 3315 must leave it out.
    void amountInWordsOnEveryFeeBill()
    {
        QFETCH(QString, name);
        QFETCH(int, copies);
        QFETCH(QVariant, serviceTax);
        QFETCH(QString, words);
        // The null tax value marks the row with nothing to pay, so the lines are zeroed for that
        // row alone.
        if (serviceTax.isNull())
            DbCon().execute(QStringLiteral("UPDATE SurveyfeeBill SET Rs = 0"));
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Servicetax = ?"), {serviceTax});
        auto layout = prepared(name);
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        int found = 0;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                if (o.name == QLatin1String("AmountWords")) {
                    QCOMPARE(o.text, words);
                    ++found;
                }
        QCOMPARE(found, copies);
    }

    // The summary prints the figures of the Bill Check tab's Summary page: the rows by class,
    // the taxes, the total, the add/less values and the net amount with its words.
    void summaryPrintsTheSummaryPagesFigures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taxed");
        for (const QString& name : billCheckLayouts) {
            QTest::addRow("%s", qPrintable(name)) << name << false;
            QTest::addRow("%s with taxes", qPrintable(name)) << name << true;
        }
    }
    // The net amount can be followed by hand. Spares of 6200 + 2875.50 + 180 + 3450 make 12705.50;
    // less 90 and 1035 of depreciation and with 3275.10 of labour they give 14855.60. Taking off
    // 250, 1000 and 150 and adding 300 for towing leaves 13755.60. A changed fixture amount
    // therefore changes several of the expected lines at once.
    void summaryPrintsTheSummaryPagesFigures()
    {
        QFETCH(QString, name);
        QFETCH(bool, taxed);
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET AddtaxFbc = ? WHERE Transactionno = ?"),
                        {taxed, test::BillReportNo});
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET LessExcess = 250 WHERE Transactionno = ?"),
                        {test::BillReportNo});
        // These two rows supply the estimates of the first column, 13500 for spares and 3400 for
        // labour, together 16900. They are not part of the bill check's own total.
        DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, "
                                       "Estimated, DELITM) VALUES (?, 1, 1, 1, 'Front bumper', 13500, 0), "
                                       "(?, 2, 6, 2, 'Removing and refitting', 3400, 0)"),
                        {test::BillReportNo, test::BillReportNo});
        // Gives the spares lines a tax of their own, as the flag set above needs a type and a rate
        // on the lines to work with.
        if (taxed)
            DbCon().execute(QStringLiteral("UPDATE FinalBillcheck SET TaxType = 1, Tax1 = 12.5 WHERE groupcode = 1"));
        auto layout = prepared(name);
        // Simplifying turns line breaks and runs of blanks into single blanks, so a table row can
        // be searched as one string with its cells in order.
        const QString text = pdfText(*layout).simplified();
        // The bill's spares come to 12705.50 and its labour to 3275.10, with 1125.00 taken off
        // for rubber and fibre; then 250 + 1000 + 150 off and 300 on. The estimate column holds
        // the final report summary's estimates.
        const QStringList lines =
            taxed ? QStringList{"Spares with taxes", "Labour with taxes", "Taxes added: "}
                  : QStringList{"Spares 13500.00 6200.00 2875.50 180.00 3450.00 0.00",
                                "Labour 3400.00 0.00 0.00 0.00 0.00 3275.10",
                                "Less: depreciation on spares 0.00 90.00 1035.00",
                                "Total 16900.00 6200.00 2875.50 90.00 2415.00 3275.10",
                                "Taxes added: Service tax on labour 12.36%, VAT on painting material 12.50%, "
                                "Painting tax on painting labour 4.00%.",
                                "Total of the bill check 14855.60",
                                "Less: compulsory excess 250.00",
                                "Less: imposed excess 1000.00",
                                "Less: salvage 150.00",
                                "Add: towing charges 300.00",
                                "NET AMOUNT AS PER BILL CHECK 13755.60",
                                "RUPEES THIRTEEN THOUSAND SEVEN HUNDRED FIFTY FIVE AND PAISE SIXTY ONLY"};
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in ") + text));
    }

    // The taxes line names only the taxes some line or the painting rule charged, each with
    // its rates and what it was charged on.
    void taxesLineNamesTheTaxesCharged_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : billCheckLayouts)
            QTest::addRow("%s", qPrintable(name)) << name;
    }
    // The parts get two rates under one type and the labour gets one rate under another, so the
    // expected line shows both forms: "12.50% + 2.00%" for two rates and "12.36%" when the second
    // is 0. The painting taxes follow in the same sentence, from the report's painting settings.
    void taxesLineNamesTheTaxesCharged()
    {
        QFETCH(QString, name);
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET AddtaxFbc = 1, ServiceTaxLab = 12.36, VATonpainting = 4 "
                                       "WHERE Transactionno = ?"),
                        {test::BillReportNo});
        DbCon().execute(QStringLiteral("UPDATE FinalBillcheck SET TaxType = 1, Tax1 = 12.5, Tax2 = 2 WHERE groupcode = 1"));
        DbCon().execute(QStringLiteral("UPDATE FinalBillcheck SET TaxType = 3, Tax1 = 12.36, Tax2 = 0 WHERE groupcode = 2"));
        auto layout = prepared(name);
        const QString text = pdfText(*layout).simplified();
        // The parts' two rates, the labour's and the painting labour's, each after its tax names.
        const QString partsRates = QStringLiteral("12.50% + 2.00%");
        QVERIFY2(text.contains(QStringLiteral("Taxes added: VAT and CST on parts ") + partsRates +
                               QStringLiteral(", Service tax on labour 12.36%, VAT on painting material 12.50%, "
                                              "Painting tax on painting labour 4.00%.")),
                 qPrintable(text));
        // No line carries these two taxes, so their names may not appear anywhere in the print.
        for (const char* uncharged : {"Works contract", "Entry tax"})
            QVERIFY2(!text.contains(QLatin1String(uncharged)), uncharged);
    }

    // Without Apply tax the split painting labour still bears the split's taxes, and the
    // taxes line names them; without the split no tax is added.
    void taxesLineNamesTheSplitsTaxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("expected");
        const QString splitTaxes = QStringLiteral("Taxes added: Service tax on labour 12.36%, VAT on painting material "
                                                  "12.50%, Painting tax on painting labour 4.00%.");
        for (const QString& name : billCheckLayouts) {
            QTest::addRow("%s split", qPrintable(name)) << name << true << splitTaxes;
            QTest::addRow("%s not split", qPrintable(name))
                << name << false << QStringLiteral("No tax is added to the parts and labour.");
        }
    }
    // The two figures can be worked out. The labour without tax is 450 + 1800 + 600 = 2850. With
    // the split, 2250 at 12.36% gives 2528.10, 600 at 12.5% gives 675, and 4% on the 1800 adds 72,
    // which makes 3275.10. The 1800 bears two taxes but counts once in the sum.
    void taxesLineNamesTheSplitsTaxes()
    {
        QFETCH(QString, name);
        QFETCH(bool, split);
        QFETCH(QString, expected);
        // Saving empty percentages takes the split away. It has to happen before the layout is
        // formatted, since the figures are worked out from what is stored then.
        if (!split)
            PaintStore::savePercentages(PaintSheet::BillCheck, test::BillReportNo, PaintPercentages{});
        auto layout = prepared(name);
        const QString text = pdfText(*layout).simplified();
        QVERIFY2(text.contains(expected), qPrintable(text));
        // The opening words of the taxes line may appear only with the split; without it the
        // sentence that no tax is added stands in their place.
        QCOMPARE(text.contains(QLatin1String("Taxes added")), split);
        // The labour figure: 450 and 1800 with 12.36 %, 600 with 12.5 %, 1800 with 4 %.
        QVERIFY2(text.contains(split ? QLatin1String("3275.10") : QLatin1String("2850.00")), qPrintable(text));
    }

    // Every metal heading carries the report's depreciation rate on metal, as the other
    // classes carry theirs.
    void metalHeadingCarriesItsRate_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : billCheckLayouts)
            QTest::addRow("%s", qPrintable(name)) << name;
    }
    // Sets a metal rate of 25 and looks for it in two places: in the metal headings among the
    // placed objects, and in the printed row of rates.
    void metalHeadingCarriesItsRate()
    {
        QFETCH(QString, name);
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET intdep = 25 WHERE Transactionno = ?"), {test::BillReportNo});
        auto layout = prepared(name);
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        QStringList unrated;
        // Counts the metal headings and collects in unrated those without the rate. Both results
        // are needed: an empty list also comes from a layout without metal headings, which the
        // check for more than 0 rules out.
        const int headings = test::headingsWithRate(r, QStringLiteral("Metal"), QStringLiteral("25%"), &unrated);
        QVERIFY2(unrated.isEmpty(), qPrintable(unrated.join(u',')));
        const QString text = pdfText(*layout).simplified();
        QVERIFY(headings > 0);
        // This layout also prints its metal heading in capitals, so the text is checked for that
        // form separately.
        if (name == QLatin1String("BillCheckFormat7"))
            QVERIFY2(text.contains(QStringLiteral("METAL PARTS (25%)")), qPrintable(text));
        // The rates stand in column order, metal second. The last two agree with the sample's
        // depreciation: 50% of 180 is 90 and 30% of 3450 is 1035.
        QVERIFY2(text.contains(QStringLiteral("0% 25% 50% 30%")), qPrintable(text));
    }

    // A bill check that runs over pages repeats its column headings above the first line of
    // each page.
    void billCheckTableRepeatsItsHeadings_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : billCheckLayouts)
            QTest::addRow("%s", qPrintable(name)) << name;
    }
    // Adds 90 lines so that the table runs over a page end, then looks at each page that holds
    // some of them.
    void billCheckTableRepeatsItsHeadings()
    {
        QFETCH(QString, name);
        test::addBillCheckLines(90);
        auto layout = prepared(name);
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        int pages = 0;
        for (int p = 0; p < r.pageCount(); ++p) {
            // Finds the topmost added line of the page by comparing the tops. The order of the
            // objects on the page is not relied on.
            const PlacedObject* first = nullptr;
            for (const PlacedObject& o : r.pages[size_t(p)].objects)
                if (o.text.startsWith(QLatin1String("Extra part")) && (!first || o.rect.top() < first->rect.top()))
                    first = &o;
            // Pages without an added line, such as one with just the summary, need no column
            // heading.
            if (!first)
                continue;
            ++pages;
            bool headed = false;
            // The heading has to stand higher than the first added line; one further down the page
            // does not count.
            for (const PlacedObject& o : r.pages[size_t(p)].objects)
                headed = headed || (o.text == QLatin1String("Particulars") && o.rect.top() < first->rect.top());
            QVERIFY2(headed, qPrintable(QStringLiteral("page %1").arg(p + 1)));
        }
        // With the lines on a single page nothing would have been repeated, so at least two such
        // pages are required.
        QVERIFY(pages >= 2);
    }

    // However many lines the bill check holds, its summary and the fee bill each stay on one
    // page: no page holds their total alone.
    void summaryStaysOnOnePage_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"BillCheckFormat1", "BillCheckFormat2", "BillcheckNewMaruti", "BillCheckFormat7"})
            QTest::addRow("%s", name) << QString::fromLatin1(name);
    }
    // Makes the table grow step by step so that the page end falls at different places, and checks
    // at each step that the summary's title and its net amount are on the same page.
    void summaryStaysOnOnePage()
    {
        QFETCH(QString, name);
        // Gives the index of the first page with an object of that name, or -1 when no page has
        // it.
        const auto pageOf = [](const RenderedReport& r, const QString& object) {
            for (int p = 0; p < r.pageCount(); ++p)
                for (const PlacedObject& o : r.pages[size_t(p)].objects)
                    if (o.name == object)
                        return p;
            return -1;
        };
        // The two lines added at the end of a round stay in the database, so the rounds see 0, 2,
        // 4 and so on up to 40 extra lines. Each round needs a fresh layout and run to see them.
        for (int added = 0; added <= 40; added += 2) {
            auto layout = prepared(name);
            const RenderedReport r = ReportFormatter(*layout).run();
            QVERIFY(r.errors.empty());
            const int title = pageOf(r, QStringLiteral("BcTitle"));
            QVERIFY(title >= 0);
            QCOMPARE(pageOf(r, QStringLiteral("BcNet")), title);
            // This layout prints the fee bill as well, so its grand total is held to the page of
            // the fee lines' heading.
            if (name == QLatin1String("BillcheckNewMaruti"))
                QCOMPARE(pageOf(r, QStringLiteral("GrandTotal")), pageOf(r, QStringLiteral("LeftHeading")));
            test::addBillCheckLines(2);
        }
    }

    // The letterhead's blocks stand side by side, each in its half and apart from the other,
    // whichever heading option the letterhead keeps; a left block alone takes the whole width.
    void letterheadBlocksKeepTheirHalves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<bool>("rightEmpty");
        for (const Pair& p : letterheadPairs)
            for (bool merged : {false, true})
                QTest::addRow("%s %s %s", p.layout, p.section, merged ? "merge option" : "half option")
                    << QString::fromLatin1(p.layout) << QString::fromLatin1(p.section) << QString::fromLatin1(p.first)
                    << QString::fromLatin1(p.second) << merged << false;
        for (const Pair& p : letterheadPairs)
            QTest::addRow("%s %s right block empty", p.layout, p.section)
                << QString::fromLatin1(p.layout) << QString::fromLatin1(p.section) << QString::fromLatin1(p.first)
                << QString::fromLatin1(p.second) << false << true;
    }
    // Gives both blocks long texts and checks their boxes against the width the layout designed
    // for the first one. The first block's designed width is thus the span of the whole pair, not
    // of its half.
    void letterheadBlocksKeepTheirHalves()
    {
        QFETCH(QString, name);
        QFETCH(QString, section);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, merged);
        QFETCH(bool, rightEmpty);
        const QString left = QStringLiteral("Shree Surveyors, 12 Laxmi Road, Shivajinagar, Pune 411005 (Mch)");
        const QString right = QStringLiteral("Ph: 020-2553 1234, mobile 98220 12345, e-mail shree@example.in");
        auto rtf = [](const QString& text, const char* align) {
            // The blank after the alignment ends the RTF control word before it; without it the
            // text's first letters could be read as part of \fs18 or \qr.
            return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18%1 %2\\par}")
                .arg(QString::fromLatin1(align), text);
        };
        // Header and footer blocks get the same texts, because one of the listed pairs prints the
        // bill's footer. The empty right block is stored as NULL.
        DbCon().execute(QStringLiteral("UPDATE TitelMaster SET LodGraphic = ?, HeaderLeft = ?, HeaderRight = ?,"
                                       " FooterBill = ?, FooterBillRight = ?"),
                        {merged, rtf(left, ""), rightEmpty ? QVariant() : QVariant(rtf(right, "\\qr")), rtf(left, ""),
                         rightEmpty ? QVariant() : QVariant(rtf(right, "\\qr"))});
        auto layout = prepared(name);
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        const PlacedObject* a = placed(r, section, first);
        const PlacedObject* b = placed(r, section, second);
        QVERIFY(a && b);
        // An empty name means the main report. For "Subreport1_Section11" the part before the
        // underscore, "Subreport1", is taken.
        const QString subreport = section.contains(u'_') ? section.section(u'_', 0, 0) : QString();
        const int span = layout->object(subreport, first).designedRect().width();
        // With no right block the left one must be wider than half the span. The rest of the test
        // compares two filled halves, so it ends here for such a row.
        if (rightEmpty) {
            QCOMPARE(a->rect.left(), b->rect.left());
            QVERIFY(a->rect.width() > span / 2);
            return;
        }
        QVERIFY(a->rect.right() < b->rect.left());
        // From the left edge of the first block to the right edge of the second the pair has to
        // fill the span exactly, whatever gap lies between them.
        QCOMPARE(b->rect.left() + b->rect.width() - a->rect.left(), span);
        const QString text = pdfText(*layout).simplified();
        // Poppler joins texts that stand too close, so the end of the left block running into "Ph"
        // would betray a missing gap.
        QVERIFY2(!text.contains(QStringLiteral("(Mch)Ph")), qPrintable(text.left(400)));
        QVERIFY2(text.contains(QStringLiteral("Ph: 020-2553 1234")), qPrintable(text.left(400)));
    }

    // Mended: the particulars frame grows with its rows when the insurer's name wraps, in
    // every fee bill, with the layout's fonts or the report fonts: every text of the frame's
    // section stands inside its box, and the whole name prints.
    void frameHoldsItsRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reportFonts");
        for (const QString& name : feeBillLayouts)
            for (const bool fonts : {false, true})
                QTest::addRow("%s%s", qPrintable(name), fonts ? " report fonts" : "") << name << fonts;
    }
    // Uses an insurer's name too long for one line and checks the frame in the layout's own fonts
    // and in larger report fonts, where the rows need more room.
    void frameHoldsItsRows()
    {
        QFETCH(QString, name);
        QFETCH(bool, reportFonts);
        const QString insurer = QStringLiteral("The New India Assurance Company Limited, Regional Branch II, Kolkata");
        DbCon().execute(QStringLiteral("UPDATE Companymaster SET CompanyName = ? WHERE Companycode = 7"), {insurer});
        auto layout = prepared(name);
        if (reportFonts) {
            // The font settings are stored before ApplyReportFonts() is called for policy code 1,
            // the code whose row is changed here. The fonts go onto this test's own layout, before
            // it is formatted.
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = 1"));
            ApplyReportFonts(*layout, 1);
        }
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        int frames = 0;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& insurerField : page.objects) {
                if (insurerField.name != QLatin1String("CompanyNameRef"))
                    continue;
                // The field has to be higher than 260, which shows that the name did wrap; on one
                // line the frame would have had nothing to grow for.
                QVERIFY2(insurerField.rect.height() > 260, qPrintable(insurerField.text));
                const PlacedObject* box = nullptr;
                for (const PlacedObject& o : page.objects)
                    if (o.section == insurerField.section && o.kind == ObjectKind::Box)
                        box = &o;
                QVERIFY(box);
                // Fields and fixed texts of the same section are held to the box from top to
                // bottom. The message gives both ranges, so a failure shows by how much a text
                // sticks out.
                for (const PlacedObject& o : page.objects)
                    if (o.section == insurerField.section && (o.kind == ObjectKind::Field || o.kind == ObjectKind::Text))
                        QVERIFY2(o.rect.top() >= box->rect.top() && o.rect.bottom() <= box->rect.bottom(),
                                 qPrintable(QStringLiteral("%1 \"%2\" at %3..%4 outside the frame %5..%6")
                                                .arg(o.name, o.text)
                                                .arg(o.rect.top())
                                                .arg(o.rect.bottom())
                                                .arg(box->rect.top())
                                                .arg(box->rect.bottom())));
                ++frames;
            }
        // BillReport2 has the frame in both copies of its bill, the other layouts have it once.
        QCOMPARE(frames, name == QLatin1String("BillReport2") ? 2 : 1);
        const QString text = pdfText(*layout).simplified();
        QVERIFY2(text.contains(insurer), qPrintable(text));
    }

    // Mended: the tax line names its basis and shows the fees it is charged on, the whole
    // bill's or the professional fees alone.
    void taxLineNamesItsBasis_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onTotal");
        QTest::addColumn<QString>("line");
        for (const QString& name : feeBillLayouts + QStringList{"BillcheckNewMaruti"}) {
            QTest::addRow("%s on the total", qPrintable(name)) << name << true << "Service Tax @ 12.36% on the fees of 2950.00 364.62";
            QTest::addRow("%s on the fees", qPrintable(name))
                << name << false << "Service Tax @ 12.36% on professional fees of 1500.00 185.40";
        }
    }
    // The tax follows from the basis at 12.36%: 2950.00 gives 364.62 and 1500.00 gives 185.40.
    // Flag and amount are stored together because the layout prints the stored tax, and the line
    // would contradict itself if they did not match.
    void taxLineNamesItsBasis()
    {
        QFETCH(QString, name);
        QFETCH(bool, onTotal);
        QFETCH(QString, line);
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET ONPFTB = ?, Servicetax = ? WHERE Transactionno = ?"),
                        {onTotal, onTotal ? 364.62 : 185.40, test::BillReportNo});
        auto layout = prepared(name);
        const QString text = pdfText(*layout);
        // The line breaks are kept here, so the wording, the fees and the tax have to stand on one
        // printed line.
        QVERIFY2(text.contains(line), qPrintable(text));
        QCOMPARE(text.contains(QLatin1String("on professional fees")), !onTotal);
    }

    // Mended: a row of the travelling table or of the fee lines whose text takes two lines
    // grows with it (the travelling row's places, a fee line as long as its column holds), in the layout's fonts and in the report fonts: no rule runs through a
    // text of the row, no text covers another, and every word prints.
    void everyRowGrowsWithItsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reportFonts");
        for (const QString& name : feeBillLayouts + QStringList{"BillcheckNewMaruti"})
            for (const bool fonts : {false, true})
                QTest::addRow("%s%s", qPrintable(name), fonts ? " report fonts" : "") << name << fonts;
    }
    // Stores long places and a long fee text, then checks the placed boxes and rules as well as
    // the words in the PDF. A row that kept its height would show up as a rule through the text or
    // as words lost in print.
    void everyRowGrowsWithItsText()
    {
        QFETCH(QString, name);
        QFETCH(bool, reportFonts);
        const QString from = QStringLiteral("Pune Divisional Office");
        const QString to = QStringLiteral("Bhosari MIDC workshop of the repairer");
        const QString fee = QStringLiteral("Fees for the survey and the re-inspection of a car"); // the column's 50
        DbCon().execute(QStringLiteral("UPDATE travelling_details SET travel_from = ?, travel_to = ? WHERE Transactionno = ?"),
                        {from, to, test::BillReportNo});
        DbCon().execute(QStringLiteral("UPDATE SurveyfeeBill SET LeftHeading = ? WHERE Transactionno = ? AND Sequence = 1"),
                        {fee, test::BillReportNo});
        auto layout = prepared(name);
        if (reportFonts) {
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = 1"));
            ApplyReportFonts(*layout, 1);
        }
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        // Overlaps between other texts of the page are not this test's concern, so just those that
        // name one of the long texts make it fail.
        for (const QString& covering : test::coveringTexts(r))
            QVERIFY2(!covering.contains(from) && !covering.contains(to) && !covering.contains(fee), qPrintable(covering));
        int grown = 0;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& text : page.objects) {
                if (text.kind != ObjectKind::Field || (text.text != fee && text.text != to && text.text != from))
                    continue;
                // Counts the travelling places whose box is higher than 300, that is, grown beyond
                // one line. The fee text is not counted, as it may fit its column without
                // wrapping.
                grown += text.text != fee && text.rect.height() > 300;
                // A rule has no height. It fails the test when it lies strictly between the text's
                // top and bottom and shares some of its width; a rule exactly on the edge of the
                // box is allowed.
                for (const PlacedObject& rule : page.objects)
                    if (rule.kind == ObjectKind::Line && rule.rect.height() == 0 && rule.rect.top() > text.rect.top()
                        && rule.rect.top() < text.rect.bottom() && rule.rect.left() < text.rect.right()
                        && rule.rect.right() > text.rect.left())
                        QFAIL(qPrintable(QStringLiteral("%1 runs through \"%2\"").arg(rule.name, text.text)));
            }
        // These two layouts print the travelling table, so both of its places must have grown
        // there. The others are not expected to show them.
        const bool travels = name == QLatin1String("Billreport") || name == QLatin1String("Billreport3");
        QVERIFY2(grown >= (travels ? 2 : 0), qPrintable(QString::number(grown)));
        const QString words = fee + u' ' + (travels ? from + u' ' + to : QString());
        const QString text = pdfText(*layout).normalized(QString::NormalizationForm_KC).simplified(); // no ligatures
        // The words are looked for one by one because a wrapped text does not come back in one
        // piece: poppler may put the neighbouring cells between its lines.
        for (const QString& word : words.split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(text.contains(word), qPrintable(word + u'\n' + text));
    }

    // Mended: the signature never starts a page alone; with two lines or a few more, in the
    // layout's fonts and the report fonts, what stands above it on the page goes on with it.
    void signatureGoesOnWithWhatIsAboveIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reportFonts");
        for (const QString& name : billCheckLayouts)
            for (const bool fonts : {false, true})
                QTest::addRow("%s%s", qPrintable(name), fonts ? " report fonts" : "") << name << fonts;
    }
    // Moves the signature down the page a line at a time and requires, on whatever page it lands,
    // that some text of the body stands above it.
    void signatureGoesOnWithWhatIsAboveIt()
    {
        QFETCH(QString, name);
        QFETCH(bool, reportFonts);
        // Leaves just the first two lines of subgroup 1, so that the table starts short and the
        // rounds below decide how far down the page the signature falls.
        DbCon().execute(QStringLiteral("DELETE FROM FinalBillcheck WHERE Transactionno = ? AND NOT (Subgroupcode = 1 AND srno <= 2)"),
                        {test::BillReportNo});
        if (reportFonts)
            DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Tahoma', Fontsize = 10 WHERE PolicyCode = 1"));
        // Each line more moves the foot of page 1 up the remarks and the signature by a line.
        for (int extra = 0; extra <= 10; ++extra) {
            // Takes away the added lines of the round before, known by a srno above 10. Round 3
            // thus prints three extra lines and not the sum of the earlier rounds.
            DbCon().execute(QStringLiteral("DELETE FROM FinalBillcheck WHERE Transactionno = ? AND srno > 10"),
                            {test::BillReportNo});
            test::addBillCheckLines(extra);
            auto layout = prepared(name);
            // The layout is new in each round, so the fonts have to be applied again; the stored
            // font settings stay as they are.
            if (reportFonts)
                ApplyReportFonts(*layout, 1);
            const RenderedReport r = ReportFormatter(*layout).run();
            QVERIFY(r.errors.empty());
            for (const RenderedPage& page : r.pages) {
                const PlacedObject* sign = nullptr;
                for (const PlacedObject& o : page.objects)
                    if (o.name == QLatin1String("SignCompany"))
                        sign = &o;
                // Pages without the signature have nothing to prove here.
                if (!sign)
                    continue;
                bool above = false;
                // What counts as company is a text in the body area, from another section, between
                // the top of the body and the signature. Page headers do not count, since they
                // repeat on an otherwise empty page, and neither do the texts of the signature's
                // own section.
                for (const PlacedObject& o : page.objects)
                    above = above || (o.area == PageArea::Body && o.section != sign->section && !o.text.isEmpty()
                                      && o.rect.top() < sign->rect.top() && o.rect.top() >= page.bodyTop);
                QVERIFY2(above, qPrintable(QStringLiteral("the signature alone on page %1 of %2 with %3 lines more")
                                               .arg(&page - &r.pages[0] + 1)
                                               .arg(r.pageCount())
                                               .arg(extra)));
            }
        }
    }

private:
    // Owns the folder and its database for one data row. It is empty outside init() and cleanup(),
    // and a test reaches the database through DbCon() only while it is set.
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

// Supplies main() and runs the private slots as tests. The .moc file is included below because the
// class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestBillLayouts)
#include "tst_billlayouts.moc"
