/*
 * Takes one Theft_Opinion window through four stages that build on each other. particulars() fills
 * and saves a new report and keeps its number in m_id; opinionAndBill() adds the opinion and fee
 * bill and saves again; printed() looks for the typed values in the PDF text; reopened() compares
 * the window with a newly opened one. The slots run in declaration order, and those after the
 * first take the window already open through report(), so they cannot stand alone. ReportJourney
 * does the typing, storage checks and screen grabs they share.
 */
#include "JourneyMasters.h"
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "claimreport/ReportHeadingLine.h"
#include "feebill/FeeBillPage.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "theftopinion/MarketValueParagraph.h"
#include "theftopinion/OpinionPage.h"
#include "theftopinion/Theft_Opinion.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

// A theft opinion typed by keyboard and mouse through the main window: every particular,
// the opinion with its amount, the fee bill; saved, printed, closed and opened again.
class TestTheftJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("theft-")};
    // Set after the first save in particulars(), then used to query the stored rows and to
    // recognise the report when it is opened again.
    qint32 m_id = 0;
    QMap<QString, QString> m_shown;

    Theft_Opinion* report() const { return s.child<Theft_Opinion>(); }

    // Reading also moves the window: the tabs are clicked one after another, and the opinion page
    // is left in front at the end. Both sides of the comparison in reopened() go through this
    // method, so they are read in the same way.
    QMap<QString, QString> shownValues(Theft_Opinion* w)
    {
        QMap<QString, QString> values;
        ReportJourney::addHeading(values, *w->headingLine());
        clickTab(w->C1Tab1(), Theft_Opinion::ContinueTab);
        ReportJourney::addParticulars(values, *w->fg());
        values.insert(QStringLiteral("description"), w->Description()->toPlainText());
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        values.insert(QStringLiteral("opinion"), w->opinion()->AboutOpinion()->toPlainText());
        values.insert(QStringLiteral("amount"), w->opinion()->rstxt()->text());
        values.insert(QStringLiteral("remark"), w->opinion()->Remark()->toPlainText());
        values.insert(QStringLiteral("enclosures"), w->opinion()->Enclose()->toPlainText());
        clickTab(w->C1Tab1(), Theft_Opinion::FeeBillTab);
        ReportJourney::addFeeBill(values, *w->feeBill());
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        return values;
    }

