/*
 * Writes letters on the letter pad by key and mouse, in stages that run in the order they are
 * declared. The first letter is typed and stored, closed and opened again, changed and printed; a
 * second one is then typed in a single burst. m_letter carries the first letter's number from one
 * stage to the next, and the active child window carries the letter itself. Values are checked in
 * the boxes, in the letter table and in the text of the PDF. The second letter has to come last,
 * because reopened() expects the table to hold one row.
 */
#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "PacedTyping.h"
#include "UserInput.h"
#include "app/CommandIds.h"
#include "letterpad/Letterpad.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/richtext/RichTextBox.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vesk;
using namespace vesk::test;

// A letter typed on the letter pad as a surveyor writes one, by keyboard and mouse through
// the main window: saved, closed, opened again from Open Report, printed to a PDF.
class TestLetterpadJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    // Takes the comparisons of single values, and each stage closes with its stageDone().
    // Conditions that the following steps can't do without use QVERIFY, which leaves the slot at
    // once.
    JourneyChecks m_checks;
    // The SrNo of the first letter, 0 until typeLetter() has saved it.
    qint64 m_letter = 0;

    // Gives null both when there is no active child and when the active one is another kind of
    // window, as qobject_cast does. reopened() uses this to see that the letter has been closed.
    Letterpad* letter() const { return qobject_cast<Letterpad*>(f.m_main->activeChild()); }

    // Every box of the letter as it shows it.
    static QMap<QString, QString> shown(const Letterpad& l)
    {
        // The combo boxes are read with currentText(), which for an editable one gives the text in
        // its line edit, also when that text is not in the list.
        return {{QStringLiteral("Ref. No."), l.reportno()->text()},
                {QStringLiteral("Date"), l.LetDate()->text()},
                {QStringLiteral("Through"), l.Throo()->currentText()},
                {QStringLiteral("To"), l.Tothe()->currentText()},
                {QStringLiteral("Name"), l.NameofLet()->text()},
                {QStringLiteral("Address 1"), l.Address1()->text()},
                {QStringLiteral("Address 2"), l.Address2()->text()},
                {QStringLiteral("State"), l.City()->text()},
                {QStringLiteral("Atn"), l.ATT()->currentText()},
                {QStringLiteral("Attention"), l.Attention()->currentText()},
                {QStringLiteral("Reference"), l.Ref()->toPlainText()},
                {QStringLiteral("Subject"), l.Subdesc()->toPlainText()},
                {QStringLiteral("Dear"), l.Dear()->currentText()},
                {QStringLiteral("Body"), l.LetterDescription()->toPlainText()},
                {QStringLiteral("Enclosures"), l.enclo()->toPlainText()}};
    }

