#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "UserInput.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "platform/db/Connection.h"
#include "letterpad/Letterpad.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/richtext/RichTextBox.h"
#include "registers/ShowReminder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QTextEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

// The office windows by the keyboard: each opens with the focus in a field of its own, so the
// first key typed lands there; Ctrl+F4 closes a child window, Esc only one that loses nothing.
class TestWindowKeysJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;

    static QString focusNamedOf(const QWidget* focus)
    {
        return focus ? QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName()
                     : QStringLiteral("nothing");
    }
    static QString focusNamed() { return focusNamedOf(QApplication::focusWidget()); }

    // A field a key typed goes into: a box, a tick box, a list or a grid.
    static bool isField(const QWidget* w)
    {
        if (auto* box = qobject_cast<const QLineEdit*>(w))
            return !box->isReadOnly();
        if (auto* text = qobject_cast<const QTextEdit*>(w))
            return !text->isReadOnly();
        if (auto* tick = qobject_cast<const QAbstractButton*>(w))
            return tick->isCheckable();
        return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QAbstractItemView*>(w);
    }

    static void checkFocusInAField(QWidget& window)
    {
        activeWindowBack();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && window.isAncestorOf(focus) && isField(focus), qPrintable(focusNamed()));
    }

    QWidget* child() const { return f.m_main->activeChild(); }

