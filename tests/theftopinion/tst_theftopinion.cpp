/*
 * Drives the theft opinion window with simulated clicks and keys, then checks what it shows, what
 * it says and what it stores. The fixture opens the windows, its script records the messages, and
 * its count and stored helpers read PolicyMaster and TheftOpinion by transaction number. Tests
 * that need a report which can be stored begin with newReportWithInsurer, because a save is
 * refused until both insurer and office are picked. Reopening by transaction number then shows
 * whether the stored values come back.
 */
#include "ModalSteps.h"
#include "TheftFixture.h"
#include "TypedNumbers.h"

#include "claimreport/ReportHeadingLine.h"
#include "common/PrintState.h"
#include "feebill/FeeBillPage.h"
#include "platform/grid/DatePicker.h"
#include "platform/reportengine/Report.h"
#include "platform/richtext/RichTextBox.h"
#include "printpreview/PrintPreview.h"
#include "textservices/ZOOM1.h"
#include "theftopinion/MarketValueParagraph.h"
#include "theftopinion/OpinionPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using namespace vesk;
using test::TheftFixture;

namespace {

// Clicks the tab itself, so the window gets the mouse and focus events of a real page change. A
// failed comparison in here returns from this helper alone; the calling test runs on with the
// failure recorded.
void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    test::click(bar, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// A box clicked into and typed into, as a user does.
void typeInto(QWidget* box, const QString& text)
{
    QWidget* target = box;
    // A text edit takes its mouse presses on its viewport, a child widget, so the click has to go
    // there. Other boxes are clicked directly.
    if (auto* rich = qobject_cast<QTextEdit*>(box))
        target = rich->viewport();
    // The click gives the box the focus and the keys follow it. Nothing is cleared first: the text
    // goes in at the cursor, or replaces whatever the click left selected.
    test::click(target);
    test::type(text);
}

} // namespace

class TestTheftOpinion : public QObject
{
    Q_OBJECT

    TheftFixture f;

