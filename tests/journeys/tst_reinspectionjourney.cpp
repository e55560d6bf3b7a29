/*
 * Takes one re-inspection report through its life in the real main window, from the export that
 * creates it to its reopening from the database. The test slots run in the order they are declared
 * and build on one another: the slots after the export look the report up as the journey's child
 * window, so one of them run alone finds no report. Two transaction numbers kept in members carry
 * the reports' identity between slots. The last slot reads the shown values into a map before and
 * after reopening and compares the two maps.
 */
#include "JourneyMasters.h"
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "claimreport/ReportHeadingLine.h"
#include "feebill/FeeBillPage.h"
#include "motor/MotorReport.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "reinspection/PartFindingsPage.h"
#include "reinspection/ReinspectionReport.h"

#include <QPushButton>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

// A saved motor final report exported to a new re-inspection, which is then typed by
// keyboard and mouse through the main window: the particulars the final report did not
// give, a part found, the heading and conclusion, the fee bill; saved, printed, closed and
// opened again.
class TestReinspectionJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("reinspection-")};
    // Number of the final report that the export started from, set once it is saved; the
    // re-inspection must get a different one.
    qint32 m_final = 0;
    // Number of the re-inspection itself, set by its first save in particulars(). Stored rows are
    // queried by it, and the reopened window must carry it.
    qint32 m_id = 0;

    // Looked up afresh on each call instead of being kept, since reopening replaces the window. A
    // null result means no such child is open, which is why the slots check it before use.
    ReinspectionReport* report() const { return s.child<ReinspectionReport>(); }

    // Collects what the window shows into a map of name to text, so that two windows can be
    // compared entry by entry. It clicks through the tabs and so changes which one is in front.
    // The window is a parameter because reopened() calls this for the old one and the new one.
    static QMap<QString, QString> shownValues(ReinspectionReport* w)
    {
        QMap<QString, QString> values;
        ReportJourney::addHeading(values, *w->headingLine());
        clickTab(w->C1Tab1(), ReinspectionReport::ReportTab);
        ReportJourney::addParticulars(values, *w->fg());
        clickTab(w->C1Tab1(), ReinspectionReport::FindingsTab);
        const VeskGrid& found = *w->findings()->FgPD();
        for (int r = 1; r < found.rows(); ++r)
            if (!found.textMatrix(r, PartFindingsPage::PartName).isEmpty())
                values.insert(QStringLiteral("finding %1").arg(r),
                              QStringList{found.textMatrix(r, PartFindingsPage::PartName),
                                          found.textMatrix(r, PartFindingsPage::Replaced),
                                          found.textMatrix(r, PartFindingsPage::Salvage),
                                          found.textMatrix(r, PartFindingsPage::Remarks)}
                                  .join(QLatin1Char('|')));
        clickTab(w->C1Tab1(), ReinspectionReport::TextsTab);
        values.insert(QStringLiteral("heading"), w->reinspectionheading()->toPlainText());
        values.insert(QStringLiteral("conclusion"), w->Remark()->toPlainText());
        clickTab(w->C1Tab1(), ReinspectionReport::BillTab);
        ReportJourney::addFeeBill(values, *w->feeBill());
        clickTab(w->C1Tab1(), ReinspectionReport::ReportTab);
        return values;
    }

