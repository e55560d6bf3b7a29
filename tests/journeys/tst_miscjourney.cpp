/*
 * Runs the same journey for a miscellaneous, an engineering and a fire report, which share the
 * Macelepolicy window. A data table gives each run its ribbon command, the number it is opened
 * again by and its own claim number. One slot then types, saves, bills, prints and reopens the
 * report, so the window and its number stay in local variables. Each run closes its report at the
 * end, because the next one finds its own through report().
 */
#include "JourneyMasters.h"
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "claimreport/ReportHeadingLine.h"
#include "feebill/FeeBillPage.h"
#include "miscreport/LossPage.h"
#include "miscreport/Macelepolicy.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsMemoEditor.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

namespace {
// Positions of the pages in C1Tab1, which have to follow the order of the tabs in the window.
// Position 1 has no name because no step here goes there.
enum Tab { ParticularsTab = 0, AssessmentTab = 2, RemarkTab = 3, FeeBillTab = 4 };
} // namespace

// A miscellaneous, an engineering and a fire report, each typed by keyboard and mouse
// through the main window: every particular, a loss line, the remark, the fee bill; saved,
// printed, closed and opened again.
class TestMiscJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("misc-")};

    // Null once the report has been closed, which is what the end of each run waits for.
    Macelepolicy* report() const { return s.child<Macelepolicy>(); }

    // Clicks from tab to tab while it reads and ends on the particulars, so it changes which page
    // is in front. The map holds only what the window shows and nothing from the database.
    static QMap<QString, QString> shownValues(Macelepolicy* w)
    {
        QMap<QString, QString> values;
        ReportJourney::addHeading(values, *w->headingLine());
        clickTab(w->C1Tab1(), ParticularsTab);
        ReportJourney::addParticulars(values, *w->fg());
        clickTab(w->C1Tab1(), AssessmentTab);
        // The lines typed; the empty line below them is the grid's own.
        const VeskGrid& lines = *w->loss()->FgAs();
        for (int r = 1; r < lines.rows(); ++r) {
            QStringList cells;
            // Counts from one column to the other, so it relies on Description and Depreciable
            // being the two ends of an unbroken run.
            for (int c = LossPage::Description; c <= LossPage::Depreciable; ++c)
                cells << lines.textMatrix(r, c);
            // Joined without a separator for this test, because the bars alone would make an empty
            // row look filled.
            if (!cells.join(QString()).isEmpty())
                values.insert(QStringLiteral("loss line %1").arg(r), cells.join(QLatin1Char('|')));
        }
        values.insert(QStringLiteral("assessed total"), w->loss()->Assesstot()->text());
        clickTab(w->C1Tab1(), RemarkTab);
        values.insert(QStringLiteral("remark"), w->Remark()->toPlainText());
        // The subject is typed with the fee bill tab in front, but reading a text needs no visible
        // box, so it can be taken before that tab is clicked.
        values.insert(QStringLiteral("subject"), w->Subject()->text());
        clickTab(w->C1Tab1(), FeeBillTab);
        ReportJourney::addFeeBill(values, *w->feeBill());
        clickTab(w->C1Tab1(), ParticularsTab);
        return values;
    }

    // The description in its rich-text box, left by a click on the claimed amount; the
    // amounts typed with Enter.
    void typeLossLine(LossPage& page)
    {
        // Fills the first line, row 1, and needs the assessment tab in front, as the caller
        // arranges. The grid is read back only at the end, when no cell is being edited.
        VeskGrid& g = *page.FgAs();
        clickCell(g, 1, LossPage::Description);
        type(QStringLiteral("Stock of cotton bales"));
        s.expectTrue(QStringLiteral("description box open"), page.RichTextBox3()->isVisible());
        clickCell(g, 1, LossPage::Claimed);
        // The keys that follow are meant for the claimed amount, so the description box has to be
        // gone before they are sent.
        QTRY_VERIFY(!page.RichTextBox3()->isVisible());
        type(QStringLiteral("45000"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!g.isEditing());
        // Where Enter leaves the cursor is not tested here; the click only makes sure that the
        // next amount goes into the assessed column.
        if (g.col() != LossPage::Assessed)
            clickCell(g, 1, LossPage::Assessed);
        type(QStringLiteral("38500.5"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!g.isEditing());
        s.expect(QStringLiteral("loss description"), g.textMatrix(1, LossPage::Description),
                 QStringLiteral("Stock of cotton bales"));
        s.expect(QStringLiteral("claimed"), g.textMatrix(1, LossPage::Claimed), QStringLiteral("45000"));
        // The fraction has to stay as typed, 38500.5, neither rounded nor filled up to 38500.50.
        s.expect(QStringLiteral("assessed"), g.textMatrix(1, LossPage::Assessed), QStringLiteral("38500.5"));
    }

private Q_SLOTS:
    // Runs once before the first row of data, so the three reports share one set-up, and the
    // queries below have to name their transaction.
    void initTestCase() { s.start(addJourneyMasters); }
    void cleanupTestCase() { s.finish(); }

    // Qt Test calls journey() once for each row. The row's name is also its data tag, which goes
    // into the names of the pictures and the PDF and keeps the runs apart.
    void journey_data()
    {
        // The names and types have to agree with the QFETCH lines in journey(), and the values in
        // each row have to follow this order.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("openKind");
        QTest::addColumn<QString>("claim");
        QTest::newRow("miscellaneous") << Cmd::NewMiscellaneous << 7 << QStringLiteral("CLM/MS/2025/11");
        QTest::newRow("engineering") << Cmd::NewEngineering << 8 << QStringLiteral("CLM/EN/2025/12");
        QTest::newRow("fire") << Cmd::NewFire << 9 << QStringLiteral("CLM/FI/2025/13");
    }

    void journey()
    {
        QFETCH(int, command);
        QFETCH(int, openKind);
        QFETCH(QString, claim);
        s.clickRibbon(command);
        Macelepolicy* w = report();
        QVERIFY(w);
        s.maximizeChild();
        // A list and not a fixed table, because further fields are added below for some reports.
        // Periodtodate and Dateandtimeofsurvey1 are typed without slashes.
        QList<ReportJourney::Typed> fields{
            {"PolicyNo", "NI/11/2024/3301"},
            {"PeriodFromdate", "01/04/2024"},
            {"Periodtodate", "31032025"},
            {"Claimno", claim},
            {"Companycode", "N", JourneyInsurer},
            {"Branchautocode", "N", JourneyOffice},
            {"INSURED", "Shreeji Textiles Pvt. Ltd."},
            {"INSUREDADDRESS", "Plot 22, GIDC Pandesara, Surat"},
            {"Placeofsurvy", "Insured's premises, Pandesara"},
            {"Dateandtimeofsurvey1", "06012025"},
            {"SurveyedBy", "A. R. Mehta"},
            {"TypeOFPolicy", "Standard Fire and Special Perils"},
            {"TypeOfRisk", "Textile godown"},
            {"Perielsifcovered", "Fire, lightning, flood"},
            {"PropertyInsured", "Stock of cotton"},
            {"Othercoverage", "Burglary"},
            {"SuminsuredText", "Stock"},
            {"SumInsureForDamage", "2500000"},
            {"ReinstementValueText", "Reinstatement value"},
            {"ReinstementValue", "2750000"},
            {"INSTRUCTION", "Instructed by the insurer on 05/01/2025"},
            {"INCIDENCE", "Short circuit in the godown at night"},
            {"AssHed", "ASSESSMENT OF LOSS"},
            {"LEssDepText", "Less depreciation"},
            {"LessSalvageTExt", "Less salvage"},
            {"LessUnderinsured", "Less under-insurance"},
            {"LessexcessText", "Less excess"},
        };
        // The grid decides and not the kind of report: the four extra fields are typed only where
        // it has a row for SrnoofDamage. Typing them without that test would address rows that a
        // report may not have.
        if (w->fg()->rowOf(QStringLiteral("SrnoofDamage")) > 0)
            fields << ReportJourney::Typed{"SrnoofDamage", "M-17"}
                   << ReportJourney::Typed{"OthercoverageLabel", "Add-on cover"}
                   << ReportJourney::Typed{"Dateandtimeofaccident", "04/01/2025"}
                   << ReportJourney::Typed{"PersonPresentDurngSurv", "Mr. Ketan Shah, manager"};
        // Typed without slashes and with the day first: 10012025 is 10 January 2025.
        s.typeReportDate(*w->headingLine(), QStringLiteral("10012025"), QDate(2025, 1, 10));
        // Tried before enterFields(), so that the 2500000 typed there into the same field is what
        // remains.
        s.enterRefused(*w->fg(), QStringLiteral("SumInsureForDamage"), QStringLiteral("2.15.000"));
        s.enterFields(*w->fg(), fields);
        s.grab(QTest::currentDataTag() + QStringLiteral("-10-particulars"));
        // The first save holds only the particulars and gives the report its number. The loss
        // line, the remark and the bill follow with the second save under that number.
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w->isNewReport());
        const qint32 id = w->transactionno();

        clickTab(w->C1Tab1(), AssessmentTab);
        typeLossLine(*w->loss());
        clickTab(w->C1Tab1(), RemarkTab);
        typeInto(w->Remark(), QStringLiteral("The loss is admissible under the policy."));
        clickTab(w->C1Tab1(), FeeBillTab);
        typeInto(w->Subject(), QStringLiteral("Loss by fire at the godown"));
        press(Qt::Key_Tab);
        // The fee follows the scale of the assessed amount, and again at every opening.
        s.expect(QStringLiteral("professional fee"), w->feeBill()->lineAmount(1), QStringLiteral("3850"));
        // No amount is passed, as the fee checked just above was not typed but came from the
        // assessed loss: 3850 for 38500.5.
        s.typeFeeBill(*w->feeBill(), QString());
        press(Qt::Key_S, Qt::ControlModifier);
        s.grab(QTest::currentDataTag() + QStringLiteral("-20-feebill"));
        s.expectStored(QStringLiteral("stored claim"),
                       QStringLiteral("SELECT Claimno FROM PolicyMaster WHERE Transactionno = ?"), id, claim);
        // Typed as 06012025, the survey date has to be stored as 2025-01-06. left(10) drops a time
        // of day if one follows.
        s.expect(
            QStringLiteral("stored survey date"),
            scalar(QStringLiteral("SELECT Dateandtimeofsurvey1 FROM PolicyMaster WHERE Transactionno = ?"),
                   {id})
                .left(10),
            QStringLiteral("2025-01-06"));
        s.stageDone();

        clickTab(w->C1Tab1(), ParticularsTab);
        const QString text = s.printToPdf(QTest::currentDataTag());
        // The survey date was typed without slashes and has to be printed with them. The loss
        // description and the remark were typed after the first save, so finding them shows that
        // the later pages are printed too.
        s.expectHolds(text,
                      {claim, QStringLiteral("NI/11/2024/3301"), QStringLiteral("Shreeji Textiles Pvt. Ltd."),
                       QStringLiteral("06/01/2025"), QStringLiteral("National Insurance Co. Ltd."),
                       QStringLiteral("Short circuit in the godown at night"),
                       QStringLiteral("Stock of cotton bales"),
                       QStringLiteral("The loss is admissible under the policy.")});
        s.stageDone();

        // Has to be read before reopen() closes the window behind w; from there on only again is
        // used.
        const QMap<QString, QString> before = shownValues(w);
        // The number comes from the data row, because the window class is the same for all three
        // kinds and can't tell them apart.
        Macelepolicy* again = s.reopen<Macelepolicy>(openKind);
        QVERIFY(again);
        QCOMPARE(again->transactionno(), id);
        s.compareShown(before, shownValues(again));
        s.grab(QTest::currentDataTag() + QStringLiteral("-30-reopened"));
        s.clickRibbon(Cmd::Close);
        // Without this wait the next run could find this window through report() and take it for
        // its own.
        QTRY_VERIFY(!report());
        s.stageDone();
    }
};

QTEST_MAIN(TestMiscJourney)
#include "tst_miscjourney.moc"