    // A new report whose insurer and office are picked in the grid.
    Theft_Opinion* newReportWithInsurer()
    {
        // The result is null when the window does not open, so callers check it before use.
        Theft_Opinion* w = f.open();
        if (!w)
            return nullptr;
        clickTab(w->C1Tab1(), Theft_Opinion::ContinueTab);
        test::pickEntry(*w->fg(), QStringLiteral("Companycode"), QStringLiteral("O"), QStringLiteral("Oriental Insurance"));
        // Both picks are needed for a save. With the insurer alone it still stops and asks for the
        // address.
        test::pickEntry(*w->fg(), QStringLiteral("Branchautocode"), QStringLiteral("1"),
                        QStringLiteral("141100  Divisional Office Ring Road Surat"));
        return w;
    }

private Q_SLOTS:
    // Qt Test runs this pair around every test function and every data row, so the exact counts of
    // rows and messages below start from a fresh fixture.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void aNewReportOpensWithItsProposalAndDefaults()
    {
        Theft_Opinion* w = f.open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Theft OPinion Report"));
        // Mended: on its particulars, the opinion left to be made from them.
        QCOMPARE(w->C1Tab1()->currentIndex(), int(Theft_Opinion::ContinueTab));
        // The focus may arrive only once pending events have run, so the check is repeated for a
        // while. Without any focus widget it is simply false and tried again.
        QTRY_VERIFY(w->fg()->grid()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(w->opinion()->AboutOpinion()->toPlainText().isEmpty());
        // tabText returns the captions with their "&" marks and blanks, so a changed shortcut
        // letter fails the comparison as well as a changed order of pages.
        QStringList captions;
        for (int page = 0; page < w->C1Tab1()->count(); ++page)
            captions << w->C1Tab1()->tabText(page);
        QCOMPARE(captions.join(u'|'), QStringLiteral("&Theft opinion|&Continue|Survey fee Bi&ll| Attach &Photo"));
        QVERIFY(w->headingLine()->reportno()->isHidden());
        // With no report stored yet the proposal is number 1 of the running year, for example
        // TO-1/2026 when the test runs in 2026.
        QCOMPARE(w->headingLine()->reporttext()->text(),
                 QStringLiteral("TO-1/%1").arg(QDate::currentDate().year()));
        QCOMPARE(w->Description()->toPlainText(), Theft_Opinion::defaultDescription());
        QVERIFY(w->isNewReport());
        // Opening writes nothing.
        QCOMPARE(TheftFixture::count(QStringLiteral("PolicyMaster")), 0);
        QCOMPARE(TheftFixture::count(QStringLiteral("TheftOpinion")), 0);
    }

    void aSaveWithoutInsurerOrOfficeStoresNothing_data()
    {
        QTest::addColumn<bool>("insurer");
        QTest::addColumn<QString>("message");
        QTest::newRow("no insurer") << false << "Please Select valid Insurer ";
        QTest::newRow("no office") << true << "Please Select valid Insurer Address ";
    }
    void aSaveWithoutInsurerOrOfficeStoresNothing()
    {
        QFETCH(bool, insurer);
        QFETCH(QString, message);
        Theft_Opinion* w = f.open();
        QVERIFY(w);
        clickTab(w->C1Tab1(), Theft_Opinion::ContinueTab);
        // Picking just the insurer satisfies the first check, so the second one, for the office,
        // is the one that refuses.
        if (insurer)
            test::pickEntry(*w->fg(), QStringLiteral("Companycode"), QStringLiteral("O"),
                            QStringLiteral("Oriental Insurance"));
        // Kept to show that a refused save leaves the proposed number as it was.
        const qint32 proposed = w->transactionno();
        w->Save_data();
        // The save stops at the first missing choice: with no insurer the office is missing too,
        // yet one message is said.
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, message);
        QCOMPARE(f.m_script->shown().first().title, QStringLiteral("VESK "));
        QCOMPARE(TheftFixture::count(QStringLiteral("PolicyMaster")), 0);
        QCOMPARE(TheftFixture::count(QStringLiteral("TheftOpinion")), 0);
        QVERIFY(w->isNewReport());
        QCOMPARE(w->transactionno(), proposed);
    }

