#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "RegisterFixture.h"
#include "UserInput.h"
#include "app/CommandIds.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "registers/OutstandingBill.h"
#include "registers/Reminder.h"
#include "registers/ReportSubmision.h"
#include "registers/ShowReminder.h"
#include "registers/Surveyregister.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

// The office registers as a typist meets them: each key lands in the field meant, Tab passes
// what takes no typing, a focused button does what Enter asks.
class TestRegisterKeys : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    bool m_seen = false;

    template <class W>
    W* child() const
    {
        return qobject_cast<W*>(f.m_main->activeChild());
    }

    // Tab pressed round the window: the names of the boxes it stopped in that take no typing.
    static QStringList shownBoxesTabbedInto(QWidget& window)
    {
        QStringList met;
        for (int tabs = 0; tabs < 24; ++tabs) {
            press(Qt::Key_Tab);
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (box && box->isReadOnly() && window.isAncestorOf(box) && !met.contains(box->objectName()))
                met << box->objectName();
        }
        return met;
    }

    // The option the keyboard is on when it is the chosen one, or "not chosen".
    static QString chosenFocused()
    {
        auto* option = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        return option && option->isChecked() ? option->objectName() : QStringLiteral("not chosen");
    }

    // Where Shift+Tab goes from the options: out of them, or on one of them still.
    static QString leftBackwards(const QWidget& options)
    {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QWidget* now = QApplication::focusWidget();
        return now && now->parentWidget() == &options ? QStringLiteral("stuck") : QStringLiteral("out");
    }

    // Tab or Shift+Tab into the options, out backwards and in again, Left, and out: the
    // option entered, the way out, the option entered again, the option Left chose, the way out.
    static QStringList optionsTabbedThrough(int tabs, int backTabs)
    {
        for (int i = 0; i < tabs; ++i)
            press(Qt::Key_Tab);
        for (int i = 0; i < backTabs; ++i)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        if (!qobject_cast<QRadioButton*>(focus))
            return {QStringLiteral("no option entered")};
        const QWidget& options = *focus->parentWidget();
        QStringList went{chosenFocused(), leftBackwards(options)};
        press(Qt::Key_Tab);
        went << chosenFocused();
        press(Qt::Key_Left);
        went << chosenFocused() << leftBackwards(options);
        return went;
    }

    void closeChild()
    {
        clickRibbon(0, Cmd::Close);
        QTRY_COMPARE(f.m_main->mdiArea()->subWindowList().size(), 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        startOnMainWindow(f, [] { RegisterFolder::addRows(); });
    }

    void cleanupTestCase() { f.tearDown(); }

    // The window opens in the insurer: the first keys choose it, not a scope option, where
    // they were lost and the blank chose "ALL".
    void outstandingBillOpensInTheInsurer()
    {
        clickRibbon(3, Cmd::OutstandingBill);
        auto* w = child<OutstandingBill>();
        QVERIFY(w);
        QTRY_VERIFY(w->isAncestorOf(QApplication::focusWidget()));
        typeAtPace(QStringLiteral("Oriental Insurance\tDO 1, Ring Road, Surat\tDear Sir"), 15);
        QVERIFY(w->option(2)->isChecked());
        QCOMPARE(w->companycombo()->currentText(), QStringLiteral("Oriental Insurance"));
        QCOMPARE(w->BranchCombo()->currentText(), QStringLiteral("DO 1, Ring Road, Surat"));
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT LetterDescription || '|' || Branchautocode || '|' || Compid "
                                            "FROM SampleLetter"))
                     .toString(),
                 QStringLiteral("Dear Sir|80|8"));
        closeChild();
    }

    // Tab round a window whose report's particulars are shown only passes over them.
    void tabPassesShownParticulars_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("Report Submission") << int(Cmd::ReportSubmission);
        QTest::newRow("Reminder") << int(Cmd::Reminder);
    }
    void tabPassesShownParticulars()
    {
        QFETCH(int, command);
        QStringList met;
        if (command == Cmd::Reminder) {
            whenModalShown<Reminder>(this, m_seen, [&](Reminder& w) {
                doubleClickCell(*w.vfg(), 1, 1);
                QTRY_COMPARE(w.C1Tab1()->currentIndex(), 1);
                met = shownBoxesTabbedInto(w);
            });
            clickRibbon(4, command);
            QTRY_VERIFY(m_seen);
        } else {
            clickRibbon(4, command);
            auto* w = child<ReportSubmision>();
            QVERIFY(w);
            doubleClickCell(*w->FgList(), 1, 1);
            QTRY_COMPARE(w->C1Tab1()->currentIndex(), 1);
            met = shownBoxesTabbedInto(*w);
            closeChild();
        }
        QCOMPARE(met, QStringList());
    }

    // Tab or Shift+Tab into a choice of options lands on the chosen one: Left chooses the one
    // before it, where it only moved the keyboard off an option not chosen; Shift+Tab leaves.
    void tabEntersTheChosenOption_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("backTabs");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("entered");
        QTest::newRow("Survey Register") << int(Cmd::SurveyRegisters) << 3 << 0 << "selectoption_1" << "selectoption_2";
        QTest::newRow("Outstanding Bill") << int(Cmd::OutstandingBill) << 0 << 1 << "Option1_1" << "Option1_2";
    }
    void tabEntersTheChosenOption()
    {
        QFETCH(int, command);
        QFETCH(int, tabs);
        QFETCH(int, backTabs);
        QFETCH(QString, chosen);
        QFETCH(QString, entered);
        QStringList went;
        if (command == Cmd::SurveyRegisters) {
            whenModalShown<Surveyregister>(this, m_seen, [&](Surveyregister& w) {
                QTRY_VERIFY(w.fromdate()->hasFocus());
                went = optionsTabbedThrough(tabs, backTabs);
            });
            clickRibbon(3, command);
            QTRY_VERIFY(m_seen);
        } else {
            clickRibbon(3, command);
            auto* w = child<OutstandingBill>();
            QVERIFY(w);
            QTRY_VERIFY(w->companycombo()->hasFocus());
            went = optionsTabbedThrough(tabs, backTabs);
            closeChild();
        }
        QCOMPARE(went, (QStringList{entered, QStringLiteral("out"), entered, chosen, QStringLiteral("out")}));
    }

    // A report found by the search word and opened with Tab and Enter on Open.
    void submissionOpenTakesTheReportFound()
    {
        clickRibbon(4, Cmd::ReportSubmission);
        auto* w = child<ReportSubmision>();
        QVERIFY(w);
        choose(w->CmbSerch(), QStringLiteral("INSURED"));
        click(w->SerchBy());
        typeAtPace(QStringLiteral("Insured 4\t\r"), 15);
        QTRY_COMPARE(w->C1Tab1()->currentIndex(), 1);
        QCOMPARE(w->TxtReportNo()->text(), QStringLiteral("4"));
        closeChild();
    }

    // Tab in the due reminder's text moves on, as in every text box of a form.
    void dueReminderTextTabMovesOn()
    {
        DbCon().execute(QStringLiteral("INSERT INTO Reminder (Transactionno, Reminderdate, Subject, Remindertext, IsClose)"
                                       " VALUES (2, ?, 'Bill', 'Unpaid', 0)"),
                        {QDate::currentDate().toString(Qt::ISODate)});
        auto* w = f.openChild<ShowReminder>();
        click(w->Subject());
        typeAtPace(QStringLiteral("\tseen\t"), 15);
        QCOMPARE(w->ReminderText()->toPlainText(), QStringLiteral("seen"));
        QVERIFY(w->chIsClose()->hasFocus());
        closeChild();
    }

    // After the preview the keyboard is on Print again: Enter prints once more.
    void surveyRegisterPrintKeepsTheKeyboard()
    {
        JourneyChecks checks;
        whenModalShown<Surveyregister>(this, m_seen, [&](Surveyregister& w) {
            QTRY_VERIFY(w.fromdate()->hasFocus());
            press(Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(w.cmdbutton()->hasFocus());
            printedText([] { press(Qt::Key_Return); }, f.m_folder->file(QStringLiteral("first.pdf")), checks);
            activeWindowBack();
            QTRY_VERIFY(w.isActiveWindow());
            QVERIFY2(w.cmdbutton()->hasFocus(), qPrintable(QApplication::focusWidget()
                                                                ? QApplication::focusWidget()->objectName()
                                                                : QStringLiteral("nothing")));
            printedText([] { press(Qt::Key_Return); }, f.m_folder->file(QStringLiteral("again.pdf")), checks);
        });
        clickRibbon(3, Cmd::SurveyRegisters);
        QTRY_VERIFY(m_seen);
        checks.stageDone(*f.m_script);
    }
};

QTEST_MAIN(TestRegisterKeys)
#include "tst_registerkeys.moc"
