/*
 * Plays one long session in a single main window, each stage leaving its records and its open
 * report to the next. The masters stage stores the insurer, make, model, place and headings that
 * the reports then pick from. The final report's number, its net liability and the values it
 * showed are kept in members, so that later stages can query the tables, read the PDF and compare
 * the reopened window. Qt Test runs the slots in the order they are declared, so moving a stage
 * changes what the following ones find. Input helpers wait for an editor to open or close before
 * the next key is sent.
 */
#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "MotorFixture.h"
#include "MotorShownValues.h"
#include "PhotoFixture.h"
#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "UserInput.h"
#include "WindowGrab.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "billcheck/BillCheckPage.h"
#include "billcheck/BillCheckSummaryPage.h"
#include "feebill/FeeBillPage.h"
#include "lossbasis/LossBasisPage.h"
#include "lossbasis/LossSheet.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "masters/Spot3Master.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "motor/SpotDamagePage.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "photos/PhotoBrowser.h"
#include "photos/PhotoTab.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "totals/SummaryPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::test;

namespace {

namespace Col = ParticularsCol;

// Gives the value as text, so a count is compared as "12" and a null value as an empty string.
QString scalar(const QString& sql, const QVariantList& params = {})
{
    return DbCon().scalar(sql, params).toString();
}

} // namespace

// A new surveyor's day with the program, by keyboard and mouse only: the masters, a motor
// final report from its particulars to its fee bill, photographs and a PDF, the report
// closed and opened again, then a short spot report. Each stage is a test function of its
// own and goes on from where the one before left the main window; a stage lists every value
// that is not as it should be, not only the first.
class TestMotorJourney : public QObject
{
    Q_OBJECT

    test::MainMenuFixture f;
    // Made once the main window has started and released before the fixture is torn down, so it is
    // there for all the stages.
    std::unique_ptr<test::ConfirmAnswer> m_confirm;
    // Shared by all the dialogs: whenShown passes it on, and the stage reads it after the action
    // that should have opened the dialog.
    bool m_seen = false;
    test::JourneyChecks m_checks;

    // Both numbers stay 0 until their report is first saved; the stored-value queries of the later
    // stages are bound to them.
    qint32 m_final = 0;
    qint32 m_spot = 0;
    QMap<QString, QString> m_finalShown; // what the final report showed before it was closed
    QMap<QString, QString> m_spotShown;
    // The Summary's text for the final report, read in finalAssessment and looked for again in the
    // PDF by finalPdf.
    QString m_netLiability;

    // ---- checks that let the stage go on ------------------------------------------------

    void expect(const QString& what, const QString& actual, const QString& expected)
    {
        m_checks.expect(what, actual, expected);
    }
    void expectTrue(const QString& what, bool ok) { m_checks.expectTrue(what, ok); }
    // Each stage calls this as its last step, handing over the messages the program showed along
    // with the collected misses. A stage that ends early on a failed QVERIFY does not get here.
    void stageDone() { m_checks.stageDone(*f.m_script); }

    // Only registers the steps and returns. It has to be called before the click or key that opens
    // the dialog, because that action may not return until the dialog has closed.
    template <class T> void whenShown(std::function<void(T&)> steps)
    {
        test::whenModalShown<T>(this, m_seen, steps);
    }

    // The picture names start with a number, so that sorted by name they follow the course of the
    // day.
    void grab(const QString& name) { test::grabWindow(*f.m_main, QStringLiteral("journey-") + name); }
    // A window of its own: pictured, and it fits the smallest screen the program is for (a
    // maximized one takes the screen it is on).
    void grabDialog(QWidget& dialog, const QString& name)
    {
        test::grabWindow(dialog, QStringLiteral("journey-") + name);
        m_checks.expectFits(dialog);
    }

    // Every value and figure the report shows, each tab pictured under the stage's name.
    QMap<QString, QString> shownValues(MotorReport* w, const QString& stage)
    {
        // The callback runs as each tab is read, so the picture shows the tab in the state its
        // values were taken from. The names come out as the stage, a hyphen and the tab.
        return motorShownValues(*w, [&](const QString& tab) { grab(stage + QLatin1Char('-') + tab); });
    }

    // Null when no child window is active or the active one is not a motor report. The stages use
    // this both to find their window and to wait until it has closed.
    MotorReport* report() const { return qobject_cast<MotorReport*>(f.m_main->activeChild()); }

    // ---- the particulars grid -----------------------------------------------------------

    // The value cell of the field reached with the arrow keys from where the grid is.
    void goTo(MotorReport* w, const QString& field)
    {
        VeskGrid* g = w->fg()->grid();
        const int target = w->fg()->rowOf(field);
        // Row 0 is no field, so a target of 0 or less means that the grid has no such field; the
        // message then names it.
        QVERIFY2(target > 0, qPrintable(field));
        // An open editor would take the arrow keys for itself, so the previous one has to be gone
        // first.
        QTRY_VERIFY(!g->isEditing());
        // The mouse is used only when the grid has lost the focus or another column is current.
        // Without a current row below the heading, the click goes to row 2.
        if (!g->view()->hasFocus() || g->col() != Col::Value)
            clickCell(*g, g->row() > 0 ? g->row() : 2, Col::Value);
        // The direction is worked out anew before each press, so a step that passes over the
        // target is followed by one back. After 300 presses the loop gives up and the comparison
        // below fails, instead of the test hanging on a row that cannot be reached.
        for (int i = 0; i < 300 && g->row() != target; ++i)
            press(g->row() < target ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g->row(), target);
        QCOMPARE(g->col(), int(Col::Value));
    }

