/*
 * Drives the main window with real clicks and keys, then compares three views of the same
 * findings: the grid, the rows of Reinspectionpartdetails, and the grid again after closing and
 * reopening. One final report is seeded before the tests and all of them share that database, so
 * stored findings are read by the report's own transaction number. Findings are flattened to
 * "part:remark" strings joined by a bar, which lets one comparison cover content, order and count.
 * Each test waits for the report to stop being new before it reads the database, because the
 * transaction number and rows are only looked at after the save.
 */
#include "JourneyMasters.h"
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "claimreport/ReportHeadingLine.h"
#include "motor/MotorReport.h"
#include "particulars/ParticularsGrid.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "reinspection/PartFindingsPage.h"
#include "reinspection/ReinspectionReport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

namespace {

// Ties the three seeded tables together and is also the number looked for in Open Report when the
// export test opens this report.
constexpr qint32 Final = 90;

// A saved motor final report on the journey's office and model whose assessment holds three
// spare parts, one more deleted, and a labour line.
void addFinalReport()
{
    addJourneyMasters();
    Transaction rows;
    DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, Shiftto, PolicyCode, "
                    "Companycode, Branchautocode, INSURED, PolicyNo, Claimno, PeriodFromdate, Periodtodate, "
                    "Dateandtimeofaccident, dateofAlltmentofSurvey1, Dateandtimeofsurvey1) "
                    "VALUES (?, 4, 'MF-4/2026', '2026-02-02', 'FIN', 1, 40000, 70000, 'Kiran Parmar', 'POL-1', "
                    "'CLM-1', '2025-04-01', '2026-03-31', '2026-01-10', '2026-01-12', '2026-01-13')",
                    {Final});
    DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo, dateofregistration, Modlno) "
                    "VALUES (?, 'GJ05 AB 1234', '2022-05-01', 70002)",
                    {Final});
    // Every line gets the remark 'Replace', so a carried part is expected as "Front
    // bumper:Replace". srno counts within a group, which is why the labour line can use 1 again
    // under group 2.
    const auto line = [](int srno, int group, const char* name, bool deleted) {
        DbCon().execute("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, remark, "
                        "DELITM) VALUES (?, ?, 1, ?, ?, 'Replace', ?)",
                        {Final, group, srno, QString::fromLatin1(name), deleted});
    };
    line(1, 1, "Front bumper", false);
    line(2, 1, "Headlamp assembly", false);
    // Placed between two live parts, so the export has to step over a gap: srno 1, 2 and 4 are
    // expected, in that order.
    line(3, 1, "Deleted part", true);
    line(4, 1, "Bonnet", false);
    // Has the same remark as the parts and is not deleted, so its group is what should keep it out
    // of the findings.
    line(1, 2, "Denting labour", false);
    rows.commit();
}

QStringList storedFindings(qint32 transactionno)
{
    // The inner SELECT sorts before group_concat joins the rows. IFNULL matters because joining
    // text to NULL gives NULL, and group_concat skips NULLs: a part without a remark would vanish
    // instead of reading "Bonnet:". With no rows at all the result is an empty list.
    return scalar(QStringLiteral("SELECT group_concat(partname || ':' || IFNULL(remark, ''), '|') FROM (SELECT * "
                                 "FROM Reinspectionpartdetails WHERE transactionno = ? ORDER BY rentrnid)"),
                  {transactionno})
        .split(u'|', Qt::SkipEmptyParts);
}

QStringList shownFindings(const VeskGrid& g)
{
    // Row 0 is left out, and so is a row without a part name. Blank rows of the grid therefore do
    // not disturb the comparison with storedFindings(), but a remark entered without a part would
    // go unseen here.
    QStringList rows;
    for (int r = 1; r < g.rows(); ++r)
        if (!g.textMatrix(r, PartFindingsPage::PartName).isEmpty())
            rows << g.textMatrix(r, PartFindingsPage::PartName) + u':' + g.textMatrix(r, PartFindingsPage::Remarks);
    return rows;
}

int headingRows(const ParticularsGrid& fg)
{
    // Tests use only zero against more than zero, so adding a heading to the particulars does not
    // break them.
    int headings = 0;
    for (int r = 1; r < fg.grid()->rows(); ++r)
        headings += fg.grid()->isHeadingRow(r) ? 1 : 0;
    return headings;
}

} // namespace

