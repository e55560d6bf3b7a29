/*
 * Types into the report window's loss lines, adjustment boxes and narrative as a user would, then
 * checks the labels, the fee bill and the stored rows. The fixture builds a new database and MDI
 * area for each case; a test opens a window, turns to the page it needs and types through the
 * helpers below. A value counts once its editor is left, which recomputes the totals and passes
 * them to the fee bill; Save_data() then writes them. QVERIFY inside a helper leaves just that
 * helper, so some callers ask currentTestFailed() before going on.
 */
#include "GridRefusal.h"
#include "MiscFixture.h"
#include "PacedTyping.h"
#include "TypedNumbers.h"
#include "UserInput.h"
#include "WindowGrab.h"
#include "feebill/FeeBillPage.h"
#include "feebill/FeeScales.h"
#include "miscreport/LossPage.h"
#include "miscreport/MiscKind.h"
#include "miscreport/NarrativePage.h"
#include "particulars/ParticularsMemoEditor.h"
#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"
#include "textservices/SpellingService.h"
#include "textservices/TypingSuggestions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <tuple>

using namespace vesk;

// The narrative by heading and the loss lines with the loss adjustment of the
// miscellaneous, engineering and fire report window, typed as the user types them.
class TestMiscLossLines : public QObject
{
    Q_OBJECT

    test::MiscFixture f;

    // The first field of the first row, or an invalid QVariant when there is no row, which toInt()
    // turns into 0. A query that can match several rows needs an ORDER BY for its answer to be
    // definite.
    static QVariant stored(const QString& sql, const QVariantList& params = {})
    {
        Recordset rs;
        RssetopenReadOnly(rs, sql, params);
        return rs.eof() ? QVariant() : rs.value(0);
    }

    // The page has to be the current tab before anything is typed, since the helpers check that
    // its editors are visible.
    static LossPage* showLoss(Macelepolicy* w)
    {
        w->C1Tab1()->setCurrentIndex(2);
        return w->loss();
    }

    // Types into a cell of the loss lines: the description in its rich-text box, the
    // amounts in the grid's own editor, ended with Enter and taken.
    static void typeLine(LossPage* page, int row, int col, const QString& text)
    {
        // The description is edited in RichTextBox3, laid over the cell, so the grid's
        // currentEditor() used for amounts does not serve here.
        if (col == LossPage::Description) {
            typeDescription(page, row, text);
            return;
        }
        endAmount(page, row, col, text);
        // Waits for the editor to close. A refused amount comes back in an editor, so this helper
        // suits accepted values and typeRefused() the others.
        QTRY_VERIFY(!page->FgAs()->isEditing());
    }

    // An amount the cell refuses, ended with Enter: the refusal said and the text back in the
    // cell's editor, which Escape then leaves.
    static void typeRefused(LossPage* page, int row, int col, const QString& text, MessageBoxScript& script,
                            QStringList& said)
    {
        endAmount(page, row, col, text);
        // If endAmount() found no editor it has already failed and returned here; waiting for a
        // refusal would then add nothing but a second failure.
        if (!QTest::currentTestFailed())
            test::waitForRefusalInCell(*page->FgAs(), script, row, col, text, said);
    }

    // The row must exist already. A new one is appended when Enter leaves the Assessed cell of the
    // last line.
    static void typeDescription(LossPage* page, int row, const QString& text)
    {
        VeskGrid* g = page->FgAs();
        g->setCurrentCell(row, LossPage::Description);
        g->editCell();
        QVERIFY(page->RichTextBox3()->isVisible());
        QTest::keySequence(page->RichTextBox3(), QKeySequence::SelectAll);
        // keyClicks() with an empty text sends no key and would leave the old description selected
        // but unchanged, so clearing needs Delete.
        if (text.isEmpty())
            QTest::keyClick(page->RichTextBox3(), Qt::Key_Delete);
        else
            QTest::keyClicks(page->RichTextBox3(), text);
        // Moving the focus to the grid's view closes the box and puts its text in the cell; the
        // wait below makes sure the cell is up to date before a caller reads it.
        g->view()->setFocus(); // leaving the box
        QTRY_VERIFY(!page->RichTextBox3()->isVisible());
    }