    // Typed on the field's cell and ended with Enter.
    void enterText(MotorReport* w, const QString& field, const QString& text)
    {
        goTo(w, field);
        type(text);
        press(Qt::Key_Return);
        // The value is read only after the editor has closed, since until then the typed text
        // belongs to the editor and not to the cell.
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
        expect(field, w->fg()->valueOf(field), text);
    }

    // A date typed into the field's date editor, opened with Enter. A date the editor did
    // not take as typed is typed again in its other form, the digits alone, as a user
    // would try next.
    void enterDate(MotorReport* w, const QString& field, const QString& date)
    {
        // For 01/04/2024 the second attempt types 01042024. The copy is needed because remove
        // changes the string it is called on, and date is still wanted for the comparison.
        for (const QString& typed : {date, QString(date).remove(QLatin1Char('/'))}) {
            goTo(w, field);
            press(Qt::Key_Return);
            QTRY_VERIFY(w->fg()->dateEditor()->isVisible());
            type(typed);
            press(Qt::Key_Return);
            QTRY_VERIFY(!w->fg()->dateEditor()->isVisible());
            if (w->fg()->valueOf(field) == date)
                return;
            // A refused first form is recorded even if the second one is taken, so the stage
            // reports that the date did not go in as typed.
            m_checks.miss(QStringLiteral("%1 typed as \"%2\" shows \"%3\"")
                            .arg(field, typed, w->fg()->valueOf(field)));
        }
    }

    // The entry of a drop-down row picked by typing its first letters.
    void pickEntry(MotorReport* w, const QString& field, const QString& start, const QString& expected)
    {
        goTo(w, field);
        press(Qt::Key_Return);
        QTRY_VERIFY(w->fg()->grid()->isEditing());
        // One letter is enough where a single entry starts with it, such as M for the one stored
        // make. The full expected text then proves which entry was taken.
        type(start);
        press(Qt::Key_Return);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
        expect(field, w->fg()->valueOf(field), expected);
    }

    // F2 in the field's editor: the master opens and the steps pick in it; Enter then
    // takes the entry the master handed back.
    template <class T> void pickWithF2(MotorReport* w, const QString& field, std::function<void(T&)> steps)
    {
        goTo(w, field);
        press(Qt::Key_Return);
        QTRY_VERIFY(w->fg()->grid()->isEditing());
        // Registered between opening the editor and pressing F2, because F2 is the key that brings
        // up the master.
        whenShown<T>(steps);
        press(Qt::Key_F2);
        QTRY_VERIFY(m_seen);
        // The editor has to be open still after the master has closed, as it holds the entry
        // handed back; the Enter that follows puts that entry into the cell.
        QTRY_VERIFY(w->fg()->grid()->isEditing());
        press(Qt::Key_Return);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
    }

