/*
 * Opens the two modal register windows, types a date range, prints, and checks which reports the
 * PDF text lists and which it leaves out. Each test hands its steps to whenModalShown before
 * giving the command that opens the window, then waits on m_seen to know that the window came up.
 * The typing, printing and list checks shared by the tests sit in three helpers, and each test
 * opens its own window, so none needs a result from the one before.
 */
#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "RegisterFixture.h"
#include "UserInput.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "platform/grid/DatePicker.h"
#include "registers/Registprn.h"
#include "registers/Surveyregister.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::test;

// The survey registers by key and mouse: the range typed into both register windows, with
// and without slashes, the register printed to a PDF and read back.
class TestRegistersJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    JourneyChecks m_checks;
    // Passed to whenModalShown and waited on after each command, so a window that never opens
    // fails the test instead of skipping its checks.
    bool m_seen = false;

    // Both dates typed and left with Tab; what the boxes then show.
    void typeRange(DatePicker* from, const QString& fromKeys, DatePicker* to, const QString& toKeys)
    {
        // The expected texts are fixed, so callers must type 1 to 31 July 2014, in either form:
        // 31072014 has to show as 31/07/2014. Tab leaves each box before its text is read.
        typeInto(from, fromKeys);
        press(Qt::Key_Tab);
        typeInto(to, toKeys);
        press(Qt::Key_Tab);
        m_checks.expect(QStringLiteral("from date"), from->text(), QStringLiteral("01/07/2014"));
        m_checks.expect(QStringLiteral("to date"), to->text(), QStringLiteral("31/07/2014"));
    }

    // The PDF of a print button in the open register window.
    QString printed(QPushButton* print, const QString& name)
    {
        // The name becomes the file name, as in irda.pdf; each print takes a different one so that
        // its text cannot come from an earlier PDF.
        return printedText([print] { click(print); }, f.m_folder->file(name + QStringLiteral(".pdf")), m_checks);
    }

    // Checks all of REG-01 to REG-07, not just the expected ones. With REG-02 and REG-03 listed,
    // those two must be in the text and the other five must be absent.
    void expectReports(const QString& text, const QString& what, const QStringList& listed)
    {
        // An empty text would pass every "leaves out" check, so it is ruled out first.
        m_checks.expectTrue(what + QStringLiteral(": a PDF was read"), !text.isEmpty());
        for (int n = 1; n <= 7; ++n) {
            const QString report = QStringLiteral("REG-0%1").arg(n);
            m_checks.expectTrue(QStringLiteral("%1 %2 %3").arg(what, listed.contains(report) ? "lists" : "leaves out",
                                                               report),
                                text.contains(report) == listed.contains(report));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        startOnMainWindow(f, [] {
            RegisterFolder::addRows();
        });
    }

    void cleanupTestCase() { f.tearDown(); }

    // Bills issued in July 2014 by one insurer, then the IRDA register of all.
    void surveyRegister()
    {
        // The steps are handed over before the ribbon click because a modal window can hold up the
        // code that opens it.
        whenModalShown<Surveyregister>(this, m_seen, [this](Surveyregister& w) {
            m_checks.expectFits(w);
            typeRange(w.fromdate(), QStringLiteral("01/07/2014"), w.todate(), QStringLiteral("31072014"));
            // The choice by insurer is switched on before the company is picked; selectoption(0)
            // below lifts it for the next two prints.
            click(w.selectoption(1));
            choose(w.CompanyNmcombo(), QStringLiteral("New India Assurance"));
            const QString issued = printed(w.cmdbutton(), QStringLiteral("bills-issued"));
            m_checks.expectTrue(QStringLiteral("bills-issued heading"),
                                issued.contains(QStringLiteral("Survey Report Bill Issued From")));
            expectReports(issued, QStringLiteral("bills issued by New India"), {"REG-02", "REG-03"});

            // The dates are not typed again: the range entered at the top holds for all three
            // prints.
            click(w.report(1));
            click(w.selectoption(0));
            expectReports(printed(w.cmdbutton(), QStringLiteral("bills-received")),
                          QStringLiteral("bills received"), {"REG-05", "REG-07"});

            click(w.report(2));
            // This list joins the issued and received ones and adds REG-04. REG-01 and REG-06
            // appear in none of the three.
            expectReports(printed(w.cmdbutton(), QStringLiteral("irda")), QStringLiteral("IRDA register"),
                          {"REG-02", "REG-03", "REG-04", "REG-05", "REG-07"});
        });
        clickRibbon(3, Cmd::SurveyRegisters);
        QTRY_VERIFY(m_seen);
        m_checks.stageDone(*f.m_script);
    }

    // The register print window, whose command no ribbon control carries.
    void registerPrint()
    {
        whenModalShown<Registprn>(this, m_seen, [this](Registprn& w) {
            m_checks.expectFits(w);
            // The slashes are the other way round from surveyRegister: here the first date goes
            // without them and the second with them.
            typeRange(w.Fdate(), QStringLiteral("01072014"), w.tdate(), QStringLiteral("31/07/2014"));
            const QString text = printed(w.Prn(), QStringLiteral("register-print"));
            m_checks.expectTrue(QStringLiteral("register print heading"),
                                text.contains(QStringLiteral("Survey Report From")));
            expectReports(text, QStringLiteral("register print"), {"REG-02", "REG-03", "REG-04", "REG-05", "REG-07"});
        });
        f.m_main->dispatcher().execute(Cmd::RegisterPrint);
        QTRY_VERIFY(m_seen);
        m_checks.stageDone(*f.m_script);
    }

    // Enter in a date box takes the date and moves on, as Tab does, in one burst; Tab on to
    // Print and Enter prints the range typed.
    void datesTypedWithEnter_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("print");
        // The last three values are object names passed to findChild, so renaming a control in
        // either window breaks its row.
        QTest::newRow("Survey Register") << int(Cmd::SurveyRegisters) << "fromdate" << "todate" << "cmdbutton_0";
        QTest::newRow("Register Print") << int(Cmd::RegisterPrint) << "Fdate" << "tdate" << "Prn";
    }
    void datesTypedWithEnter()
    {
        QFETCH(int, command);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, print);
        // QDialog is the common base of both windows, so one body serves both rows. The lambda
        // holds the fetched names by reference, so it has to run before this slot returns.
        whenModalShown<QDialog>(this, m_seen, [&](QDialog& w) {
            auto* fromBox = w.findChild<DatePicker*>(from);
            auto* toBox = w.findChild<DatePicker*>(to);
            auto* button = w.findChild<QPushButton*>(print);
            click(fromBox);
            // Eight digits and Enter fill the first box and move to the second, where the same
            // keys fill it and move on. Only the first box is clicked.
            typeAtPace(QStringLiteral("01072014\r31072014\r"), 15);
            m_checks.expect(QStringLiteral("from date"), fromBox->text(), QStringLiteral("01/07/2014"));
            m_checks.expect(QStringLiteral("to date"), toBox->text(), QStringLiteral("31/07/2014"));
            // The test does not fix which control comes next, only that the focus is on something
            // in this window other than the two date boxes.
            QWidget* after = QApplication::focusWidget();
            m_checks.expectTrue(QStringLiteral("Enter moved on from the to date"),
                                after && after != toBox && after != fromBox && w.isAncestorOf(after));
            // The limit of 12 ends the loop if Tab never reaches the button; the check after it
            // then reports that.
            for (int tabs = 0; tabs < 12 && !button->hasFocus(); ++tabs)
                press(Qt::Key_Tab);
            m_checks.expectTrue(QStringLiteral("Tab reached Print"), button->hasFocus());
            // Enter goes to the focused button, so this step depends on the loop above. The
            // button's name keeps the two rows' PDFs apart, as in Prn-enter.pdf.
            const QString text = printedText([] { press(Qt::Key_Return); },
                                             f.m_folder->file(print + QStringLiteral("-enter.pdf")), m_checks);
            m_checks.expectTrue(QStringLiteral("printed range"),
                                text.contains(QStringLiteral("From 01/07/2014 To 31/07/2014")));
        });
        // Both rows go through the dispatcher, since Register Print has no ribbon control to
        // click.
        f.m_main->dispatcher().execute(command);
        QTRY_VERIFY(m_seen);
        m_checks.stageDone(*f.m_script);
    }
};

QTEST_MAIN(TestRegistersJourney)
#include "tst_registersjourney.moc"