    // A report written through the keyboard and the mouse, saved, and opened again.
    void aWrittenReportIsSavedAndReopenedWithEveryValue()
    {
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        ParticularsGrid& fg = *w->fg();
        test::enterText(fg, QStringLiteral("RegistereNo"), QStringLiteral("GJ05 AB 1234"));
        test::enterDate(fg, QStringLiteral("dateofregistration"), QStringLiteral("12/03/2015"));
        // The year was not typed. Entering the date 12/03/2015 fills it in.
        QCOMPARE(fg.valueOf(QStringLiteral("MakeModalyear")), QStringLiteral("2015"));
        test::pickEntry(fg, QStringLiteral("Makeno"), QStringLiteral("M"), QStringLiteral("Maruti Suzuki"));
        test::pickEntry(fg, QStringLiteral("Modlno"), QStringLiteral("S"), QStringLiteral("Swift VXI"));
        test::enterText(fg, QStringLiteral("PlaceofAccident"), QStringLiteral("Adajan, Surat"));
        test::enterText(fg, QStringLiteral("Valuofstolen"), QStringLiteral("310000"));
        // The amount, the remark and the enclosures are on the opinion page and the photo count is
        // on the bill page, so each page is brought to the front before its boxes are clicked.
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        typeInto(w->opinion()->rstxt(), QStringLiteral("305000"));
        typeInto(w->opinion()->Remark(), QStringLiteral("Keys handed over"));
        typeInto(w->opinion()->Enclose(), QStringLiteral("FIR copy"));
        clickTab(w->C1Tab1(), Theft_Opinion::FeeBillTab);
        typeInto(w->feeBill()->txtnophoto(), QStringLiteral("4"));

        w->Save_data();
        QVERIFY(!w->isNewReport());
        // One transaction number finds the report's row in both tables. It is read after the save,
        // once the report is no longer new.
        const qint32 tn = w->transactionno();
        QCOMPARE(TheftFixture::count(QStringLiteral("PolicyMaster")), 1);
        QCOMPARE(TheftFixture::count(QStringLiteral("TheftOpinion")), 1);
        QCOMPARE(TheftFixture::stored("PolicyMaster", "Shiftto", tn).toString(), QStringLiteral("OPI"));
        QCOMPARE(TheftFixture::stored("PolicyMaster", "PolicyCode", tn).toInt(), 4);
        // Picked entries are stored by number and not by name: Oriental Insurance as 1 here, Swift
        // VXI as 5 in the next check.
        QCOMPARE(TheftFixture::stored("PolicyMaster", "CompID", tn).toInt(), 1);
        QCOMPARE(TheftFixture::stored("TheftOpinion", "Modlno", tn).toInt(), 5);
        QCOMPARE(TheftFixture::stored("TheftOpinion", "AssessedRs", tn).toInt(), 305000);
        w->Save_data(); // a second save changes the same rows
        QCOMPARE(TheftFixture::count(QStringLiteral("PolicyMaster")), 1);
        QCOMPARE(TheftFixture::count(QStringLiteral("TheftOpinion")), 1);

        // SQLite's total_changes() counts the rows inserted, updated or deleted on this connection
        // since it was opened. An equal count after opening therefore rules out even an update
        // that writes the same values back.
        const qint64 changesBefore = DbCon().scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
        Theft_Opinion* again = f.open(tn);
        QVERIFY(again);
        // Opening a saved report writes nothing.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT total_changes()")).toLongLong(), changesBefore);
        QCOMPARE(again->windowTitle(), QStringLiteral(" Theft OPinion in Edit Mode"));
        QVERIFY(!again->isNewReport());
        QCOMPARE(again->headingLine()->reporttext()->text(), w->headingLine()->reporttext()->text());
        // The first window is still open, so the two grids are compared field by field. The list
        // includes MakeModalyear, which was derived from the date and must come back as well.
        for (const char* field : {"RegistereNo", "dateofregistration", "MakeModalyear", "Makeno", "Modlno",
                                  "Companycode", "Branchautocode", "PlaceofAccident", "Valuofstolen"})
            QCOMPARE(again->fg()->valueOf(QString::fromLatin1(field)), w->fg()->valueOf(QString::fromLatin1(field)));
        QCOMPARE(again->opinion()->rstxt()->text(), QStringLiteral("305000"));
        QCOMPARE(again->opinion()->Remark()->toPlainText(), QStringLiteral("Keys handed over"));
        QCOMPARE(again->opinion()->Enclose()->toPlainText(), QStringLiteral("FIR copy"));
        QCOMPARE(again->Description()->toPlainText(), Theft_Opinion::defaultDescription());
        QCOMPARE(again->feeBill()->txtnophoto()->text(), QStringLiteral("4"));
        // The loop accepts this message any number of times, or not at all, but no other text.
        for (const ShownMessage& shown : f.m_script->shown()) // the remark and enclosures of the new report
            QCOMPARE(shown.text, QStringLiteral("Please Save first Theft Opinion Report"));
    }

