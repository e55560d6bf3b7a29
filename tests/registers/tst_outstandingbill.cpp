/*
 * Drives the outstanding-bills window and two register dialogs by mouse and keys, then checks the
 * widgets, the database and the messages shown. Where a test uses a RegisterFolder, it is made
 * before the window, so that the connection and its rows are there when the window is built; a
 * MessageBoxScript comes before the window too. The letter tests follow one path: typed text goes
 * through Save_data() into SampleLetter and the grid, and a double click brings it back into the
 * boxes. The code in lettercode() ties the text shown to its stored row.
 */
#include "DateTyping.h"
#include "ReceiptDriver.h"
#include "RegisterFixture.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBoxScript.h"
#include "registers/OutstandingBill.h"
#include "registers/RegisterSelection.h"
#include "registers/Registprn.h"
#include "registers/Surveyregister.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>

using namespace vesk;

namespace {

// Asks the table itself, so that a save or delete is judged by what is on file and not by what the
// grid shows.
int storedLetters()
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM SampleLetter")).toInt();
}

// Clicks an option button on its mark.
void choose(QRadioButton* option)
{
    // Without a position the click would go to the middle of the widget, which in a wide button
    // can lie beyond its text and have no effect.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Replaces the whole text of the box: what is there is selected and deleted before the new text is
// typed. An empty text therefore just clears the box. The click goes to the viewport, the part of
// a scrolling widget that takes the mouse.
void typeText(RichTextBox& box, const QString& text)
{
    QTest::mouseClick(box.viewport(), Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

} // namespace

// The stock letters of the outstanding-bills window: written, stored, loaded and deleted.
class TestOutstandingBill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void f5PutsTheAddressBeforeTheText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // The test chooses no insurer or office, so this is the address the window opens with:
        // insurer 7 and its office 70 from the fixture.
        const QString block = QStringLiteral("To\nNew India Assurance\nDO 3, Ashram Road, Ahmedabad\n");
        QTest::newRow("empty") << QString() << block;
        // Every character typed stays.
        QTest::newRow("typed") << QStringLiteral("Dear Sir") << block + QStringLiteral("Dear Sir");
    }
    void f5PutsTheAddressBeforeTheText()
    {
        QFETCH(QString, typed);
        test::RegisterFolder folder;
        OutstandingBill window;
        window.show();
        typeText(*window.headerrtf(), typed);
        QTest::keyClick(window.headerrtf(), Qt::Key_F5);
        // QTEST compares with the column of that name in the current row, so this column needs no
        // QFETCH.
        QTEST(window.headerrtf()->toPlainText(), "result");
    }

    void hubReportBoxIsOffered()
    {
        test::RegisterFolder folder;
        OutstandingBill window;
        auto* hub = window.findChild<QCheckBox*>(QStringLiteral("hubreportshow"));
        QVERIFY(hub);
        QCOMPARE(hub->text(), QString("Show Hub Report"));
    }

    // Follows the code of a letter through new, load and save: a save with a loaded code changes
    // that row, and a save after New adds one.
    void saveLoadAndSaveAgainKeepsOneRow()
    {
        test::RegisterFolder folder;
        MessageBoxScript script;
        OutstandingBill window;
        window.show();
        typeText(*window.headerrtf(), QStringLiteral("Opening"));
        typeText(*window.footerrtf(), QStringLiteral("Closing"));
        window.Save_data();
        QCOMPARE(storedLetters(), 1);
        // The save has filled in the code. It is kept here to recognise the first letter once a
        // second one exists. Row 0 of the grid is there even without letters, so the first letter
        // stands in row 1.
        const QString code = window.lettercode()->text();
        QCOMPARE(window.SampleLetterGrid()->textMatrix(1, OutstandingBill::CodeCol), code);

        // New letter, Save: a second row, also for the same office.
        QTest::mouseClick(window.CmdNew(), Qt::LeftButton);
        typeText(*window.headerrtf(), QStringLiteral("Second"));
        window.Save_data();
        QCOMPARE(storedLetters(), 2);

        // The first loaded from the grid, changed and saved twice: its own row.
        test::doubleClickAt(*window.SampleLetterGrid(), 1, OutstandingBill::TextCol);
        QCOMPARE(window.lettercode()->text(), code);
        QCOMPARE(window.headerrtf()->toPlainText(), QStringLiteral("Opening"));
        QCOMPARE(window.footerrtf()->toPlainText(), QStringLiteral("Closing"));
        typeText(*window.headerrtf(), QStringLiteral("Changed"));
        // The second save follows without loading again, which shows that the window keeps the
        // code after saving. Had it been dropped, the count would go to 3.
        window.Save_data();
        window.Save_data();
        QCOMPARE(storedLetters(), 2);
        // Reads the row by the code of the first letter, since the count alone would not show
        // which of the two rows was changed.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT LetterDescription FROM SampleLetter WHERE Lettercode = ?"),
                                {code.toLongLong()}).toString(),
                 QStringLiteral("Changed"));
        QCOMPARE(script.shown().size(), 0);
    }

    // A letter is stored without its formatting: text made bold before the save is no longer bold
    // when loaded from the grid.
    void boldTextComesBackPlain()
    {
        test::RegisterFolder folder;
        OutstandingBill window;
        window.show();
        typeText(*window.headerrtf(), QStringLiteral("Opening"));
        QTest::keyClick(window.headerrtf(), Qt::Key_A, Qt::ControlModifier);
        window.headerrtf()->setSelBold(true);
        window.Save_data();
        test::doubleClickAt(*window.SampleLetterGrid(), 1, OutstandingBill::TextCol);
        // selBold() speaks of the selection, so the loaded text has to be selected again before it
        // is asked.
        QTest::keyClick(window.headerrtf(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!window.headerrtf()->selBold());
    }

    void saveRefusals_data()
    {
        QTest::addColumn<int>("company");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("message");
        // The number is how often Down is pressed in the insurer list. Two presses go from New
        // India Assurance past Oriental Insurance to Zenith General, which has no office; with
        // none, the first insurer stays and just the text is missing.
        QTest::newRow("no office") << 2 << QStringLiteral("Opening") << QStringLiteral("Please Select Company Address!");
        QTest::newRow("no text") << 0 << QString() << QStringLiteral("Please enter letter description ! ");
    }
    void saveRefusals()
    {
        QFETCH(int, company);
        QFETCH(QString, header);
        test::RegisterFolder folder;
        // This insurer gets no row in Companysub. It is added before the window is made, so that
        // the window can list it.
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (CompanyName, Companycode) VALUES ('Zenith General', 9)"));
        MessageBoxScript script;
        OutstandingBill window;
        window.show();
        window.companycombo()->setFocus();
        for (int i = 0; i < company; ++i)
            QTest::keyClick(window.companycombo(), Qt::Key_Down);
        typeText(*window.headerrtf(), header);
        window.Save_data();
        QCOMPARE(script.shown().size(), 1);
        QTEST(script.shown().first().text, "message");
        QCOMPARE(storedLetters(), 0);
        // A refused save gives out no code, so the letter still counts as new.
        QVERIFY(window.lettercode()->text().isEmpty());
    }

    void deletingTheOnlyLetterLeavesNoCode()
    {
        test::RegisterFolder folder;
        MessageBoxScript script;
        OutstandingBill window;
        window.show();
        typeText(*window.headerrtf(), QStringLiteral("Opening"));
        window.Save_data();
        // The answer is set before the click, because the question comes up while the click is
        // still being handled.
        script.answer(MsgResult::Yes);
        QTest::mouseClick(window.CmdDel(), Qt::LeftButton);
        QCOMPARE(storedLetters(), 0);
        // What remains is row 0, which holds no letter.
        QCOMPARE(window.SampleLetterGrid()->rows(), 1);
        QVERIFY(window.lettercode()->text().isEmpty());
        QVERIFY(window.headerrtf()->toPlainText().isEmpty());
    }

    // After its save the second letter is the current one, so Delete removes that row and the
    // first letter moves up to row 1. Unlike the deletion of the last letter, this leaves the text
    // in the box.
    void deletingOneOfSeveralKeepsTheTexts()
    {
        test::RegisterFolder folder;
        MessageBoxScript script;
        OutstandingBill window;
        window.show();
        typeText(*window.headerrtf(), QStringLiteral("First"));
        window.Save_data();
        QTest::mouseClick(window.CmdNew(), Qt::LeftButton);
        typeText(*window.headerrtf(), QStringLiteral("Second"));
        window.Save_data();
        script.answer(MsgResult::Yes);
        QTest::mouseClick(window.CmdDel(), Qt::LeftButton);
        QCOMPARE(window.SampleLetterGrid()->rows(), 2);
        QCOMPARE(window.SampleLetterGrid()->textMatrix(1, OutstandingBill::TextCol), QStringLiteral("First"));
        QCOMPARE(window.headerrtf()->toPlainText(), QStringLiteral("Second"));
        // Its code is no longer on file: the next save stores it anew.
        window.Save_data();
        // One row is the first letter, the other the second one under a new entry.
        QCOMPARE(storedLetters(), 2);
    }

    void scopeEnablesItsChoices()
    {
        test::RegisterFolder folder;
        OutstandingBill window;
        window.show();
        QVERIFY(window.option(2)->isChecked());
        // Option 0 is chosen before option 1, so that the insurer list is seen to be switched on
        // again and not merely left on from the start.
        choose(window.option(0));
        QVERIFY(!window.companycombo()->isEnabled() && !window.BranchCombo()->isEnabled());
        choose(window.option(1));
        QVERIFY(window.companycombo()->isEnabled() && !window.BranchCombo()->isEnabled());
    }

    // Of the five options just the last can be used, and it is already chosen. For 31/07/2014 the
    // range begins on 01/07/2014, the first of that month.
    void rangePrintOffersOnlyWhatPrints()
    {
        Registprn dialog(nullptr, QDate(2014, 7, 31));
        QVERIFY(dialog.option(4)->isChecked());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!dialog.option(i)->isEnabled());
        QCOMPARE(dialog.Fdate()->date(), QDate(2014, 7, 1));
    }

    // The ranges of both register dialogs typed as a person types them are the ranges
    // printed; an impossible date is refused once and the date shown before stays.
    void typedRangeDates_data()
    {
        QTest::addColumn<QString>("fromKeys");
        QTest::addColumn<QString>("toKeys");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("messages");
        // Eight digits without slashes are read as day, month and year: 30122014 is 30/12/2014.
        QTest::newRow("with and without slashes") << "01/01/2014" << "30122014" << QDate(2014, 12, 30) << 0;
        // February has no 31st, so the end stays at 31/07/2014, the date both dialogs are opened
        // with.
        QTest::newRow("impossible end") << "01/01/2014" << "31/02/2014" << QDate(2014, 7, 31) << 1;
    }
    void typedRangeDates()
    {
        QFETCH(QString, fromKeys);
        QFETCH(QString, toKeys);
        QFETCH(QDate, to);
        QFETCH(int, messages);
        test::RegisterFolder folder;
        MessageBoxScript script;
        // The start is written out because both rows type the same one; the end follows the row.
        // The formula includes both days of the range.
        const QString range = QStringLiteral("{PolicyMaster.ReportDate} >= Date(2014,01,01) and {PolicyMaster.ReportDate} <= ") +
                              RegisterSelection::formulaDate(to);
        Surveyregister survey(nullptr, QDate(2014, 7, 31));
        survey.show();
        test::typeDate(*survey.fromdate(), fromKeys);
        test::typeDate(*survey.todate(), toKeys);
        QVERIFY2(survey.selection()->formula().contains(range), qPrintable(survey.selection()->formula()));
        Registprn irda(nullptr, QDate(2014, 7, 31));
        irda.show();
        test::typeDate(*irda.Fdate(), fromKeys);
        test::typeDate(*irda.tdate(), toKeys);
        QVERIFY2(irda.selection().formula().contains(range), qPrintable(irda.selection().formula()));
        // Both dialogs get the same keys, so a date refused once in each gives two messages.
        QCOMPARE(script.shown().size(), 2 * messages);
    }

    // A register window opens with the focus in its first date, the date selected: the date
    // typed then replaces it, as after Tab or a click.
    void theFirstDateTakesTheDateTypedAtOnce_data()
    {
        QTest::addColumn<bool>("irda");
        QTest::newRow("survey register") << false;
        QTest::newRow("register print") << true;
    }
    void theFirstDateTakesTheDateTypedAtOnce()
    {
        QFETCH(bool, irda);
        test::RegisterFolder folder;
        MessageBoxScript script;
        Surveyregister survey(nullptr, QDate(2025, 12, 25));
        Registprn print(nullptr, QDate(2025, 12, 25));
        // The cast gives both branches the common type QDialog&, so that w refers to the chosen
        // dialog itself. Both dialogs exist, but just this one is shown.
        QDialog& w = irda ? static_cast<QDialog&>(print) : survey;
        DatePicker* from = irda ? print.Fdate() : survey.fromdate();
        w.show();
        w.activateWindow();
        // Qt reports a focus widget for the active window, so the focus can be checked only once
        // the window has become active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), from);
        // The keys go to whatever holds the focus, with no click or selection beforehand. The date
        // 25/12/2025 is still in the field, so the new one comes out right only if the old one is
        // selected and replaced.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01042025"));
        // Tab leaves the field, which ends the typing before the date and the formula are read.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(from->date(), QDate(2025, 4, 1));
        const QString range = QStringLiteral("{PolicyMaster.ReportDate} >= Date(2025,04,01)");
        const QString formula = irda ? print.selection().formula() : survey.selection()->formula();
        QVERIFY2(formula.contains(range), qPrintable(formula));
        QVERIFY(script.shown().isEmpty());
    }
};

// With Qt Widgets in use this macro makes a QApplication, which has to exist before a window can
// be built.
QTEST_MAIN(TestOutstandingBill)
#include "tst_outstandingbill.moc"