private Q_SLOTS:
    void initTestCase() { s.start(addJourneyMasters); }
    void cleanupTestCase() { s.finish(); }

    void particulars()
    {
        s.clickRibbon(Cmd::NewTheftOpinion);
        Theft_Opinion* w = report();
        QVERIFY(w);
        s.maximizeChild();
        // Mended: the window opens on its particulars, the opinion not yet made from them.
        s.expect(QStringLiteral("page at opening"), w->C1Tab1()->tabText(w->C1Tab1()->currentIndex()),
                 QStringLiteral("&Continue"));
        // The focus may arrive a little after the window, and may sit on a widget inside the grid,
        // such as a cell editor. Hence the wait, and a test for an ancestor instead of equality.
        QTRY_VERIFY(w->fg()->grid()->isAncestorOf(QApplication::focusWidget()));
        // The opinion must still be empty here, since opinionAndBill() checks that entering the
        // empty box fills it.
        s.expect(QStringLiteral("opinion at opening"), w->opinion()->AboutOpinion()->toPlainText(), QString());
        // Typed without slashes as day, month, year: 25022025 stands for 25 February 2025.
        s.typeReportDate(*w->headingLine(), QStringLiteral("25022025"), QDate(2025, 2, 25));
        // Two points make this no valid number. The same field gets its proper value, 1250000, in
        // the list below.
        s.enterRefused(*w->fg(), QStringLiteral("SumInsured"), QStringLiteral("12.50.000"));
        // Later stages repeat many of these values, so change them together. The opinion is
        // expected to use the registration date, accident date, place and Valuofstolen; the print
        // is searched for the period, claim number and owner. Make, model, insurer, office and
        // place of survey are left out because they come from their masters further down.
        s.enterFields(*w->fg(), {
                                    {"RegistereNo", "GJ-05-CD-7788"},
                                    {"dateofregistration", "12/04/2021"},
                                    {"MakeModalyear", "2021"},
                                    {"chassisno", "MA1TA2ZL5M2B12345"},
                                    {"enginno", "ZLM4B56789"},
                                    {"typeofbody", "SUV"},
                                    {"SeatingCapacity", "7"},
                                    {"RegisterOwnerName", "Kiran M. Desai"},
                                    {"RegisterAddress", "14 Adajan Patia, Surat"},
                                    {"PolicyNo", "NI/31/2024/5521"},
                                    {"PeriodFromdate", "01/05/2024"},
                                    {"Periodtodate", "30042025"},
                                    {"INSURED", "Kiran M. Desai"},
                                    {"INSUREDADDRESS", "14 Adajan Patia, Surat"},
                                    {"SumInsured", "1250000"},
                                    {"Dateandtimeofaccident", "18/02/2025"},
                                    {"PlaceofAccident", "Athwa Lines"},
                                    {"NaofPolicestation", "Umra Police Station"},
                                    {"PoliceCaseno", "FIR 112/2025"},
                                    {"Claimno", "CLM/TH/2025/91"},
                                    {"DeclareDvalue", "1250000"},
                                    {"Valuofstolen", "1100000"},
                                    {"Refrance", "Your letter of 20/02/2025"},
                                    {"dateofAlltmentofSurvey1", "21022025"},
                                    {"SurveyedBy", "A. R. Mehta"},
                                });
        // Mended: a model typed before its make is chosen is in no list: refused at its row.
        s.enterRefused(*w->fg(), QStringLiteral("Modlno"), QStringLiteral("Zephyr VXi"));
        // The make and model, the insurer, its office and a new place of survey through F2 in their masters.
        s.pickWithF2<MakeModel>(*w->fg(), QStringLiteral("Makeno"), [](MakeModel& m) {
            // Row 1 is the first row under the heading, and the check after the dialog expects it
            // to be Mahindra.
            clickCell(*m.DataGrid1(), 1, 1);
            click(m.Command1(MakeModel::SaveButton));
            // The save may already have closed the dialog, so the exit button is clicked only
            // while it is still visible.
            if (m.isVisible())
                click(m.Command1(MakeModel::ExitButton));
        });
        // valueOf() gives the name for this field, not a number, although the field is called
        // Makeno.
        s.expect(QStringLiteral("make"), w->fg()->valueOf(QStringLiteral("Makeno")),
                 QStringLiteral("Mahindra"));
        // Has to follow the choice of make, because a model is refused while no make is set. The
        // model is taken from the second grid of the same dialog.
        s.pickWithF2<MakeModel>(*w->fg(), QStringLiteral("Modlno"), [](MakeModel& m) {
            clickCell(*m.DataGrid2(), 1, 1);
            click(m.Command1(MakeModel::SaveButton));
            if (m.isVisible())
                click(m.Command1(MakeModel::ExitButton));
        });
        s.expect(QStringLiteral("model"), w->fg()->valueOf(QStringLiteral("Modlno")),
                 QStringLiteral("Scorpio N"));
        s.pickWithF2<Compbrch>(*w->fg(), QStringLiteral("Companycode"), [](Compbrch& c) {
            // The search starts at row 1 in column 1, so the heading cannot match.
            const int row = c.fg1()->findRow(JourneyInsurer, 1, 1);
            // Stops before the click when no data row was found. The return leaves only this
            // callback, and the check of the insurer after it still runs.
            QVERIFY(row > 0);
            clickCell(*c.fg1(), row, 1);
            click(c.Command1(Compbrch::SaveButton));
            click(c.Command1(Compbrch::ExitButton));
        });
        s.expect(QStringLiteral("insurer"), w->fg()->valueOf(QStringLiteral("Companycode")), JourneyInsurer);
        s.pickWithF2<Compbrch>(*w->fg(), QStringLiteral("Branchautocode"), [](Compbrch& c) {
            // More than one row means a heading and at least one office to click.
            QVERIFY(c.fg2()->rows() > 1);
            clickCell(*c.fg2(), 1, 2);
            click(c.Command1(Compbrch::SaveButton));
            click(c.Command1(Compbrch::ExitButton));
        });
        s.expect(QStringLiteral("office"), w->fg()->valueOf(QStringLiteral("Branchautocode")), JourneyOffice);
        s.pickWithF2<PlaceofMaster>(*w->fg(), QStringLiteral("Placeofsurvy"), [this](PlaceofMaster& p) {
            // This place is typed as a new entry instead of being picked from a grid. The picture
            // is taken after Command1, and Command4 is clicked only if the dialog is still open.
            typeInto(p.Placeofsurvey(), QStringLiteral("Umra Police Station"));
            click(p.Command1());
            s.grabDialog(p, QStringLiteral("05-place"));
            if (p.isVisible())
                click(p.Command4());
        });
        s.expect(QStringLiteral("place of survey"), w->fg()->valueOf(QStringLiteral("Placeofsurvy")),
                 QStringLiteral("Umra Police Station"));
        typeInto(w->Description(), QStringLiteral("The vehicle was parked outside the house overnight."));
        s.grab(QStringLiteral("10-particulars"));
        press(Qt::Key_S, Qt::ControlModifier);
        // The number is read only once the report no longer counts as new; read sooner, m_id might
        // not be that of the saved row, and the later queries would miss it.
        QTRY_VERIFY(!w->isNewReport());
        m_id = w->transactionno();
        s.expectStored(QStringLiteral("stored claim"),
                       QStringLiteral("SELECT Claimno FROM PolicyMaster WHERE Transactionno = ?"), m_id,
                       QStringLiteral("CLM/TH/2025/91"));
        // Typed as 30042025 without slashes, the date must be stored as 2025-04-30. The value is
        // fetched with scalar() so that it can be cut to its date part before comparing.
        s.expect(
            QStringLiteral("stored period to"),
            scalar(QStringLiteral("SELECT Periodtodate FROM PolicyMaster WHERE Transactionno = ?"), {m_id})
                .left(10),
            QStringLiteral("2025-04-30"));
        s.stageDone();
    }

    void opinionAndBill()
    {
        Theft_Opinion* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        OpinionPage* page = w->opinion();
        // The empty opinion, entered, is made from the particulars typed.
        click(page->AboutOpinion()->viewport());
        // The expected text comes from compose() itself, given the values typed in particulars().
        // This proves that the page gathers the right fields in the right order, with the amount
        // from Valuofstolen, 1100000, and not the insured 1250000. A change of wording in
        // compose() needs no change here.
        s.expect(QStringLiteral("opinion entered"), page->AboutOpinion()->toPlainText(),
                 MarketValueParagraph::compose({QStringLiteral("12/04/2021"), QStringLiteral("Mahindra"),
                                                QStringLiteral("Scorpio N"), QStringLiteral("18/02/2025"),
                                                QStringLiteral("Athwa Lines"), QStringLiteral("1100000")}));
        typeInto(page->AboutOpinion(),
                 QStringLiteral("The market value of the vehicle on the day of the theft"));
        typeInto(page->rstxt(), QStringLiteral("985000"));
        // Leaves the amount box before the remark is typed, as a user would. The amount is stored
        // as 985000 and printed as 985000.00.
        press(Qt::Key_Tab);
        typeInto(page->Remark(), QStringLiteral("Keys of the vehicle received: 2"));
        typeInto(page->Enclose(), QStringLiteral("Copy of FIR"));
        clickTab(w->C1Tab1(), Theft_Opinion::FeeBillTab);
        s.typeFeeBill(*w->feeBill(), QStringLiteral("1800"));
        s.grab(QStringLiteral("20-feebill"));
        // The report already has its number from the first save, so isNewReport() gives nothing to
        // wait for here.
        press(Qt::Key_S, Qt::ControlModifier);
        s.expectStored(QStringLiteral("stored opinion amount"),
                       QStringLiteral("SELECT AssessedRs FROM TheftOpinion WHERE Transactionno = ?"), m_id,
                       QStringLiteral("985000"));
        // Counts the rows instead of reading one, so a travel row written twice would show as 2.
        s.expectStored(QStringLiteral("stored travel rows"),
                       QStringLiteral("SELECT COUNT(*) FROM travelling_details WHERE Transactionno = ?"),
                       m_id, QStringLiteral("1"));
        s.stageDone();
    }

    void printed()
    {
        Theft_Opinion* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        const QString text = s.printToPdf(QStringLiteral("theft"));
        // Some values are printed in another form than they were typed: make and model are joined
        // into one text, the two period dates are linked by "to" with slashes added to the second,
        // and the amount gains two decimals.
        s.expectHolds(
            text,
            {QStringLiteral("GJ-05-CD-7788"), QStringLiteral("CLM/TH/2025/91"), QStringLiteral("18/02/2025"),
             QStringLiteral("Kiran M. Desai"), QStringLiteral("National Insurance Co. Ltd."),
             QStringLiteral("Umra Police Station"), QStringLiteral("Keys of the vehicle received: 2"),
             QStringLiteral("Mahindra Scorpio N"), QStringLiteral("01/05/2024 to 30/04/2025"),
             QStringLiteral("12/04/2021"), QStringLiteral("985000.00"), QStringLiteral("Copy of FIR")});
        s.stageDone();
    }

    void reopened()
    {
        Theft_Opinion* w = report();
        QVERIFY(w);
        // Read before reopening, because w must not be used once the window has been replaced.
        // Being plain strings, the values outlive it.
        m_shown = shownValues(w);
        Theft_Opinion* again = s.reopen<Theft_Opinion>(Theft_Opinion::ReportTypeNumber);
        QVERIFY(again);
        // Makes sure that the same report came back before its values are compared.
        QCOMPARE(again->transactionno(), m_id);
        s.compareShown(m_shown, shownValues(again));
        s.grab(QStringLiteral("30-reopened"));
        s.stageDone();
    }
};

QTEST_MAIN(TestTheftJourney)
#include "tst_theftjourney.moc"