    // Mended: the make and model take only entries of their lists. A name typed where the
    // list has no entries (the masters empty, or no make chosen for the model) is refused at
    // its row, naming it, and nothing of it is kept or stored; the entries picked afterwards
    // are stored and shown when the report is opened again.
    void typedMakeAndModel_data()
    {
        QTest::addColumn<bool>("emptyMasters");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("refusals");
        QTest::addColumn<bool>("thenPick");
        // %1 takes the caption of the row as the user sees it, "Make" or "Model", and not the
        // field name; %2 takes the rejected text.
        const QString notListed =
            QStringLiteral("\"%1\" cannot hold \"%2\": it is not in the list. Pick it from the list, or add it with F2.");
        // Neither name can be found and nothing is picked afterwards, so the report is saved
        // without make and model.
        QTest::newRow("both, the masters empty")
            << true << "Vayu Motors" << "Zephyr VXi"
            << QStringList{notListed.arg("Make", "Vayu Motors"), notListed.arg("Model", "Zephyr VXi")} << false;
        // An empty make means that row is skipped. The model is then typed while no make is
        // chosen, which leaves its list without entries although the masters are filled.
        QTest::newRow("model refused, then both picked")
            << false << "" << "Zephyr VXi" << QStringList{notListed.arg("Model", "Zephyr VXi")} << true;
    }
    void typedMakeAndModel()
    {
        QFETCH(bool, emptyMasters);
        QFETCH(QString, make);
        QFETCH(QString, model);
        QFETCH(QStringList, refusals);
        QFETCH(bool, thenPick);
        if (emptyMasters) {
            // The tables are emptied before the window opens, so it cannot already hold their
            // entries. Models go before makes, an order that works even where a model row refers
            // to its make.
            DbCon().execute(QStringLiteral("DELETE FROM Model"));
            DbCon().execute(QStringLiteral("DELETE FROM Make"));
        }
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        ParticularsGrid& fg = *w->fg();
        // Drops whatever was said while the insurer and office were picked, so the count below
        // starts at zero.
        f.m_script->clear();
        int said = 0;
        for (const auto& [field, typed] :
             {std::pair{QStringLiteral("Makeno"), make}, std::pair{QStringLiteral("Modlno"), model}}) {
            if (typed.isEmpty())
                continue;
            test::clickValue(fg, field);
            test::type(typed);
            test::press(Qt::Key_Return);
            // Said at the row, the typed name back in its editor to be mended.
            ++said;
            // The refusal can come after the Return key has been handled, so the count is waited
            // for and not read at once.
            QTRY_COMPARE(int(f.m_script->shown().size()), said);
            QTRY_VERIFY(fg.grid()->isEditing());
            QCOMPARE(fg.grid()->row(), fg.rowOf(field));
            QCOMPARE(fg.grid()->editText(), typed);
            // Escape gives up the edit, after which the row must be empty both in what it shows
            // and in its key. A key left behind could be stored although the row looks blank.
            test::press(Qt::Key_Escape);
            QTRY_VERIFY(!fg.grid()->isEditing());
            QCOMPARE(fg.valueOf(field), QString());
            QCOMPARE(fg.keyOf(field), QString());
        }
        // Compared as a whole and after both rows are done, so the order counts, Make before
        // Model, and an extra message raised by Escape would fail here.
        QCOMPARE(test::messagesSaid(*f.m_script), refusals);
        if (thenPick) {
            test::pickEntry(fg, QStringLiteral("Makeno"), QStringLiteral("M"), QStringLiteral("Maruti Suzuki"));
            test::pickEntry(fg, QStringLiteral("Modlno"), QStringLiteral("S"), QStringLiteral("Swift VXI"));
        }

        // The save goes through without make and model; neither is required as the insurer and
        // office are.
        w->Save_data();
        QVERIFY(!w->isNewReport());
        // toInt gives 0 for a null as well as for a stored 0, so either counts as no model.
        QCOMPARE(TheftFixture::stored("TheftOpinion", "Modlno", w->transactionno()).toInt(), thenPick ? 5 : 0);
        Theft_Opinion* again = f.open(w->transactionno());
        QVERIFY(again);
        QCOMPARE(again->fg()->valueOf(QStringLiteral("Makeno")), thenPick ? QStringLiteral("Maruti Suzuki") : QString());
        QCOMPARE(again->fg()->valueOf(QStringLiteral("Modlno")), thenPick ? QStringLiteral("Swift VXI") : QString());
    }