private Q_SLOTS:
    void initTestCase() { s.start(addJourneyMasters); }
    void cleanupTestCase() { s.finish(); }

    // A final report with its particulars, saved, then Export to reinspection.
    void exportedFromFinal()
    {
        s.clickRibbon(Cmd::NewFinal);
        auto* final = s.child<MotorReport>();
        QVERIFY(final);
        s.maximizeChild();
        // An entry of two parts is a field and the text typed into it. An entry of three parts
        // types a first letter and names the choice it must lead to: "M" in Makeno has to give
        // "Mahindra". Dates are entered both with slashes and as eight plain digits.
        s.enterFields(*final->fg(), {
                                        {"PolicyNo", "NI/31/2024/6001"},
                                        {"Claimno", "CLM/MO/2025/61"},
                                        {"Companycode", "N", JourneyInsurer},
                                        {"Branchautocode", "N", JourneyOffice},
                                        {"INSURED", "Meena P. Rana"},
                                        {"Makeno", "M", "Mahindra"},
                                        {"Modlno", "S", "Scorpio N"},
                                        {"RegistereNo", "GJ-05-EF-1212"},
                                        {"dateofregistration", "10/08/2023"},
                                        {"PeriodFromdate", "01/07/2024"},
                                        {"Periodtodate", "30062025"},
                                        {"Dateandtimeofaccident", "02/02/2025"},
                                        {"dateofAlltmentofSurvey1", "03022025"},
                                        {"Dateandtimeofsurvey1", "04/02/2025"},
                                    });
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!final->isNewReport());
        // Read after the wait above, when the report has been stored under its number.
        m_final = final->m_transactionno;
        click(final->PushButton5());
        QTRY_VERIFY(report());
        ReinspectionReport* w = report();
        s.maximizeChild();
        s.grab(QStringLiteral("10-exported"));
        // The expected texts are those of the final report, with the one-letter choices in their
        // full names: "N" typed there must arrive here as the insurer's whole name.
        for (const auto& [field, value] :
             {std::pair{"PolicyNo", "NI/31/2024/6001"}, std::pair{"Claimno", "CLM/MO/2025/61"},
              std::pair{"INSURED", "Meena P. Rana"}, std::pair{"RegistereNo", "GJ-05-EF-1212"},
              std::pair{"Companycode", "National Insurance Co. Ltd."}, std::pair{"Makeno", "Mahindra"},
              std::pair{"Modlno", "Scorpio N"}})
            s.expect(QStringLiteral("exported ") + QLatin1String(field),
                     w->fg()->valueOf(QLatin1String(field)), QLatin1String(value));
        s.stageDone();
    }

    void particulars()
    {
        ReinspectionReport* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), ReinspectionReport::ReportTab);
        s.typeReportDate(*w->headingLine(), QStringLiteral("21/02/2025"), QDate(2025, 2, 21));
        // The periods and the accident date are typed again with the values of the final report.
        // Dateandtimeofsurvey1 gets 20/02/2025 instead of the final report's 04/02/2025, so the
        // stored and printed checks can tell the re-inspection's date from the survey's.
        s.enterFields(*w->fg(), {
                                    {"PolicyIssuAuth", "Divisional Office, Surat"},
                                    {"PeriodFromdate", "01/07/2024"},
                                    {"Periodtodate", "30062025"},
                                    {"INSUREDADDRESS", "9 Vesu Main Road, Surat"},
                                    {"Hpawith", "HDFC Bank"},
                                    {"MakeModalyear", "2023"},
                                    {"chassisno", "MA1NB2ZR8P6C44556"},
                                    {"enginno", "ZRP6C77889"},
                                    {"classofVehicle", "Private car"},
                                    {"ODOMITER", "18250"},
                                    {"Repnotext", "FS-61/2025"},
                                    {"Dateandtimeofaccident", "02/02/2025"},
                                    {"dateofAlltmentofSurvey1", "03022025"},
                                    {"Dateandtimeofsurvey1", "20/02/2025"},
                                    {"Dateandtimeofsurvey", "11:30 AM"},
                                    {"Placeofsurvy", "Shree Ganesh Motors, Udhna"},
                                    {"Othertext", "Job card 7781"},
                                    {"PersonDuringSurvey", "Mr. Nilesh, works manager"},
                                    {"Surveyors", "A. R. Mehta"},
                                });
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w->isNewReport());
        m_id = w->transactionno();
        // An equal number would mean that the re-inspection was saved over the final report.
        QVERIFY(m_id != m_final);
        // Cut to its first ten characters, the stored value is the bare ISO date, so a time of day
        // after it does not matter: 20/02/2025 as typed has to read 2025-02-20.
        s.expect(
            QStringLiteral("stored re-inspection date"),
            scalar(QStringLiteral("SELECT Dateandtimeofsurvey1 FROM PolicyMaster WHERE Transactionno = ?"),
                   {m_id})
                .left(10),
            QStringLiteral("2025-02-20"));
        s.stageDone();
    }

    void findingsTextsAndBill()
    {
        ReinspectionReport* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), ReinspectionReport::FindingsTab);
        VeskGrid& found = *w->findings()->FgPD();
        // The part ended with Enter; a new line comes with both ticks: the part was replaced,
        // its salvage is not available, so that tick is taken off with Space.
        clickCell(found, 1, PartFindingsPage::PartName);
        type(QStringLiteral("Front bumper"));
        press(Qt::Key_Return);
        s.landOn(found, 1, PartFindingsPage::Replaced, QStringLiteral("the part's name, Enter"));
        s.expectTrue(QStringLiteral("a new line's part replaced"),
                     found.isChecked(1, PartFindingsPage::Replaced));
        press(Qt::Key_Tab);
        s.landOn(found, 1, PartFindingsPage::Salvage, QStringLiteral("Part Replaced, Tab"));
        press(Qt::Key_Space);
        s.expectTrue(QStringLiteral("salvage tick taken off by Space"),
                     !found.isChecked(1, PartFindingsPage::Salvage));
        press(Qt::Key_Tab);
        s.landOn(found, 1, PartFindingsPage::Remarks, QStringLiteral("Salvage Available, Tab"));
        type(QStringLiteral("Replaced with a new one"));
        press(Qt::Key_Return);
        // The editor has to be closed before the cells are read, otherwise the remark could still
        // be in the editor and not yet in the grid.
        QTRY_VERIFY(!found.isEditing());
        s.expect(QStringLiteral("part found"), found.textMatrix(1, PartFindingsPage::PartName),
                 QStringLiteral("Front bumper"));
        s.expect(QStringLiteral("part remark"), found.textMatrix(1, PartFindingsPage::Remarks),
                 QStringLiteral("Replaced with a new one"));
        clickTab(w->C1Tab1(), ReinspectionReport::TextsTab);
        typeInto(w->reinspectionheading(), QStringLiteral("We re-inspected the vehicle after its repairs."));
        typeInto(w->Remark(), QStringLiteral("The repairs were carried out as assessed."));
        clickTab(w->C1Tab1(), ReinspectionReport::BillTab);
        s.typeFeeBill(*w->feeBill(), QStringLiteral("600"));
        press(Qt::Key_S, Qt::ControlModifier);
        s.grab(QStringLiteral("20-feebill"));
        // This is the second save of the same report, and the count is taken for its number alone,
        // so one row shows that the bill was stored once.
        s.expectStored(QStringLiteral("stored travel rows"),
                       QStringLiteral("SELECT COUNT(*) FROM travelling_details WHERE Transactionno = ?"),
                       m_id, QStringLiteral("1"));
        s.stageDone();
    }

    void printed()
    {
        ReinspectionReport* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), ReinspectionReport::ReportTab);
        const QString text = s.printToPdf(QStringLiteral("reinspection"));
        // The texts come from different stages: claim number, vehicle, insured and insurer from
        // the export, the date from particulars(), the part and the conclusion from the findings
        // and texts tabs. One missing from the print points to the stage whose data was lost.
        s.expectHolds(text, {QStringLiteral("CLM/MO/2025/61"), QStringLiteral("GJ-05-EF-1212"),
                             QStringLiteral("Meena P. Rana"), QStringLiteral("20/02/2025"),
                             QStringLiteral("National Insurance Co. Ltd."), QStringLiteral("Front bumper"),
                             QStringLiteral("The repairs were carried out as assessed.")});
        s.stageDone();
    }

    void reopened()
    {
        ReinspectionReport* w = report();
        QVERIFY(w);
        // The values have to be taken first, because the old window is closed by the reopening and
        // w must not be used after it.
        const QMap<QString, QString> before = shownValues(w);
        ReinspectionReport* again = s.reopen<ReinspectionReport>(2);
        QVERIFY(again);
        // Checked before the values, so that a different report with similar contents cannot pass
        // for this one.
        QCOMPARE(again->transactionno(), m_id);
        s.compareShown(before, shownValues(again));
        s.grab(QStringLiteral("30-reopened"));
        s.stageDone();
    }
};

// Generates main() for the class. As the class is declared in a .cpp file, the meta-object code
// moc makes for it has to be included below, after the class.
QTEST_MAIN(TestReinspectionJourney)
#include "tst_reinspectionjourney.moc"