    // Waits until the report no longer counts as new, which is what the first save brings about.
    // Its transaction number is read only after this.
    void save()
    {
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!report()->isNewReport());
    }

    // ---- the assessment sheet -----------------------------------------------------------

    void landOn(VeskGrid& g, int row, int col, const QString& after) { test::landOn(m_checks, g, row, col, after); }

    // One line from its particular on: particular, Enter, remark, Enter, Qty, Enter (where the
    // row shows none; a new row's 1 is passed, and gone back to with Left when it is not the
    // line's), Estimate, Enter, then the assessed amount in its column and Enter.
    void typeLine(VeskGrid& g, int row, const char* particular, const char* remark, const char* qty,
                  const char* estimate, const char* assessed, int amountCol)
    {
        using namespace AssessmentCol;
        const QString line = QStringLiteral("line %1 (%2)").arg(row).arg(QLatin1String(particular));
        // Read before anything is typed, because it decides the path of the keys. With 1 shown and
        // 1 wanted, as for Bonnet, Enter goes from the remark to Estimate and nothing is typed in
        // Qty. With 1 shown and 2 wanted, as for Wiper blade, Left goes back from Estimate to Qty,
        // the 2 is typed and Enter returns to Estimate.
        const QString shownQty = g.textMatrix(row, Qty);
        landOn(g, row, Particular, line + QStringLiteral(" begun"));
        type(QLatin1String(particular));
        press(Qt::Key_Return);
        landOn(g, row, Remark, line + QStringLiteral(": particular, Enter"));
        type(QLatin1String(remark));
        press(Qt::Key_Return);
        if (shownQty.isEmpty()) {
            landOn(g, row, Qty, line + QStringLiteral(": remark, Enter"));
        } else {
            landOn(g, row, Estimate, line + QStringLiteral(": remark, Enter past Qty ") + shownQty);
            if (shownQty != QLatin1String(qty))
                press(Qt::Key_Left);
        }
        if (shownQty != QLatin1String(qty)) {
            landOn(g, row, Qty, line + QStringLiteral(": to Qty"));
            type(QLatin1String(qty));
            press(Qt::Key_Return);
        }
        landOn(g, row, Estimate, line + QStringLiteral(": Qty, Enter"));
        type(QLatin1String(estimate));
        press(Qt::Key_Return);
        // Enter after the estimate leads to the amount column of the row's own group, so landing
        // elsewhere shows that the row is not in the group the caller meant.
        landOn(g, row, amountCol, line + QStringLiteral(": Estimate, Enter"));
        type(QLatin1String(assessed));
        press(Qt::Key_Return);
        // Ends on the particular of the next row, which is where the next call expects to begin.
        landOn(g, row + 1, Particular, line + QStringLiteral(": amount, Enter"));
        // No save has been pressed by now, so this also checks that leaving the amount is enough
        // to store the line. The line is found by its particular, so the particulars typed into
        // one report must differ. The column name is put into the text of the query because a name
        // cannot be bound as a parameter.
        expect(
            line + QStringLiteral(" stored amount"),
            scalar(QStringLiteral("SELECT %1 FROM Assessment WHERE Transactionno = ? AND PartLabour = ?")
                       .arg(amountCol == Metal ? QStringLiteral("AssessedXdep") : QStringLiteral("labour")),
                   {m_final, QLatin1String(particular)}),
            QLatin1String(assessed));
    }

    // Gives the amount of the first line with this caption, ignoring spaces around it and passing
    // over heading rows. When there is none it returns a text naming the caption, so the failed
    // comparison tells what was not found.
    static QString lossAmount(LossBasisPage& page, const QString& caption)
    {
        const VeskGrid& g = *page.LossAssessGrid();
        for (int r = 1; r < g.rows(); ++r)
            if (!g.isHeadingRow(r) && g.textMatrix(r, LossSheet::Heading).trimmed() == caption)
                return g.textMatrix(r, LossSheet::Amount);
        return QStringLiteral("(no line \"%1\")").arg(caption);
    }

    // ---- the photographs ----------------------------------------------------------------

    void addPhotos(PhotoTab& tab, const QString& stem)
    {
        const QString camera = f.m_folder->file(QStringLiteral("camera-") + stem);
        QDir().mkpath(camera);
        // The hues are 70, 140, 210 and 280, four clearly different colours. Hue must stay below
        // 360, so this step allows five pictures at most.
        for (int i = 1; i <= 4; ++i)
            test::writeJpeg(QDir(camera).filePath(QStringLiteral("%1_%2.jpg").arg(stem).arg(i)),
                            QSize(160, 120), QColor::fromHsv(i * 70, 180, 220));
        whenShown<PhotoBrowser>([&](PhotoBrowser& browser) {
            typeInto(browser.Dir1(), camera);
            press(Qt::Key_Return);
            // The folder is listed while the event loop runs, so the count below is taken only
            // once the listing is over; ten seconds are allowed for it.
            QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 10000);
            expect(QStringLiteral("photos in the browser"), QString::number(browser.fg()->rows()),
                   QStringLiteral("4"));
            grabDialog(browser, QStringLiteral("61-photo-browser"));
            click(browser.Check1());
            click(browser.cmdcopy());
        });
        // The browser's steps are already waiting at this point, and this click is what opens it.
        click(tab.Cmdaddphoto());
        QTRY_VERIFY(m_seen);
    }

    // ---- printing -----------------------------------------------------------------------

    // Print from the ribbon, Export To PDF in the preview; the text of the PDF.
    QString printToPdf(MotorReport* w, const QString& name)
    {
        // Returns the text read back from the exported PDF, which finalPdf tests for being empty
        // before it looks for values in it.
        clickTab(w->C1Tab1(), MotorTabs::Particulars);
        return printedText([] { clickRibbon(0, Cmd::Print); }, f.m_folder->file(name + QStringLiteral(".pdf")),
                           m_checks, [this, name](QWidget& preview) {
                               // As wide as the screen, its frame included.
                               preview.resize(QSize(1366, 740) - (preview.frameGeometry().size() - preview.size()));
                               // Measured only after the resize, which takes the frame off the
                               // size it sets. With a frame adding 2 by 30 pixels the inside
                               // becomes 1364 by 710, and the whole window 1366 by 740.
                               grabDialog(preview, QStringLiteral("70-preview-") + name);
                           });
    }

    // ---- closing and opening ------------------------------------------------------------

    // Open Report (Ctrl+O): the kind's list, its report double-clicked.
    void openReport(int kind)
    {
        // The kind is 0 for the final report and 1 for the spot report, as the two stages that
        // reopen one pass it.
        QVERIFY(openFromList(kind, {}, [this](QWidget& open) { grabDialog(open, QStringLiteral("81-open-report")); }));
        QTRY_VERIFY(report());
    }

