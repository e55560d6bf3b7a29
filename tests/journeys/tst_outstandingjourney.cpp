#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "PacedTyping.h"
#include "RegisterFixture.h"
#include "UserInput.h"
#include "app/CommandIds.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "registers/OutstandingBill.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::test;

namespace {

const QString opening = QStringLiteral("Our survey fee bills listed below are still unpaid.");
const QString closing = QStringLiteral("Kindly arrange the payment at the earliest.");

} // namespace

// The outstanding-bills letter by key and mouse: an insurer and office chosen, the letter's
// texts typed and kept as a stock letter, picked again, printed and read back.
class TestOutstandingJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    JourneyChecks m_checks;

    OutstandingBill* window() const { return qobject_cast<OutstandingBill*>(f.m_main->activeChild()); }

private Q_SLOTS:
    void initTestCase()
    {
        startOnMainWindow(f, [] {
            RegisterFolder::addRows();
        });
    }

    void cleanupTestCase() { f.tearDown(); }

    void stockLetterTyped()
    {
        clickRibbon(3, Cmd::OutstandingBill);
        OutstandingBill* w = window();
        QVERIFY(w);
        m_checks.expectTrue(QStringLiteral("branch wise chosen at the start"), w->option(2)->isChecked());
        choose(w->companycombo(), QStringLiteral("Oriental Insurance"));
        choose(w->BranchCombo(), QStringLiteral("DO 1, Ring Road, Surat"));
        click(w->CmdNew());
        // F5 puts the office's address before the opening text.
        click(w->headerrtf());
        press(Qt::Key_F5);
        press(Qt::Key_End, Qt::ControlModifier);
        type(opening);
        typeInto(w->footerrtf(), closing);
        press(Qt::Key_S, Qt::ControlModifier);
        m_checks.expect(QStringLiteral("letter code"), w->lettercode()->text(), QStringLiteral("1"));
        m_checks.expect(QStringLiteral("stored opening"),
                        DbCon().scalar(QStringLiteral("SELECT LetterDescription FROM SampleLetter")).toString(),
                        QStringLiteral("To\nOriental Insurance\nDO 1, Ring Road, Surat\n") + opening);
        m_checks.expect(QStringLiteral("letters listed"), QString::number(w->SampleLetterGrid()->rows() - 1),
                        QStringLiteral("1"));
        m_checks.stageDone(*f.m_script);
    }

    // A new letter begun, then the kept one picked from the list by a double click.
    void stockLetterPicked()
    {
        OutstandingBill* w = window();
        QVERIFY(w);
        click(w->CmdNew());
        m_checks.expect(QStringLiteral("new letter's opening"), w->headerrtf()->toPlainText(), QString());
        doubleClickCell(*w->SampleLetterGrid(), 1, OutstandingBill::TextCol);
        m_checks.expect(QStringLiteral("picked letter's code"), w->lettercode()->text(), QStringLiteral("1"));
        m_checks.expectTrue(QStringLiteral("picked opening"), w->headerrtf()->toPlainText().endsWith(opening));
        m_checks.expect(QStringLiteral("picked closing"), w->footerrtf()->toPlainText(), closing);
        m_checks.expect(QStringLiteral("picked office"), w->BranchCombo()->currentText(),
                        QStringLiteral("DO 1, Ring Road, Surat"));
        m_checks.stageDone(*f.m_script);
    }

    // The letter printed: the office's unpaid bills between its texts.
    void printed()
    {
        QVERIFY(window());
        const QString text = printedText([] { clickRibbon(0, Cmd::Print); },
                                         f.m_folder->file(QStringLiteral("outstanding.pdf")), m_checks);
        for (const QString& wanted : {opening, closing, QStringLiteral("REG-04"), QStringLiteral("REG-06")})
            m_checks.expectTrue(QStringLiteral("PDF holds ") + wanted, text.contains(wanted));
        for (const QString& other : {QStringLiteral("REG-07"), QStringLiteral("REG-02"), QStringLiteral("REG-01")})
            m_checks.expectTrue(QStringLiteral("PDF leaves out ") + other, !text.contains(other));
        m_checks.stageDone(*f.m_script);
    }

    // From the office Tab goes on into the opening and the closing text, the list of kept
    // letters coming after them: a letter typed in one burst lands in its two boxes.
    void letterTypedWithTab()
    {
        OutstandingBill* w = window();
        QVERIFY(w);
        click(w->CmdNew());
        click(w->BranchCombo());
        press(Qt::Key_Escape); // the list the click opened
        typeAtPace(QStringLiteral("\tSecond opening\tSecond closing"), 15);
        press(Qt::Key_S, Qt::ControlModifier);
        m_checks.expect(QStringLiteral("stored texts"),
                        DbCon()
                            .scalar(QStringLiteral("SELECT LetterDescription || '|' || LetterDescription2 FROM SampleLetter "
                                                   "WHERE Lettercode = (SELECT MAX(Lettercode) FROM SampleLetter)"))
                            .toString(),
                        QStringLiteral("Second opening|Second closing"));
        m_checks.stageDone(*f.m_script);
    }

    // Closed from the ribbon: no frame stays behind.
    void closed()
    {
        QVERIFY(window());
        clickRibbon(0, Cmd::Close);
        QTRY_COMPARE(f.m_main->mdiArea()->subWindowList().size(), 0);
    }
};

QTEST_MAIN(TestOutstandingJourney)
#include "tst_outstandingjourney.moc"