private Q_SLOTS:
    void initTestCase() { startOnMainWindow(f); }

    void cleanupTestCase() { f.tearDown(); }

    // The letter's boxes typed in the order of the window, the date once with its slashes
    // and once without.
    void typeLetter()
    {
        clickRibbon(0, Cmd::LetterPad);
        Letterpad* l = letter();
        QVERIFY(l);
        // A hidden box can't hold the keyboard focus, so typing waits until the letter shows.
        QTRY_VERIFY(l->isVisible());

        // Tab leaves the box, so the comparison is made with the text it settles on and not with
        // an edit in progress.
        typeInto(l->LetDate(), QStringLiteral("05/03/2026"));
        press(Qt::Key_Tab);
        m_checks.expect(QStringLiteral("date typed with slashes"), l->LetDate()->text(),
                        QStringLiteral("05/03/2026"));
        // Replaces the first date and is the one the letter keeps: 07032026 becomes 07/03/2026 in
        // the box and 2026-03-07, the seventh of March, in the table.
        typeInto(l->LetDate(), QStringLiteral("07032026"));
        press(Qt::Key_Tab);
        m_checks.expect(QStringLiteral("date typed without slashes"), l->LetDate()->text(),
                        QStringLiteral("07/03/2026"));

        // Typed as free text through the line edit of the combo box. lineEdit() is null for a
        // combo box that isn't editable, so these steps depend on the boxes staying editable.
        typeInto(l->Throo()->lineEdit(), QStringLiteral("Thro' Courier"));
        typeInto(l->Tothe()->lineEdit(), QStringLiteral("To The Manager"));
        typeInto(l->NameofLet(), QStringLiteral("Oriental Insurance Co. Ltd."));
        typeInto(l->Address1(), QStringLiteral("Divisional Office 2, Ring Road"));
        typeInto(l->Address2(), QStringLiteral("Near Kinnary Cinema"));
        typeInto(l->City(), QStringLiteral("Gujarat"));
        typeInto(l->ATT()->lineEdit(), QStringLiteral("Atn:"));
        typeInto(l->Attention()->lineEdit(), QStringLiteral("Claims Manager"));
        typeInto(l->Ref(), QStringLiteral("Claim CLM/2026/778"));
        typeInto(l->Subdesc(), QStringLiteral("Survey of the insured's car"));
        typeInto(l->Dear()->lineEdit(), QStringLiteral("Dear Sir"));
        // The date in this sentence is plain text and not the letter's date; printed() looks for
        // the sentence word for word.
        typeInto(l->LetterDescription(), QStringLiteral("We surveyed the car on 10/03/2025 at the garage."));
        typeInto(l->enclo(), QStringLiteral("Photographs 4"));
        press(Qt::Key_Tab);

        press(Qt::Key_S, Qt::ControlModifier);
        // The number is read only after the first save has turned the new letter into a stored
        // one.
        QTRY_VERIFY(!l->isNewLetter());
        m_letter = l->letterId();
        QVERIFY(m_letter > 0);
        // A column name can't be bound as an SQL parameter, so it is put into the text with arg(),
        // while the letter's number is bound. The names passed are literals in this slot.
        const auto stored = [this](const char* field) {
            return DbCon()
                .scalar(QStringLiteral("SELECT %1 FROM letter WHERE SrNo = ?").arg(QLatin1String(field)), {m_letter})
                .toString();
        };
        // The first ten characters are the date alone, so a time stored after it would not matter:
        // 2026-03-07T00:00:00 gives 2026-03-07.
        m_checks.expect(QStringLiteral("stored date"), stored("LetDate").left(10), QStringLiteral("2026-03-07"));
        m_checks.expect(QStringLiteral("stored name"), stored("NameofLet"), QStringLiteral("Oriental Insurance Co. Ltd."));
        m_checks.expect(QStringLiteral("stored address"), stored("Address1"),
                        QStringLiteral("Divisional Office 2, Ring Road"));
        m_checks.stageDone(*f.m_script);
    }

    // Closed from the ribbon, opened again from Open Report: every box as it was.
    void reopened()
    {
        Letterpad* l = letter();
        QVERIFY(l);
        // The texts are copied while the window is open, because the boxes of l can't be read once
        // it has been closed.
        const QMap<QString, QString> before = shown(*l);
        clickRibbon(0, Cmd::Close);
        // Without this wait letter() could still return the old window after the list has been
        // used.
        QTRY_VERIFY(!letter());
        QVERIFY(openFromList(12));
        Letterpad* again = letter();
        QVERIFY(again && again != l);
        QCOMPARE(again->letterId(), m_letter);
        m_checks.expectSame(before, shown(*again));

        // Changed and saved again: the same letter is rewritten, no second one is added.
        typeInto(again->Subdesc(), QStringLiteral("Survey of the insured's car, final"));
        // The letter is no longer new, so isNewLetter() gives no sign of this second save. The row
        // count and the number are checked instead.
        press(Qt::Key_S, Qt::ControlModifier);
        // Only typeLetter() has added a letter so far. An update leaves the count at 1, while a
        // second insert would make it 2.
        m_checks.expect(QStringLiteral("letters stored"), DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM letter")).toString(),
                        QStringLiteral("1"));
        m_checks.expect(QStringLiteral("letter kept its number"), QString::number(again->letterId()), QString::number(m_letter));
        m_checks.stageDone(*f.m_script);
    }

    // Print from the ribbon, the PDF read back.
    void printed()
    {
        // Works on the window that reopened() left open, whose subject was changed there. Finding
        // the word final in the PDF shows that the changed text was printed, not the one first
        // saved.
        QVERIFY(letter());
        // The click is passed as a function, so that printedText() makes it as part of the
        // printing it reads back.
        const QString text = printedText([] { clickRibbon(0, Cmd::Print); },
                                         f.m_folder->file(QStringLiteral("letter.pdf")), m_checks);
        for (const QString& wanted :
             {QStringLiteral("07/03/2026"), QStringLiteral("Oriental Insurance Co. Ltd."),
              QStringLiteral("Divisional Office 2, Ring Road"), QStringLiteral("Claims Manager"),
              QStringLiteral("Survey of the insured's car, final"), QStringLiteral("We surveyed the car on 10/03/2025 at the garage."),
              QStringLiteral("Photographs 4"), QStringLiteral("Thro' Courier")})
            m_checks.expectTrue(QStringLiteral("PDF holds ") + wanted, text.contains(wanted));
        m_checks.stageDone(*f.m_script);
    }

    // A new letter's texts typed in one burst with Tab between them, from the attention
    // line on: each lands in its own box, and the captions keep their own texts.
    void textsTypedWithTab()
    {
        clickRibbon(0, Cmd::LetterPad);
        Letterpad* l = letter();
        QVERIFY(l);
        QTRY_VERIFY(l->isVisible());
        typeInto(l->Tothe()->lineEdit(), QStringLiteral("To,"));
        typeInto(l->NameofLet(), QStringLiteral("New India Assurance"));
        click(l->Attention()->lineEdit());
        // The four tabs part five texts: attention, reference, subject, salutation and body. If a
        // box kept the Tab as a character, or the focus stopped anywhere in between, the texts
        // after it would land in the wrong columns.
        typeAtPace(QStringLiteral("Claims Manager\tClaim CLM/2026/901\tSurvey of the truck\tDear Madam\t"
                                  "We surveyed the truck."),
                   15);
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!l->isNewLetter());
        // Asks this letter for its own number, since m_letter still belongs to the first one.
        const auto stored = [l](const char* field) {
            return DbCon()
                .scalar(QStringLiteral("SELECT %1 FROM letter WHERE SrNo = ?").arg(QLatin1String(field)), {l->letterId()})
                .toString();
        };
        m_checks.expect(QStringLiteral("attention"), stored("Attention"), QStringLiteral("Claims Manager"));
        // Reference and subject only have to contain what was typed, so other text around it is
        // accepted. The attention line and the salutation have to match exactly.
        m_checks.expectTrue(QStringLiteral("reference text"), stored("Ref").contains(QStringLiteral("CLM/2026/901")));
        m_checks.expectTrue(QStringLiteral("subject text"), stored("Subdesc").contains(QStringLiteral("Survey of the truck")));
        m_checks.expect(QStringLiteral("salutation"), stored("Dear"), QStringLiteral("Dear Madam"));
        // White space at either end, such as a closing line break, is dropped before the
        // comparison.
        m_checks.expect(QStringLiteral("body"), stored("LetterDescription2").trimmed(), QStringLiteral("We surveyed the truck."));
        // The leading blank is part of the stored caption. Text typed into a caption by mistake
        // would show up in these two columns.
        m_checks.expect(QStringLiteral("reference caption"), stored("Ref1"), QStringLiteral(" Reference"));
        m_checks.expect(QStringLiteral("subject caption"), stored("subject1"), QStringLiteral(" Subject"));
        m_checks.stageDone(*f.m_script);
    }
};

QTEST_MAIN(TestLetterpadJourney)
#include "tst_letterpadjourney.moc"