    // Replaces the cell's content and presses Enter, without waiting for the outcome: the editor
    // may close or come back with a refusal, and the two callers each wait for their own case.
    static void endAmount(LossPage* page, int row, int col, const QString& text)
    {
        VeskGrid* g = page->FgAs();
        g->setCurrentCell(row, col);
        g->editCell();
        QWidget* editor = static_cast<GridView*>(g->view())->currentEditor();
        QVERIFY(editor);
        QTest::keySequence(editor, QKeySequence::SelectAll);
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // The text must not be empty: no key would be sent, and Enter would leave the selected old
    // figure in place. Enter ends the edit, and the adjustment is worked out again from it.
    static void typeBox(LossPage* page, const QString& name, const QString& text)
    {
        QLineEdit* box = page->box(name);
        QVERIFY2(box, qPrintable(name));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    static QString shown(LossPage* page, const QString& name) { return page->label(name)->text(); }

    // The cell's rich-text editor of a line's description or a heading's text, opened.
    static ParticularsMemoEditor* openTextCell(Macelepolicy* w, bool narrative)
    {
        // The first text row differs: in the narrative row 1 is a heading row and its text is on
        // row 2, while the first loss line is row 1. The narrative case therefore needs a heading
        // stored before the window opens.
        VeskGrid* g = narrative ? w->narrative()->Fgd() : w->loss()->FgAs();
        w->C1Tab1()->setCurrentIndex(narrative ? 1 : 2);
        // The two Description columns belong to different enums; the casts give both branches the
        // same type.
        g->setCurrentCell(narrative ? 2 : 1, narrative ? int(NarrativePage::Description) : int(LossPage::Description));
        g->editCell();
        return narrative ? w->narrative()->RichTextBox2() : w->loss()->RichTextBox3();
    }

private Q_SLOTS:
    // Runs for each data row as well, so queries without a WHERE can count on finding this case's
    // rows alone.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // The same figures as the worked examples on plain values. If those pass and this fails, the
    // fault lies in how the boxes and labels are joined to the calculation: for example salvage
    // 500 reaching the total-loss basis would change 33400.00.
    void workedFiguresOfBothBases()
    {
        Macelepolicy* w = f.open("FIR");
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Assessed, "2000");
        typeLine(page, 1, LossPage::Depreciable, "5000");
        typeBox(page, "Dep", "10");
        // The column's heading carries the percentage and is rewritten when Dep changes. Refusals
        // quote the heading, so their wording changes with it.
        QCOMPARE(page->FgAs()->textMatrix(0, LossPage::Depreciable), "10% Dep amount");
        typeBox(page, "LessSalvage", "500");
        typeBox(page, "UIPercentage", "20");
        typeBox(page, "LessExcess", "1000");
        QCOMPARE((QStringList{shown(page, "Assesstot"), shown(page, "Deptot"), shown(page, "TotUndeinsu"),
                              shown(page, "Netliablity")}),
                 (QStringList{"7000.00", "500.00", "1200.00", "3800.00"}));
        typeBox(page, "TotallosValue", "50000");
        typeBox(page, "LessDep1", "10");
        typeBox(page, "LessSalvageTotalloss", "2000");
        typeBox(page, "LessUIPercentage", "20");
        typeBox(page, "LEssExcessTotlos", "1000");
        QCOMPARE((QStringList{shown(page, "TotDep2"), shown(page, "TotUnderInsu"), shown(page, "Netkib2")}),
                 (QStringList{"5000.00", "8600.00", "33400.00"}));
        test::grabWindow(*f.m_area, QStringLiteral("Macelepolicy-Assessment"));
    }

    void enterMovesAlongTheLine()
    {
        Macelepolicy* w = f.open("MIS");
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Claimed, "100");
        QCOMPARE(page->FgAs()->col(), int(LossPage::Assessed));
        // Enter on Assessed passes over Depreciable. On the last line it appends a new one with
        // the next serial and goes to its description, so the grid has a heading and two lines.
        typeLine(page, 1, LossPage::Assessed, "90");
        QCOMPARE(page->FgAs()->rows(), 3);
        QCOMPARE(page->FgAs()->row(), 2);
        QCOMPARE(page->FgAs()->col(), int(LossPage::Description));
        QCOMPARE(page->FgAs()->textMatrix(2, LossPage::Srno), "2");
    }

