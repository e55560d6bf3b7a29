/*
 * Tries out covering letters and stock remarks, first on pages built alone and then inside a whole
 * report window. A test stores its report, office and letters through rows, LetterStore or plain
 * SQL, lets a page act, and compares the page's fields and history grid with what the tables hold.
 * Pages built by letterPage learn their report from rows.link(), while window tests open theirs
 * through f. Both f and rows are shared by the tests, so init has to renew them before each run.
 */
#include "DateTyping.h"
#include "SpotFixture.h"
#include "VeskAsserts.h"
#include "WindowGrab.h"
#include "motor/AttachLetterPage.h"
#include "motor/EndRemarkPage.h"
#include "motor/HeadingTextBox.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "motor/InsurerOffice.h"
#include "motor/LetterStore.h"
#include "motor/SpotDamagePage.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBoxScript.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// Covering letters with their history and address blocks, the stock-remark pick of the end
// remark, and what a saved report's window loads of both.
class TestMotorLetters : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    // Carries the report number and the new-report flag that link() passes on. A test that needs
    // other values, such as transactionno 31, sets them here before it stores or opens anything.
    test::SpotRows rows;
    test::ConfirmAnswer m_confirm;

    // Builds the page without a report window around it. Set what the link needs in rows before
    // the call, as addressButtonsActOnSavedReportsOnly does with isNew. The caller owns the page,
    // which goes at the end of the test and so before cleanup tears the fixture down.
    std::unique_ptr<AttachLetterPage> letterPage()
    {
        auto page = std::make_unique<AttachLetterPage>();
        page->setReport(rows.link());
        return page;
    }

