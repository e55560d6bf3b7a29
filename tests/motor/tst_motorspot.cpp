/*
 * Drives the spot report's damage page and its heading text box through real widgets and a test
 * database, comparing grid cells, stored rows and messages. Page tests usually start with
 * openPage, which stores the headings and, if asked, the report before it loads a shown page. They
 * then act by method call or simulated key and mouse, and read the grid and the SpotSheet3 rows.
 * The heading text tests need no page and work on a HeadingTextBox. The fixture, the rows object
 * and the page are shared members, renewed by init and cleanup around each test and data row.
 */
#include "SpotFixture.h"
#include "VeskAsserts.h"
#include "common/DefaultTexts.h"
#include "motor/FinalSpotHeading.h"
#include "motor/HeadingTextBox.h"
#include "motor/SpotDamagePage.h"
#include "motor/SpotLines.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsPolicy.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfFieldConvention.h"
#include "textservices/ZoomHistory.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace vesk;
using Col = SpotDamagePage::Col;

// The damage lines of a spot report: their rows, numbers, store and delete, the editor laid
// over a description, the stock sentences, and the heading text with its placeholders.
class TestMotorSpot : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    // The report under test: its number, its new or saved flag and the link handed to the page.
    // The flag can be flipped after setReport and the link still follows it, which the last
    // heading test relies on.
    test::SpotRows rows;
    std::unique_ptr<SpotDamagePage> page;

    // A shown page on a saved report whose grid holds one row per heading.
    void openPage(const QStringList& headings, bool saved = true)
    {
        // The headings go into the database before Load_SpotHeadings reads them, and the report's
        // state is settled before setReport, so the page never loads against a half-prepared
        // report.
        test::SpotRows::storeHeadings(headings);
        rows.isNew = !saved;
        // With saved false no report row is written and isNew stays true, which is the state where
        // a line's store is refused.
        if (saved)
            rows.storeReport();
        page = std::make_unique<SpotDamagePage>();
        page->setReport(rows.link());
        page->resize(900, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->Load_SpotHeadings();
    }

    // Valid only after openPage; the tests that build their own widgets leave page null.
    VeskGrid* grid() const { return page->Spot3Grid(); }

    // Fills the plain and the RTF column alike, as if a description had been entered, but touches
    // the grid only. Nothing reaches SpotSheet3 until one of the save methods runs.
    void describe(int row, const QString& text)
    {
        grid()->setTextMatrix(row, Col::DescriptionCol, text);
        grid()->setTextMatrix(row, Col::RtfCol, text);
    }

    QStringList storedSrnos() const
    {
        QStringList numbers;
        for (const SpotLines::Line& line : SpotLines::stored(rows.transactionno))
            numbers << line.srno;
        return numbers;
    }

private Q_SLOTS:
    void init()
    {
        f.setUp();
        // A fresh object, so that the isNew flag and the report number of the test before do not
        // carry over.
        rows = {};
    }
    void cleanup()
    {
        // The page goes first, while the fixture it works on is still set up; tearDown then finds
        // no widget left that could read or write.
        page.reset();
        f.tearDown();
    }

    void headingRowsAreNumberedAndStoreNothing()
    {
        openPage({"Front Bumper", "Bonnet"});
        // Row 0 is the header, so two headings make three rows. The empty IdCol below marks a row
        // that has no stored line.
        QCOMPARE(grid()->rows(), 3);
        QCOMPARE(grid()->textMatrix(1, Col::SrNoCol), QString("1"));
        QCOMPARE(grid()->textMatrix(2, Col::HeadingCol), QString("Bonnet"));
        QCOMPARE(grid()->textMatrix(2, Col::IdCol), QString());
        // Neither row has a description, and a heading alone is not worth a line, so the save
        // leaves the table empty.
        page->Save_SpotLines();
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 0);
        page->Load_SpotGrid(); // nothing stored: the headings again
        QCOMPARE(grid()->rows(), 3);
    }

    // The new number is the leading number of the row above plus one, and text without one counts
    // as 0: "12b" gives 12, then 13, and "abc" gives 0, then 1.
    void serialNumberOfAnInsertedRow_data()
    {
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("a number") << "7" << "8";
        QTest::newRow("a number and text") << "12b" << "13";
        QTest::newRow("text") << "abc" << "1";
        QTest::newRow("empty") << "" << "1";
    }

    void serialNumberOfAnInsertedRow()
    {
        QFETCH(QString, above);
        QFETCH(QString, inserted);
        QCOMPARE(SpotLines::nextSrno(above), inserted);
    }

    void insertAddsAnUnstoredRowBelow()
    {
        openPage({});
        page->insertRow(); // no data row above: the first number
        // 7 differs from the row's position, so the 8 expected next can come only from the number
        // above; counting rows would give 2.
        grid()->setTextMatrix(1, Col::SrNoCol, "7");
        page->insertRow();
        QCOMPARE(grid()->rows(), 3);
        QCOMPARE(grid()->textMatrix(2, Col::SrNoCol), QString("8"));
        // The current cell moves to the heading of the inserted row, ready for typing, and the row
        // stays unstored.
        QCOMPARE(grid()->row(), 2);
        QCOMPARE(grid()->col(), int(Col::HeadingCol));
        QCOMPARE(grid()->textMatrix(2, Col::IdCol), QString());
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 0);
    }

    // The button leaves the keyboard with the new row: the heading typed and Enter, then the
    // description, land in the row inserted, and nothing presses the button again.
    void typingAfterInsertGoesIntoTheNewRow()
    {
        openPage({"A"});
        // A real mouse click rather than insertRow(), because the click is what could leave the
        // focus on the button.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("iNSSPNEWROW")), Qt::LeftButton);
        QCOMPARE(grid()->rows(), 3);
        QCOMPARE(QApplication::focusWidget(), grid()->view());
        // The focus widget is looked up again for each character, since the first key opens the
        // cell's editor and the following ones must go there.
        for (const QChar c : QStringLiteral("Rear Bumper"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!grid()->isEditing());
        for (const QChar c : QStringLiteral("Cracked and pushed inside"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        // Still three rows: both typed texts contain spaces, and a space reaching a focused push
        // button would press it and insert another row.
        QCOMPARE(grid()->rows(), 3);
        QCOMPARE(grid()->textMatrix(2, Col::HeadingCol), QStringLiteral("Rear Bumper"));
        QVERIFY(page->editorOpen());
        // The description editor is still open, so the text is read from it and not from the cell.
        QCOMPARE(page->Txt()->text(), QStringLiteral("Cracked and pushed inside"));
    }

    void savedLinesComeBackInSerialOrder()
    {
        openPage({"A", "B", "C"});
        // The serial numbers become 5, 2 and x for A, B and C. Sorted as 0, 2 and 5 they come back
        // as C, B, A, so row 3 holds heading A with "damage 1".
        grid()->setTextMatrix(1, Col::SrNoCol, "5");
        grid()->setTextMatrix(3, Col::SrNoCol, "x"); // no number: 0, first
        for (int row = 1; row <= 3; ++row)
            describe(row, QString("damage %1").arg(row));
        page->Save_SpotLines();
        page->Save_SpotLines(); // a second save rewrites the same lines
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 3);
        page->Load_SpotGrid();
        QCOMPARE(grid()->textMatrix(1, Col::HeadingCol), QString("C"));
        QCOMPARE(grid()->textMatrix(1, Col::SrNoCol), QString("0"));
        QCOMPARE(grid()->textMatrix(3, Col::SrNoCol), QString("5")); // gaps kept
        QCOMPARE(grid()->textMatrix(3, Col::DescriptionCol), QString("damage 1"));
    }

    void storeIsRefusedOnANewReport()
    {
        openPage({"A"}, false);
        describe(1, "dent");
        // The two save methods differ here: storing a single line tells the user that the report
        // is not saved yet, while Save_SpotLines stays silent. The message count therefore remains
        // 1 after both calls.
        page->Save_SpotLine(1);
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, SpotLines::NotSavedText);
        QCOMPARE(f.m_script->shown().first().title, QString("Save Cancel"));
        page->Save_SpotLines(); // the report's save says nothing and stores nothing yet
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(grid()->textMatrix(1, Col::DescriptionCol), QString("dent"));
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 0);
    }

    void aRolledBackSaveStoresTheLineAgainNextTime()
    {
        openPage({"A"});
        describe(1, "dent");
        {
            // The outer transaction is left without a commit, so its destructor rolls back what
            // Save_SpotLines wrote inside it.
            Transaction outer;
            page->Save_SpotLines();
        } // the report's save failed later on
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 0);
        // The line has to be inserted anew. A page that still took the row as stored after the
        // rollback would try to update a line that is gone, and the count would stay 0.
        page->Save_SpotLines();
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 1);
    }

    void overlongHeadingIsRefused()
    {
        // Calls the store directly, without a page or report. The heading of 151 characters must
        // raise the error before anything is written, not be cut to fit.
        SpotLines::Line line;
        line.heading = QString(151, u'h');
        QVERIFY_VESK_ERROR(SpotLines::store(1, line), ErrNo::FieldTooSmall);
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 0);
    }

    void deleteActsOnTheCurrentRow_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("srnosLeft");   // in the grid
        QTest::addColumn<int>("linesLeft");           // in the table
        QTest::addColumn<bool>("asked");
        // Serial numbers are not closed up after a delete: removing row 3 leaves 1, 2, 4, 5. Row 1
        // is the exception that keeps its place and loses only its line and description.
        QTest::newRow("stored line of row 3 of 5") << 3 << true << true << QStringList{"1", "2", "4", "5"} << 4 << true;
        QTest::newRow("stored line of row 1 stays empty") << 1 << true << true
                                                          << QStringList{"1", "2", "3", "4", "5"} << 4 << true;
        QTest::newRow("answer no") << 3 << true << false << QStringList{"1", "2", "3", "4", "5"} << 5 << true;
        // Row 3 never had a description, so only four lines are stored to begin with; there is
        // nothing to delete and no question is asked.
        QTest::newRow("row without a line") << 3 << false << true << QStringList{"1", "2", "3", "4", "5"} << 4
                                            << false;
    }

    void deleteActsOnTheCurrentRow()
    {
        QFETCH(int, current);
        QFETCH(bool, stored);
        QFETCH(bool, yes);
        const MsgResult answer = yes ? MsgResult::Yes : MsgResult::No;
        QFETCH(QStringList, srnosLeft);
        QFETCH(int, linesLeft);
        QFETCH(bool, asked);
        openPage({"A", "B", "C", "D", "E"});
        for (int row = 1; row <= 5; ++row) {
            // In the case without a line the current row is left blank, so the save below passes
            // over it.
            if (stored || row != current)
                describe(row, "damage");
        }
        page->Save_SpotLines();
        // The current row is moved away, the viewport clicked and the row set back, so that a
        // delete going by the last clicked row instead of the current one would hit the wrong
        // line.
        grid()->setRow(5);
        QTest::mouseClick(grid()->view()->viewport(), Qt::LeftButton); // a click elsewhere first
        grid()->setRow(current);
        // Queued beforehand, because the question is answered from the script while
        // Delete_SpotLine runs.
        f.m_script->answer(answer);
        page->Delete_SpotLine();
        QCOMPARE(!f.m_script->shown().isEmpty(), asked);
        if (asked)
            QCOMPARE(f.m_script->shown().first().text, SpotLines::DeleteQuestion);
        QStringList srnos;
        for (int row = 1; row < grid()->rows(); ++row)
            srnos << grid()->textMatrix(row, Col::SrNoCol);
        QCOMPARE(srnos, srnosLeft);
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), linesLeft);
        if (current == 1 && answer == MsgResult::Yes) {
            QCOMPARE(grid()->textMatrix(1, Col::HeadingCol), QString("A"));
            QCOMPARE(grid()->textMatrix(1, Col::DescriptionCol), QString());
            page->Save_SpotLines(); // the emptied row is not stored again
            QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 4);
        }
    }

    void stockSentencesJoined_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QString>("joined");
        // Blank sentences are dropped, but the others are not trimmed: " Scratched " keeps its
        // spaces. Every sentence kept ends in a line break, the last one too.
        QTest::newRow("blank ones left out") << QStringList{"Dented", "   ", " Scratched "} << "Dented\r\n Scratched \r\n";
        QTest::newRow("none") << QStringList{} << "";
    }

    void stockSentencesJoined()
    {
        QFETCH(QStringList, sentences);
        QFETCH(QString, joined);
        const qint64 heading = test::SpotRows::storeHeadings({"Door"}).first();
        test::SpotRows::storeHeadings({"Other"});
        for (const QString& s : sentences)
            DbCon().execute("INSERT INTO SpotMaster2 (particuler, HeadingNumber) VALUES (?, ?)", {s, heading});
        // Filed under the next heading number, so it would turn up in the result if the lookup
        // ignored the heading.
        DbCon().execute("INSERT INTO SpotMaster2 (particuler, HeadingNumber) VALUES ('Not this', ?)", {heading + 1});
        QCOMPARE(SpotLines::stockSentences(heading), joined);
    }

    // A new report's child window closed with the description open: no notice, the window goes.
    void closingTheWindowWithTheEditorOpenSaysNothing()
    {
        test::SpotRows::storeHeadings({"A"});
        rows.isNew = true;
        QMdiArea area;
        // Ownership passes to the sub-window, which deletes itself on close; the member page stays
        // null in this test.
        auto* spot = new SpotDamagePage;
        spot->setReport(rows.link());
        QMdiSubWindow* frame = area.addSubWindow(spot);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        area.resize(900, 600);
        area.show();
        // The area must be the active window, otherwise hasFocus() below is false whatever the
        // page does.
        QApplication::setActiveWindow(&area);
        QVERIFY(QTest::qWaitForWindowActive(&area));
        spot->Load_SpotHeadings();
        spot->Spot3Grid()->setCurrentCell(1, Col::DescriptionCol);
        spot->openEditor('d');
        QVERIFY(spot->Txt()->hasFocus());
        QTest::keyClicks(spot->Txt(), "ented");
        // Messages from the set-up are dropped, so that the count below covers the closing alone.
        // Storing the open description would bring up the notice for an unsaved report.
        f.m_script->clear();
        QVERIFY(frame->close());
        QCoreApplication::processEvents();
        QCOMPARE(f.m_script->shown().size(), 0);
        // Deletion on close is deferred, so the list empties only once the event loop has run;
        // hence the retry.
        QTRY_VERIFY(area.subWindowList().isEmpty());
    }

    void editorOpensOverTheDescription_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("text");
        // The key that opens the editor decides what it starts with: a letter becomes the new
        // text, while a space or no key leaves the old text for editing.
        QTest::newRow("a letter replaces the text") << int('x') << "x";
        QTest::newRow("a space keeps it") << int(' ') << "old damage";
        QTest::newRow("no key keeps it") << 0 << "old damage";
    }

    void editorOpensOverTheDescription()
    {
        QFETCH(int, typed);
        QFETCH(QString, text);
        openPage({"A", "B"});
        describe(1, "old damage");
        grid()->setCurrentCell(1, Col::DescriptionCol);
        page->openEditor(typed);
        QVERIFY(page->editorOpen());
        QCOMPARE(page->Txt()->text(), text);
        // The cursor stands behind the last character in every case, so that further typing
        // appends.
        QCOMPARE(page->Txt()->textCursor().position(), int(text.size()));
        QVERIFY(grid()->cellRect(1, Col::DescriptionCol).contains(page->Txt()->geometry().center()));
    }

    void closingTheEditorStoresAndMovesOn_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("ctrlEnter");
        QTest::addColumn<int>("endRow");
        // A plain close goes one row down and Ctrl+Enter two, from row 2 to row 4. On the last row
        // there is nowhere to go and the row stays.
        QTest::newRow("row 2 of 5") << 2 << false << 3;
        QTest::newRow("ctrl+enter on row 2 of 5") << 2 << true << 4;
        QTest::newRow("last row") << 5 << false << 5;
    }

    void closingTheEditorStoresAndMovesOn()
    {
        QFETCH(int, row);
        QFETCH(bool, ctrlEnter);
        QFETCH(int, endRow);
        openPage({"A", "B", "C", "D", "E"});
        grid()->setCurrentCell(row, Col::DescriptionCol);
        // The opening key supplies the "d" and the typed keys the rest of "dented".
        page->openEditor('d');
        QTest::keyClicks(page->Txt(), "ented");
        if (ctrlEnter)
            QTest::keyClick(page->Txt(), Qt::Key_Return, Qt::ControlModifier);
        else
            page->closeEditor();
        QVERIFY(!page->editorOpen());
        QCOMPARE(grid()->row(), endRow);
        QCOMPARE(grid()->textMatrix(row, Col::DescriptionCol), QString("dented"));
        const QList<SpotLines::Line> lines = SpotLines::stored(rows.transactionno);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().description, QString("dented"));
        // The row takes over the key of the line just stored, which ties later saves and deletes
        // to that line.
        QCOMPARE(grid()->textMatrix(row, Col::IdCol), QString::number(lines.first().trnauto));
    }

    void escapeRestoresTheCellAndStoresNothing()
    {
        openPage({"A", "B"});
        describe(1, "old damage");
        grid()->setCurrentCell(1, Col::DescriptionCol);
        page->openEditor();
        // Bold is set on "old" before it is typed over, so that the RTF column is at risk as well
        // as the plain text; Escape must bring back both cells.
        page->Txt()->setSel(0, 3);
        page->Txt()->setSelBold(true);
        QTest::keyClicks(page->Txt(), "new");
        QTest::keyClick(page->Txt(), Qt::Key_Escape);
        QVERIFY(!page->editorOpen());
        QCOMPARE(grid()->textMatrix(1, Col::DescriptionCol), QString("old damage"));
        QCOMPARE(grid()->textMatrix(1, Col::RtfCol), QString("old damage"));
        QCOMPARE(rows.count("SELECT COUNT(*) FROM SpotSheet3"), 0);
    }

    void f3FillsOnlyAnEmptyEditor_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The blank sentence is left out as in stockSentences, but the line breaks read back from
        // the text box are \n, where the joined string has \r\n.
        QTest::newRow("empty") << "" << "Dented\nBent\n";
        QTest::newRow("holding text") << "mine" << "mine";
    }

    void f3FillsOnlyAnEmptyEditor()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        openPage({"Door"});
        // The sentences are filed under the number the grid row carries, so that F3 finds them for
        // this heading.
        const QString heading = grid()->textMatrix(1, Col::HeadingNumberCol);
        for (const char* s : {"Dented", " ", "Bent"})
            DbCon().execute("INSERT INTO SpotMaster2 (particuler, HeadingNumber) VALUES (?, ?)", {QString(s), heading});
        describe(1, before);
        grid()->setCurrentCell(1, Col::DescriptionCol);
        page->openEditor();
        QTest::keyClick(page->Txt(), Qt::Key_F3);
        QCOMPARE(page->Txt()->text(), after);
    }

    void descriptionHistoryBindsTheHeading()
    {
        // The apostrophe is the point: pasted into the SQL it would end the string literal, while
        // a bound value passes unharmed.
        openPage({"Driver's door"});
        describe(1, "an earlier dent");
        page->Save_SpotLines();
        ZoomHistory history;
        history.open(SpotLines::DescriptionZoomSql, {QString("Driver's door")});
        QVERIFY(history.hasRows());
        QCOMPARE(history.current().toString(), QString("an earlier dent"));
    }

    void headingChosenFromTheListTakesItsNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("numbered");
        // The match ignores case, so "bonnet" finds "Bonnet", yet the cell keeps the text as
        // typed.
        QTest::newRow("listed heading") << "bonnet" << true;
        QTest::newRow("heading of the user's own") << "Roof Carrier" << false;
    }

    void headingChosenFromTheListTakesItsNumber()
    {
        QFETCH(QString, typed);
        QFETCH(bool, numbered);
        openPage({"Front Bumper", "Bonnet"});
        const QString bonnet = grid()->textMatrix(2, Col::HeadingNumberCol);
        grid()->setCurrentCell(1, Col::HeadingCol);
        grid()->editCell();
        QVERIFY(grid()->isEditing());
        grid()->setEditText(typed);
        grid()->finishEditing();
        QCOMPARE(grid()->textMatrix(1, Col::HeadingCol), typed);
        // Row 1 began with the number of Front Bumper. A heading that is not in the list must
        // clear it, or the row would go on offering another heading's sentences.
        QCOMPARE(grid()->textMatrix(1, Col::HeadingNumberCol), numbered ? bonnet : QString());
    }

    // The heading text of a saved report when its tab is shown.
    void headingTextFillsItsPlaceholders_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("registration");
        QTest::addColumn<QString>("shown");
        // Put together from the office stored in the test. Its "77" and "Second line" do not
        // appear, and two spaces stand before the address.
        const QString insurer = "Acme Insurance Div 3  12 Main Road Pune MH";
        // Only the first <RG> is replaced; the second, in brackets, stays as it is.
        QTest::newRow("the default, each placeholder once")
            << "" << "MH12AB1234" << "Survey of MH12AB1234 at Garage for " + insurer + " (<RG>)";
        QTest::newRow("no registration keeps its placeholder") << "" << "" << "Survey of <RG> at Garage for " + insurer + " (<RG>)";
        QTest::newRow("the stored text") << "Already written" << "MH12AB1234" << "Already written";
    }

    void headingTextFillsItsPlaceholders()
    {
        QFETCH(QString, stored);
        QFETCH(QString, registration);
        QFETCH(QString, shown);
        rows.storeReport();
        rows.storeOffice("Acme Insurance", "Div 3", "77", "12 Main Road", "Second line", "Pune", "MH");
        // An empty case is stored as NULL, which makes the box fall back on the default text.
        DbCon().execute("UPDATE SpotFinalRegister SET FinalSpotHed = ? WHERE Transactionno = ?",
                        {stored.isEmpty() ? QVariant() : QVariant(stored), rows.transactionno});
        DbCon().execute("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('FinalSpotHed', ?)",
                        {QString("Survey of <RG> at <PS> for <CA> (<RG>)")});
        ParticularsGrid fg(ParticularsPolicy::motor());
        fg.build({"SF1", "SP2"});
        fg.setValue("RegistereNo", registration);
        fg.setValue("Placeofsurvy", "Garage");
        HeadingTextBox box("FinalSpotHed2", "Heading Details", "FinalSpotHed2", {});
        box.setReport(rows.link());
        box.fill(fg);
        QCOMPARE(box.box()->text(), shown);
    }

    void headingTextKeepsTypingAndIsStoredOnSavedReportsOnly()
    {
        rows.storeReport();
        ParticularsGrid fg(ParticularsPolicy::motor());
        HeadingTextBox box("FinalSpotHed", "Heading", "FinalSpotHed", {});
        box.setReport(rows.link());
        DbCon().execute("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('FinalSpotHed', 'A default')");
        // Changed after setReport, to show that the box asks for the state at each fill and store.
        rows.isNew = true;
        box.fill(fg); // a new report shows no default
        QCOMPARE(box.box()->text(), QString());
        rows.isNew = false;
        box.fill(fg);
        QCOMPARE(box.box()->text(), QString("A default"));
        box.box()->clear();
        QTest::keyClicks(box.box(), "typed, not stored");
        // A second fill must not put the default or the stored text over what the user has typed.
        box.fill(fg); // the tab shown again
        QCOMPARE(box.box()->text(), QString("typed, not stored"));
        rows.isNew = true;
        box.store();
        QCOMPARE(FinalSpotHeading::read(rows.transactionno), QString());
        rows.isNew = false;
        box.store();
        // Tested with contains, so that formatting stored around the words does not matter.
        QVERIFY(FinalSpotHeading::read(rows.transactionno).contains("typed, not stored"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include follows because
// the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestMotorSpot)
#include "tst_motorspot.moc"
