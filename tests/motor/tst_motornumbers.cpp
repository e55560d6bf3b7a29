/*
 * Drives the motor report window by simulated keystrokes and compares three things after each
 * entry: the messages shown, the text in the cell and the value in the database. A data-driven
 * test inserts a complete report, opens it on one tab, types into one cell, then checks the
 * refusal and saves the report before reading the field back. The rows share one set of
 * expectations, in which a refused entry expects the value that was inserted at the start. Two
 * further tests follow a longer typing sequence and a limit on a total rather than on one cell.
 * The helpers check with macros that return only from the helper itself, so a caller has to ask
 * whether the test has failed before it goes on.
 */
#include "MotorFixture.h"
#include "PacedTyping.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckPage.h"
#include "feebill/FeeBillPage.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace vesk;

namespace {

// The Transactionno under which the inserted rows are filed and by which stored() reads them back.
constexpr qint32 Report = 800;

// Types a text into a grid cell as a person does: the cell made current, each character a
// key (the first begins the edit), then Enter; waits for the edit to close.
void typeInto(VeskGrid& grid, int row, int col, const QString& text)
{
    // The text needs at least one character: with none, no editor opens and the widget watched
    // below would be the view itself, which outlives the edit.
    grid.setCurrentCell(row, col);
    grid.view()->setFocus();
    for (const QChar c : text) {
        // Focus is looked up again for each key because the first key goes to the view and the
        // editor it opens then takes the focus.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, c.toLatin1());
    }
    // QPointer turns null when its widget is destroyed, which is how the wait below sees that this
    // particular editor has gone, even if another one has opened in its place.
    const QPointer<QWidget> editor = QApplication::focusWidget();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor that took the keys is gone once the edit has closed; a refused text comes
    // back in another.
    QTRY_VERIFY(!editor);
}

QVariant stored(const QString& sql)
{
    // The statement must hold exactly one placeholder, for the report's number. Where it names no
    // line number, the caller relies on the report having a single row in that table.
    return DbCon().scalar(sql, {Report});
}

// The columns of a table of typed numbers: what is typed, what the field then stores and
// its cell shows (the old value when refused), and a text the refusal says ("": none).
void addColumns()
{
    // Rows stream their values in the order the columns are added, so a test with a column of its
    // own adds it before calling this and puts its value first.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("storedValue");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal");
}

} // namespace