private Q_SLOTS:
    void initTestCase() { startOnMainWindow(f); }
    void cleanupTestCase() { f.tearDown(); }
    void cleanup()
    {
        for (QMdiSubWindow* sub : f.m_main->mdiArea()->subWindowList())
            delete sub;
        activeWindowBack();
    }

    void dialogsOpenInTheirFirstField_data()
    {
        QTest::addColumn<int>("command");
        for (const auto& [name, id] : std::initializer_list<std::pair<const char*, int>>{
                 {"Insurance Company Master", Cmd::InsuranceCompanyMaster},
                 {"Place Of Survey", Cmd::PlaceOfSurvey},
                 {"Make Model", Cmd::MakeModel},
                 {"Spot Damage", Cmd::SpotDamage},
                 {"Misc Eng Fire Heading", Cmd::MiscEngFireHeading},
                 {"Remarks", Cmd::Remarks},
                 {"Part Labour", Cmd::PartLabourShedule},
                 {"Assessment Remark", Cmd::AssessmentRemark},
                 {"Policy Heading", Cmd::PolicyHeading},
                 {"Report Header Footer", Cmd::ReportHeaderFooter},
                 {"Settings", Cmd::Settings},
                 {"Survey Registers", Cmd::SurveyRegisters},
                 {"Register Print", Cmd::RegisterPrint},
                 {"Reminder", Cmd::Reminder},
                 {"Database Backup", Cmd::DatabaseBackup},
                 {"Data Conversion", Cmd::DataConversion},
                 {"Auto Correction", Cmd::AutoCorrectionLibrary}})
            QTest::newRow(name) << id;
    }
    void dialogsOpenInTheirFirstField()
    {
        QFETCH(int, command);
        bool seen = false;
        bool closed = false;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            checkFocusInAField(w);
            press(Qt::Key_Escape); // a dialog's Esc cancels it
            closed = !w.isVisible();
        });
        f.m_main->dispatcher().execute(command);
        QVERIFY(seen);
        QVERIFY(closed);
    }

    void theInsurerMasterOpensInCompanyName()
    {
        bool seen = false;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            QCOMPARE(focusNamed(), QStringLiteral("QLineEdit CompanyName"));
            type(QStringLiteral("United India"));
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("CompanyName"))->text(), QStringLiteral("United India"));
        });
        f.m_main->dispatcher().execute(Cmd::InsuranceCompanyMaster);
        QVERIFY(seen);
    }

    // Keys typed at once after the command, before the window is painted, all reach its
    // first field in order.
    void keysTypedWhileAMasterOpensReachItsFirstField()
    {
        bool seen = false;
        QString typed;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            auto* name = w.findChild<QLineEdit*>(QStringLiteral("CompanyName"));
            QVERIFY(name);
            (void)QTest::qWaitFor([&] { return name->text().size() >= 20; }, 3000);
            typed = name->text();
        });
        QTimer::singleShot(0, this, [this] { f.m_main->dispatcher().execute(Cmd::InsuranceCompanyMaster); });
        typeAtPace(QStringLiteral("Western Star General"), 15);
        QTRY_VERIFY(seen);
        QCOMPARE(typed, QStringLiteral("Western Star General"));
    }

    // A master whose list comes first opens in its first box: the keys typed at once,
    // before it is painted, are all there.
    void keysTypedAsAListMasterOpensReachItsBox_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("box");
        QTest::newRow("Policy Heading") << int(Cmd::PolicyHeading) << "PolicyType";
        QTest::newRow("Assessment Remark") << int(Cmd::AssessmentRemark) << "Remark";
    }
    void keysTypedAsAListMasterOpensReachItsBox()
    {
        QFETCH(int, command);
        QFETCH(QString, box);
        const QString typed = QStringLiteral("Marine Cargo Survey");
        bool seen = false;
        QString text;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            auto* field = w.findChild<QLineEdit*>(box);
            QVERIFY(field);
            (void)QTest::qWaitFor([&] { return field->text().size() >= typed.size(); }, 3000);
            text = field->text();
        });
        QTimer::singleShot(0, this, [this, command] { f.m_main->dispatcher().execute(command); });
        typeAtPace(typed, 15);
        QTRY_VERIFY(seen);
        QCOMPARE(text, typed);
    }

    // Policy Heading typed through with Tab: from the survey type Tab goes on to the bill
    // title, not to the group's box beside it, which keeps its text, and what is typed there
    // follows the proposed title; from the header on to Save, which Enter presses.
    void policyHeadingTabGoesToTheBillTitle()
    {
        bool seen = false;
        QMap<QString, QString> boxes;
        QString focusAfterHeader;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            click(w.findChild<QLineEdit*>(QStringLiteral("PolicyType")));
            typeAtPace(QStringLiteral("Marine Hull\tMH-\t\t (Hull)\tMARINE HULL SURVEY\t"), 15);
            for (const char* name : {"PolicyType", "RepNoText", "SaveRs", "BillHeading"})
                boxes[QLatin1String(name)] = w.findChild<QLineEdit*>(QLatin1String(name))->text();
            focusAfterHeader = focusNamed();
            press(Qt::Key_Return);
        });
        f.m_main->dispatcher().execute(Cmd::PolicyHeading);
        QVERIFY(seen);
        QCOMPARE(boxes.value("PolicyType"), QStringLiteral("Marine Hull"));
        QCOMPARE(boxes.value("RepNoText"), QStringLiteral("MH-"));
        QCOMPARE(boxes.value("SaveRs"), QStringLiteral("-"));
        QCOMPARE(boxes.value("BillHeading"), QStringLiteral("Survey Fee Bill (Hull)"));
        QCOMPARE(focusAfterHeader, QStringLiteral("QPushButton Navigat1_0"));
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT RepNoText || '|' || Shiftto || '|' || SaveRs || '|' || BillHeading "
                                            "FROM PolicyHeading WHERE PolicyType = 'Marine Hull'"))
                     .toString(),
                 QStringLiteral("MH-|SPO|Spot|Survey Fee Bill (Hull)"));
    }

    // Misc./Eng./Fire Heading by the keyboard alone: a category chosen by its letter, Tab
    // to the description (not the list), Enter saves it under that category.
    void aKindHeadingTypedWithTabAndEnter()
    {
        bool seen = false;
        whenModalShown<QDialog>(this, seen, [&](QDialog&) {
            activeWindowBack();
            typeAtPace(QStringLiteral("F\tOrigin of fire\r"), 15);
        });
        f.m_main->dispatcher().execute(Cmd::MiscEngFireHeading);
        QVERIFY(seen);
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM HeadingMaster WHERE Heading = 'Origin of fire' "
                                            "AND Shiftto = 'FIR'"))
                     .toInt(),
                 1);
    }

    // Make Model's Model tab chosen by its access key: the model typed next is in its box.
    void theModelTabByItsKeyTakesTheModelName()
    {
        bool seen = false;
        QString model;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            press(Qt::Key_O, Qt::AltModifier);
            typeAtPace(QStringLiteral("Punch EV"), 15);
            model = w.findChild<QLineEdit*>(QStringLiteral("Modeltxt"))->text();
        });
        f.m_main->dispatcher().execute(Cmd::MakeModel);
        QVERIFY(seen);
        QCOMPARE(model, QStringLiteral("Punch EV"));
    }

    // A dialog's pages by the keyboard, from a box of its first page with something typed:
    // Ctrl+PgDn shows the next page with the keyboard in it, Ctrl+PgUp the first again with
    // the keyboard back in the box; neither types anything. Ctrl+Tab, which a line box does
    // not take, turns the page too; a rich text box takes it as a tab.
    void pageKeysTurnADialogsPages_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("richText");
        QTest::newRow("Insurance Company Master, a line box") << int(Cmd::InsuranceCompanyMaster) << false;
        QTest::newRow("Report Header Footer, a rich text box") << int(Cmd::ReportHeaderFooter) << true;
    }
    void pageKeysTurnADialogsPages()
    {
        QFETCH(int, command);
        QFETCH(bool, richText);
        bool seen = false;
        QStringList misses;
        const auto expect = [&](bool ok, const QString& what) {
            if (!ok)
                misses << what + QStringLiteral(" (focus: ") + focusNamed() + u')';
        };
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            auto* tabs = w.findChild<QTabWidget*>();
            QWidget* box = QApplication::focusWidget();
            const auto textOf = [&] {
                if (auto* line = qobject_cast<QLineEdit*>(box))
                    return line->text();
                auto* text = qobject_cast<QTextEdit*>(box) ? qobject_cast<QTextEdit*>(box)
                                                           : qobject_cast<QTextEdit*>(box->parentWidget());
                return text ? text->toPlainText() : QStringLiteral("(no box)");
            };
            type(QStringLiteral("Abc"));
            expect(textOf() == QStringLiteral("Abc"), QStringLiteral("typed into the first box"));
            press(Qt::Key_PageDown, Qt::ControlModifier);
            expect(tabs->currentIndex() == 1 && tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()),
                   QStringLiteral("Ctrl+PgDn to the second page"));
            press(Qt::Key_PageUp, Qt::ControlModifier);
            expect(tabs->currentIndex() == 0 && QApplication::focusWidget() == box,
                   QStringLiteral("Ctrl+PgUp back to the box"));
            press(Qt::Key_Tab, Qt::ControlModifier);
            expect(tabs->currentIndex() == (richText ? 0 : 1), QStringLiteral("the page after Ctrl+Tab"));
            expect(textOf() == (richText ? QStringLiteral("Abc\t") : QStringLiteral("Abc")),
                   QStringLiteral("the box's text after the keys: ") + textOf());
            w.reject();
        });
        f.m_main->dispatcher().execute(command);
        QVERIFY(seen);
        QVERIFY2(misses.isEmpty(), qPrintable(misses.join(u'\n')));
    }

    // Esc that closes a combo's completion closes nothing more, and never a master holding
    // what was typed: the window stays open with every text as typed.
    void escapeKeepsAMasterWithTypedText()
    {
        bool seen = false;
        bool open = false;
        QString division;
        QString code;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            clickTab(w.findChild<QTabWidget*>(), 1);
            auto* branchCode = w.findChild<QLineEdit*>(QStringLiteral("BranchCode"));
            typeInto(branchCode, QStringLiteral("NSK01"));
            auto* brdiv = w.findChild<QComboBox*>(QStringLiteral("BRDIV"));
            typeInto(brdiv->lineEdit(), QStringLiteral("Div"));
            press(Qt::Key_Escape);
            press(Qt::Key_Escape);
            QCoreApplication::processEvents();
            open = w.isVisible();
            division = brdiv->currentText();
            code = branchCode->text();
        });
        f.m_main->dispatcher().execute(Cmd::InsuranceCompanyMaster);
        QVERIFY(seen);
        QVERIFY(open);
        QCOMPARE(division, QStringLiteral("Div"));
        QCOMPARE(code, QStringLiteral("NSK01"));
    }

    // Alt+S saves at once: a key typed right after it goes into the box after the save.
    void anAccessKeySavesBeforeTheNextKey()
    {
        bool seen = false;
        QString box;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            typeAtPace(QStringLiteral("Sai Motors Garage"), 15);
            QTest::keyClick(keyboardReceiver(), Qt::Key_S, Qt::AltModifier);
            typeAtPace(QStringLiteral("X"), 15);
            box = w.findChild<QLineEdit*>(QStringLiteral("Placeofsurvey"))->text();
        });
        f.m_main->dispatcher().execute(Cmd::PlaceOfSurvey);
        QVERIFY(seen);
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT Placeofsurvey FROM Placeofsurvey WHERE Placeofsurvey LIKE 'Sai Motors%'"))
                     .toString(),
                 QStringLiteral("Sai Motors Garage"));
        QVERIFY(box.endsWith(QLatin1Char('X')));
    }

    // New pressed by Enter hands the keyboard to the first box: the next insurer typed on at
    // once is stored, not lost on the button; on the office tab the insurer's list takes it.
    void newTakesTheNameTypedNext()
    {
        bool seen = false;
        QString officeFocus;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            typeAtPace(QStringLiteral("Cholamandalam General"), 15);
            QTest::keyClick(keyboardReceiver(), Qt::Key_S, Qt::AltModifier);
            typeAtPace(QStringLiteral("\t\t\rSundaram General"), 15); // Tab, Tab: New
            QTest::keyClick(keyboardReceiver(), Qt::Key_S, Qt::AltModifier);
            QTest::keyClick(keyboardReceiver(), Qt::Key_PageDown, Qt::ControlModifier);
            w.findChild<QAbstractButton*>(QStringLiteral("Command1_1"))->setFocus(Qt::TabFocusReason);
            typeAtPace(QStringLiteral("\r"), 15);
            officeFocus = focusNamed();
            w.reject();
        });
        f.m_main->dispatcher().execute(Cmd::InsuranceCompanyMaster);
        QVERIFY(seen);
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM Companymaster WHERE CompanyName IN "
                                            "('Cholamandalam General', 'Sundaram General')"))
                     .toInt(),
                 2);
        QCOMPARE(officeFocus, QStringLiteral("QComboBox CompanyMaster1"));
    }

    // Alt with a letter no access key takes types nothing into the box: the name stored is the
    // one typed around it.
    void aStrayAltLetterTypesNothing()
    {
        bool seen = false;
        whenModalShown<QDialog>(this, seen, [&](QDialog&) {
            activeWindowBack();
            typeAtPace(QStringLiteral("Bajaj Allianz"), 15);
            QTest::keyClick(keyboardReceiver(), Qt::Key_W, Qt::AltModifier);
            QTest::keyClick(keyboardReceiver(), Qt::Key_4, Qt::AltModifier);
            typeAtPace(QStringLiteral(" General"), 15);
            QTest::keyClick(keyboardReceiver(), Qt::Key_S, Qt::AltModifier);
            QTest::keyClick(keyboardReceiver(), Qt::Key_Escape);
        });
        f.m_main->dispatcher().execute(Cmd::InsuranceCompanyMaster);
        QVERIFY(seen);
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT CompanyName FROM Companymaster WHERE CompanyName LIKE 'Bajaj%'"))
                     .toString(),
                 QStringLiteral("Bajaj Allianz General"));
    }

    // Enter on a focused button presses it: the text typed into a master, Tab on to its
    // save button and Enter store the text, as a click on the button does.
    void enterOnAFocusedButtonPressesIt_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("kind");   // a drop-down to choose an entry in first, "name=entry"
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stored"); // the count of rows holding what was typed
        const QString typed = QStringLiteral("Tyre burst on highway");
        QTest::newRow("Add Edit Remark Master")
            << int(Cmd::Remarks) << "" << "Remark" << "Cmdadd"
            << QStringLiteral("SELECT COUNT(*) FROM RemarkMaster WHERE Remark = '%1'").arg(typed);
        QTest::newRow("Assessment Remark")
            << int(Cmd::AssessmentRemark) << "" << "Remark" << "Command1"
            << QStringLiteral("SELECT COUNT(*) FROM AssessmentRemark WHERE AsmtRemark = '%1'").arg(typed);
        QTest::newRow("Place Of Survey")
            << int(Cmd::PlaceOfSurvey) << "" << "Placeofsurvey" << "Command1"
            << QStringLiteral("SELECT COUNT(*) FROM Placeofsurvey WHERE Placeofsurvey = '%1'").arg(typed);
        QTest::newRow("Spot Damage")
            << int(Cmd::SpotDamage) << "" << "Heading" << "Command1_0"
            << QStringLiteral("SELECT COUNT(*) FROM SpotMaster1 WHERE Heading = '%1'").arg(typed);
        QTest::newRow("Misc Eng Fire Heading")
            << int(Cmd::MiscEngFireHeading) << "Combo1=MIS" << "TxtDesc" << "Command1"
            << QStringLiteral("SELECT COUNT(*) FROM HeadingMaster WHERE Heading = '%1' AND Shiftto = 'MIS'").arg(typed);
    }
    void enterOnAFocusedButtonPressesIt()
    {
        QFETCH(int, command);
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, stored);
        bool seen = false;
        bool reached = false;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            if (!kind.isEmpty())
                choose(w.findChild<QComboBox*>(kind.section(u'=', 0, 0)), kind.section(u'=', 1));
            auto* field = w.findChild<QWidget*>(box);
            QVERIFY(field);
            click(field);
            type(QStringLiteral("Tyre burst on highway"));
            auto* target = w.findChild<QAbstractButton*>(button);
            for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != target; ++tabs)
                press(Qt::Key_Tab);
            reached = QApplication::focusWidget() == target;
            press(Qt::Key_Return);
        });
        f.m_main->dispatcher().execute(command);
        QVERIFY(seen);
        QVERIFY(reached);
        QCOMPARE(DbCon().scalar(stored).toInt(), 1);
    }

    // Enter on a button whose click moves the keyboard (Make Model's New empties the name
    // box and goes there): the key's release is no Enter in that box, so what is typed next
    // is in it.
    void enterOnNewLeavesTheKeysInTheEmptiedBox()
    {
        bool seen = false;
        QString make;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            type(QStringLiteral("Sahyadri Motors"));
            auto* newButton = w.findChild<QAbstractButton*>(QStringLiteral("Command1_1"));
            for (int tabs = 0; tabs < 6 && QApplication::focusWidget() != newButton; ++tabs)
                press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), newButton);
            press(Qt::Key_Return);
            type(QStringLiteral("Tata Motors"));
            make = w.findChild<QLineEdit*>(QStringLiteral("MakeEr"))->text();
        });
        f.m_main->dispatcher().execute(Cmd::MakeModel);
        QVERIFY(seen);
        QCOMPARE(make, QStringLiteral("Tata Motors"));
    }

    // Enter in the box of a one-field master does what its Save (Auto-Correct: Add) does.
    void enterInAOneFieldMasterSaves_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Spot Damage") << int(Cmd::SpotDamage) << "" << "Heading" << "Rear portion\r"
                                     << "SELECT COUNT(*) FROM SpotMaster1 WHERE Heading = 'Rear portion'";
        QTest::newRow("Misc Eng Fire Heading")
            << int(Cmd::MiscEngFireHeading) << "Combo1=FIR" << "TxtDesc" << "Cause of fire\r"
            << "SELECT COUNT(*) FROM HeadingMaster WHERE Heading = 'Cause of fire' AND Shiftto = 'FIR'";
        QTest::newRow("Auto-Correct, word then correction")
            << int(Cmd::AutoCorrectionLibrary) << "" << "Replace" << "recieved\rreceived\r"
            << "SELECT COUNT(*) FROM Spellcheck WHERE Spelltext = 'recieved' AND Spelldisc = 'received'";
    }
    void enterInAOneFieldMasterSaves()
    {
        QFETCH(int, command);
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        bool seen = false;
        whenModalShown<QDialog>(this, seen, [&](QDialog& w) {
            activeWindowBack();
            if (!kind.isEmpty())
                choose(w.findChild<QComboBox*>(kind.section(u'=', 0, 0)), kind.section(u'=', 1));
            click(w.findChild<QWidget*>(box));
            typeAtPace(typed, 15);
        });
        f.m_main->dispatcher().execute(command);
        QVERIFY(seen);
        QCOMPARE(DbCon().scalar(stored).toInt(), 1);
    }

    // The Edit tab's font-size box typed into while a letter's text is selected: a size is
    // given to the text, a word is refused with a message and changes nothing, and either
    // way Enter gives the keyboard back to the text.
    void theFontSizeBoxByTheKeyboard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a size") << "14" << false;
        QTest::newRow("a word") << "big" << true;
        QTest::newRow("too large") << "2000" << true;
    }
    void theFontSizeBoxByTheKeyboard()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        f.m_main->dispatcher().execute(Cmd::LetterPad);
        auto* letter = qobject_cast<Letterpad*>(child());
        QVERIFY(letter);
        QTRY_VERIFY(letter->isVisible());
        RichTextBox* ref = letter->LetterDescription(); // the body stays the formatted box
        click(ref);
        type(QStringLiteral("Claim 42"));
        press(Qt::Key_A, Qt::ControlModifier);
        const double before = ref->selFontSize();
        RibbonWidget* ribbon = f.m_main->ribbon();
        QWidget* sizeBox = nullptr;
        for (int tab = 0; tab < ribbon->tabBar()->count() && !sizeBox; ++tab) {
            click(ribbon->tabBar(), ribbon->tabBar()->tabRect(tab).center());
            sizeBox = ribbon->controlWidget(Cmd::FontSize);
        }
        auto* combo = qobject_cast<QComboBox*>(sizeBox);
        QVERIFY(combo && combo->isVisible());
        f.m_script->clear();
        click(combo->lineEdit());
        press(Qt::Key_A, Qt::ControlModifier);
        type(typed);
        press(Qt::Key_Return);
        QCOMPARE(f.m_script->shown().size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(f.m_script->shown().first().text, QStringLiteral("The font size must be a number from 1 to 1638."));
        QCOMPARE(ref->selFontSize(), refused ? before : typed.toDouble());
        QCOMPARE(combo->currentText().toDouble(), ref->selFontSize());
        QCOMPARE(QApplication::focusWidget(), ref->focusProxy() ? ref->focusProxy() : ref);
        type(QStringLiteral("X"));
        QCOMPARE(ref->toPlainText(), QStringLiteral("X"));
    }

    // Tab walks the Outstanding Bill window round without stopping at the letter code,
    // which takes no keys.
    void tabPassesOutstandingBillsLetterCode()
    {
        f.m_main->dispatcher().execute(Cmd::OutstandingBill);
        QCoreApplication::processEvents();
        QWidget* window = child();
        QVERIFY(window);
        checkFocusInAField(*window);
        auto* code = window->findChild<QLineEdit*>(QStringLiteral("lettercode"));
        QVERIFY(code);
        QStringList reached;
        for (int tabs = 0; tabs < 40; ++tabs) {
            press(Qt::Key_Tab);
            reached << focusNamed();
        }
        QVERIFY2(!reached.contains(focusNamedOf(code)), qPrintable(reached.join(u',')));
    }

    // Cascade keeps every child window inside the work area, one window alone too.
    void cascadeKeepsTheWindowsInTheWorkArea_data()
    {
        QTest::addColumn<QList<int>>("commands");
        QTest::newRow("one window") << QList<int>{Cmd::LetterPad};
        QTest::newRow("two windows") << QList<int>{Cmd::LetterPad, Cmd::ReceiptForm};
    }
    void cascadeKeepsTheWindowsInTheWorkArea()
    {
        QFETCH(QList<int>, commands);
        for (int command : commands)
            f.m_main->dispatcher().execute(command);
        QCoreApplication::processEvents();
        f.m_main->dispatcher().execute(Cmd::Cascade);
        QCoreApplication::processEvents();
        const QRect area = f.m_main->mdiArea()->viewport()->rect();
        const QList<QMdiSubWindow*> windows = f.m_main->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), commands.size());
        for (QMdiSubWindow* sub : windows)
            QVERIFY2(area.contains(sub->geometry()),
                     qPrintable(QStringLiteral("%1x%2 at %3,%4 in %5x%6")
                                    .arg(sub->width()).arg(sub->height()).arg(sub->x()).arg(sub->y())
                                    .arg(area.width()).arg(area.height())));
    }

    // Tiled, three windows too many for the area each keep at least their least size, so no
    // field is squeezed over another, and stay inside the work area.
    void tileKeepsEachWindowsLeastSize_data()
    {
        QTest::addColumn<int>("tile");
        QTest::newRow("horizontally") << int(Cmd::TileHorizontally);
        QTest::newRow("vertically") << int(Cmd::TileVertically);
    }
    void tileKeepsEachWindowsLeastSize()
    {
        QFETCH(int, tile);
        for (int command : {int(Cmd::LetterPad), int(Cmd::ReceiptForm), int(Cmd::ReportSubmission)})
            f.m_main->dispatcher().execute(command);
        QCoreApplication::processEvents();
        f.m_main->dispatcher().execute(tile);
        QCoreApplication::processEvents();
        const QRect area = f.m_main->mdiArea()->viewport()->rect();
        const QList<QMdiSubWindow*> windows = f.m_main->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 3);
        for (QMdiSubWindow* sub : windows) {
            const QSize least = sub->minimumSizeHint();
            QVERIFY2(sub->width() >= least.width() && sub->height() >= least.height() && area.contains(sub->geometry()),
                     qPrintable(QStringLiteral("%1x%2 at %3,%4, least %5x%6, in %7x%8")
                                    .arg(sub->width()).arg(sub->height()).arg(sub->x()).arg(sub->y())
                                    .arg(least.width()).arg(least.height()).arg(area.width()).arg(area.height())));
        }
    }

    // Ctrl+F4 closes every child window as the ribbon's Close does; Esc leaves those where
    // something typed would be lost.
    void childWindowsOpenInAFieldAndCloseByTheKeyboard_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("Receipt Form") << Cmd::ReceiptForm;
        QTest::newRow("Outstanding Bill") << Cmd::OutstandingBill;
        QTest::newRow("Report Submission") << Cmd::ReportSubmission;
        QTest::newRow("Letter Pad") << Cmd::LetterPad;
    }
    void childWindowsOpenInAFieldAndCloseByTheKeyboard()
    {
        QFETCH(int, command);
        f.m_main->dispatcher().execute(command);
        QCoreApplication::processEvents();
        QWidget* window = child();
        QVERIFY(window);
        checkFocusInAField(*window);
        // A box's text is selected, as when Tab enters it, so what is typed replaces it.
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QCOMPARE(box->selectedText(), box->text());
        press(Qt::Key_Escape);
        QCOMPARE(child(), window);
        QVERIFY(window->isVisible());
        press(Qt::Key_F4, Qt::ControlModifier);
        QTRY_VERIFY(f.m_main->mdiArea()->subWindowList().isEmpty());
    }

    void showReminderClosesOnEscape()
    {
        showSingleChild<ShowReminder>(*f.m_main);
        QCoreApplication::processEvents();
        QVERIFY(qobject_cast<ShowReminder*>(child()));
        checkFocusInAField(*child());
        press(Qt::Key_Escape);
        QTRY_VERIFY(f.m_main->mdiArea()->subWindowList().isEmpty());
    }
};

QTEST_MAIN(TestWindowKeysJourney)
#include "tst_windowkeysjourney.moc"
