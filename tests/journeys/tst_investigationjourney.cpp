/*
 * Takes one investigation report through the main window in four stages: typed and saved, billed,
 * printed, then closed and opened again. Qt Test runs the private slots in the order they are
 * declared, and each later stage works on the window the stage before it left open. The first save
 * puts the transaction number in m_id, by which the later stages find the stored rows and
 * recognise the reopened report. What the window shows before and after the reopening is gathered
 * into maps and compared.
 */
#include "JourneyMasters.h"
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "claimreport/ReportHeadingLine.h"
#include "feebill/FeeBillPage.h"
#include "investigation/Investigation.h"
#include "particulars/ParticularsGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

// An investigation report typed by keyboard and mouse through the main window: every
// particular, the description and the report text, the fee bill; saved, printed, closed
// and opened again.
class TestInvestigationJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("investigation-")};
    // Stays 0 until details() has saved the report, so feeBill() and reopened() depend on that
    // stage having come through.
    qint32 m_id = 0;

    // Looked up anew in each stage instead of being kept in a member, because the reopening
    // replaces the window. The callers check the result for null before they use it.
    Investigation* report() const { return s.child<Investigation>(); }

    // Reads the boxes of the window, not the database, into a map keyed by caption. It has to
    // click through the tabs to do so, and it ends on the details tab whichever tab was in front
    // before. A new key must differ from those the add helpers use, since QMap::insert replaces
    // the value of a key already there.
    static QMap<QString, QString> shownValues(Investigation* w)
    {
        QMap<QString, QString> values;
        ReportJourney::addHeading(values, *w->headingLine());
        clickTab(w->C1Tab1(), Investigation::DetailsTab);
        ReportJourney::addParticulars(values, *w->fg());
        values.insert(QStringLiteral("description"), w->RichTextBox2()->toPlainText());
        clickTab(w->C1Tab1(), Investigation::ReportTextTab);
        values.insert(QStringLiteral("report text"), w->RichTextBox3()->toPlainText());
        clickTab(w->C1Tab1(), Investigation::FeeBillTab);
        ReportJourney::addFeeBill(values, *w->feeBill());
        clickTab(w->C1Tab1(), Investigation::DetailsTab);
        return values;
    }