// Numbers typed into the motor report window's amount and distance cells: each stored
// exactly or refused with a message naming the field, the cell showing what is stored and
// the report saved afterwards as before.
class TestMotorNumbers : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    test::ConfirmAnswer m_confirm;

    // A saved final report with an insurer and office, metal rate 25, one assessment line
    // (Estimate 500, metal 400), a bill-check line, a travelling row of 40 km and another
    // expense of 300.
    static void insertFinalReport(double otherEstimates = 0)
    {
        // Company 9001 and branch 9002 are the keys that the update of PolicyMaster below puts on
        // the report.
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (9001, 'Acme General')"));
        DbCon().execute(QStringLiteral("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchAddress1, BRDIV, "
                                       "BranchCode, City) VALUES (9002, 9001, 'MG Road', 'DO', '11', 'Pune')"));
        // The report goes in before the update that follows, since an UPDATE changes only rows
        // that already exist.
        test::MotorFixture::insertReport(Report, 31, QStringLiteral("FIN"), 1, QStringLiteral("F-31/2026"),
                                         QStringLiteral("2026-06-01"));
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Companycode = 9001, Branchautocode = 9002 WHERE "
                                       "Transactionno = ?"),
                        {Report});
        DbCon().execute(QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno, ConstNonEleIDV) VALUES (?, 2500)"),
                        {Report});
        // The rate of 25 set here appears in the refusals and headings the tests expect: "Metal
        // 25%" on the assessment and "25% Metal" on the bill check.
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep) VALUES (?, 25)"), {Report});
        int srno = 0;
        for (const double estimate : {otherEstimates, otherEstimates})
            if (estimate != 0)
                DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, "
                                               "PartLabour, EQty, Estimated, AQty) VALUES (?, 1, 1, ?, 'Engine', '1', ?, '1')"),
                                {Report, ++srno, estimate});
        // The estimate of 500 and the metal amount of 400 are the old values that
        // assessmentAmount_data expects after a refusal, so the two places must be changed
        // together.
        DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour, "
                                       "remark, EQty, Estimated, AQty, AssessedXdep, TaxType) VALUES (?, 1, 1, ?, "
                                       "'Front bumper', 'Damaged', '1', 500, '1', 400, 1)"),
                        {Report, ++srno});
        DbCon().execute(QStringLiteral("INSERT INTO FinalBillcheck (Transactionno, groupcode, Subgroupcode, srno, "
                                       "PartLabour, AQty, AssessedXdep, TaxType) VALUES (?, 1, 1, 1, 'Front bumper', '1', "
                                       "400, 1)"),
                        {Report});
        DbCon().execute(QStringLiteral("INSERT INTO travelling_details (Transactionno, srno, travel_from, travel_to, "
                                       "dist_km, no_of_visit, per_km, total_amount) VALUES (?, 1, 'Pune', 'Nashik', 40, "
                                       "1, 5, 200)"),
                        {Report});
        // The description is part of the expected refusal, "Amount of Courier", and 300 is the
        // amount that must survive it.
        DbCon().execute(QStringLiteral("INSERT INTO other_details (Transactionno, srno, description, amount) VALUES (?, "
                                       "1, 'Courier', 300)"),
                        {Report});
    }

    // Returns null when the report does not open or its window does not become active. The QVERIFY
    // macros return without a value and cannot be used in a function that returns a pointer, so
    // callers check the result themselves.
    MotorReport* openReport(int tab)
    {
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        if (!w)
            return nullptr;
        f.m_area->activeSubWindow()->showMaximized();
        w->C1Tab1()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        // The window has to be active because typeInto sends its keys to
        // QApplication::focusWidget(), which is null while no window of the program has the
        // keyboard focus.
        return QTest::qWaitForWindowActive(f.m_area.get()) ? w : nullptr;
    }

    // The refusal said, or that none was said; then the report saves without a message.
    void checkRefusalAndSave(MotorReport* w, const QString& refusal)
    {
        QStringList texts;
        // Waits only when a refusal is expected; with an empty one the condition is true at once,
        // so rows for accepted values lose no time here.
        QTRY_VERIFY(!refusal.isEmpty() ? !f.m_script->shown().isEmpty() : true);
        // Pending events are handled before the messages are collected, so that a second message,
        // or one that was not expected, is counted too.
        QCoreApplication::processEvents();
        for (const ShownMessage& m : f.m_script->shown())
            texts << m.text;
        // An expected refusal must be the only message, but it need only be contained in it. That
        // lets a row give just the start of the text, such as the field and the figure without the
        // reason.
        if (refusal.isEmpty())
            QVERIFY2(texts.isEmpty(), qPrintable(texts.join(u'\n')));
        else
            QVERIFY2(texts.size() == 1 && texts.first().contains(refusal), qPrintable(texts.join(u'\n')));
        // Cleared so that the last check sees only messages raised by the save and not the refusal
        // already accounted for.
        f.m_script->clear();
        // An exception that left a test function would end the whole run; caught here, it fails
        // this row with its description and the next rows still run.
        try {
            w->Save_data();
        } catch (const VeskError& e) {
            QFAIL(qPrintable(e.description()));
        }
        // value(0) gives a default message for an empty list, so the description can be built even
        // when nothing was shown.
        QVERIFY2(f.m_script->shown().isEmpty(), qPrintable(f.m_script->shown().value(0).text));
    }