private Q_SLOTS:
    // QtTest calls this before each data row too, so a row finds neither the letters nor the
    // report number of the row before it.
    void init()
    {
        f.setUp();
        rows = {};
    }
    void cleanup() { f.tearDown(); }

    void insurerAddressBlock_data()
    {
        // The branch and its code are joined with no blank, so "Branch Office" and "123" give
        // "Branch Office123". The blank after "12 Main Road" stays even when no second address
        // line follows it.
        QTest::addColumn<QString>("address2");
        QTest::addColumn<QString>("block");
        QTest::newRow("two address lines")
            << "Near Station" << "M/s Acme Insurance\r\nBranch Office123\r\n12 Main Road Near Station\r\nPune\r\nMH";
        QTest::newRow("no second line") << QString() << "M/s Acme Insurance\r\nBranch Office123\r\n12 Main Road \r\nPune\r\nMH";
    }

    void insurerAddressBlock()
    {
        QFETCH(QString, address2);
        QFETCH(QString, block);
        rows.storeReport(1);
        rows.storeOffice("Acme Insurance", "Branch Office", "123", "12 Main Road", address2, "Pune", "MH");
        const std::optional<InsurerOffice> office = InsurerOffice::ofReport(rows.transactionno);
        // An optional comes back, so this check has to stand before the two lines that use the
        // office.
        QVERIFY(office);
        QCOMPARE(office->letterAddress(), block);
        // The heading line leaves the second address line and the code out.
        QCOMPARE(office->headingLine(), QString("Acme Insurance Branch Office  12 Main Road Pune MH"));
    }

    void addressButtonsActOnSavedReportsOnly_data()
    {
        // The box gives its text back with plain \n breaks, so the \r\n of letterAddress is not
        // expected here. The new report has a stored office as well, yet its box must stay empty.
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("insured");
        QTest::addColumn<QString>("address");
        QTest::newRow("insurer") << false << false << "M/s Acme\nDiv1\nRoad \nPune\nMH";
        QTest::newRow("insured") << false << true << "R. Rao\n4 Hill Street";
        QTest::newRow("new report") << true << false << "";
    }

    void addressButtonsActOnSavedReportsOnly()
    {
        QFETCH(bool, isNew);
        QFETCH(bool, insured);
        QFETCH(QString, address);
        rows.storeReport(1);
        rows.storeOffice("Acme", "Div", "1", "Road", QString(), "Pune", "MH");
        DbCon().execute("UPDATE PolicyMaster SET INSURED = 'R. Rao', INSUREDADDRESS = '4 Hill Street'");
        // The report is in the tables either way; this flag alone makes the page treat it as new,
        // and it has to be set before letterPage takes the link.
        rows.isNew = isNew;
        auto page = letterPage();
        if (insured)
            page->insuredAddress();
        else
            page->insurerAddress();
        QCOMPARE(page->address()->text(), address);
    }

    void savingLettersAddsThenUpdates()
    {
        // Save_Letter goes by leterId: at 0 it adds a letter and takes its id, otherwise it
        // rewrites that letter. newLetter takes the page back to adding, so three saves leave two
        // letters.
        rows.storeReport(1);
        auto page = letterPage();
        page->Tothe()->setText("Dear Sir");
        page->Subject()->setTextRtf("{\\rtf1 {\\b Claim} 12\\par}");
        page->LetDate()->setDate(QDate(2026, 3, 4));
        page->Save_Letter(); // a new report first saved from the tab
        const qint64 first = page->leterId();
        QVERIFY(first > 0);
        // Row 0 is the heading, so one letter makes two rows, and two letters make three.
        QCOMPARE(page->FgLet()->rows(), 2);
        QCOMPARE(page->FgLet()->textMatrix(1, LetterStore::HistoryIdCol), QString::number(first));
        // The RTF subject ends in a paragraph mark, so trimmed() takes off any white space that it
        // leaves behind the words.
        QCOMPARE(page->FgLet()->textMatrix(1, 7).trimmed(), QString("Claim 12")); // plain text in the history
        QCOMPARE(page->FgLet()->textMatrix(1, 3), QString("04/03/2026")); // the date as typed

        page->LetterDesc()->setPlainText("changed");
        page->Save_Letter(); // the open letter is rewritten
        QCOMPARE(rows.count("SELECT COUNT(*) FROM LetterAtch"), 1);

        page->newLetter();
        QCOMPARE(page->LeterMode()->text(), QString("Add New letter "));
        page->Save_Letter();
        QCOMPARE(rows.count("SELECT COUNT(*) FROM LetterAtch"), 2);
        // Read from the table, not from the page, to show that the rewrite reached the first
        // letter.
        QVERIFY(LetterStore::load(first)->letterDesc.contains("changed"));
        QCOMPARE(page->FgLet()->rows(), 3);
    }

    // A stored letter saved again shows in its history row as the history reads it afresh,
    // whichever of its fields changed.
    void rewrittenLetterShowsAsStored_data()
    {
        // Names the one field that differs in the second save. The "nothing" row saves the letter
        // just as it was loaded, which must leave the history row matching too.
        QTest::addColumn<QString>("field");
        QTest::newRow("subject") << "subject";
        QTest::newRow("body") << "body";
        QTest::newRow("salutation") << "salutation";
        QTest::newRow("date") << "date";
        QTest::newRow("address") << "address";
        QTest::newRow("nothing") << "nothing";
    }
    void rewrittenLetterShowsAsStored()
    {
        QFETCH(QString, field);
        rows.storeReport(1);
        auto page = letterPage();
        page->Tothe()->setText("Dear Sir");
        page->Subject()->setTextRtf("{\\rtf1 {\\b Claim} 12\\par}");
        page->LetterDesc()->setPlainText("Report enclosed.");
        page->LetDate()->setDate(QDate(2026, 3, 4));
        page->Save_Letter();
        page->newLetter();
        page->Save_Letter(); // a second letter, so the first is not the last row
        // The first letter stored in the test is taken to have id 1; the check also guards the
        // copy made from the optional on the next line.
        QVERIFY(LetterStore::load(1));
        LetterStore::Letter stored = *LetterStore::load(1);
        if (field == "subject")
            stored.subject = "{\\rtf1 Survey of {\\i MH12} 44\\par}";
        else if (field == "body")
            stored.letterDesc = "{\\rtf1 Estimate attached.\\par}";
        else if (field == "salutation")
            stored.tothe = "Dear Madam";
        else if (field == "date")
            stored.letDate = QDate(2026, 12, 31);
        else if (field == "address")
            stored.address = "Line one\r\nLine two";
        // This 1 is a grid row, not an id. The check of leterId after the save shows that row 1
        // does hold letter 1.
        page->historyPicked(1);
        // All five fields are set again from the stored copy, so the page differs from the table
        // in the chosen field and nowhere else.
        page->Tothe()->setText(stored.tothe);
        page->Subject()->setTextRtf(stored.subject);
        page->LetterDesc()->setTextRtf(stored.letterDesc);
        page->LetDate()->setDate(stored.letDate);
        page->address()->setPlainText(stored.address);
        page->Save_Letter();
        QCOMPARE(page->leterId(), 1);

        // A second grid filled straight from the table is the yardstick: a history row patched in
        // place by the save must equal it cell by cell. The loops leave out row 0, the heading,
        // and column 0.
        VeskGrid fresh;
        LetterStore::fillHistory(fresh, rows.transactionno);
        QCOMPARE(page->FgLet()->rows(), fresh.rows());
        QCOMPARE(page->FgLet()->cols(), fresh.cols());
        for (int row = 1; row < fresh.rows(); ++row)
            for (int col = 1; col < fresh.cols(); ++col)
                QCOMPARE(page->FgLet()->textMatrix(row, col), fresh.textMatrix(row, col));
    }

    // The letter date typed as a person types it is the date the letter keeps.
    void typedLetterDate_data() { test::typedDateRows(QDate::currentDate()); }
    void typedLetterDate()
    {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(int, messages);
        // Made before the typing starts, so that messages brought up while the keys go in are
        // counted as well as those of the save.
        MessageBoxScript script;
        rows.storeReport(1);
        auto page = letterPage();
        // A hidden widget cannot take the keyboard focus that typing needs.
        page->show();
        test::typeDate(*page->LetDate(), keys);
        page->Save_Letter();
        QCOMPARE(page->FgLet()->textMatrix(1, 3), date.toString("dd/MM/yyyy"));
        QCOMPARE(script.shown().size(), messages);
    }

    // The report's save stores a new letter only from the Attach Letter tab; from another
    // tab it rewrites the letter already stored, and adds none.
    void newLetterIsStoredFromItsTabOnly()
    {
        // Five saves are made, from Particulars, Attach Letter, End Remark, Attach Letter and
        // Particulars. The letter count runs 0, 1, 1, 2, 2 and leterId runs 0, first, 0, second,
        // second.
        MotorReport* w = f.open(QStringLiteral("MOT"));
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        AttachLetterPage* letters = w->attachLetter();
        const QString letterCount = QStringLiteral("SELECT COUNT(*) FROM LetterAtch");
        w->Save_data(); // the first save, from the Particulars tab
        QCOMPARE(rows.count(letterCount), 0);
        QCOMPARE(letters->leterId(), 0);

        w->C1Tab1()->setCurrentIndex(MotorTabs::AttachLetter);
        // Emptied first, so that the typed sentence is the whole body.
        letters->LetterDesc()->clear();
        QTest::keyClicks(letters->LetterDesc(), QStringLiteral("Please find our report enclosed."));
        w->Save_data();
        QCOMPARE(rows.count(letterCount), 1);
        const qint64 first = letters->leterId();
        QVERIFY(first > 0);
        QCOMPARE(LetterStore::load(first)->letterDesc.contains(QStringLiteral("report enclosed")), true);

        // The button sets leterId back to 0, so the save from End Remark has no stored letter to
        // rewrite and must not add one either.
        QTest::mouseClick(letters->PushButton1(), Qt::LeftButton); // Add New Letter
        w->C1Tab1()->setCurrentIndex(MotorTabs::EndRemark);
        w->Save_data();
        QCOMPARE(rows.count(letterCount), 1);
        QCOMPARE(letters->leterId(), 0);

        // Back on its own tab, the letter that the last save passed over is stored.
        w->C1Tab1()->setCurrentIndex(MotorTabs::AttachLetter);
        w->Save_data();
        QCOMPARE(rows.count(letterCount), 2);
        const qint64 second = letters->leterId();
        QVERIFY(second > first);

        QTest::keyClicks(letters->LetterDesc(), QStringLiteral(" Estimate attached."));
        w->C1Tab1()->setCurrentIndex(MotorTabs::Particulars);
        w->Save_data(); // the open stored letter is rewritten
        QCOMPARE(rows.count(letterCount), 2);
        QVERIFY(LetterStore::load(second)->letterDesc.contains(QStringLiteral("Estimate attached.")));
        // The rewrite goes by leterId, so the added words must not reach the first letter.
        QVERIFY(!LetterStore::load(first)->letterDesc.contains(QStringLiteral("Estimate attached.")));
    }

    void overlongSalutationIsRefusedBeforeWriting()
    {
        // 51 characters are too many for the salutation. The count of 0 afterwards shows that the
        // error comes before any row is written.
        LetterStore::Letter letter;
        letter.tothe = QString(51, u's');
        QVERIFY_VESK_ERROR(LetterStore::store(1, letter), ErrNo::FieldTooSmall);
        QCOMPARE(rows.count("SELECT COUNT(*) FROM LetterAtch"), 0);
    }

    void openingALetterShowsItForEditing()
    {
        rows.storeReport(1);
        LetterStore::Letter letter;
        letter.letDate = QDate(2026, 3, 4);
        letter.tothe = "Dear Madam";
        letter.address = "Line one\r\nLine two";
        letter.subject = "Subject text";
        letter.letterDesc = "Body text";
        const qint64 id = LetterStore::store(rows.transactionno, letter);
        auto page = letterPage();
        // With a stored letter present, loading opens it for editing at once, with no pick from
        // the history.
        page->loadSavedLetters();
        QCOMPARE(page->leterId(), id);
        QCOMPARE(page->LeterMode()->text(), QString("Edit Letter "));
        QCOMPARE(page->LetterDesc()->palette().color(QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(page->LetDate()->date(), QDate(2026, 3, 4));
        QCOMPARE(page->Tothe()->text(), QString("Dear Madam"));
        QCOMPARE(page->address()->text(), QString("Line one\nLine two"));
        // PrintLetterId stands outside the page and holds 32 bits, so the id is narrowed for the
        // comparison. Opening a letter must set it as well.
        QCOMPARE(PrintLetterId, qint32(id));
    }

    void reportWithoutLettersShowsAnEmptyHistory()
    {
        // The grid holds its heading row alone, so row 1 does not exist and picking it has to
        // leave leterId at 0.
        rows.storeReport(1);
        auto page = letterPage();
        page->loadSavedLetters();
        page->historyPicked(1); // a double-click on it does nothing
        QCOMPARE(page->FgLet()->rows(), 1);
        QCOMPARE(page->leterId(), 0);
        QCOMPARE(page->LeterMode()->text(), QString("New Letter"));
    }

    void subjectFollowsTheModeOnceCleared()
    {
        // fillDefaults fills the subject only when it is empty: the first call with 2 leaves the
        // Final text standing, and the same call after clear() puts in the Spot text.
        auto page = letterPage();
        QCOMPARE(page->Subject()->text(), QString("Submission of Motor - Final Survey Report"));
        page->fillDefaults(2);
        QCOMPARE(page->Subject()->text(), QString("Submission of Motor - Final Survey Report"));
        page->Subject()->clear();
        page->fillDefaults(2);
        QCOMPARE(page->Subject()->text(), QString("Submission of Motor - Spot Survey Report"));
    }

    void stockRemarkGoesInAtTheCaret_data()
    {
        // A remark goes in with a line break after it and leaves the caret behind that break. With
        // "AB" and the caret at 1, "X" gives "A", "X\n", "B".
        QTest::addColumn<QString>("remark");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty remark") << "" << 0 << QStringList{"Vehicle repaired"} << "Vehicle repaired\n";
        QTest::newRow("two in the order of the clicks") << "" << 0 << QStringList{"One", "Two"} << "One\nTwo\n";
        QTest::newRow("before text, nothing overwritten") << "AB" << 1 << QStringList{"X"} << "AX\nB";
    }

    void stockRemarkGoesInAtTheCaret()
    {
        QFETCH(QString, remark);
        QFETCH(int, caret);
        QFETCH(QStringList, picked);
        QFETCH(QString, result);
        // The remarks must be in RemarkMaster before loadStockRemarks reads them into the grid.
        for (const QString& stock : {QString("Vehicle repaired"), QString("One"), QString("Two"), QString("X")})
            DbCon().execute("INSERT INTO RemarkMaster (Remark) VALUES (?)", {stock});
        EndRemarkPage page;
        page.loadStockRemarks();
        page.Remark()->setPlainText(remark);
        page.Remark()->setSel(caret, 0);
        // The grid row is looked up by its text, so the test does not depend on the order in which
        // the grid lists the remarks.
        for (const QString& stock : picked)
            page.pickStockRemark(page.Fgr()->findRow(stock, 1, 1));
        QCOMPARE(page.Remark()->text(), result);
    }

    void savedSpotReportLoadsItsLinesAndLetters()
    {
        // The number has to be set before storeReport, since the lines, the letter and the window
        // all use it.
        rows.transactionno = 31;
        rows.storeReport(2);
        test::SpotRows::storeHeadings({"Bonnet"});
        SpotLines::Line line;
        line.srno = "4";
        line.heading = "Bonnet";
        line.description = "bent";
        SpotLines::store(rows.transactionno, line);
        DbCon().execute("UPDATE SpotFinalRegister SET FinalSpotHed = 'Heading of 31'");
        // An empty letter is enough here, as its mere presence turns the page's mode to "Edit
        // Letter ".
        LetterStore::store(rows.transactionno, {});
        MotorReport* w = f.open("SPO", rows.transactionno);
        QVERIFY(w);
        VeskGrid* grid = w->spotDamages()->Spot3Grid();
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(grid->textMatrix(1, SpotDamagePage::SrNoCol), QString("4"));
        QCOMPARE(grid->textMatrix(1, SpotDamagePage::DescriptionCol), QString("bent"));
        QCOMPARE(w->attachLetter()->LeterMode()->text(), QString("Edit Letter "));
        w->C1Tab1()->setCurrentIndex(MotorTabs::SpotDamages);
        QCOMPARE(w->spotDamages()->FinalSpotHed2()->box()->text(), QString("Heading of 31"));
    }

    // The Spot Damages and Attach Letter tabs of a saved spot report, as pictures.
    void tabsAsPictures_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("spot damages") << int(MotorTabs::SpotDamages) << "MotorReport-spot-damages-1366x768";
        QTest::newRow("attach letter") << int(MotorTabs::AttachLetter) << "MotorReport-spot-letter-1366x768";
    }

    void tabsAsPictures()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        rows.transactionno = 41;
        rows.storeReport(2);
        rows.storeOffice("National Insurance Co. Ltd.", "Divisional Office", "II", "Plot 7, MG Road", "Camp", "Pune",
                         "Maharashtra");
        test::SpotRows::storeHeadings({"Front Bumper", "Bonnet", "Head Lamp Assembly RH"});
        const QStringList damages{"Cracked at centre and torn at the RH mounting.",
                                  "Dented at front edge; paint scratched.", "Broken, lens missing."};
        const QStringList parts{"Front Bumper", "Bonnet", "Head Lamp Assembly RH"};
        // Parts and damages are matched by index, so the two lists must stay equally long; the
        // serial numbers start at 1.
        for (int i = 0; i < parts.size(); ++i) {
            SpotLines::Line line;
            line.srno = QString::number(i + 1);
            line.heading = parts.at(i);
            line.description = damages.at(i);
            SpotLines::store(rows.transactionno, line);
        }
        // The doubled quote is SQL's way of writing one apostrophe inside a quoted text.
        DbCon().execute("UPDATE SpotFinalRegister SET FinalSpotHed = 'Spot survey of the vehicle at the repairer''s workshop.'");
        LetterStore::Letter letter;
        letter.letDate = QDate(2026, 12, 1);
        letter.tothe = "Dear Sir / Madam";
        letter.address = InsurerOffice::ofReport(rows.transactionno)->letterAddress();
        letter.subject = "Submission of Motor - Spot Survey Report";
        letter.letterDesc = "Please find enclosed our spot survey report with photographs.";
        LetterStore::store(rows.transactionno, letter);
        // The same object is stored again with a new body, which gives the history a second row.
        letter.letterDesc = "Further to our report, the estimate is enclosed.";
        LetterStore::store(rows.transactionno, letter);
        MotorReport* w = f.open("SPO", rows.transactionno);
        QVERIFY(w);
        QWidget* frame = w->parentWidget();
        // The area gets its size before the frame is maximized in it, so the frame fills 1366 by
        // 768 when the picture is taken.
        f.m_area->resize(1366, 768);
        frame->showMaximized();
        w->C1Tab1()->setCurrentIndex(tab);
        test::grabWindow(*f.m_area, name);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after it; without that its
// meta-object would be missing at link time.
QTEST_MAIN(TestMotorLetters)
#include "tst_motorletters.moc"