// The findings of a re-inspection before its first save, typed by keyboard and mouse through
// the main window or carried over from a final report: the first save stores them, and the
// report not yet saved is said once, when the findings grid first takes the keyboard.
class TestNewReinspectionJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("new-reinspection-")};

    // Looked up afresh on each call because the tests close and reopen the window; null is how
    // they recognise that it has closed.
    ReinspectionReport* report() const { return s.child<ReinspectionReport>(); }

    int notSavedMessages() const
    {
        // Counts since the script was last cleared, and only this one text, so other messages do
        // not change the result.
        int count = 0;
        for (const ShownMessage& m : s.f.m_script->shown())
            count += m.text == PartFindingsPage::NotSavedMessage ? 1 : 0;
        return count;
    }

    // Closed from the ribbon and opened again from Open Report.
    ReinspectionReport* reopened(qint32 transactionno)
    {
        s.clickRibbon(Cmd::Close);
        // The old window must be gone before the list is used, or report() could hand back the
        // closed report as if it were the reopened one. A miss is recorded without stopping, so
        // callers check the returned pointer themselves.
        if (!QTest::qWaitFor([this] { return !report(); }, 5000))
            s.miss(QStringLiteral("the report stayed open after Close"));
        if (!openFromList(2, QString::number(transactionno)))
            s.miss(QStringLiteral("no report %1 in Open Report").arg(transactionno));
        s.maximizeChild();
        return report();
    }