private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row, not just every test function, so each
    // row gets its own set-up and a value stored by one row does not reach the next.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // "I.D.V. of Non-Electrical Accessories", a single-precision amount; every key is taken.
    void particularsAmount_data()
    {
        addColumns();
        const QString refused = QStringLiteral("\"I.D.V. of Non-Electrical Accessories\" cannot hold ");
        // 1e308 still fits a double while 1e309 is past its range of about 1.8e308. Both must be
        // refused for the exponent, so neither the size nor an overflow to infinity decides the
        // answer.
        QTest::newRow("1e308") << "1e308" << 2500.0 << "2500" << refused + "\"1e308\": a figure is typed in digits, without an exponent";
        QTest::newRow("1e309") << "1e309" << 2500.0 << "2500" << refused + "\"1e309\": a figure is typed in digits, without an exponent";
        QTest::newRow("NaN") << "NaN" << 2500.0 << "2500" << refused + "\"NaN\": it is not a number";
        QTest::newRow("inf") << "inf" << 2500.0 << "2500" << refused + "\"inf\": it is not a number";
        // Zero and negative zero compare equal as doubles, so it is the shown text "0" that proves
        // the minus sign has been dropped.
        QTest::newRow("-0") << "-0" << 0.0 << "0" << "";
        QTest::newRow("99999999999999") << "99999999999999" << 2500.0 << "2500"
                                        << refused + "99999999999999: it holds at most 9999999";
        // One more than the largest signed 32-bit integer, 2147483647.
        QTest::newRow("2147483648") << "2147483648" << 2500.0 << "2500" << refused + "2147483648";
        // The two limits in the message both have seven digits, 9999999 and 99999.99. The typed
        // 150000.75 has eight, so it is refused although it is far below 9999999.
        QTest::newRow("1,50,000.75")
            << "1,50,000.75" << 2500.0 << "2500"
            << refused + "1,50,000.75: it holds at most 9999999, and amounts with paise up to 99999.99";
        // Single precision keeps 99999.99 as 99999.9921875. QCOMPARE allows doubles only a
        // relative difference of about 1e-12, so the expected value must go through float as well.
        QTest::newRow("99999.99") << "99999.99" << double(99999.99f) << "99999.99" << "";
    }
    void particularsAmount()
    {
        QFETCH(QString, typed);
        QFETCH(double, storedValue);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        insertFinalReport();
        MotorReport* w = openReport(MotorTabs::Particulars);
        QVERIFY(w);
        const int row = w->fg()->rowOf(QStringLiteral("ConstNonEleIDV"));
        QVERIFY(row > 0);
        typeInto(*w->fg()->grid(), row, ParticularsCol::Value, typed);
        // A failed check inside typeInto leaves only that function. Without this return the test
        // would go on to save and compare after typing that did not finish.
        if (QTest::currentTestFailed())
            return;
        checkRefusalAndSave(w, refusal);
        if (QTest::currentTestFailed())
            return;
        // The cell's text and the value looked up by field name must agree, so a refused text may
        // not linger in either of them.
        QCOMPARE(w->fg()->grid()->textMatrix(row, ParticularsCol::Value), shown);
        QCOMPARE(w->fg()->valueOf(QStringLiteral("ConstNonEleIDV")), shown);
        QCOMPARE(stored(QStringLiteral("SELECT ConstNonEleIDV FROM SpotFinalRegister WHERE Transactionno = ?")).toDouble(),
                 storedValue);
    }

    // The Estimate and Metal cells of a stored line (single-precision amounts); every key is
    // taken.
    void assessmentAmount_data()
    {
        QTest::addColumn<int>("col");
        addColumns();
        // For each cell: its column, the name used in the row's tag, the name the refusal gives
        // it, and its inserted value, which serves both as the shown text and, converted, as the
        // stored number.
        const struct
        {
            int col;
            const char* name;
            const char* field;
            const char* old;
        } cells[] = {{AssessmentCol::Estimate, "Estimate", "Estimate", "500"}, {AssessmentCol::Metal, "Metal", "Metal 25%", "400"}};
        // Ten rows for each of the two cells, twenty in all. The part's name contains 2, 185 and
        // 65, so a reader that picked a number out of the text would be caught by the expected
        // refusal.
        for (const auto& c : cells) {
            const QString old = QLatin1String(c.old);
            const QString refused = QStringLiteral("\"%1\" cannot hold ").arg(QLatin1String(c.field));
            // Returns a pointer because a plain auto return type would copy the row object, which
            // cannot be copied; each use dereferences it to stream the values. The tag is joined
            // from both parts, for instance "Metal 1e308", to keep the tags of the two cells
            // apart.
            const auto row = [&](const char* tag) { return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(tag)))); };
            *row("1e308") << c.col << "1e308" << old.toDouble() << old
                          << refused + "\"1e308\": a figure is typed in digits, without an exponent";
            *row("1e309") << c.col << "1e309" << old.toDouble() << old << refused + "\"1e309\": a figure is typed in digits, without an exponent";
            *row("NaN") << c.col << "NaN" << old.toDouble() << old << refused + "\"NaN\": it is not a number";
            *row("inf") << c.col << "inf" << old.toDouble() << old << refused + "\"inf\": it is not a number";
            *row("a part's name") << c.col << "Tail Lamp 2x LH 185/65" << old.toDouble() << old
                                  << refused + "\"Tail Lamp 2x LH 185/65\": it is not a number";
            *row("-0") << c.col << "-0" << 0.0 << "0" << "";
            *row("99999999999999") << c.col << "99999999999999" << old.toDouble() << old
                                   << refused + "99999999999999: it holds at most 9999999";
            *row("2147483648") << c.col << "2147483648" << old.toDouble() << old << refused + "2147483648";
            *row("1,50,000.75") << c.col << "1,50,000.75" << old.toDouble() << old << refused + "1,50,000.75";
            *row("1234.5") << c.col << "1234.5" << 1234.5 << "1234.5" << "";
        }
    }
    void assessmentAmount()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(double, storedValue);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        insertFinalReport();
        MotorReport* w = openReport(MotorTabs::Assessment);
        QVERIFY(w);
        AssessmentPage* page = w->assessment();
        QVERIFY(page->sheet().isTabReady());
        VeskGrid& grid = *page->AssessmentGrid();
        // No Engine lines are inserted here, so the bumper is in row 1; this check makes sure the
        // typing goes to that line.
        QCOMPARE(grid.textMatrix(1, AssessmentCol::Particular), QStringLiteral("Front bumper"));
        typeInto(grid, 1, col, typed);
        if (QTest::currentTestFailed())
            return;
        checkRefusalAndSave(w, refusal);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(grid.textMatrix(1, col), shown);
        // The stored field has to match the column typed into, and the query can leave out the
        // line number because the report has one assessment line.
        const QString field = col == AssessmentCol::Estimate ? QStringLiteral("Estimated") : QStringLiteral("AssessedXdep");
        QCOMPARE(stored(QStringLiteral("SELECT %1 FROM Assessment WHERE Transactionno = ?").arg(field)).toDouble(), storedValue);
    }

    // A hurried typist who forgot a line's amount types the next part's name into the Metal
    // cell: refused in words, no figure made of it and nothing stored, the name back in the
    // cell's editor, selected; the amount typed over it stores the line.
    void aLineTypedWithItsAmountForgotten()
    {
        using namespace AssessmentCol;
        insertFinalReport();
        MotorReport* w = openReport(MotorTabs::Assessment);
        QVERIFY(w);
        VeskGrid& g = *w->assessment()->AssessmentGrid();
        // Looks for the first row below the headings with an empty particular, where a new line
        // can be typed. The row count is tested first so that no cell past the end is read.
        int row = 1;
        while (row < g.rows() && !g.textMatrix(row, Particular).isEmpty())
            ++row;
        QVERIFY(row < g.rows());
        g.setCurrentCell(row, Particular);
        g.view()->setFocus();
        // Enter goes to whatever takes the keyboard at that moment, and the short wait lets the
        // grid close the edit and move on before the column is checked or more is typed.
        const auto enter = [] {
            QTest::keyClick(test::keyboardReceiver(), Qt::Key_Return);
            QTest::qWait(20);
        };
        test::typeAtPace(QStringLiteral("Head lamp LH"), 15);
        enter();
        test::typeAtPace(QStringLiteral("Broken"), 15);
        enter();
        if (g.col() == Qty) { // the new line may show its quantity already
            test::typeAtPace(QStringLiteral("1"), 15);
            enter();
        }
        QCOMPARE(g.col(), int(Estimate));
        test::typeAtPace(QStringLiteral("5400"), 15);
        enter();
        // Enter after the estimate must have moved on to Metal, otherwise the next part's name
        // would land in a different cell and the test would prove nothing about amounts.
        QCOMPARE(g.col(), int(Metal));
        f.m_script->clear();
        const QString next = QStringLiteral("Tail Lamp 2x LH 185/65");
        test::typeAtPace(next, 15);
        enter();
        QTRY_VERIFY(!f.m_script->shown().isEmpty());
        QCoreApplication::processEvents();
        QStringList said;
        for (const ShownMessage& m : f.m_script->shown())
            said << m.text;
        // The whole list and the full sentence are compared here, stricter than the partial match
        // in checkRefusalAndSave.
        QCOMPARE(
            said,
            QStringList{QStringLiteral("\"Metal 25%\" cannot hold \"%1\": it is not a number.").arg(next)});
        // The %1 is filled with the column or expression to read, while the question mark stays
        // for the report's number.
        const QString line = QStringLiteral(
            "SELECT %1 FROM Assessment WHERE Transactionno = ? AND PartLabour = 'Head lamp LH'");
        // Nothing in this test calls Save_data, so the estimate found here was stored while the
        // line was being typed.
        QCOMPARE(stored(line.arg(QStringLiteral("Estimated"))).toDouble(), 5400.0);
        QCOMPARE(stored(line.arg(QStringLiteral("COALESCE(AssessedXdep, 0)"))).toDouble(), 0.0);
        QCOMPARE(leadingNumber(g.textMatrix(row, Metal)), 0.0);
        // Nothing typed is lost: the name is in the Metal cell's editor, selected.
        QVERIFY(g.isEditing());
        QCOMPARE(g.row(), row);
        QCOMPARE(g.col(), int(Metal));
        // The cast gives null when the focus is not in a line edit, so the check after it also
        // proves that the cell's editor has the keyboard.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), next);
        // The whole text must be selected, because that is what makes the first key of 4000
        // replace the name instead of adding to it.
        QCOMPARE(editor->selectedText(), next);
        f.m_script->clear();
        test::typeAtPace(QStringLiteral("4000"), 15);
        enter();
        // Polled because the amount may reach the database a little after Enter is handled.
        QTRY_COMPARE(stored(line.arg(QStringLiteral("AssessedXdep"))).toDouble(), 4000.0);
        QVERIFY2(f.m_script->shown().isEmpty(), qPrintable(f.m_script->shown().value(0).text));
        QCOMPARE(g.textMatrix(row, Metal), QStringLiteral("4000"));
    }

    // A line whose estimate would take the report's estimate total past what its field
    // holds is refused at the line; nothing is stored and the report still saves.
    void lineTakingATotalOutOfRange()
    {
        // Two estimates of 1070000000 and the bumper's 500 make 2140000500, which still fits below
        // 2147483647. Each is 8359375 times 128, a number single precision holds exactly, so the
        // total has no rounding in it.
        insertFinalReport(1070000000.0);
        MotorReport* w = openReport(MotorTabs::Assessment);
        QVERIFY(w);
        VeskGrid& grid = *w->assessment()->AssessmentGrid();
        // The row is searched for by name because two Engine lines come before the bumper in this
        // report.
        const int row = grid.findRow(QStringLiteral("Front bumper"), 1, AssessmentCol::Particular);
        QVERIFY(row > 0);
        // 9999999 is the most an amount cell takes, so the cell's own limit does not refuse it.
        // The total does: 2140000000 + 9999999 = 2149999999, with the old 500 replaced and not
        // counted as well.
        typeInto(grid, row, AssessmentCol::Estimate, QStringLiteral("9999999"));
        if (QTest::currentTestFailed())
            return;
        checkRefusalAndSave(w, QStringLiteral("Line 3 \"Front bumper\" cannot be stored: it would take the report's "
                                              "estimate total to 2149999999, past the most a total holds, 2147483647."));
        QCOMPARE(grid.textMatrix(row, AssessmentCol::Estimate), QStringLiteral("500"));
        QCOMPARE(stored(QStringLiteral("SELECT Estimated FROM Assessment WHERE Transactionno = ? AND srno = 3")).toDouble(),
                 500.0);
        // Read after the save in checkRefusalAndSave, so the total must still be built from the
        // old 500: 2140000000 + 500.
        QCOMPARE(stored(QStringLiteral("SELECT Estimate FROM PolicyMaster WHERE Transactionno = ?")).toLongLong(),
                 2140000500LL);
    }

    // The Metal cell of a bill-check line (a single-precision amount); every key is taken.
    void billCheckAmount_data()
    {
        addColumns();
        const QString refused = QStringLiteral("\"25% Metal\" cannot hold ");
        QTest::newRow("1e308") << "1e308" << 400.0 << "400" << refused + "\"1e308\": a figure is typed in digits, without an exponent";
        QTest::newRow("1e309") << "1e309" << 400.0 << "400" << refused + "\"1e309\": a figure is typed in digits, without an exponent";
        QTest::newRow("NaN") << "NaN" << 400.0 << "400" << refused + "\"NaN\": it is not a number";
        QTest::newRow("inf") << "inf" << 400.0 << "400" << refused + "\"inf\": it is not a number";
        QTest::newRow("-0") << "-0" << 0.0 << "0" << "";
        // This row and the next two give only the field and the figure, leaving the reason for the
        // refusal unchecked.
        QTest::newRow("99999999999999") << "99999999999999" << 400.0 << "400" << refused + "99999999999999";
        QTest::newRow("2147483648") << "2147483648" << 400.0 << "400" << refused + "2147483648";
        QTest::newRow("1,50,000.75") << "1,50,000.75" << 400.0 << "400" << refused + "1,50,000.75";
        // The commas are accepted in typing but not kept in the cell. A quarter is exact in
        // binary, so the expected value needs no conversion through float.
        QTest::newRow("1,500.25") << "1,500.25" << 1500.25 << "1500.25" << "";
        // A text that begins with digits must be refused as a whole and not stored as 31.
        QTest::newRow("a date") << "31/02/2020" << 400.0 << "400" << refused + "\"31/02/2020\": it is not a number";
    }
    void billCheckAmount()
    {
        QFETCH(QString, typed);
        QFETCH(double, storedValue);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        insertFinalReport();
        MotorReport* w = openReport(MotorTabs::BillCheck);
        QVERIFY(w);
        VeskGrid& grid = *w->billCheck()->BillCheckGrid();
        const int row = grid.findRow(QStringLiteral("Front bumper"), 1, BillCheckColumns::Particular);
        QVERIFY(row > 0);
        // Confirms both that the column is the metal one and that its heading carries the rate of
        // 25 inserted with the report.
        QCOMPARE(grid.textMatrix(0, BillCheckColumns::Metal), QStringLiteral("25% Metal"));
        typeInto(grid, row, BillCheckColumns::Metal, typed);
        if (QTest::currentTestFailed())
            return;
        checkRefusalAndSave(w, refusal);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(grid.textMatrix(row, BillCheckColumns::Metal), shown);
        QCOMPARE(stored(QStringLiteral("SELECT AssessedXdep FROM FinalBillcheck WHERE Transactionno = ?")).toDouble(),
                 storedValue);
    }

    // The travelling row's "Dist K.M." (a whole number) and another expense's amount (a
    // single-precision amount) of the fee bill, stored by the report's save.
    void feeBillCell_data()
    {
        // Chooses the grid, column and table in feeBillCell: true for the travelling distance,
        // false for the other expense's amount.
        QTest::addColumn<bool>("distance");
        addColumns();
        const QString km = QStringLiteral("\"Dist K.M. of line 1\" cannot hold ");
        const QString whole = QStringLiteral(": it holds whole numbers up to 2147483647");
        QTest::newRow("km 1e308") << true << "1e308" << 40.0 << "40" << km + "\"1e308\": a figure is typed in digits";
        QTest::newRow("km 1e309") << true << "1e309" << 40.0 << "40" << km + "\"1e309\": a figure is typed in digits";
        QTest::newRow("km NaN") << true << "NaN" << 40.0 << "40" << km + "\"NaN\": it is not a number";
        QTest::newRow("km inf") << true << "inf" << 40.0 << "40" << km + "\"inf\": it is not a number";
        QTest::newRow("km -0") << true << "-0" << 0.0 << "0" << "";
        QTest::newRow("km 99999999999999") << true << "99999999999999" << 40.0 << "40" << km + "99999999999999" + whole;
        QTest::newRow("km 2147483648") << true << "2147483648" << 40.0 << "40" << km + "2147483648" + whole;
        // 150000.75 lies well within the whole-number range, so the reason expected here is the
        // fraction and not the limit used in the two rows above.
        QTest::newRow("km 1,50,000.75") << true << "1,50,000.75" << 40.0 << "40" << km + "1,50,000.75: it holds whole numbers, no fraction";
        // Grouping commas alone are no ground for refusal: 1,500 is stored and shown as 1500.
        QTest::newRow("km 1,500") << true << "1,500" << 1500.0 << "1500" << "";
        const QString amount = QStringLiteral("\"Amount of Courier\" cannot hold ");
        QTest::newRow("amount 1e308") << false << "1e308" << 300.0 << "300" << amount + "\"1e308\": a figure is typed in digits";
        QTest::newRow("amount 1e309") << false << "1e309" << 300.0 << "300" << amount + "\"1e309\": a figure is typed in digits";
        QTest::newRow("amount NaN") << false << "NaN" << 300.0 << "300" << amount + "\"NaN\": it is not a number";
        QTest::newRow("amount inf") << false << "inf" << 300.0 << "300" << amount + "\"inf\": it is not a number";
        QTest::newRow("amount -0") << false << "-0" << 0.0 << "0" << "";
        QTest::newRow("amount 99999999999999") << false << "99999999999999" << 300.0 << "300" << amount + "99999999999999";
        QTest::newRow("amount 2147483648") << false << "2147483648" << 300.0 << "300" << amount + "2147483648";
        QTest::newRow("amount 1,50,000.75") << false << "1,50,000.75" << 300.0 << "300" << amount + "1,50,000.75";
        QTest::newRow("amount 99,999.99") << false << "99,999.99" << double(99999.99f) << "99999.99" << "";
    }
    void feeBillCell()
    {
        QFETCH(bool, distance);
        QFETCH(QString, typed);
        QFETCH(double, storedValue);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        insertFinalReport();
        MotorReport* w = openReport(MotorTabs::SurveyBill);
        QVERIFY(w);
        VeskGrid& grid = distance ? *w->feeBill()->fg1() : *w->feeBill()->fg3();
        // The columns are plain numbers here, so the heading check below guards them: if a column
        // were moved, the test would stop before typing into the wrong one.
        const int col = distance ? 4 : 2;
        QCOMPARE(grid.textMatrix(0, col), distance ? QStringLiteral("Dist K.M.") : QStringLiteral("Amount"));
        typeInto(grid, 1, col, typed);
        if (QTest::currentTestFailed())
            return;
        checkRefusalAndSave(w, refusal);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(grid.textMatrix(1, col), shown);
        const QString sql = distance ? QStringLiteral("SELECT dist_km FROM travelling_details WHERE Transactionno = ?")
                                     : QStringLiteral("SELECT amount FROM other_details WHERE Transactionno = ?");
        // Reading both fields as doubles lets one expected column serve the whole-number distance
        // and the single-precision amount.
        QCOMPARE(stored(sql).toDouble(), storedValue);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included after the
// class because a Q_OBJECT class defined in a .cpp file has to be visible to it.
QTEST_MAIN(TestMotorNumbers)
#include "tst_motornumbers.moc"