    // Entering the empty opinion composes it from the rows the user filled; a text there stays.
    void enteringTheOpinionComposesItsParagraphOnce()
    {
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        ParticularsGrid& fg = *w->fg();
        test::enterDate(fg, QStringLiteral("dateofregistration"), QStringLiteral("12/03/2015"));
        test::pickEntry(fg, QStringLiteral("Makeno"), QStringLiteral("M"), QStringLiteral("Maruti Suzuki"));
        test::pickEntry(fg, QStringLiteral("Modlno"), QStringLiteral("S"), QStringLiteral("Swift VXI"));
        test::enterDate(fg, QStringLiteral("Dateandtimeofaccident"), QStringLiteral("04/11/2026"));
        test::enterText(fg, QStringLiteral("PlaceofAccident"), QStringLiteral("Adajan, Surat"));
        test::enterText(fg, QStringLiteral("Valuofstolen"), QStringLiteral("3,10,000"));
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        // Entering the box is what composes the text, so the click matters here and not just the
        // page change.
        test::click(w->opinion()->AboutOpinion()->viewport());
        // The expected text comes from compose itself, with the values in the order registration
        // date, make, model, theft date, place, value. This test therefore covers the way from the
        // grid to the box; the wording has its own test.
        const QString composed = MarketValueParagraph::compose(
            {"12/03/2015", "Maruti Suzuki", "Swift VXI", "04/11/2026", "Adajan, Surat", "3,10,000"});
        QCOMPARE(w->opinion()->AboutOpinion()->toPlainText(), composed);

        // Ctrl+End puts the cursor behind the last character wherever the click had left it, so
        // the typed words end up at the end.
        test::press(Qt::Key_End, Qt::ControlModifier);
        test::type(QStringLiteral(" only"));
        // Leaves the box and enters it again. Composing a second time would lose the added "
        // only".
        test::click(w->opinion()->rstxt());
        test::click(w->opinion()->AboutOpinion()->viewport());
        QCOMPARE(w->opinion()->AboutOpinion()->toPlainText(), composed + QStringLiteral(" only"));
    }

    // A click in the amount keeps it, selected, so that what is typed replaces it.
    void aClickInTheAmountKeepsItForTyping()
    {
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        typeInto(w->opinion()->rstxt(), QStringLiteral("305000"));
        // Leaving with Tab ends the first entry, so the next click enters the box anew with an
        // amount already in it.
        test::press(Qt::Key_Tab);
        test::click(w->opinion()->rstxt());
        // Nothing was typed since the click, so leaving now must not change the amount.
        test::press(Qt::Key_Tab);
        QCOMPARE(w->opinion()->rstxt()->text(), QStringLiteral("305000"));
        // Typing replaces the selected 305000. Without the selection the new digits would be
        // inserted into the old ones.
        typeInto(w->opinion()->rstxt(), QStringLiteral("290000"));
        QCOMPARE(w->opinion()->rstxt()->text(), QStringLiteral("290000"));
    }