private Q_SLOTS:
    void initTestCase() { s.start(addFinalReport); }
    void cleanupTestCase() { s.finish(); }

    // A finding typed into a new report: the message comes with the tab, before a key, and
    // at no key after it; every key goes into the cell clicked and the cells Enter and Tab
    // move to. Ctrl+S stores the finding, which the report shows when opened again.
    void findingsTypedBeforeTheFirstSave()
    {
        s.clickRibbon(Cmd::NewReinspection);
        ReinspectionReport* w = report();
        QVERIFY(w);
        s.maximizeChild();
        s.expectTrue(QStringLiteral("a new report's particulars under their headings"), headingRows(*w->fg()) > 0);
        s.enterFields(*w->fg(), {{"Companycode", "N", JourneyInsurer},
                                 {"Branchautocode", "N", JourneyOffice},
                                 {"Makeno", "M", "Mahindra"},
                                 {"Modlno", "S", "Scorpio N"}});
        // Drops whatever was shown while the particulars were filled in, so the counts below start
        // with the click on the tab.
        s.f.m_script->clear();
        clickTab(w->C1Tab1(), ReinspectionReport::FindingsTab);
        // The grid takes the keyboard with its tab: the message comes then, before a key.
        s.expect(QStringLiteral("messages when the tab shows"), QString::number(notSavedMessages()),
                 QStringLiteral("1"));
        VeskGrid& found = *w->findings()->FgPD();
        clickCell(found, 1, PartFindingsPage::PartName);
        // Takes the size of the whole list, not just the not-saved text, so a different message
        // appearing here fails too.
        s.expect(QStringLiteral("messages in all at the first click"), QString::number(s.f.m_script->shown().size()),
                 QStringLiteral("1"));
        type(QStringLiteral("Headlamp assembly"));
        s.expectTrue(QStringLiteral("typing into the cell clicked"), found.isEditing() && found.row() == 1 &&
                                                                         found.col() == PartFindingsPage::PartName);
        press(Qt::Key_Return);
        s.landOn(found, 1, PartFindingsPage::Replaced, QStringLiteral("the part's name, Enter"));
        press(Qt::Key_Tab);
        s.landOn(found, 1, PartFindingsPage::Salvage, QStringLiteral("Part Replaced, Tab"));
        press(Qt::Key_Tab);
        s.landOn(found, 1, PartFindingsPage::Remarks, QStringLiteral("Salvage Available, Tab"));
        type(QStringLiteral("with new genuine part"));
        press(Qt::Key_Return);
        // Enter ends the edit, and the wait makes sure the remark has left the editor before the
        // next click moves the current cell.
        QTRY_VERIFY(!found.isEditing());
        // A click elsewhere in the grid says it no more.
        clickCell(found, 1, PartFindingsPage::PartName);
        s.expect(QStringLiteral("messages before the save"), QString::number(s.f.m_script->shown().size()),
                 QStringLiteral("1"));
        s.expect(QStringLiteral("findings typed"), shownFindings(found).join(u'|'),
                 QStringLiteral("Headlamp assembly:with new genuine part"));

        press(Qt::Key_S, Qt::ControlModifier);
        // The save is taken as done once the report is no longer new; the transaction number used
        // below is read only after that.
        QTRY_VERIFY(!w->isNewReport());
        s.expect(QStringLiteral("not-saved messages in all"), QString::number(notSavedMessages()),
                 QStringLiteral("1"));
        s.expect(QStringLiteral("findings stored by the first save"), storedFindings(w->transactionno()).join(u'|'),
                 QStringLiteral("Headlamp assembly:with new genuine part"));
        // Kept as a plain value because reopened() closes the window w points to, and w is not
        // used after that.
        const qint32 id = w->transactionno();
        ReinspectionReport* again = reopened(w->transactionno());
        QVERIFY(again);
        QCOMPARE(again->transactionno(), id);
        clickTab(again->C1Tab1(), ReinspectionReport::FindingsTab);
        s.expect(QStringLiteral("findings reopened"), shownFindings(*again->findings()->FgPD()).join(u'|'),
                 QStringLiteral("Headlamp assembly:with new genuine part"));
        s.clickRibbon(Cmd::Close);
        QTRY_VERIFY(!report());
        s.stageDone();
    }

    // A part name still being typed when Ctrl+S comes is stored with the report.
    void aFindingStillBeingTypedAtTheFirstSave()
    {
        s.clickRibbon(Cmd::NewReinspection);
        ReinspectionReport* w = report();
        QVERIFY(w);
        s.maximizeChild();
        s.enterFields(*w->fg(), {{"Companycode", "N", JourneyInsurer},
                                 {"Branchautocode", "N", JourneyOffice},
                                 {"Makeno", "M", "Mahindra"},
                                 {"Modlno", "S", "Scorpio N"}});
        clickTab(w->C1Tab1(), ReinspectionReport::FindingsTab);
        VeskGrid& found = *w->findings()->FgPD();
        clickCell(found, 1, PartFindingsPage::PartName);
        type(QStringLiteral("Bonnet"));
        // No Enter or Tab has ended the edit, so the save itself has to take the text out of the
        // open editor.
        s.expectTrue(QStringLiteral("the part name still being typed"), found.isEditing());
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w->isNewReport());
        // The empty half after the colon is the remark that was never typed, whether stored as
        // NULL or as an empty text.
        s.expect(QStringLiteral("the part being typed stored"), storedFindings(w->transactionno()).join(u'|'),
                 QStringLiteral("Bonnet:"));
        s.expect(QStringLiteral("the part's cell"), found.textMatrix(1, PartFindingsPage::PartName),
                 QStringLiteral("Bonnet"));
        s.clickRibbon(Cmd::Close);
        QTRY_VERIFY(!report());
        s.stageDone();
    }

    // Export to reinspection: the new report shows the particulars without their headings
    // and the final report's spare parts; its first Ctrl+S stores every part.
    void exportedFromAFinalReport()
    {
        QVERIFY(openFromList(0, QString::number(Final)));
        auto* final = s.child<MotorReport>();
        QVERIFY(final);
        // Clears the messages shown while the final report was being opened.
        s.f.m_script->clear();
        click(final->PushButton5());
        QTRY_VERIFY(report());
        ReinspectionReport* w = report();
        s.maximizeChild();
        // Export only opens a filled-in report; nothing is stored under a number of its own until
        // Ctrl+S below.
        QVERIFY(w->isNewReport());
        s.expect(QStringLiteral("heading rows of the exported report"), QString::number(headingRows(*w->fg())),
                 QStringLiteral("0"));
        s.expect(QStringLiteral("exported insured"), w->fg()->valueOf(QStringLiteral("INSURED")),
                 QStringLiteral("Kiran Parmar"));
        // The three live parts in srno order, each with its Assessment remark; "Deleted part" and
        // "Denting labour" must be missing.
        const QString carried = QStringLiteral("Front bumper:Replace|Headlamp assembly:Replace|Bonnet:Replace");
        s.expect(QStringLiteral("findings carried"), shownFindings(*w->findings()->FgPD()).join(u'|'), carried);

        // The findings tab has not been clicked in this test, so the save must store the carried
        // rows without the user ever visiting their page.
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w->isNewReport());
        s.expect(QStringLiteral("carried findings stored by the first save"),
                 storedFindings(w->transactionno()).join(u'|'), carried);
        ReinspectionReport* again = reopened(w->transactionno());
        QVERIFY(again);
        // The same report had no heading rows when exported, so this shows that they come with
        // reopening and not with the stored data being different.
        s.expectTrue(QStringLiteral("the saved report opened again under its headings"), headingRows(*again->fg()) > 0);
        s.expect(QStringLiteral("exported insured reopened"), again->fg()->valueOf(QStringLiteral("INSURED")),
                 QStringLiteral("Kiran Parmar"));
        clickTab(again->C1Tab1(), ReinspectionReport::FindingsTab);
        s.expect(QStringLiteral("carried findings reopened"), shownFindings(*again->findings()->FgPD()).join(u'|'),
                 carried);
        s.stageDone();
    }
};

// The include that follows is needed because the class with Q_OBJECT is declared in a .cpp, so its
// generated code has to be compiled in here.
QTEST_MAIN(TestNewReinspectionJourney)
#include "tst_newreinspectionjourney.moc"