    // A line typed in one burst from the assessment's text, Tab between the fields: each value
    // in its column, the grid left from the empty line past the last for the loss adjustment's
    // wording, where Tab moves on down the repair basis and Ctrl+Tab types a tab.
    void aLineTypedWithTabKeepsEachValueInItsPlace()
    {
        Macelepolicy* w = f.open("MIS");
        LossPage* page = showLoss(w);
        // The click sets the starting point alone; from here on each key goes to whichever widget
        // has the focus.
        QTest::mouseClick(page->AssDesc()->viewport(), Qt::LeftButton);
        // The three tabs after 100000 leave Assessed, pass the empty Depreciable, and leave the
        // empty second line for the adjustment's wording. The last tab goes from that wording to
        // Dep.
        test::typeAtPace(QStringLiteral("As surveyed\tRice bags\t120000\t100000\t\t\tNet of salvage\t"));
        VeskGrid* g = page->FgAs();
        QTRY_COMPARE(QApplication::focusWidget(), page->box(QStringLiteral("Dep")));
        QCOMPARE(g->textMatrix(1, LossPage::Srno), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(1, LossPage::Description), QStringLiteral("Rice bags"));
        QCOMPARE(g->textMatrix(1, LossPage::Claimed), QStringLiteral("120000"));
        QCOMPARE(g->textMatrix(1, LossPage::Assessed), QStringLiteral("100000"));
        // The wording starts with its own heading line, and the typed text must come after it and
        // not replace it.
        QCOMPARE(page->NetlossTExt()->toPlainText(), QStringLiteral("Loss Adjustment :\nNet of salvage"));
        QVERIFY(!page->NetlossTExt()->toPlainText().contains(u'\t'));
        QTest::mouseClick(page->NetlossTExt()->viewport(), Qt::LeftButton);
        // A plain Tab moves the focus on, so Ctrl+Tab is the way to put a tab character in this
        // text.
        QTest::keyClick(page->NetlossTExt(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(page->NetlossTExt()->hasFocus());
        QVERIFY(page->NetlossTExt()->toPlainText().contains(u'\t'));
    }

    void claimedAndAssessedFeedTheFeeBill()
    {
        Macelepolicy* w = f.open("ENG");
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Claimed, "12000");
        typeLine(page, 1, LossPage::Assessed, "1,500");
        typeLine(page, 2, LossPage::Claimed, "345.5");
        // 12000 + 345.5: the loss page keeps the paise that the fee bill below rounds away.
        QCOMPARE(page->Esti()->text(), "12345.5");
        // Stored as whole rupees, shown so.
        QCOMPARE(w->feeBill()->Estimate()->text(), "12346");
        // The fee follows the assessed total, not the estimate of 12346.
        QCOMPARE(w->feeBill()->Assessed()->text(), "1500");
        QCOMPARE(w->feeBill()->lineAmount(1), singleText(FeeScales::FeCalculate(1500)));
    }

    // Mended: the bill's estimate and assessed amounts are stored as whole rupees, so their
    // boxes show the lines' totals so (halves to the even rupee, as the fee scale reads
    // them); after the save every amount box of the bill and of the adjustment shows what
    // the database holds, and a figure shown, typed again, is taken.
    void everyAmountBoxShowsWhatIsStored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<QString>("assessed");
        QTest::addColumn<QString>("estimateShown");
        QTest::addColumn<QString>("assessedShown");
        QTest::newRow("miscellaneous, paise") << "MIS" << "16839.57" << "15754.80" << "16840" << "15755";
        QTest::newRow("fire, paise") << "FIR" << "110000.75" << "110000.75" << "110001" << "110001";
        // Both halves go to the even rupee: 12344.5 down to 12344 and 12345.5 up to 12346.
        // Rounding halves up would give 12345 for the first.
        QTest::newRow("engineering, half rupees") << "ENG" << "12344.5" << "12345.5" << "12344" << "12346";
    }
    void everyAmountBoxShowsWhatIsStored()
    {
        QFETCH(QString, kind);
        QFETCH(QString, claimed);
        QFETCH(QString, assessed);
        QFETCH(QString, estimateShown);
        QFETCH(QString, assessedShown);
        Macelepolicy* w = f.open(kind);
        f.fillInsurer(w);
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Description, "Stock of cloth");
        typeLine(page, 1, LossPage::Claimed, claimed);
        typeLine(page, 1, LossPage::Assessed, assessed);
        // These three have fractions on purpose: the adjustment boxes keep them, unlike the bill's
        // two totals. A float holds 1250.5, 12.5 and 200000.25 exactly, so storing them in single
        // precision loses nothing.
        typeBox(page, "LessSalvage", "1250.5");
        typeBox(page, "UIPercentage", "12.5");
        typeBox(page, "TotallosValue", "200000.25");
        FeeBillPage* bill = w->feeBill();
        QCOMPARE(bill->Estimate()->text(), estimateShown);
        QCOMPARE(bill->Assessed()->text(), assessedShown);
        // Worked out from the rounded amount, for instance 15755 and not 15754.80, because that is
        // what the bill shows and stores.
        const QString fee = singleText(FeeScales::FeCalculate(assessedShown.toLongLong()));
        QCOMPARE(bill->lineAmount(1), fee);
        w->Save_data();
        QVERIFY(f.m_script->shown().isEmpty());
        // The transaction number is read at each call, after the save above. Names of tables and
        // columns cannot be bound as parameters, so they go in through arg().
        const auto storedOf = [&](const QString& table, const QString& column) {
            // Table and column names from the fixed list below.
            return stored(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?").arg(column, table),
                          {w->transactionno()});
        };
        QCOMPARE(storedOf("PolicyMaster", "Estimate").toString(), estimateShown);
        QCOMPARE(storedOf("PolicyMaster", "Assessed").toString(), assessedShown);
        // Pairs each box with its own table and column. The names do not always match: LessDep1 is
        // stored as LEssDep, and the adjustment's boxes are split between PolicyMaster and
        // MachEleMast.
        const std::tuple<QLineEdit*, const char*, const char*> boxes[] = {
            {bill->Estimate(), "PolicyMaster", "Estimate"},
            {bill->Assessed(), "PolicyMaster", "Assessed"},
            {bill->txtnophoto(), "PolicyMaster", "PhotoNo"},
            {bill->txtrateperphoto(), "PolicyMaster", "PhotoRate"},
            {bill->txtsertax(), "PolicyMaster", "ST"},
            {bill->txttotalsertax(), "PolicyMaster", "Servicetax"},
            {page->box("Dep"), "MachEleMast", "Dep"},
            {page->box("LessSalvage"), "PolicyMaster", "LessSalvage"},
            {page->box("UIPercentage"), "MachEleMast", "UIPercentage"},
            {page->box("LessExcess"), "PolicyMaster", "LessExcess"},
            {page->box("TotallosValue"), "MachEleMast", "TotallosValue"},
            {page->box("LessDep1"), "MachEleMast", "LEssDep"},
            {page->box("LessSalvageTotalloss"), "MachEleMast", "LessSalvageTotalloss"},
            {page->box("LessUIPercentage"), "MachEleMast", "LessUIPercentage"},
            {page->box("LEssExcessTotlos"), "MachEleMast", "LEssExcessTotlos"}};
        for (const auto& [box, table, column] : boxes) {
            // Single-precision fields compare as the program reads them back.
            const double held = storedOf(QString::fromLatin1(table), QString::fromLatin1(column)).toDouble();
            // Both sides are brought to float, because a single-precision field read as double
            // shows extra digits: 0.1 comes back as about 0.1000000015 and would differ from the
            // box's text.
            QVERIFY2(float(leadingNumber(box->text())) == float(held),
                     qPrintable(QStringLiteral("%1 shows %2, %3 holds %4").arg(box->objectName(), box->text(), column)
                                    .arg(held, 0, 'g', 17)));
        }
        // The figures shown, typed again, are taken; the fee stays what it was.
        w->C1Tab1()->setCurrentIndex(MiscKind::FeeBill);
        // Clears what was recorded so far, so that a message found below can have come only from
        // the retyping.
        f.m_script->clear();
        // A box must accept its own text. Typing a rounded figure again must not round it further
        // or move the fee, which is compared after the loop.
        for (QLineEdit* box : {bill->Assessed(), bill->Estimate()}) {
            const QString shown = box->text();
            test::typeAndLeave(*box, shown);
            QCOMPARE(test::messagesSaid(*f.m_script), QStringList());
            QCOMPARE(box->text(), shown);
        }
        QCOMPARE(bill->lineAmount(1), fee);
        w->Save_data();
        QCOMPARE(storedOf("PolicyMaster", "Estimate").toString(), estimateShown);
        QCOMPARE(storedOf("PolicyMaster", "Assessed").toString(), assessedShown);
    }

    void linesSavedAndReopened()
    {
        Macelepolicy* w = f.open("FIR");
        f.fillInsurer(w);
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Description, "Stock of cloth");
        typeLine(page, 1, LossPage::Claimed, "1500.75");
        typeLine(page, 1, LossPage::Assessed, "1200");
        typeLine(page, 2, LossPage::Claimed, "300"); // amounts without a description
        // The first window is closed by this call, so its page must not be used again; the page is
        // taken anew from the window returned.
        Macelepolicy* again = f.saveAndReopen(w);
        page = showLoss(again);
        // The heading and the two stored lines: no empty line is added after them on opening.
        QCOMPARE(page->FgAs()->rows(), 3);
        QCOMPARE(page->FgAs()->textMatrix(1, LossPage::Description), "Stock of cloth");
        QCOMPARE(page->FgAs()->textMatrix(1, LossPage::Claimed), "1500.75");
        QCOMPARE(page->FgAs()->textMatrix(2, LossPage::Claimed), "300");
        QCOMPARE(page->Esti()->text(), "1800.75");
        // 1500.75 + 300 = 1800.75, rounded to whole rupees.
        QCOMPARE(again->feeBill()->Estimate()->text(), "1801");
        // A description taken out is stored so.
        typeLine(page, 1, LossPage::Description, "");
        again->Save_data();
        // The line still has its amounts, so losing the description does not remove it. Ordered by
        // ID, it is the first row the next query returns.
        QCOMPARE(stored("SELECT COUNT(*) FROM MMEEBAssessment").toInt(), 2);
        QCOMPARE(stored("SELECT Details FROM MMEEBAssessment ORDER BY ID").toString(), QString());
    }

    // Mended: an amount typed on a loss line is one number or it is refused, naming the
    // column, and the cell keeps its amount, which the totals count and the save stores.
    void lineAmountsChecked_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        // The first place takes the column's heading as it stands in the grid, which is why the
        // rows below write "Assessed  0%Dep" with two spaces.
        const QString notNumber = QStringLiteral("\"%1\" cannot hold \"%2\": it is not a number.");
        QTest::newRow("claimed 12abc") << int(LossPage::Claimed) << "12abc" << "100"
                                       << notNumber.arg(QLatin1String("Claimed"), QLatin1String("12abc"));
        QTest::newRow("assessed inf") << int(LossPage::Assessed) << "inf" << "100"
                                      << notNumber.arg(QLatin1String("Assessed  0%Dep"), QLatin1String("inf"));
        QTest::newRow("depreciable abc") << int(LossPage::Depreciable) << "abc" << "100"
                                         << notNumber.arg(QLatin1String("%0 Dep Amount"), QLatin1String("abc"));
        // An empty refusal marks a value that is accepted; its comma is dropped from the cell's
        // text.
        QTest::newRow("claimed 1,500.5") << int(LossPage::Claimed) << "1,500.5" << "1500.5" << "";
    }
    void lineAmountsChecked()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Description, "Motor of the pump");
        // A good amount first, so that a refusal has something to fall back on: the cell, the
        // total and the stored field must all still hold 100.
        typeLine(page, 1, col, "100");
        f.m_script->clear();
        QStringList said;
        if (refusal.isEmpty())
            typeLine(page, 1, col, typed);
        else
            typeRefused(page, 1, col, typed, *f.m_script, said);
        // A failure inside typeLine() or typeRefused() returns from that helper alone, so the test
        // has to stop itself here.
        if (QTest::currentTestFailed())
            return;
        // Joins the refusal already collected with anything shown since, so a second, unexpected
        // message also fails the comparison.
        said += test::messagesSaid(*f.m_script);
        QCOMPARE(said, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(page->FgAs()->textMatrix(1, col), shown);
        // Assesstot adds up the Assessed and Depreciable columns, so it answers for both. The
        // comparison is on numbers, because the label shows 100 as "100.00".
        QCOMPARE(leadingNumber(col == LossPage::Claimed ? page->Esti()->text() : page->Assesstot()->text()),
                 shown.toDouble());
        w->Save_data();
        // Indexed by the column's distance from Claimed. This relies on Claimed, Assessed and
        // Depreciable being neighbours in that order; a column put between them would make the
        // query read the wrong field.
        const char* const fields[] = {"Claimed", "Assessed", "xdep"};
        QCOMPARE(stored(QStringLiteral("SELECT %1 FROM MMEEBAssessment").arg(QLatin1String(fields[col - LossPage::Claimed])))
                     .toDouble(),
                 shown.toDouble());
    }

    // One click on a line's description opens its editor on that line, laid over the cell;
    // the keys typed go into that line's description, and a click elsewhere takes them.
    void aClickOnADescriptionOpensItsEditorThere()
    {
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        LossPage* page = showLoss(w);
        VeskGrid& lines = *page->FgAs();
        ParticularsMemoEditor* editor = page->RichTextBox3();
        // A single click, with no editCell() call, unlike in the helpers above.
        test::clickCell(lines, 1, LossPage::Description);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->geometry(), lines.cellRect(1, LossPage::Description));
        QCOMPARE(QApplication::focusWidget(), editor);
        test::type(QStringLiteral("Motor"));
        // Tab leads to Claimed, Enter from there to Assessed, and Enter again to a new second
        // line, which gives the three rows checked below.
        test::press(Qt::Key_Tab);
        test::type(QStringLiteral("100"));
        test::press(Qt::Key_Return);
        test::type(QStringLiteral("90"));
        test::press(Qt::Key_Return);
        QTRY_VERIFY(!lines.isEditing());
        QCOMPARE(lines.rows(), 3);
        test::clickCell(lines, 1, LossPage::Description);
        QVERIFY(editor->isVisible());
        // The keys go in after the text already there, so "Motor" becomes "Motor rewound".
        test::type(QStringLiteral(" rewound"));
        test::clickCell(lines, 2, LossPage::Description);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->geometry(), lines.cellRect(2, LossPage::Description));
        QCOMPARE(QApplication::focusWidget(), editor);
        test::type(QStringLiteral("Dismantling"));
        test::clickCell(lines, 1, LossPage::Claimed);
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(lines.textMatrix(1, LossPage::Description), QStringLiteral("Motor rewound"));
        QCOMPARE(lines.textMatrix(2, LossPage::Description), QStringLiteral("Dismantling"));
        // Moving the editor between lines must leave their serials alone.
        QCOMPARE(lines.textMatrix(1, LossPage::Srno), QStringLiteral("1"));
        QCOMPARE(lines.textMatrix(2, LossPage::Srno), QStringLiteral("2"));
        QVERIFY(f.m_script->shown().isEmpty());
    }

    // Mended: a line's Sr No is a number, and an amount must leave the report's claimed and
    // assessed totals within what they hold: typed otherwise it is refused, naming the
    // column, the cell keeps its text and the report saves.
    void whatALineCannotHoldIsRefusedAsTyped_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        const QString beyond = QStringLiteral("\"%1\" cannot hold %2: the report's %3 total holds at most 2147483647.");
        // The serial "1" is already in the cell and the keys go after it, so the refusal quotes
        // "1Dismantling".
        QTest::newRow("sr no, text") << int(LossPage::Srno) << "Dismantling" << "1"
                                     << "\"Srno\" cannot hold \"1Dismantling\": it is not a number.";
        QTest::newRow("assessed") << int(LossPage::Assessed) << "99999999999999" << "100"
                                  << beyond.arg(QLatin1String("Assessed  0%Dep"), QLatin1String("99999999999999"),
                                                QLatin1String("assessed"));
        // This amount would fit by itself. Together with the 100 in Assessed it makes 2147483700,
        // above the limit of 2147483647 for their common total.
        QTest::newRow("depreciable, with the assessed") << int(LossPage::Depreciable) << "2147483600" << "100"
                                                        << beyond.arg(QLatin1String("%0 Dep Amount"),
                                                                      QLatin1String("2147483600"),
                                                                      QLatin1String("assessed"));
        QTest::newRow("claimed") << int(LossPage::Claimed) << "3000000000" << "100"
                                 << beyond.arg(QLatin1String("Claimed"), QLatin1String("3000000000"),
                                               QLatin1String("claimed"));
        // The limit itself is accepted. The new amount replaces the cell's 100 in the total; added
        // to it, the sum would be too large.
        QTest::newRow("claimed at the most") << int(LossPage::Claimed) << "2147483647" << "2147483647" << "";
    }
    void whatALineCannotHoldIsRefusedAsTyped()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        LossPage* page = showLoss(w);
        VeskGrid& lines = *page->FgAs();
        test::clickCell(lines, 1, LossPage::Description);
        test::type(QStringLiteral("Motor"));
        test::press(Qt::Key_Tab);
        for (const int amount : {int(LossPage::Claimed), int(LossPage::Assessed), int(LossPage::Depreciable)}) {
            QCOMPARE(lines.col(), amount);
            test::type(QStringLiteral("100"));
            test::press(Qt::Key_Tab);
            QTRY_VERIFY(!lines.isEditing());
        }
        f.m_script->clear();
        test::clickCell(lines, 1, col);
        test::type(typed);
        // A QPointer becomes null when its widget is destroyed. isEditing() could not tell whether
        // the first editor had closed, since a refusal opens another one straight away.
        const QPointer<QWidget> editor = QApplication::focusWidget();
        test::press(Qt::Key_Return);
        QTRY_VERIFY(!editor); // closed; a refused text comes back in another editor
        QCOMPARE(test::messagesSaid(*f.m_script), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(lines.textMatrix(1, col), kept);
        if (!refusal
                 .isEmpty()) { // the typed text back in the cell's editor: Escape leaves the line as it was
            // A refused text is not thrown away: the user can correct it, while the cell
            // underneath still holds the kept value.
            QVERIFY(lines.isEditing());
            // Typed on the proposed number, the keys went after it.
            QCOMPARE(lines.editText(), col == LossPage::Srno ? kept + typed : typed);
            // Escape gives up the refused text, so the save below meets no open edit and works
            // with what the cell kept.
            test::press(Qt::Key_Escape);
            QTRY_VERIFY(!lines.isEditing());
        }
        w->Save_data();
        QVERIFY(f.m_script->shown().isEmpty());
        // A saved report is no longer new, which shows that the save went through and did not just
        // stay silent.
        QVERIFY(!w->isNewReport());
    }

    // Mended: the same for the boxes of the loss adjustment, left with Enter or Tab; the
    // adjustment is worked out from the amount the box keeps.
    void adjustmentBoxesChecked_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("tab");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        // Whole queries, because the boxes are stored in two different tables.
        QTest::addColumn<QString>("storedSql");
        const QString notNumber = QStringLiteral("\"%1\" cannot hold \"%2\": it is not a number.");
        const QString policy = QStringLiteral("SELECT %1 FROM PolicyMaster");
        const QString mem = QStringLiteral("SELECT %1 FROM MachEleMast");
        QTest::newRow("salvage 12abc") << "LessSalvage" << "12abc" << false << "250"
                                       << notNumber.arg(QLatin1String("Less Salvage"), QLatin1String("12abc"))
                                       << policy.arg(QLatin1String("LessSalvage"));
        QTest::newRow("excess inf, Tab") << "LessExcess" << "inf" << true << "250"
                                         << notNumber.arg(QLatin1String("Less Excess"), QLatin1String("inf"))
                                         << policy.arg(QLatin1String("LessExcess"));
        QTest::newRow("depreciation abc") << "Dep" << "abc" << false << "250"
                                          << notNumber.arg(QLatin1String("Less Depreciation"), QLatin1String("abc"))
                                          << mem.arg(QLatin1String("Dep"));
        QTest::newRow("replacement value 5e") << "TotallosValue" << "5e" << true << "250"
                                              << notNumber.arg(QLatin1String("Replacement Value for Damage Item on Total "
                                                                             "Loss Basis"),
                                                               QLatin1String("5e"))
                                              << mem.arg(QLatin1String("TotallosValue"));
        // The accepted case: the comma is dropped, and the 1000 replaces the 250 typed before it.
        QTest::newRow("total-loss excess 1,000") << "LEssExcessTotlos" << "1,000" << false << "1000" << ""
                                                 << mem.arg(QLatin1String("LEssExcessTotlos"));
    }
    void adjustmentBoxesChecked()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, tab);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        QFETCH(QString, storedSql);
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        LossPage* page = showLoss(w);
        // Depreciation is taken on this column alone, so without an amount here a wrongly accepted
        // Dep would not change the net liability.
        typeLine(page, 1, LossPage::Depreciable, "10000");
        typeBox(page, box, "250");
        // Taken after the box has accepted 250, so these are the net figures a refusal has to
        // leave standing.
        const QStringList before{shown(page, "Netliablity"), shown(page, "Netkib2")};
        f.m_script->clear();
        test::typeAndLeave(*page->box(box), typed, tab ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(test::messagesSaid(*f.m_script), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!refusal.isEmpty()) {
            // Compared before the refused text is typed over. Afterwards a correct figure would be
            // back in the box, and the comparison would no longer show whether the refused text
            // had been counted.
            QCOMPARE((QStringList{shown(page, "Netliablity"), shown(page, "Netkib2")}), before);
            test::typeOverRefused(*page->box(box), typed, kept, tab ? Qt::Key_Tab : Qt::Key_Return);
        }
        QCOMPARE(page->box(box)->text(), kept);
        w->Save_data();
        QCOMPARE(stored(storedSql).toDouble(), kept.toDouble());
    }

    // The box's own menu popping up in the middle of a number does not end the edit: the
    // text typed on is checked as a whole when the box is left.
    void boxMenuKeepsTheEditOpen()
    {
        Macelepolicy* w = f.open("MIS");
        LossPage* page = showLoss(w);
        QLineEdit& box = *page->box(QStringLiteral("LessSalvage"));
        QTest::mouseClick(&box, Qt::LeftButton);
        // Selects the old figure so that "1," replaces it. That is an unfinished number, which
        // would be checked too early if the menu ended the edit.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, QStringLiteral("1,"));
        f.m_script->clear();
        // Set before the event is sent, so that the menu gets closed even if handling the event
        // waits for that. With no popup open it does nothing.
        QTimer::singleShot(50, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, box.rect().center(), box.mapToGlobal(box.rect().center()));
        QApplication::sendEvent(&box, &menuKey);
        QTest::keyClicks(&box, QStringLiteral("500"));
        QTest::keyClick(&box, Qt::Key_Tab);
        // The two halves join to "1,500", checked once as a whole when Tab leaves the box, and
        // shown without the comma.
        QCOMPARE(test::messagesSaid(*f.m_script), QStringList());
        QCOMPARE(box.text(), QStringLiteral("1500"));
    }

    // A sentence typed at a fast typist's pace into a description or a narrative cell, with
    // words the dictionary does not know: the suggestions shown under them take no key, the
    // cell's editor stays open and every key lands in it.
    void typingAtPaceKeepsTheCellOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("narrative");
        for (const char* kind : {"FIR", "ENG", "MIS"}) {
            QTest::addRow("%s loss line", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s narrative", kind) << QString::fromLatin1(kind) << true;
        }
    }
    void typingAtPaceKeepsTheCellOpen()
    {
        QFETCH(QString, kind);
        QFETCH(bool, narrative);
        // Gives the narrative its row 2. It has to be stored before the window opens; the loss
        // line cases do not need it.
        test::addKindHeading(kind, 1, "Cause of Loss");
        SpellingService spelling;
        QVERIFY(spelling.loadDictionary());
        SpellingService::setShared(&spelling);
        // Clears the shared pointer on any way out, including a failed check. Being declared after
        // spelling, it is destroyed first, so the pointer never outlives the service, while the
        // window stays open until cleanup().
        struct Unshare { ~Unshare() { SpellingService::setShared(nullptr); } } unshare;
        Macelepolicy* w = f.open(kind);
        ParticularsMemoEditor* editor = openTextCell(w, narrative);
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor);
        const QString text = QStringLiteral("Stenter machine at Nashik: moulding and drive burnt");
        const QList<QPointer<QWidget>> receivers = test::typeAtPace(text);
        // One receiver for each key: the list must be the editor repeated text.size() times, so a
        // single key taken by the suggestions fails the test.
        QCOMPARE(receivers, QList<QPointer<QWidget>>(text.size(), editor));
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->toPlainText(), text);
        // A click on a suggestion takes it; the editor stays open.
        test::typeAtPace(QStringLiteral(" vehical "));
        TypingSuggestions* menu = spelling.typingSuggestions();
        QVERIFY(menu->isVisible());
        // itemRect() counts from 0, so this clicks the third suggestion, which the text checked
        // below shows to be "vehicle". It replaces the misspelt word and leaves the spaces on both
        // sides.
        QTest::mouseClick(menu->list()->viewport(), Qt::LeftButton, {}, menu->itemRect(2).center());
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->toPlainText(), text + QStringLiteral(" vehicle "));
        VeskGrid* g = narrative ? w->narrative()->Fgd() : w->loss()->FgAs();
        // Leaving the editor writes its text to the cell, so the cell is compared only after the
        // editor has gone.
        g->view()->setFocus();
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(g->textMatrix(narrative ? 2 : 1, narrative ? int(NarrativePage::Description) : int(LossPage::Description)),
                 text + QStringLiteral(" vehicle "));
    }

    // A line left without a description or an amount at the end of the grid is not stored;
    // one emptied after its save is removed at the next.
    void anEmptyLineIsNotKept_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("savedFirst");
        // A line whose amounts are both 0 counts as empty, just like one with nothing in its
        // cells.
        QTest::newRow("typed as nothing") << "0" << false;
        QTest::newRow("emptied after its save") << "" << true;
    }
    void anEmptyLineIsNotKept()
    {
        QFETCH(QString, amount);
        QFETCH(bool, savedFirst);
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Description, "UPS power board");
        typeLine(page, 1, LossPage::Assessed, "4800");
        typeLine(page, 2, LossPage::Description, "Batteries");
        typeLine(page, 2, LossPage::Assessed, "1200");
        typeLine(page, 3, LossPage::Claimed, savedFirst ? QStringLiteral("500") : amount);
        typeLine(page, 3, LossPage::Assessed, savedFirst ? QStringLiteral("500") : amount);
        w->Save_data();
        if (savedFirst) {
            // Makes sure the third line really was stored; without this the count of 2 further
            // down would prove nothing about removal.
            QCOMPARE(stored("SELECT COUNT(*) FROM MMEEBAssessment").toInt(), 3);
            typeLine(page, 3, LossPage::Claimed, amount);
            typeLine(page, 3, LossPage::Assessed, amount);
            w->Save_data();
        }
        QCOMPARE(stored("SELECT COUNT(*) FROM MMEEBAssessment").toInt(), 2);
        // 4800 + 1200: the two lines left are the right ones, not just the right number of them.
        QCOMPARE(stored("SELECT SUM(Assessed) FROM MMEEBAssessment").toDouble(), 6000.0);
        // Saving again with the empty line still in the grid must neither store it nor remove
        // another.
        w->Save_data();
        QCOMPARE(stored("SELECT COUNT(*) FROM MMEEBAssessment").toInt(), 2);
    }

    void savedReportWithoutLinesOpensWithOneEmptyLine()
    {
        Macelepolicy* w = f.open("FIR");
        f.fillInsurer(w);
        Macelepolicy* again = f.saveAndReopen(w);
        LossPage* page = showLoss(again);
        // The heading and one empty line to type in. That line exists in the grid alone, and the
        // table stays without rows.
        QCOMPARE(page->FgAs()->rows(), 2);
        QCOMPARE(page->FgAs()->textMatrix(1, LossPage::Claimed), QString());
        // The estimate and the assessed total are formatted differently, so zero is "0" in one and
        // "00.00" in the other.
        QCOMPARE(page->Esti()->text(), "0");
        QCOMPARE(page->Assesstot()->text(), "00.00");
        QCOMPARE(stored("SELECT COUNT(*) FROM MMEEBAssessment").toInt(), 0);
    }

    void deletingALineRecomputesTotalsAndFee_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("answered Yes") << true;
        QTest::newRow("answered No") << false;
    }
    void deletingALineRecomputesTotalsAndFee()
    {
        QFETCH(bool, yes);
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Description, "Motor");
        typeLine(page, 1, LossPage::Assessed, "40000");
        typeLine(page, 2, LossPage::Description, "Panel");
        typeLine(page, 2, LossPage::Assessed, "10000");
        // Saved first so that both lines are in the table; the count below then changes through
        // the deletion itself, with no further save.
        w->Save_data();
        f.m_script->clear();
        // The answer is prepared before the key is pressed, because the question comes up while
        // the key is being handled.
        f.m_script->answer(yes ? MsgResult::Yes : MsgResult::No);
        page->FgAs()->setCurrentCell(1, LossPage::Claimed);
        // The key goes to the grid's view with no cell being edited, so Delete means the line and
        // not the text of a cell.
        page->FgAs()->view()->setFocus();
        QTest::keyClick(page->FgAs()->view(), Qt::Key_Delete);
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, "Are you sure do you want to delete this record ? ");
        // The second button is the default, so pressing Enter without reading does not choose the
        // first.
        QCOMPARE(f.m_script->shown().first().defaultButton, MsgDefault::Second);
        // 40000 + 10000 = 50000 while both lines stand, and 10000 once the first is deleted. The
        // bill's assessed amount, its fee and the page's total must all follow.
        const QString assessed = yes ? "10000" : "50000";
        QCOMPARE(stored("SELECT COUNT(*) FROM MMEEBAssessment").toInt(), yes ? 1 : 2);
        QCOMPARE(w->feeBill()->Assessed()->text(), assessed);
        QCOMPARE(w->feeBill()->lineAmount(1), singleText(FeeScales::FeCalculate(assessed.toLongLong())));
        QCOMPARE(page->Assesstot()->text(), assessed + ".00");
    }

    // The fee of 1.5 % taken on 120,000 is 6,299.985: the screen shows it to the paisa, the
    // bill stores it as computed.
    void aFeeIsShownToThePaisa()
    {
        Macelepolicy* w = f.open("FIR");
        f.fillInsurer(w);
        w->Save_data();
        LossPage* page = showLoss(w);
        typeLine(page, 1, LossPage::Description, "Stock of cotton bales");
        typeLine(page, 1, LossPage::Assessed, "120000");
        FeeBillPage* bill = w->feeBill();
        QCOMPARE(bill->lineAmount(1), singleText(FeeScales::FeCalculate(120000)));
        // The float nearest to 6299.985 is about 6299.98486, just under the half, so two decimals
        // give .98 and not .99.
        QCOMPARE(bill->fg4()->displayText(1, 2), "6299.98");
        QCOMPARE(bill->Fgtot()->displayText(0, 1), "6299.98");
        QCOMPARE(bill->txtgtotal()->text(), "6299.98");
        w->Save_data();
        // Compared as a float with the computed fee: had the bill stored the displayed 6299.98,
        // this would fail.
        QCOMPARE(stored("SELECT Rs FROM SurveyfeeBill WHERE Sequence = 1").toFloat(), FeeScales::FeCalculate(120000));
    }

    void underInsuranceFromTheStoredValues()
    {
        Macelepolicy* w = f.open("FIR");
        f.fillInsurer(w);
        f.type(w, "SumInsureForDamage", "50000");
        f.type(w, "ReinstementValue", "75000");
        // The percentage is looked at after the save that stores both values: (75000 - 50000) /
        // 75000 is 33.33333%.
        w->Save_data();
        LossPage* page = showLoss(w);
        QCOMPARE(page->box("UIPercentage")->text(), "33.33333");
    }

    void narrativeByHeadingSavedAndReopened()
    {
        const QStringList headings{"Instructions", "Occurrence", "Survey", "Cause of Fire", "Assessment of Loss"};
        for (int i = 0; i < headings.size(); ++i)
            test::addKindHeading("FIR", i + 1, headings.at(i));
        // A heading of another kind of report; if it were loaded too, the row count and the list
        // of headings below would be wrong.
        test::addKindHeading("MIS", 1, "Not of this kind");
        Macelepolicy* w = f.open("FIR");
        f.fillInsurer(w);
        w->C1Tab1()->setCurrentIndex(1);
        NarrativePage* page = w->narrative();
        VeskGrid* g = page->Fgd();
        // The grid's own heading row plus two rows for each of the five headings: 1 + 2 * 5 = 11.
        QCOMPARE(g->rows(), 11); // a heading row and a text row for each
        for (int i = 0; i < headings.size(); ++i) {
            // The first heading is on row 1 with its text on row 2, the second on 3 and 4, and so
            // on up to row 10.
            const int textRow = 2 * i + 2;
            QVERIFY(g->isHeadingRow(textRow - 1));
            if (i == 2)
                continue; // a heading left without text
            g->setCurrentCell(textRow, NarrativePage::Description);
            g->editCell();
            QVERIFY(page->RichTextBox2()->isVisible());
            QTest::keyClicks(page->RichTextBox2(), "Text " + QString::number(i + 1));
            g->view()->setFocus();
            QTRY_VERIFY(!page->RichTextBox2()->isVisible());
        }
        // Before the first save the lines wait in the window.
        QCOMPARE(stored("SELECT COUNT(*) FROM MachEleTran").toInt(), 0);
        Macelepolicy* again = f.saveAndReopen(w);
        // Four of the five: the heading left without text stores no line.
        QCOMPARE(stored("SELECT COUNT(*) FROM MachEleTran").toInt(), 4);
        // This gives 1 if at least one line has the code 8, however many do, and 0 if none has it.
        QCOMPARE(stored("SELECT COUNT(DISTINCT PolicyCode) FROM MachEleTran WHERE PolicyCode = 8").toInt(), 1);
        g = again->narrative()->Fgd();
        QStringList shownHeadings, texts;
        // Starts at 1 to pass over the grid's own heading row; the others are sorted by
        // isHeadingRow() and not by counting.
        for (int r = 1; r < g->rows(); ++r) {
            if (g->isHeadingRow(r))
                shownHeadings << g->textMatrix(r, NarrativePage::Heading);
            else
                texts << g->textMatrix(r, NarrativePage::Description);
        }
        QCOMPARE(shownHeadings, headings);
        // The heading without a stored line still gets its text row, empty and in its place, so
        // the texts stay beside their own headings.
        QCOMPARE(texts, (QStringList{"Text 1", "Text 2", "", "Text 4", "Text 5"}));
        // Row 5 is the third heading, 2 * 2 + 1, whose text is empty: it opens folded, while the
        // first, with text, opens unfolded.
        QVERIFY(g->isCollapsed(5));
        QVERIFY(!g->isCollapsed(1));
        again->C1Tab1()->setCurrentIndex(1);
        test::grabWindow(*f.m_area, QStringLiteral("Macelepolicy-Narrative"));
    }
};

QTEST_MAIN(TestMiscLossLines)
#include "tst_misclosslines.moc"