    // Mended: the opinion amount and the fee bill's boxes take one number or refuse the text,
    // naming the box, which keeps its value; whole-number fields refuse a fraction. The save
    // stores what the box shows.
    void typedAmountsChecked_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // What the box must show at the end. Each case first enters 1000, so a refused text leaves
        // 1000 behind.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        const QString notNumber = QStringLiteral("\"%1\" cannot hold \"%2\": it is not a number.");
        const QString whole = QStringLiteral("\"%1\" cannot hold %2: it holds whole rupees, no paise.");
        QTest::newRow("opinion 12abc") << "rstxt" << "12abc" << "1000" << notNumber.arg("Rs.", "12abc") << "TheftOpinion"
                                       << "AssessedRs";
        // Cutting off the fraction would also give 1000; it is the expected message that tells a
        // refusal from a silent rounding.
        QTest::newRow("opinion 1000.75") << "rstxt" << "1000.75" << "1000" << whole.arg("Rs.", "1000.75")
                                         << "TheftOpinion" << "AssessedRs";
        // Grouping commas are accepted and dropped, so 3,05,000 becomes 305000. The empty refusal
        // means that no message may be said.
        QTest::newRow("opinion 3,05,000") << "rstxt" << "3,05,000" << "305000" << "" << "TheftOpinion" << "AssessedRs";
        QTest::newRow("estimate abc") << "Estimate" << "abc" << "1000" << notNumber.arg("Estimate Amount", "abc")
                                      << "PolicyMaster" << "Estimate";
        QTest::newRow("assessed 1000.75") << "Assessed" << "1000.75" << "1000" << whole.arg("Assessed Amount", "1000.75")
                                          << "PolicyMaster" << "Assessed";
        QTest::newRow("photos 4x") << "txtnophoto" << "4x" << "1000" << notNumber.arg("No. of Photo", "4x") << "PolicyMaster"
                                   << "PhotoNo";
        QTest::newRow("service tax rate inf") << "txtsertax" << "inf" << "1000" << notNumber.arg("Service Tax Rate", "inf")
                                              << "PolicyMaster" << "ST";
    }
    void typedAmountsChecked()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        QFETCH(QString, table);
        QFETCH(QString, field);
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        // rstxt is on the opinion page and the other boxes are on the fee bill page. The page has
        // to be in front for its box to be used.
        clickTab(w->C1Tab1(), box == QLatin1String("rstxt") ? Theft_Opinion::OpinionTab : Theft_Opinion::FeeBillTab);
        // The data rows give the boxes' object names; an unknown name yields null and ends the
        // test at the next check.
        auto* edit = w->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        test::typeAndLeave(*edit, QStringLiteral("1000"));
        // Entering the 1000 is preparation, so anything said during it is not counted.
        f.m_script->clear();
        test::typeAndLeave(*edit, typed);
        QCOMPARE(test::messagesSaid(*f.m_script), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!refusal.isEmpty())
            test::typeOverRefused(*edit, typed, kept);
        QCOMPARE(edit->text(), kept);
        w->Save_data();
        // Both sides are compared as numbers, so it makes no difference whether the column returns
        // an integer, a real or text: 1000 and 1000.0 are equal.
        QCOMPARE(TheftFixture::stored(table, field, w->transactionno()).toDouble(), kept.toDouble());
    }

    // The bill's addressee is filled from the insurer's office when the bill is shown; an
    // addressee written by hand stays when the user goes through the particulars.
    void anAddresseeWrittenByHandStays()
    {
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        w->Save_data();
        clickTab(w->C1Tab1(), Theft_Opinion::FeeBillTab);
        RichTextBox* billTo = w->feeBill()->txtbillto();
        // The insurer, the office's address, its division and code, and its city.
        QCOMPARE(billTo->toPlainText(), QStringLiteral("Oriental Insurance\nRing Road\nDivisional Office 141100\nSurat"));
        typeInto(billTo, QStringLiteral(" (claims hub)"));
        // The text is read back and not put together by hand, because where the addition lands
        // depends on where the click set the cursor.
        const QString written = billTo->toPlainText();
        clickTab(w->C1Tab1(), Theft_Opinion::ContinueTab);
        // Goes into a row without changing it, so the return to the bill has no new insurer or
        // office to show.
        test::clickValue(*w->fg(), QStringLiteral("RegistereNo"));
        clickTab(w->C1Tab1(), Theft_Opinion::FeeBillTab);
        QCOMPARE(billTo->toPlainText(), written);
    }

    void aClickInRemarkOrEnclosuresOfANewReportAsksForTheSave_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("remark") << "Remark";
        QTest::newRow("enclosures") << "Enclose";
    }
    void aClickInRemarkOrEnclosuresOfANewReportAsksForTheSave()
    {
        QFETCH(QString, box);
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        RichTextBox* target = box == QLatin1String("Remark") ? w->opinion()->Remark() : w->opinion()->Enclose();
        typeInto(target, QStringLiteral("ab"));
        // The message interrupts the click but does not lock the box: both letters arrive.
        QCOMPARE(target->toPlainText(), QStringLiteral("ab")); // typing goes on
        // One message for the click and the two keys together; it is not repeated for each letter.
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, QStringLiteral("Please Save first Theft Opinion Report"));
        QCOMPARE(f.m_script->shown().first().title, QStringLiteral("VESK"));
        w->Save_data();
        test::click(target->viewport());
        // Still the one message from before: neither the save nor the click after it adds another,
        // as the report is no longer new.
        QCOMPARE(f.m_script->shown().size(), 1);
    }

    // F2 in the remark offers the remarks of the theft opinions, where the remark is stored.
    void f2InTheRemarkListsTheStoredRemarks()
    {
        Theft_Opinion* first = newReportWithInsurer();
        QVERIFY(first);
        clickTab(first->C1Tab1(), Theft_Opinion::OpinionTab);
        // Set directly and not typed, because a click into the remark of an unsaved report would
        // bring up the request to save first.
        first->opinion()->Remark()->setPlainText(QStringLiteral("Vehicle kept in a locked garage"));
        first->Save_data();
        // A second, new report has no remark of its own, so the text offered to it can only come
        // from the stored one.
        Theft_Opinion* w = f.open();
        QVERIFY(w);
        clickTab(w->C1Tab1(), Theft_Opinion::OpinionTab);
        test::click(w->opinion()->Remark()->viewport());
        bool seen = false;
        QString offered;
        // The handler has to be in place before F2 is pressed, since a modal window holds up the
        // code that opens it until it closes.
        test::whenModalShown<ZOOM1>(this, seen, [&](ZOOM1& zoom) { offered = zoom.RichTextBox2()->toPlainText(); });
        test::press(Qt::Key_F2);
        QTRY_VERIFY(seen);
        QCOMPARE(offered, QStringLiteral("Vehicle kept in a locked garage"));
    }

    void printingNeedsTheFirstSave()
    {
        // Insurer and office are filled in, so the missing save is the only thing left for
        // printing to object to.
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        w->Print_report();
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text,
                 QStringLiteral("Please Save Report First And Then Click On Save Button ! "));
        QCOMPARE(f.m_script->shown().first().title, QStringLiteral("Save Report First "));
    }

    void eachPagePrintsItsLayout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("list");
        // The opinion and the particulars print one and the same layout. Only the fee bill has its
        // own, and it alone is shown as a multi report.
        QTest::newRow("opinion") << int(Theft_Opinion::OpinionTab) << "TheftOpinReport" << false;
        QTest::newRow("particulars") << int(Theft_Opinion::ContinueTab) << "TheftOpinReport" << false;
        QTest::newRow("fee bill") << int(Theft_Opinion::FeeBillTab) << "Billreport" << true;
    }
    void eachPagePrintsItsLayout()
    {
        QFETCH(int, page);
        QFETCH(QString, layout);
        QFETCH(bool, list);
        Theft_Opinion* w = newReportWithInsurer();
        QVERIFY(w);
        // Printing refuses an unsaved report, so the save comes first.
        w->Save_data();
        clickTab(w->C1Tab1(), page);
        bool seen = false;
        QString shown;
        bool listShown = false;
        test::whenModalShown<PrintPreview>(this, seen, [&](PrintPreview& preview) {
            // With no report loaded the name stays empty, and the comparison after the preview
            // fails without a null pointer being used.
            shown = PreviewReport ? PreviewReport->name() : QString();
            listShown = preview.IsMultiReport;
            QCOMPARE(preview.Cur_TrnNo, w->transactionno());
        });
        w->Print_report();
        // No waiting is needed here: the preview is modal, so it has been shown and closed by the
        // time Print_report returns.
        QVERIFY(seen);
        QCOMPARE(shown, layout);
        QCOMPARE(listShown, list);
        QVERIFY(f.m_script->shown().isEmpty());
    }
};

QTEST_MAIN(TestTheftOpinion)
#include "tst_theftopinion.moc"