private Q_SLOTS:
    // Sets up once for the whole class and not before each function, because a fresh fixture
    // between stages would lose the report they share.
    void initTestCase()
    {
        // Has to come before the fixture and the program start, so that neither looks up the real
        // user's paths.
        QStandardPaths::setTestModeEnabled(true);
        f.setUp();
        f.start();
        m_confirm = std::make_unique<test::ConfirmAnswer>();
        f.m_main->resize(1366, 768);
        f.m_main->move(0, 0);
        f.m_main->activateWindow();
        QApplication::setActiveWindow(f.m_main);
        // Keys go to the active window, so the first stage must not start typing before this one
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(f.m_main));
        grab(QStringLiteral("00-start"));
    }

    void cleanupTestCase()
    {
        // Released while the fixture and its main window still exist.
        m_confirm.reset();
        f.tearDown();
    }

    // The insurer with its office, the make with its model, the place of survey and two
    // spot headings, each typed into its master.
    void masters()
    {
        // Each master follows the same pattern: its steps are registered, the ribbon opens it, and
        // when the click returns the steps have run and the window is closed. That is why m_seen
        // is tested straight after the click, without waiting.
        whenShown<Compbrch>([this](Compbrch& c) {
            typeInto(c.CompanyName(), QStringLiteral("Oriental Insurance Co. Ltd."));
            click(c.Command1(Compbrch::SaveButton));
            clickTab(c.C1Tab1(), Compbrch::OfficeTab);
            // The company was typed on the other tab, so finding it here shows that saving carried
            // it over as the choice for the new office.
            expect(QStringLiteral("office tab's company"), c.CompanyMaster1()->currentText(),
                   QStringLiteral("Oriental Insurance Co. Ltd."));
            typeInto(c.BranchCode(), QStringLiteral("141100"));
            typeInto(c.BRDIV()->lineEdit(), QStringLiteral("Divisional Office"));
            typeInto(c.City(), QStringLiteral("Surat"));
            typeInto(c.State(), QStringLiteral("Gujarat"));
            typeInto(c.BranchAddress1(), QStringLiteral("Ring Road"));
            typeInto(c.BranchAddress2(), QStringLiteral("Near Kinnary Cinema"));
            click(c.Command1(Compbrch::SaveButton));
            grabDialog(c, QStringLiteral("01-insurer-office"));
            click(c.Command1(Compbrch::ExitButton));
        });
        clickRibbon(2, Cmd::InsuranceCompanyMaster);
        QVERIFY(m_seen);
        // The query names no insurer, so it depends on the table holding this one alone. The same
        // goes for the office, the model and the place below.
        expect(QStringLiteral("stored insurer"), scalar("SELECT CompanyName FROM Companymaster"),
               QStringLiteral("Oriental Insurance Co. Ltd."));
        // All the columns are joined into one text for a single comparison. In SQL a null in any
        // one of them makes the whole text null, which would show here as an empty value.
        expect(QStringLiteral("stored office"),
               scalar("SELECT BranchCode || ' ' || BRDIV || ' ' || BranchAddress1 || ' ' || BranchAddress2 "
                      "|| ' ' || "
                      "City || ' ' || state FROM Companysub"),
               QStringLiteral("141100 Divisional Office Ring Road Near Kinnary Cinema Surat Gujarat"));

        whenShown<MakeModel>([this](MakeModel& m) {
            typeInto(m.MakeEr(), QStringLiteral("Maruti Suzuki"));
            click(m.Command1(MakeModel::SaveButton));
            clickTab(m.C1Tab1(), MakeModel::ModelTab);
            expect(QStringLiteral("model tab's make"), m.Make2()->currentText(),
                   QStringLiteral("Maruti Suzuki"));
            typeInto(m.Modeltxt(), QStringLiteral("Swift Dzire VXI"));
            click(m.Command1(MakeModel::SaveButton));
            grabDialog(m, QStringLiteral("02-make-model"));
            click(m.Command1(MakeModel::ExitButton));
        });
        clickRibbon(2, Cmd::MakeModel);
        QVERIFY(m_seen);
        // The join on the make's number gives a row only if the model was stored under its make.
        expect(QStringLiteral("stored model"),
               scalar("SELECT Make || ' ' || Model FROM Model JOIN Make ON Make.Makeno = Model.Makeno"),
               QStringLiteral("Maruti Suzuki Swift Dzire VXI"));

        whenShown<PlaceofMaster>([this](PlaceofMaster& p) {
            typeInto(p.Placeofsurvey(), QStringLiteral("Shree Ganesh Motors, Udhna"));
            click(p.Command1());
            grabDialog(p, QStringLiteral("03-place"));
            // The window may already be gone after the first button, so the second is clicked only
            // while it still shows.
            if (p.isVisible())
                click(p.Command4());
        });
        clickRibbon(2, Cmd::PlaceOfSurvey);
        QVERIFY(m_seen);
        expect(QStringLiteral("stored place"), scalar("SELECT Placeofsurvey FROM Placeofsurvey"),
               QStringLiteral("Shree Ganesh Motors, Udhna"));

        whenShown<Spot3Master>([this](Spot3Master& s) {
            typeInto(s.Heading(), QStringLiteral("Front Portion"));
            click(s.Command1(Spot3Master::SaveButton));
            // New comes between the two saves so that the second heading becomes an entry of its
            // own; the check at the end expects both.
            click(s.Command1(Spot3Master::NewButton));
            typeInto(s.Heading(), QStringLiteral("Left Side"));
            click(s.Command1(Spot3Master::SaveButton));
            grabDialog(s, QStringLiteral("04-spot-headings"));
            click(s.Command1(Spot3Master::ExitButton));
        });
        clickRibbon(2, Cmd::SpotDamage);
        QVERIFY(m_seen);
        expect(QStringLiteral("stored spot headings"),
               scalar("SELECT group_concat(Heading, ', ') FROM (SELECT Heading FROM SpotMaster1 ORDER BY "
                      "HeadingNumber)"),
               QStringLiteral("Front Portion, Left Side"));
        stageDone();
    }

    // A new final report: its particulars typed, insurer and office picked through F2, then
    // saved with Ctrl+S.
    void finalParticulars()
    {
        clickRibbon(0, Cmd::NewFinal);
        MotorReport* w = report();
        QVERIFY(w);
        f.m_main->mdiArea()->activeSubWindow()->showMaximized();
        // Lets the maximized window finish its layout before it is pictured and clicked in.
        QCoreApplication::processEvents();
        grab(QStringLiteral("10-final-new"));

        enterText(w, QStringLiteral("PolicyNo"), QStringLiteral("141100/31/2024/4455"));
        enterDate(w, QStringLiteral("PeriodFromdate"), QStringLiteral("01/04/2024"));
        // This field is not typed. A period from 01/04/2024 runs for one year less a day, so its
        // end must show 31/03/2025.
        expect(QStringLiteral("Periodtodate follows"), w->fg()->valueOf(QStringLiteral("Periodtodate")),
               QStringLiteral("31/03/2025"));
        enterText(w, QStringLiteral("SumInsured"), QStringLiteral("450000"));
        enterText(w, QStringLiteral("Claimno"), QStringLiteral("CLM/2026/778"));

        pickWithF2<Compbrch>(w, QStringLiteral("Companycode"), [this](Compbrch& c) {
            const int row = c.fg1()->findRow(QStringLiteral("Oriental Insurance Co. Ltd."), 1, 1);
            QVERIFY(row > 0);
            clickCell(*c.fg1(), row, 1);
            click(c.Command1(Compbrch::SaveButton));
            click(c.Command1(Compbrch::ExitButton));
        });
        expect(QStringLiteral("insurer"), w->fg()->valueOf(QStringLiteral("Companycode")),
               QStringLiteral("Oriental Insurance Co. Ltd."));
        // The text alone would look right even if typed by hand; a key shows that the field refers
        // to the stored insurer.
        expectTrue(QStringLiteral("insurer key taken"),
                   !w->fg()->keyOf(QStringLiteral("Companycode")).isEmpty());
        // Started from the office field, the same master has to open on its office tab, which is
        // checked before a row is picked.
        pickWithF2<Compbrch>(w, QStringLiteral("Branchautocode"), [this](Compbrch& c) {
            expect(QStringLiteral("office pick's tab"), QString::number(c.C1Tab1()->currentIndex()),
                   QString::number(Compbrch::OfficeTab));
            QVERIFY(c.fg2()->rows() > 1);
            clickCell(*c.fg2(), 1, 2);
            click(c.Command1(Compbrch::SaveButton));
            click(c.Command1(Compbrch::ExitButton));
        });
        // The shown office is the code, two spaces, the kind of office, the first address line and
        // the city. The second address line and the state, though stored, are not part of it.
        expect(QStringLiteral("office"), w->fg()->valueOf(QStringLiteral("Branchautocode")),
               QStringLiteral("141100  Divisional Office Ring Road Surat"));
        expectTrue(QStringLiteral("office key taken"),
                   !w->fg()->keyOf(QStringLiteral("Branchautocode")).isEmpty());

        enterText(w, QStringLiteral("INSURED"), QStringLiteral("Ramesh K. Patel"));
        pickEntry(w, QStringLiteral("Makeno"), QStringLiteral("M"), QStringLiteral("Maruti Suzuki"));
        pickEntry(w, QStringLiteral("Modlno"), QStringLiteral("S"), QStringLiteral("Swift Dzire VXI"));
        enterText(w, QStringLiteral("RegistereNo"), QStringLiteral("GJ-05-RB-4321"));
        enterDate(w, QStringLiteral("dateofregistration"), QStringLiteral("15/06/2020"));
        enterDate(w, QStringLiteral("Dateandtimeofaccident"), QStringLiteral("08/03/2025"));
        enterDate(w, QStringLiteral("dateofAlltmentofSurvey1"), QStringLiteral("09/03/2025"));
        enterDate(w, QStringLiteral("Dateandtimeofsurvey1"), QStringLiteral("10/03/2025"));
        enterText(w, QStringLiteral("Placeofsurvy"), QStringLiteral("Shree Ganesh Motors, Udhna"));
        grab(QStringLiteral("11-final-particulars"));

        save();
        // Taken after the save and kept for all the later stages of this report.
        m_final = w->m_transactionno;
        QVERIFY(m_final > 0);
        expect(QStringLiteral("stored claim number"),
               scalar("SELECT Claimno FROM PolicyMaster WHERE Transactionno = ?", {m_final}),
               QStringLiteral("CLM/2026/778"));
        // The date was typed as 08/03/2025 and is stored with the year first. The first ten
        // characters are exactly that date, so a time stored after it does not disturb the
        // comparison.
        expect(QStringLiteral("stored accident date"),
               scalar("SELECT Dateandtimeofaccident FROM PolicyMaster WHERE Transactionno = ?", {m_final})
                   .left(10),
               QStringLiteral("2025-03-08"));
        grab(QStringLiteral("12-final-saved"));
        stageDone();
    }

    // Eight part lines and four labour lines typed as a surveyor types them, and an imposed
    // excess in the add/less values.
    void finalAssessment()
    {
        MotorReport* w = report();
        // Makes sure that the active window is the report saved by the stage before, as the lines
        // typed below are looked up under its number.
        QVERIFY(w && w->m_transactionno == m_final);
        clickTab(w->C1Tab1(), MotorTabs::Assessment);
        AssessmentPage* page = w->assessment();
        VeskGrid& g = *page->AssessmentGrid();
        // No stage types this rate in; the net figures checked later are worked out with it.
        expect(QStringLiteral("metal heading"), g.textMatrix(0, AssessmentCol::Metal),
               QStringLiteral("Metal 35%"));

        // The figures are kept as text because they are typed key by key and compared with text
        // again.
        struct Line
        {
            const char* particular;
            const char* remark;
            const char* qty;
            const char* estimate;
            const char* assessed;
        };
        // The estimates add up to 21,000 and the assessed amounts to 19,050. Each amount stands
        // for its whole line, so the two wiper blades count once, with 600 and 500. They are also
        // the one line whose quantity differs from 1.
        const Line parts[] = {
            {"Front bumper", "Damaged", "1", "4500", "4000"},
            {"Bonnet", "Dented", "1", "6000", "5500"},
            {"Head lamp assembly LH", "Broken", "1", "3200", "3000"},
            {"Radiator grille", "Broken", "1", "1800", "1600"},
            {"Front fender RH", "Dented", "1", "2500", "2200"},
            {"Fog lamp RH", "Broken", "1", "900", "850"},
            {"Door mirror LH", "Broken", "1", "1500", "1400"},
            {"Wiper blade", "Torn", "2", "600", "500"},
        };
        const Line labour[] = {
            {"Bumper removing and refitting", "R/R", "1", "800", "700"},
            {"Bonnet denting", "Denting", "1", "1200", "1000"},
            {"Painting of bonnet", "Painting", "1", "2500", "2200"},
            {"Wheel alignment", "Mechanical", "1", "600", "500"},
        };
        clickCell(g, 1, AssessmentCol::Particular);
        // Runs on through both lists: the parts take rows 1 to 8 and the labour lines rows 9 to
        // 12.
        int row = 1;
        for (const Line& line : parts)
            typeLine(g, row++, line.particular, line.remark, line.qty, line.estimate, line.assessed,
                     AssessmentCol::Metal);
        // The first labour line takes its group in column 0; the lines after it keep it.
        clickCell(g, row, AssessmentCol::Under);
        press(Qt::Key_Return);
        // The group is chosen in the cell's editor, so the letter is typed only when that is open,
        // and the result is read only when it has closed.
        QTRY_VERIFY(g.isEditing());
        type(QStringLiteral("L"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!g.isEditing());
        expect(QStringLiteral("labour row's group"), g.displayText(row, AssessmentCol::Under),
               QStringLiteral("Labour Charges (LABOUR)"));
        clickCell(g, row, AssessmentCol::Particular);
        for (const Line& line : labour)
            typeLine(g, row++, line.particular, line.remark, line.qty, line.estimate, line.assessed,
                     AssessmentCol::Labour);
        // Eight parts and four labour lines. The condition leaves out rows without a particular,
        // so an empty entry row would not be counted.
        expect(
            QStringLiteral("stored lines"),
            scalar("SELECT COUNT(*) FROM Assessment WHERE Transactionno = ? AND PartLabour <> ''", {m_final}),
            QStringLiteral("12"));

        VeskGrid& addLess = *page->addLess().Fgaddless();
        clickTab(page->C1Tab2(), AssessmentPage::AddLessTax);
        // The imposed excess has its value in row 2, column 2; the same cell is read back below.
        clickCell(addLess, 2, 2);
        type(QStringLiteral("1000"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!addLess.isEditing());
        expect(QStringLiteral("imposed excess"), addLess.textMatrix(2, 2), QStringLiteral("1000"));
        grab(QStringLiteral("20-assessment"));

        // Parts 19,050 less 35 % of it, labour 4,400, the imposed excess 1,000.
        clickTab(page->C1Tab2(), AssessmentPage::Summary);
        const VeskGrid& grand = *w->summaryPage()->FgGt();
        grab(QStringLiteral("21-assessment-summary"));
        // Kept as it is shown, so that the PDF is later compared with what the user saw and not
        // with a figure written here.
        m_netLiability = grand.textMatrix(0, 1);
        // 19,050 less 35 % leaves 12,382.5; with 4,400 for labour that is 16,782.5, and less the
        // excess of 1,000 it is 15,782.5.
        expect(QStringLiteral("summary net liability"), m_netLiability, QStringLiteral("15782.5"));
        expect(QStringLiteral("first page's net liability"), w->fg()->valueOf(QStringLiteral("netto")),
               QStringLiteral("15782.5"));
        // This total comes before depreciation and excess: 19,050 for parts and 4,400 for labour.
        expect(QStringLiteral("first page's total assessed"), w->fg()->valueOf(QStringLiteral("astot")),
               QStringLiteral("23450"));
        stageDone();
    }

    // Fills the bill check from the assessment with one button. Nothing is changed in it
    // afterwards, so it must hold the same twelve lines and come to the same net figure as the
    // Summary.
    void finalBillCheck()
    {
        MotorReport* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), MotorTabs::BillCheck);
        BillCheckPage* page = w->billCheck();
        click(page->PushButton2());
        expect(QStringLiteral("bill-check lines"),
               scalar("SELECT COUNT(*) FROM FinalBillcheck WHERE Transactionno = ?", {m_final}),
               QStringLiteral("12"));
        clickTab(page->C1Tab3(), BillCheckPage::Summary);
        grab(QStringLiteral("30-billcheck"));
        expect(QStringLiteral("bill-check grand total"), page->summary()->fgFbcGt()->textMatrix(0, 1),
               QStringLiteral("15782.5"));
        stageDone();
    }

    void finalLossBasis()
    {
        MotorReport* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), MotorTabs::LossBasis);
        LossBasisPage* page = w->lossBasis();
        // A click on a ticked box would untick it, so it is clicked only when needed, and the
        // state is checked afterwards either way.
        if (!page->isautocalculate()->isChecked())
            click(page->isautocalculate());
        expectTrue(QStringLiteral("Autocalculate ticked"), page->isautocalculate()->isChecked());
        grab(QStringLiteral("40-lossbasis"));
        // This line is the loss before the excess, 12,382.5 for parts and 4,400 for labour. The
        // liability checked next is 1,000 lower.
        expect(QStringLiteral("Net Assessed Loss"), lossAmount(*page, QStringLiteral("Net Assessed Loss")),
               QStringLiteral("16782.5"));
        expect(QStringLiteral("Net Liability on Repair Basis"),
               lossAmount(*page, QStringLiteral("Net Liability on Repair Basis")), QStringLiteral("15782.5"));
        stageDone();
    }

    // Makes out the fee bill, then compares what the page shows with what the save wrote. The
    // estimate and assessed totals are not typed here but come from the assessment of the earlier
    // stage.
    void finalFeeBill()
    {
        MotorReport* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), MotorTabs::SurveyBill);
        FeeBillPage* bill = w->feeBill();
        test::typeFeeBill(m_checks, *bill, QStringLiteral("1500"));
        grab(QStringLiteral("50-feebill"));
        // Fee 1,500, travel 40 km at 5 twice 400, photos 4 at 10.
        expect(QStringLiteral("travel amount"), bill->fg1()->textMatrix(1, 8), QStringLiteral("400"));
        // The fee of 1,500, the travel of 400 and the photographs at 40.
        expect(QStringLiteral("fee bill total"), bill->Fgtot()->textMatrix(0, 1), QStringLiteral("1940"));
        // The assessment's totals, as they are stored.
        expect(QStringLiteral("Estimate Amount"), bill->Estimate()->text(), QStringLiteral("26100"));
        // The typed estimates make 21,000 for parts and 5,100 for labour, 26,100 together; the
        // assessed amounts make 19,050 and 4,400.
        expect(QStringLiteral("Assessed Amount"), bill->Assessed()->text(), QStringLiteral("23450"));
        // The queries below read the tables, so the page has to be saved first.
        save();
        // Compared with the page's own text, so a difference here means that page and table
        // disagree, whatever the sums are.
        expect(QStringLiteral("stored estimate and assessed amounts"),
               scalar("SELECT Estimate || ' ' || Assessed FROM PolicyMaster WHERE Transactionno = ?", {m_final}),
               bill->Estimate()->text() + u' ' + bill->Assessed()->text());
        expect(QStringLiteral("stored travel rows"),
               scalar("SELECT COUNT(*) FROM travelling_details WHERE Transactionno = ?", {m_final}),
               QStringLiteral("1"));
        // No covering letter was written: the saves store none.
        expect(QStringLiteral("stored covering letters"),
               scalar("SELECT COUNT(*) FROM LetterAtch WHERE Transactionno = ?", {m_final}),
               QStringLiteral("0"));
        stageDone();
    }

    void finalPhotos()
    {
        MotorReport* w = report();
        QVERIFY(w);
        clickTab(w->C1Tab1(), MotorTabs::AttachPhotos);
        PhotoTab* tab = w->photoTab();
        addPhotos(*tab, QStringLiteral("final"));
        // The tab goes on filling after the browser has closed, so the rows are counted only when
        // that is done.
        QTRY_VERIFY(!tab->isFilling());
        grab(QStringLiteral("60-photos"));
        // Four photographs make four rows; unlike the assessment sheet, this grid has no heading
        // row to take off the count.
        expect(QStringLiteral("photos listed"), QString::number(tab->fgPhtoosh()->rows()),
               QStringLiteral("4"));
        expect(QStringLiteral("photos stored"),
               scalar("SELECT COUNT(*) FROM phototransaction WHERE Transactionno = ?", {m_final}),
               QStringLiteral("4"));
        stageDone();
    }

    // Print, the preview's Export To PDF, and the PDF read back.
    void finalPdf()
    {
        MotorReport* w = report();
        QVERIFY(w);
        const QString text = printToPdf(w, QStringLiteral("final"));
        // Stops here when nothing could be read, as otherwise every check below would add a miss
        // of its own for the same cause.
        QVERIFY2(!text.isEmpty(), "no text in the PDF");
        for (const QString& wanted :
             {QStringLiteral("CLM/2026/778"), QStringLiteral("15/06/2020"), QStringLiteral("08/03/2025"),
              QStringLiteral("10/03/2025"), QStringLiteral("GJ-05-RB-4321")})
            expectTrue(QStringLiteral("PDF holds ") + wanted, text.contains(wanted));
        // The net liability as the Summary shows it, in the money form of the page.
        expectTrue(QStringLiteral("PDF holds the net liability ") + m_netLiability,
                   text.contains(QStringLiteral("NET LIABILITY OF THE INSURER ") +
                                 QString::number(m_netLiability.toDouble(), 'f', 2)));
        // A whole sentence is looked for, since the name alone could come from some other place on
        // the page.
        expectTrue(
            QStringLiteral("PDF names the insurer in its instruction"),
            text.contains(QStringLiteral("On the instructions of Oriental Insurance Co. Ltd. we surveyed")));
        stageDone();
    }

    // Closed, opened again through Open Report: everything shows as it was.
    void finalReopened()
    {
        MotorReport* w = report();
        QVERIFY(w);
        // Taken before closing, because the window and its pages are gone afterwards. Reading it
        // also pictures each tab, so the two sets of pictures can be laid side by side.
        m_finalShown = shownValues(w, QStringLiteral("79-final-before-closing"));
        clickRibbon(0, Cmd::Close);
        QTRY_VERIFY(!report());
        openReport(0);
        MotorReport* again = report();
        QVERIFY(again);
        // Shows that the list opened the same report, before its values are compared with those
        // kept from the first window.
        QCOMPARE(again->m_transactionno, m_final);
        // The reopened report is a new window and does not take over the maximized state of the
        // closed one.
        f.m_main->mdiArea()->activeSubWindow()->showMaximized();
        grab(QStringLiteral("80-final-reopened"));
        m_checks.expectSame(m_finalShown, shownValues(again, QStringLiteral("82-final-reopened")));
        // Closes the report so that spotReport starts without a report window.
        clickRibbon(0, Cmd::Close);
        QTRY_VERIFY(!report());
        stageDone();
    }
    // A short spot report the same way: particulars, damage lines, fee bill, saved, closed
    // and opened again.
    void spotReport()
    {
        clickRibbon(0, Cmd::NewSpot);
        MotorReport* w = report();
        // A policy code of 2 marks the new window as a spot report, not a final one left open.
        QVERIFY(w && w->policyCode() == 2);
        f.m_main->mdiArea()->activeSubWindow()->showMaximized();
        QCoreApplication::processEvents();
        enterText(w, QStringLiteral("PolicyNo"), QStringLiteral("141100/31/2024/4460"));
        enterText(w, QStringLiteral("Claimno"), QStringLiteral("CLM/2026/781"));
        // Here the insurer and the office are picked from the drop-downs by their first letter or
        // digit, where the final report took them through F2.
        pickEntry(w, QStringLiteral("Companycode"), QStringLiteral("O"),
                  QStringLiteral("Oriental Insurance Co. Ltd."));
        pickEntry(w, QStringLiteral("Branchautocode"), QStringLiteral("1"),
                  QStringLiteral("141100  Divisional Office Ring Road Surat"));
        enterText(w, QStringLiteral("INSURED"), QStringLiteral("Sita Devi Shah"));
        pickEntry(w, QStringLiteral("Makeno"), QStringLiteral("M"), QStringLiteral("Maruti Suzuki"));
        pickEntry(w, QStringLiteral("Modlno"), QStringLiteral("S"), QStringLiteral("Swift Dzire VXI"));
        enterText(w, QStringLiteral("RegistereNo"), QStringLiteral("GJ-05-KL-9090"));
        enterDate(w, QStringLiteral("Dateandtimeofaccident"), QStringLiteral("11/03/2025"));
        enterText(w, QStringLiteral("Placeofsurvy"), QStringLiteral("Shree Ganesh Motors, Udhna"));
        save();
        m_spot = w->m_transactionno;
        // The spot report must have got a number of its own, or the queries below would count the
        // final report's rows.
        QVERIFY(m_spot > 0 && m_spot != m_final);
        grab(QStringLiteral("90-spot-particulars"));

        clickTab(w->C1Tab1(), MotorTabs::SpotDamages);
        SpotDamagePage* damages = w->spotDamages();
        VeskGrid& lines = *damages->Spot3Grid();
        const QStringList texts{QStringLiteral("Front bumper pressed in, grille broken"),
                                QStringLiteral("Left front door dented, mirror broken")};
        for (int i = 0; i < texts.size(); ++i) {
            // The row is looked up by the heading stored in the masters stage, so the test does
            // not depend on the order in which the page lists the headings.
            const int row =
                lines.findRow(i == 0 ? QStringLiteral("Front Portion") : QStringLiteral("Left Side"), 1,
                              SpotDamagePage::HeadingCol);
            QVERIFY(row > 0);
            clickCell(lines, row, SpotDamagePage::DescriptionCol);
            type(texts.at(i));
            // Typing alone has to open the description's editor; no Enter or double click comes
            // before it.
            QVERIFY(damages->editorOpen());
            // This editor is ended with Ctrl+Enter, unlike the cells of the other grids, where
            // Enter alone does it.
            press(Qt::Key_Return, Qt::ControlModifier);
            QTRY_VERIFY(!damages->editorOpen());
            expect(QStringLiteral("spot line %1").arg(i + 1),
                   lines.textMatrix(row, SpotDamagePage::DescriptionCol), texts.at(i));
        }
        grab(QStringLiteral("91-spot-damages"));

        clickTab(w->C1Tab1(), MotorTabs::SurveyBill);
        test::typeFeeBill(m_checks, *w->feeBill(), QStringLiteral("750"));
        save();
        grab(QStringLiteral("92-spot-feebill"));
        // One row for each of the two headings that were given a description.
        expect(QStringLiteral("stored spot lines"),
               scalar("SELECT COUNT(*) FROM SpotSheet3 WHERE Transactionno = ?", {m_spot}),
               QStringLiteral("2"));

        const QString text = printToPdf(w, QStringLiteral("spot"));
        for (const QString& wanted :
             {QStringLiteral("CLM/2026/781"), QStringLiteral("GJ-05-KL-9090"), QStringLiteral("11/03/2025"),
              QStringLiteral("Oriental Insurance Co. Ltd."), texts.at(0), texts.at(1)})
            expectTrue(QStringLiteral("spot PDF holds ") + wanted, text.contains(wanted));
        expectTrue(
            QStringLiteral("spot PDF is addressed to the insurer's office"),
            text.contains(QStringLiteral("To, Oriental Insurance Co. Ltd. Divisional Office 141100, Surat")));

        // Read after the last save and the printing, so it holds the report as it was left, for
        // the comparison after reopening.
        m_spotShown = shownValues(w, QStringLiteral("93-spot-before-closing"));
        clickRibbon(0, Cmd::Close);
        QTRY_VERIFY(!report());
        openReport(1);
        MotorReport* again = report();
        QVERIFY(again);
        QCOMPARE(again->m_transactionno, m_spot);
        f.m_main->mdiArea()->activeSubWindow()->showMaximized();
        grab(QStringLiteral("94-spot-reopened"));
        m_checks.expectSame(m_spotShown, shownValues(again, QStringLiteral("95-spot-reopened")));
        stageDone();
    }
};

// A stage named alone on the command line still gets initTestCase but not the stages before it.
// finalBillCheck, for one, would then find no report and stop at its first check.
QTEST_MAIN(TestMotorJourney)
#include "tst_motorjourney.moc"
