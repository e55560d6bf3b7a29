/*
 * Drives the report submission window with simulated clicks and keys, then checks what the window
 * shows and what PolicyMaster holds. The slots run in declaration order and share one main window:
 * submitted() saves report 4 and leaves its window open, reopened() compares that window with a
 * newly opened one, and typedOnceChosen() carries on in the window left by reopened(). A later
 * slot therefore relies on the earlier ones having run.
 */
#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "PacedTyping.h"
#include "RegisterFixture.h"
#include "UserInput.h"
#include "app/CommandIds.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "registers/ReportSubmision.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

namespace {

// Typed in submitted() but first checked in reopened(), through the plain text that shown() reads.
const QString note = QStringLiteral("Handed over at the divisional office.");

// The reports the list shows, by their key.
QStringList listed(const VeskGrid& grid)
{
    // Starting below the fixed rows and skipping empty keys keeps headings and blank rows out of
    // the counts.
    QStringList keys;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (!grid.textMatrix(r, 0).isEmpty())
            keys << grid.textMatrix(r, 0);
    return keys;
}

} // namespace

// A report's submission by key and mouse: found by a typed search, its submission date
// typed with and without slashes, ticked submitted, saved with Ctrl+S, then found among the
// submitted reports after the window was closed and opened again.
class TestSubmissionJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    JourneyChecks m_checks;

    // Looked up afresh at each call. The cast gives null when there is no active child or it is of
    // another type, which is how reopened() notices that the window has closed.
    ReportSubmision* window() const { return qobject_cast<ReportSubmision*>(f.m_main->activeChild()); }

    // Copies the values out as strings, so a map taken from one window can still be compared after
    // that window is gone.
    static QMap<QString, QString> shown(const ReportSubmision& w)
    {
        return {{QStringLiteral("report no"), w.TxtReportNo()->text()},
                {QStringLiteral("date"), w.DtSubmsion()->text()},
                {QStringLiteral("submitted"), w.ChkSubmit()->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not")},
                {QStringLiteral("hub"), w.IsDigitalPhoto()->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not")},
                {QStringLiteral("note"), w.RtfNote()->toPlainText()}};
    }

    // The report found by its insured and opened by a double click.
    void openInsured(ReportSubmision& w, const QString& insured)
    {
        // An earlier call ends on tab 1, so the list page has to be brought forward before the
        // search.
        clickTab(w.C1Tab1(), 0);
        choose(w.CmbSerch(), QStringLiteral("INSURED"));
        typeInto(w.SerchBy(), insured);
        VeskGrid& list = *w.FgList();
        // One heading row and one match make 2 rows, and the message subtracts the heading. A
        // failure here returns from this helper only; the calling slot runs on.
        QVERIFY2(list.rows() == 2, qPrintable(QStringLiteral("%1 reports found").arg(list.rows() - 1)));
        doubleClickCell(list, 1, 1);
        QTRY_COMPARE(w.C1Tab1()->currentIndex(), 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        startOnMainWindow(f, [] {
            RegisterFolder::addRows();
        });
    }

    void cleanupTestCase() { f.tearDown(); }

    void submitted()
    {
        clickRibbon(4, Cmd::ReportSubmission);
        ReportSubmision* w = window();
        QVERIFY(w);
        // Counted before a search is typed, so this is the list as the window opens it.
        m_checks.expect(QStringLiteral("reports listed"), QString::number(listed(*w->FgList()).size()),
                        QStringLiteral("7"));
        openInsured(*w, QStringLiteral("Insured 4"));
        m_checks.expect(QStringLiteral("report opened"), w->TxtReportNo()->text(), QStringLiteral("4"));

        typeInto(w->DtSubmsion(), QStringLiteral("20/08/2014"));
        // Tab takes the focus out of the date box before its text is read back.
        press(Qt::Key_Tab);
        m_checks.expect(QStringLiteral("date typed with slashes"), w->DtSubmsion()->text(), QStringLiteral("20/08/2014"));
        // The digits are read as day, month, year: 21082014 becomes 21/08/2014. This second date
        // is the one saved below.
        typeInto(w->DtSubmsion(), QStringLiteral("21082014"));
        press(Qt::Key_Tab);
        m_checks.expect(QStringLiteral("date typed without slashes"), w->DtSubmsion()->text(),
                        QStringLiteral("21/08/2014"));
        click(w->ChkSubmit());
        m_checks.expect(QStringLiteral("submit box"), w->ChkSubmit()->text(), QStringLiteral("Yes"));
        click(w->IsDigitalPhoto());
        typeInto(w->RtfNote(), note);
        press(Qt::Key_S, Qt::ControlModifier);

        // A column name cannot be a bound parameter, so it is put into the SQL text; pass only
        // literals.
        const auto stored = [](const char* field) {
            return DbCon()
                .scalar(QStringLiteral("SELECT %1 FROM PolicyMaster WHERE Transactionno = 4").arg(QLatin1String(field)))
                .toString();
        };
        // The first ten characters are the year-month-day part, so a time stored behind it does
        // not matter.
        m_checks.expect(QStringLiteral("stored date"), stored("SubmisionDate").left(10), QStringLiteral("2014-08-21"));
        m_checks.expect(QStringLiteral("stored submitted"), stored("Issubmit"), QStringLiteral("1"));
        m_checks.expect(QStringLiteral("stored hub"), stored("IsDigitalPhoto"), QStringLiteral("1"));
        m_checks.stageDone(*f.m_script);
    }

    // Closed, opened again: the report is among the submitted ones, no longer among the
    // outstanding, and shows what was saved.
    void reopened()
    {
        ReportSubmision* w = window();
        QVERIFY(w);
        // Must be read before the close, as w is not to be used afterwards.
        const QMap<QString, QString> before = shown(*w);
        clickRibbon(0, Cmd::Close);
        // Waiting until the old window is gone ensures that the next window() returns the new one.
        QTRY_VERIFY(!window());
        clickRibbon(4, Cmd::ReportSubmission);
        w = window();
        QVERIFY(w);
        click(w->OptSubmitted());
        // Comparing the joined keys also proves that 4 is alone: a second submitted report would
        // give a text such as 4,5.
        m_checks.expect(QStringLiteral("submitted reports"), listed(*w->FgList()).join(u','), QStringLiteral("4"));
        click(w->OptOutstanding());
        m_checks.expectTrue(QStringLiteral("outstanding reports leave out 4"),
                            !listed(*w->FgList()).contains(QStringLiteral("4")));
        // The outstanding list leaves out report 4, so the filter is widened before searching for
        // it.
        click(w->OptAll());
        openInsured(*w, QStringLiteral("Insured 4"));
        m_checks.expectSame(before, shown(*w));
        m_checks.stageDone(*f.m_script);
    }

    // A report chosen in the list: the completion page takes the keys in its first box the
    // user fills, the submission date, so a burst typed at once lands in date, tick and note.
    void typedOnceChosen()
    {
        ReportSubmision* w = window();
        QVERIFY(w);
        openInsured(*w, QStringLiteral("Insured 5"));
        // No box is clicked first, so the focus must already be in the date. Eight digits fill it,
        // Tab moves to the submit box, the space ticks it, and two more Tabs reach the note.
        typeAtPace(QStringLiteral("30122026\t \t\tSent by courier"), 15);
        press(Qt::Key_S, Qt::ControlModifier);
        const auto stored = [](const char* field) {
            return DbCon()
                .scalar(QStringLiteral("SELECT %1 FROM PolicyMaster WHERE Transactionno = 5").arg(QLatin1String(field)))
                .toString();
        };
        m_checks.expect(QStringLiteral("stored date"), stored("SubmisionDate").left(10), QStringLiteral("2026-12-30"));
        m_checks.expect(QStringLiteral("stored submitted"), stored("Issubmit"), QStringLiteral("1"));
        m_checks.expectTrue(QStringLiteral("stored note"), stored("SubmisionNote").contains(QStringLiteral("Sent by courier")));
        m_checks.stageDone(*f.m_script);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below it.
QTEST_MAIN(TestSubmissionJourney)
#include "tst_submissionjourney.moc"
