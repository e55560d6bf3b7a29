/*
 * Drives the letter window with simulated keys and clicks, then checks what it shows, what the
 * letter table holds and what the layout prints. Apart from the save rules, which are called
 * directly, each test makes its own program folder and connects before it touches the database or
 * opens a window. The window tests write through Save_data and often open a second window on the
 * stored row, so a value must survive the database and not just the screen. The print tests store
 * a letter through one helper and run the layout for that row alone.
 */
#include "DateTyping.h"
#include "PacedTyping.h"
#include "LayoutRuns.h"
#include "PageTops.h"
#include "PdfText.h"
#include "StoredRtf.h"
#include "TestProgramFolder.h"
#include "letterpad/Leterpage.h"
#include "letterpad/LetterPadStore.h"
#include "letterpad/LetterRules.h"
#include "letterpad/Letterpad.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/MessageBoxScript.h"
#include "printing/ReportLocation.h"
#include "textservices/SpellingService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

using namespace vesk;

namespace {

// Replaces a box's text the way a user does, so the box's own key handling and length limits
// apply, which setting the text from code could bypass. The click lands 8 pixels from the left
// edge at half height, in the text part of a combo and away from a drop-down arrow on its right.
void typeInto(QWidget* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Moves the focus on, so that the box is left.
void leave(QWidget* box, QWidget* next)
{
    Q_UNUSED(box);
    // Focus events are sent only if the window is active. In an inactive one this merely notes
    // which box gets the focus later, and nothing that happens on leaving a box would run.
    next->setFocus();
    QApplication::processEvents();
}

// Stores a bare letter by SQL, past the window and its refusals. It needs the connection to be
// open already.
void addLetter(const QString& name)
{
    DbCon().execute(QStringLiteral("INSERT INTO letter (Reportno, Tothe, NameofLet, CompId) VALUES ('x', 'To,', ?, 1)"),
                    {name});
}

} // namespace

// Letters of the letter pad: numbered, written from a stock letter, saved, reopened, printed.
class TestLetterpad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newLetterProposesTheNextNumber_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("proposed");
        // With no letter stored the first number is 1; with twelve stored the next is 12 + 1 = 13.
        QTest::newRow("first") << 0 << QStringLiteral("1");
        QTest::newRow("after twelve") << 12 << QStringLiteral("13");
    }
    void newLetterProposesTheNextNumber()
    {
        QFETCH(int, stored);
        test::TestProgramFolder folder;
        folder.connect();
        // Each of these rows has the report number 'x', so the expected 13 can't come from reading
        // a number stored there.
        for (int i = 0; i < stored; ++i)
            addLetter(QStringLiteral("Name %1").arg(i));
        Letterpad window;
        window.show();
        // QTEST compares with the current row's "proposed" column, so that column needs no QFETCH.
        QTEST(window.reportno()->text(), "proposed");
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("toLine");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Both texts are missing here, and the message about the to-line is the one expected: that
        // check comes before the one for the name.
        QTest::newRow("nothing") << QString() << QString() << QStringLiteral("Please Select To Name Then Click Save ! ");
        QTest::newRow("no name") << QStringLiteral("To,") << QString() << QStringLiteral("Please Enter Name Then Click Save ! ");
        // A single space counts as a to-line for the rule, which does not trim. An empty expected
        // message means that the save is allowed.
        QTest::newRow("blank to-line passes") << QStringLiteral(" ") << QStringLiteral("Shah") << QString();
    }
    void saveRefusals()
    {
        QFETCH(QString, toLine);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QCOMPARE(LetterRules::refusalMessage(LetterRules::saveRefusal(toLine, name)), message);
    }

    void leavingABoxTrimsIt_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("said"); // at the box, as the keys past its room are typed
        QTest::newRow("to-line") << QStringLiteral("Tothe") << QStringLiteral("To The ") << QStringLiteral("To The")
                                 << QString();
        // "Dear Sir and Ma" is exactly 15 characters, so the keys "dams" find no room and the tip
        // appears. The cut text ends in a letter, so the trim on leaving takes nothing more from
        // it.
        QTest::newRow("salutation of 20") << QStringLiteral("Dear") << QStringLiteral("Dear Sir and Madams")
                                          << QStringLiteral("Dear Sir and Ma")
                                          << QStringLiteral("This box holds at most 15 characters.");
        // Trimming a lone space leaves an empty text, not a space.
        QTest::newRow("blank") << QStringLiteral("Tothe") << QStringLiteral(" ") << QString() << QString();
    }
    void leavingABoxTrimsIt()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        test::TestProgramFolder folder;
        folder.connect();
        Letterpad window;
        window.show();
        // Without an active window the later focus change would send no focus-out, and the trim
        // under test might never run.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QFETCH(QString, said);
        auto* combo = window.findChild<QComboBox*>(box);
        typeInto(combo, typed);
        if (!said.isEmpty()) {
            // The tip is checked before the box is left, because Qt hides a tool tip when the
            // focus changes.
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), said);
        }
        leave(combo, window.NameofLet());
        QTEST(combo->currentText(), "kept");
    }

    void letterFromStockSavedAndReopened()
    {
        test::TestProgramFolder folder;
        folder.connect();
        // The stock letter is stored in two parts. The body is expected to join them with one
        // empty line between, hence the "\n\n" in the texts compared below.
        DbCon().execute(QStringLiteral("INSERT INTO SampleLetter (LetterDescription, LetterDescription2, Branchautocode, Compid)"
                                       " VALUES ('We enclose our survey report.', 'Kindly acknowledge.', 0, 0)"));
        MessageBoxScript script;
        // Declared outside the block because the first window is destroyed at the block's end,
        // while its row number is still needed to open the letter again.
        qint64 srNo = 0;
        {
            Letterpad window;
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            window.StockLetter()->setFocus();
            QTest::keyClick(window.StockLetter(), Qt::Key_Down);
            QCOMPARE(window.LetterDescription()->toPlainText(),
                     QStringLiteral("We enclose our survey report.\n\nKindly acknowledge."));
            // Typed with a trailing space; the reopened letter must show "To The" without it.
            typeInto(window.Tothe(), QStringLiteral("To The "));
            typeInto(window.NameofLet(), QStringLiteral("The Divisional Manager"));
            typeInto(window.subject1(), QStringLiteral("Subject of the letter, fifty characters at most!"));
            window.Save_data();
            QCOMPARE(script.shown().size(), 0);
            // The first save gives the window its row number. The second save must use it to
            // update that row: a second insert would make the count below 2.
            srNo = window.letterId();
            QVERIFY(srNo > 0);
            window.Save_data(); // the same row again
            QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM letter")).toInt(), 1);
        }
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT LetterDescription2 FROM letter")).toString(),
                 QStringLiteral("We enclose our survey report.\n\nKindly acknowledge."));
        Letterpad reopened;
        // Set before show(), since the values are compared straight after it, with no event loop
        // run in between. A letter opened by its number must not count as new, or the next save
        // would add a row.
        reopened.open_id = qint32(srNo);
        reopened.show();
        QCOMPARE(reopened.NameofLet()->text(), QStringLiteral("The Divisional Manager"));
        QCOMPARE(reopened.Tothe()->currentText(), QStringLiteral("To The"));
        QCOMPARE(reopened.subject1()->text(), QStringLiteral("Subject of the letter, fifty characters at most!"));
        QCOMPARE(reopened.LetterDescription()->toPlainText(),
                 QStringLiteral("We enclose our survey report.\n\nKindly acknowledge."));
        QVERIFY(!reopened.isNewLetter());
    }

    // Names, places and Indian spellings typed at a typist's pace into the letter stay as
    // typed, in the box and in the letter stored: none is replaced unasked.
    void typedWordsAreStoredAsTyped()
    {
        test::TestProgramFolder folder;
        folder.connect();
        SpellingService spelling;
        // The dictionary must really load: without a working speller, words left as typed would
        // prove nothing.
        QVERIFY(spelling.loadDictionary());
        SpellingService::setShared(&spelling);
        // Clears the shared pointer on every way out, a failed check's early return included.
        // Locals are destroyed in reverse order, so the window goes first, then the pointer is
        // cleared, and only then does the service it points to go.
        struct Unshare { ~Unshare() { SpellingService::setShared(nullptr); } } unshare;
        MessageBoxScript script;
        Letterpad window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeInto(window.Tothe(), QStringLiteral("To The "));
        typeInto(window.NameofLet(), QStringLiteral("The Divisional Manager"));
        typeInto(window.subject1(), QStringLiteral("Claim of Shri Deshpande"));
        RichTextBox* body = window.LetterDescription();
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
        // The paced keys name no target box, so the body must hold the focus before typing starts.
        QCOMPARE(QApplication::focusWidget(), body);
        const QString text = QStringLiteral("Your cheque for the stock at Vadodara of Shri Kulkarni, Panchavati, Udhna.");
        const QList<QPointer<QWidget>> receivers = test::typeAtPace(text);
        // One receiver is expected for each character, and each must be the body: a popup or
        // another box taking even one key fails here.
        QCOMPARE(receivers, QList<QPointer<QWidget>>(text.size(), body));
        QCOMPARE(body->toPlainText(), text);
        window.Save_data();
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT LetterDescription2 FROM letter")).toString(), text);
    }

    // The letter date typed as a person types it is the date stored, at the letter's own time
    // of day, and shown when it is opened again.
    void typedLetterDate_data() { test::typedDateRows(QDate(2014, 7, 31)); }
    // The keys, the expected date and the expected number of messages come from the shared date
    // rows, built around 31 July 2014, the date of the letter stored below.
    void typedLetterDate()
    {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(int, messages);
        test::TestProgramFolder folder;
        folder.connect();
        // The time 10:15 is neither midnight nor likely to be the current time, so a save that
        // drops the time or stamps a new one shows up in the comparison.
        DbCon().execute(QStringLiteral("INSERT INTO letter (Reportno, Tothe, NameofLet, CompId, LetDate)"
                                       " VALUES ('x', 'To,', 'Shah', 1, '2014-07-31 10:15:00')"));
        const qint32 srNo = DbCon().scalar(QStringLiteral("SELECT SrNo FROM letter")).toInt();
        MessageBoxScript script;
        {
            Letterpad window;
            window.open_id = srNo;
            window.show();
            QCOMPARE(window.LetDate()->date(), QDate(2014, 7, 31));
            test::typeDate(*window.LetDate(), keys);
            window.Save_data();
        }
        // Only the day may change: a row expecting 1 August 2014 would have to store "2014-08-01
        // 10:15:00".
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT LetDate FROM letter")).toString(),
                 date.toString(Qt::ISODate) + QStringLiteral(" 10:15:00"));
        QCOMPARE(script.shown().size(), messages);
        Letterpad reopened;
        reopened.open_id = srNo;
        reopened.show();
        QCOMPARE(reopened.LetDate()->date(), date);
    }

    void numberNotFound()
    {
        test::TestProgramFolder folder;
        folder.connect();
        addLetter(QStringLiteral("Someone"));
        MessageBoxScript script;
        Letterpad window;
        // Only one letter was added, so row 99 does not exist. The window must say so once and
        // then carry on as a new letter with its default texts.
        window.open_id = 99;
        window.show();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Not Found Record "));
        QCOMPARE(window.Throo()->currentText(), QStringLiteral("REGISTERED MAIL"));
        QCOMPARE(window.Dear()->currentText(), QStringLiteral("Dear Sir"));
        QVERIFY(window.isNewLetter());
    }

    void unsavedLetterRefusesToPrint()
    {
        test::TestProgramFolder folder;
        folder.connect();
        MessageBoxScript script;
        Letterpad window;
        window.show();
        window.Print_report();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Save the letter before printing it."));
    }

    // Stores a complete letter and returns its row number for the layout's selection. Qt Test does
    // not run it as a test, though it stands among the slots, because it returns a value.
    static qint64 addPrintedLetter(const QString& bodyRtf = {})
    {
        // Sets the company's name and footer for CompId 1, the same company the letter below
        // belongs to.
        DbCon().execute(QStringLiteral("UPDATE TitelMaster SET Companyname = 'Mehta & Associates', Footer = ? WHERE CompId = 1"),
                        {QStringLiteral("{\\rtf1\\ansi 12 Station Road, Surat 395003  Tel. 0261 2400000\\par}")});
        LetterPadStore::Letter l;
        l.compId = 1;
        l.reportNo = QStringLiteral("ML/2014/07");
        // A fixed date keeps the printed page the same from day to day, as the comparison with
        // stored texts needs.
        l.date = QDateTime(QDate(2014, 7, 31), QTime(10, 0));
        l.throo = QStringLiteral("REGISTERED MAIL");
        l.tothe = QStringLiteral("To The");
        l.name = QStringLiteral("The Divisional Manager");
        l.address1 = QStringLiteral("Oriental Insurance Co. Ltd., DO 1");
        l.address2 = QStringLiteral("Ring Road");
        l.city = QStringLiteral("Surat");
        l.att = QStringLiteral("Atn:");
        l.attention = QStringLiteral("Claims Department");
        l.ref1 = QStringLiteral(" Reference");
        l.refRtf = QStringLiteral("{\\rtf1\\ansi Your claim No. CLM/4 dated 01/07/2014\\par}");
        l.subject1 = QStringLiteral(" Subject");
        l.subjectRtf = QStringLiteral("{\\rtf1\\ansi Survey of vehicle GJ-05 AB 1234\\par}");
        l.dear = QStringLiteral("Dear Sir");
        // An empty argument gives this short body, which fits one page; tests of fonts or page
        // breaks pass their own.
        l.bodyRtf = !bodyRtf.isEmpty() ? bodyRtf : QStringLiteral("{\\rtf1\\ansi We enclose our final survey report on the above vehicle together with "
                                   "our fee bill. The photographs of the damage are attached.\\par\\par Kindly "
                                   "acknowledge receipt.\\par}");
        l.bodyPlain = QStringLiteral("We enclose...");
        l.enclosuresRtf = QStringLiteral("{\\rtf1\\ansi 1. Final survey report\\par 2. Fee bill\\par}");
        return LetterPadStore::save(l);
    }

    void leterpageMatchesGolden()
    {
        test::TestProgramFolder folder;
        folder.connect();
        const qint64 srNo = addPrintedLetter();
        auto layout = report::makeLayout<Leterpage>();
        SetReportLocation(*layout);
        // Limits the run to one letter; for row 1 the formula reads "{letter.SrNo} =  1".
        layout->setRecordSelectionFormula(QStringLiteral("{letter.SrNo} =  ") + QString::number(srNo));
        const report::RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(test::textsCovering(r), QString());
        QTemporaryDir dir;
        const QString text = test::pdfText(r, dir.filePath(QStringLiteral("Leterpage.pdf")), QStringLiteral("Leterpage.pdf"));
        const QString textDiff = test::compareWithGolden(QStringLiteral("Leterpage.txt"), text);
        QVERIFY2(textDiff.isEmpty(), qPrintable(textDiff));
        // The PDF's text alone would not show every change to the page, so the placed objects are
        // compared with a stored description as well.
        const QString objectDiff = test::compareWithGolden(QStringLiteral("LeterpageObjects.txt"), test::describedPages(r));
        QVERIFY2(objectDiff.isEmpty(), qPrintable(objectDiff));
    }

    // The letter's texts stored as rich text print as their words.
    void richTextsPrintAsTheirWords()
    {
        test::TestProgramFolder folder;
        folder.connect();
        const qint64 srNo = addPrintedLetter();
        // An empty result would mean that no text was turned into rich text, and the check for
        // stray codes would then pass without testing anything.
        QVERIFY(!test::storeTextsAsRtf(srNo, QStringLiteral("SrNo")).isEmpty());
        auto layout = report::makeLayout<Leterpage>();
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral("{letter.SrNo} =  ") + QString::number(srNo));
        const report::RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QTemporaryDir dir;
        const QString text = test::pdfText(r, dir.filePath(QStringLiteral("rich.pdf")), QString());
        QCOMPARE(test::rtfCodesIn(text), QStringList());
        // A blank page has no rich text codes either, so a known name must also be found.
        QVERIFY(text.contains(QLatin1String("The Divisional Manager")));
    }

    // The letter's rich texts print in the layout's own face, whatever face the box stored.
    void theLetterKeepsItsDesignFace()
    {
        test::TestProgramFolder folder;
        folder.connect();
        // The body uses two stored faces, Tahoma and then bold Arial, so that keeping either of
        // them is noticed.
        const qint64 srNo = addPrintedLetter(QStringLiteral(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}{\\f1\\fnil Arial;}}\\f0\\fs20 We enclose "
            "our report.\\par\\f1\\b Kindly acknowledge receipt.\\b0\\par}"));
        auto layout = report::makeLayout<Leterpage>();
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral("{letter.SrNo} =  ") + QString::number(srNo));
        const report::RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        // The expected face is looked up rather than written out, so that the check follows
        // whatever family the program puts first for Times New Roman.
        const QString face = designFamilies({QStringLiteral("Times New Roman")}).value(0);
        int fragments = 0;
        for (const report::RenderedPage& page : r.pages)
            for (const report::PlacedObject& o : page.objects)
                if (o.rich && o.name == QLatin1String("LetterDescription"))
                    for (QTextBlock b = o.rich->begin(); b.isValid(); b = b.next())
                        for (auto it = b.begin(); !it.atEnd(); ++it) {
                            QCOMPARE(it.fragment().charFormat().fontFamilies().toStringList().value(0), face);
                            ++fragments;
                        }
        // The comparisons above sit inside nested loops and would never run if the body were not
        // found. Its two paragraphs give at least two fragments.
        QVERIFY(fragments >= 2);
    }
    // A letter over pages, its letterhead 0 to 40 lines longer: no page begins with the
    // signature alone or a caption over nothing.
    void everyPageBeginsSoundly()
    {
        test::TestProgramFolder folder;
        folder.connect();
        // The rich text group is left open here; the closing brace is added after the forty
        // numbered paragraphs.
        QString body = QStringLiteral("{\\rtf1\\ansi We enclose our final survey report on the above vehicle.");
        for (int i = 1; i <= 40; ++i)
            body += QStringLiteral("\\par %1. The repairer's invoice and its bill check, as agreed.").arg(i);
        const qint64 srNo = addPrintedLetter(body + QStringLiteral("\\par}"));
        // Each pass moves the letter down by another line, so the page breaks fall at different
        // places in the text and its closing parts: 41 runs, from 0 to 40 lines.
        for (int lines = 0; lines <= 40; ++lines) {
            test::letterheadLines(lines);
            auto layout = report::makeLayout<Leterpage>();
            SetReportLocation(*layout);
            layout->setRecordSelectionFormula(QStringLiteral("{letter.SrNo} =  ") + QString::number(srNo));
            const report::RenderedReport r = test::runLayout(*layout);
            QVERIFY(r.errors.empty());
            // With a single page there would be no break to judge.
            QVERIFY(r.pageCount() > 1);
            const QString fault = test::pagesTopFault(*layout, r);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 lines more: %2").arg(lines).arg(fault)));
        }
    }
};

// Supplies a main() with a QApplication, which the widgets need, and runs the private slots as
// tests. The moc file is included after it because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestLetterpad)
#include "tst_letterpad.moc"