private Q_SLOTS:
    void initTestCase() { s.start(addJourneyMasters); }
    void cleanupTestCase() { s.finish(); }

    // Makes the first save, which the other stages build on. A failing QVERIFY leaves only this
    // slot: the later slots still run, then with m_id at 0.
    void details()
    {
        s.clickRibbon(Cmd::NewInvestigation);
        Investigation* w = report();
        QVERIFY(w);
        s.maximizeChild();
        clickTab(w->C1Tab1(), Investigation::DetailsTab);
        // The day comes first: 06/01/2025 has to be taken as 6 January, not as 1 June.
        s.typeReportDate(*w->headingLine(), QStringLiteral("06/01/2025"), QDate(2025, 1, 6));
        // With two points 2.15.000 is no number, so the cell has to refuse it. This comes before
        // the real entries, so that the 215000 typed into the same field below is the value that
        // gets saved.
        s.enterRefused(*w->fg(), QStringLiteral("TotalClaimAmount"), QStringLiteral("2.15.000"));
        // Periodtodate and dateofAlltmentofSurvey1 are given without slashes, the other date
        // fields with them, so one pass covers both ways of typing. Companycode and Branchautocode
        // carry a third value, the master that belongs to the typed N.
        s.enterFields(*w->fg(), {
                                    {"Companycode", "N", JourneyInsurer},
                                    {"Branchautocode", "N", JourneyOffice},
                                    {"Dear", "Sir"},
                                    {"Ref", "Your letter NI/CL/221 of 02/01/2025"},
                                    {"PolicyNo", "NI/31/2024/7710"},
                                    {"Policycover", "Package"},
                                    {"PeriodFromdate", "15/06/2024"},
                                    {"Periodtodate", "14062025"},
                                    {"SumInsured", "850000"},
                                    {"Claimno", "CLM/IN/2025/44"},
                                    {"INSURED", "Harish B. Joshi"},
                                    {"INSUREDADDRESS", "5 Ghod Dod Road, Surat"},
                                    {"Invistigationof", "Genuineness of the accident"},
                                    {"AccidentTheft", "Accident"},
                                    {"Dateandtimeofaccident", "28/12/2024"},
                                    {"Address3", "Near Sarthana Jakat Naka"},
                                    {"TotalClaimAmount", "215000"},
                                    {"dateofAlltmentofSurvey1", "03012025"},
                                    {"Dateandtimeofsurvey1", "04/01/2025"},
                                    {"Placeofsurvy", "Sarthana"},
                                    {"PersonPresentDurngSurv", "The insured himself"},
                                    {"SurveyedBy", "A. R. Mehta"},
                                    {"enclose", "Statement of the driver"},
                                });
        // This box belongs to the details tab, which is still in front; the next one needs its own
        // tab clicked first.
        typeInto(w->RichTextBox2(), QStringLiteral("The vehicle met with an accident at night."));
        clickTab(w->C1Tab1(), Investigation::ReportTextTab);
        typeInto(w->RichTextBox3(),
                 QStringLiteral("The driver held a valid license on the day of the accident."));
        s.grab(QStringLiteral("10-report"));
        press(Qt::Key_S, Qt::ControlModifier);
        // Waits while events are handled until the report stops being new. Only then is its number
        // read, since every query below depends on it.
        QTRY_VERIFY(!w->isNewReport());
        m_id = w->transactionno();
        s.expectStored(QStringLiteral("stored claim"),
                       QStringLiteral("SELECT Claimno FROM PolicyMaster WHERE Transactionno = ?"), m_id,
                       QStringLiteral("CLM/IN/2025/44"));
        // The amount has to be in the table just as typed, without separators or decimals, and
        // with nothing left of the refused entry.
        s.expectStored(QStringLiteral("stored claim amount"),
                       QStringLiteral("SELECT TotalClaimAmount FROM PolicyMaster WHERE Transactionno = ?"),
                       m_id, QStringLiteral("215000"));
        s.stageDone();
    }

    void feeBill()
    {
        Investigation* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), Investigation::FeeBillTab);
        s.typeFeeBill(*w->feeBill(), QStringLiteral("3000"));
        // The report has been saved once already, so isNewReport() can't tell when this save is
        // done. The row count below is what proves it.
        press(Qt::Key_S, Qt::ControlModifier);
        s.grab(QStringLiteral("20-feebill"));
        // One row exactly: 0 would mean that the travel line was not saved, 2 that it was saved
        // twice.
        s.expectStored(QStringLiteral("stored travel rows"),
                       QStringLiteral("SELECT COUNT(*) FROM travelling_details WHERE Transactionno = ?"),
                       m_id, QStringLiteral("1"));
        s.stageDone();
    }

    void printed()
    {
        Investigation* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), Investigation::DetailsTab);
        const QString text = s.printToPdf(QStringLiteral("investigation"));
        // The insurer's full name was not typed as free text but chosen through Companycode, so
        // finding it shows that the chosen master reaches the print. The other texts are looked
        // for just as details() typed them.
        s.expectHolds(text, {QStringLiteral("CLM/IN/2025/44"), QStringLiteral("NI/31/2024/7710"),
                             QStringLiteral("Harish B. Joshi"), QStringLiteral("28/12/2024"),
                             QStringLiteral("National Insurance Co. Ltd."),
                             QStringLiteral("Genuineness of the accident"),
                             QStringLiteral("Statement of the driver"),
                             QStringLiteral("The driver held a valid license on the day of the accident.")});
        s.stageDone();
    }

    void reopened()
    {
        Investigation* w = report();
        QVERIFY(w);
        // Has to be read before reopen(), because w stands for the window that gets closed and is
        // not used after that.
        const QMap<QString, QString> before = shownValues(w);
        Investigation* again = s.reopen<Investigation>(Investigation::ReportTypeNumber);
        QVERIFY(again);
        // Compared before the values: a mismatch ends the slot here, so the boxes of some other
        // report are never held against this one.
        QCOMPARE(again->transactionno(), m_id);
        s.compareShown(before, shownValues(again));
        s.grab(QStringLiteral("30-reopened"));
        s.stageDone();
    }
};

// The Q_OBJECT class is defined in this .cpp, so the output of moc has to be included below the
// class for its slots to be found.
QTEST_MAIN(TestInvestigationJourney)
#include "tst_investigationjourney.moc"
