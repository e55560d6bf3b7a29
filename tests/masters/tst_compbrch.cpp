/*
 * Checks the window that edits insurers on one tab and their offices on the other, partly through
 * its methods and partly by mouse and keyboard. A LookupKey set before the window is built opens
 * it on that company's offices with the company tab disabled; without one it opens on the company
 * tab. A save hands its result back in LookupText and, for an office, LookupValue. These are
 * globals shared by the tests, while the database is new for each: company 1 has offices 1 and 2,
 * company 7 has 3 and 4, company 2 none.
 */
#include "MasterFixture.h"
#include "PacedTyping.h"
#include "TestProgramFolder.h"
#include "common/AppState.h"
#include "common/FieldSize.h"
#include "masters/Compbrch.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

using namespace vesk;

// The insurer and office master, driven as the user does.
class TestCompbrch : public QObject
{
    Q_OBJECT

    static void fillOffice(Compbrch& w, const QString& code, const QString& brdiv)
    {
        // Setting the texts moves no focus, so the check made on leaving the code box is not
        // reached this way. BranchAddress2 is left alone for tests that set it themselves.
        w.BranchCode()->setText(code);
        w.BRDIV()->setEditText(brdiv);
        w.BranchAddress1()->setText(QStringLiteral("Relief Road"));
        w.City()->setText(QStringLiteral("Surat"));
        w.State()->setText(QStringLiteral("Gujarat"));
    }

    // Column 2 holds the branch code. The codes come in grid order, so comparing the list checks
    // the sorting too.
    static QStringList officeCodes(const Compbrch& w) { return test::gridColumn(*w.fg2(), 2); }

    // The office form shown, the division clicked and typed into.
    static void typeDivision(Compbrch& w, const QString& text)
    {
        w.show();
        // A failed QVERIFY returns from this helper only, which is why callers ask
        // currentTestFailed before they go on.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.BRDIV()->lineEdit(), Qt::LeftButton);
        // The keys go to whatever has the focus, as real typing does; an editable combo box takes
        // the focus for its line edit.
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

private Q_SLOTS:
    void init()
    {
        // Also run for each data row, which is what lets the tests count on exactly three
        // companies and four offices.
        m_folder = std::make_unique<test::MasterFolder>();
    }
    // Lets go of the old database before init builds the next one; the assignment there would
    // create the new one first.
    void cleanup() { m_folder.reset(); }

    void opensOnTheFirstCompanyByName()
    {
        MessageBoxScript script;
        Compbrch w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Company_Address Master (New Record)"));
        QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::CompanyTab));
        QVERIFY(w.C1Tab1()->isTabEnabled(Compbrch::CompanyTab));
        // First by name, although its code is 2: National sorts before The New India and United.
        QCOMPARE(w.CompanyMaster1()->currentText(), QStringLiteral("National Insurance Co. Ltd."));
        QCOMPARE(w.fg2()->rows(), 1); // company 2 has no office
        // Three companies and the heading row.
        QCOMPARE(w.fg1()->rows(), 4);
        QVERIFY(w.fg1()->colHidden(2));
        QCOMPARE(w.Combo1()->currentText(), QStringLiteral("Branchcode"));
        // No office has been picked or saved yet, so there is nothing to delete.
        QVERIFY(!w.Command1(Compbrch::DeleteButton)->isEnabled());
        QVERIFY(script.shown().isEmpty());
    }

    void lookupOpensTheCompanysOffices()
    {
        // The window reads the key while it is being built, so it has to be set before the
        // declaration below.
        LookupKey = QStringLiteral("7");
        // Leftovers from an earlier pick, which opening the window must clear; otherwise a
        // cancelled lookup would hand them back.
        LookupText = QStringLiteral("stale");
        LookupValue = QStringLiteral("stale");
        Compbrch w;
        QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::OfficeTab));
        QVERIFY(!w.C1Tab1()->isTabEnabled(Compbrch::CompanyTab));
        QCOMPARE(w.chosenCompany(), 7);
        QCOMPARE(officeCodes(w), (QStringList{"060400", "060411"}));
        QVERIFY(w.fg2()->colHidden(1));
        QCOMPARE(w.fg2()->textMatrix(0, 3), QStringLiteral("Branch Division"));
        // The key is used up on opening, so a later window that is given none does not open on
        // company 7 again.
        QCOMPARE(LookupKey, QStringLiteral("0"));
        QVERIFY(LookupText.isEmpty());
        QVERIFY(LookupValue.isEmpty());
    }

    void companySaveAddsRenamesAndHandsBack()
    {
        MessageBoxScript script;
        Compbrch w;
        // The apostrophe must reach the table as one character; it is doubled only in the SQL
        // literal of the check below.
        w.CompanyName()->setText(QStringLiteral("O'Brien & Sons Insurance"));
        w.save();
        // The new code is one above the highest, 7, and not the row count plus one, which would
        // give 4.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companymaster WHERE Companycode = 8 "
                       "AND CompanyName = 'O''Brien & Sons Insurance'"),
                 1);
        QCOMPARE(LookupText, QStringLiteral("O'Brien & Sons Insurance"));
        QCOMPARE(w.chosenCompany(), 8);
        QCOMPARE(w.windowTitle(), QStringLiteral("Company_Address Master (Edit Record)"));
        // Four companies and the heading: the list is refreshed by the save.
        QCOMPARE(w.fg1()->rows(), 5);

        w.companyPicked(1); // National, key 2
        QCOMPARE(w.CompanyName()->text(), QStringLiteral("National Insurance Co. Ltd."));
        w.CompanyName()->setText(QStringLiteral("National Insurance Company"));
        w.save();
        // Still four after the rename, so the second save rewrote the picked row.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companymaster"), 4);
        // In code order the companies are 1, 2, 7 and 8, so index 1 is code 2.
        QCOMPARE(test::columnValues("Companymaster", "CompanyName", "Companycode").at(1),
                 QStringLiteral("National Insurance Company"));
        QVERIFY(script.shown().isEmpty());
    }

    void emptyCompanyNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        // Blanks alone count as no name.
        QTest::newRow("blanks") << "   ";
    }
    void emptyCompanyNameIsRefused()
    {
        QFETCH(QString, name);
        MessageBoxScript script;
        Compbrch w;
        // The focus can be read back only from an active window.
        test::showActive(w);
        w.CompanyName()->setText(name);
        w.save();
        // After the refusal the user can type the name at once.
        QCOMPARE(test::focusName(), QStringLiteral("CompanyName"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Please Enter Insurance Company Name "));
        QCOMPARE(script.shown().first().title, QStringLiteral(" Save Cancel "));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companymaster"), 3);
        QVERIFY(LookupText.isEmpty());
    }

    void officeChecksComeInOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("brdiv");
        QTest::addColumn<bool>("chooseNone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // Each row leaves out one thing and supplies the rest, so exactly one message is due.
        QTest::newRow("no code") << "" << "Branch Office" << false << "Please Enter BranchCode ! "
                                 << "Enter BranchCode !";
        QTest::newRow("no kind") << "B9" << "" << false << "Please Select Branch Division ! "
                                 << "Enter Branch Division !";
        QTest::newRow("no company") << "B9" << "Branch Office" << true << "Please Select Company Name ...."
                                    << "Save cancel";
    }
    void officeChecksComeInOrder()
    {
        QFETCH(QString, code);
        QFETCH(QString, brdiv);
        QFETCH(bool, chooseNone);
        QFETCH(QString, text);
        QFETCH(QString, title);
        MessageBoxScript script;
        Compbrch w;
        // Without a lookup key the window opens on the company tab, and save acts on the tab in
        // front.
        w.C1Tab1()->setCurrentIndex(Compbrch::OfficeTab);
        // The window opens with a company already chosen, so "no company" has to be made: index -1
        // clears a combo box.
        if (chooseNone)
            w.CompanyMaster1()->setCurrentIndex(-1);
        fillOffice(w, code, brdiv);
        w.save();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, text);
        QCOMPARE(script.shown().first().title, title);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub"), 4);
        // A refused save must leave nothing that a caller could take for a chosen office.
        QVERIFY(LookupText.isEmpty() && LookupValue.isEmpty());
    }

    void newOfficeIsSavedAndHandedBack()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        // The company comes from the lookup key, so only the office boxes need filling.
        fillOffice(w, QStringLiteral("060499"), QStringLiteral("Branch Office"));
        w.BranchAddress2()->setText(QStringLiteral("Near Clock Tower"));
        w.save();
        QVERIFY(script.shown().isEmpty());
        // The office's key as text: 5, after the four offices already there.
        QCOMPARE(LookupValue, QStringLiteral("5"));
        // Code, two blanks, then division, first address line and city with one blank between
        // them. The second address line and the state are left out.
        QCOMPARE(LookupText, QStringLiteral("060499  Branch Office Relief Road Surat"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub WHERE Branchautocode = 5 AND CompanyCode = 7 "
                       "AND BranchAddress2 = 'Near Clock Tower' AND state = 'Gujarat'"),
                 1);
        QCOMPARE(officeCodes(w), (QStringList{"060400", "060411", "060499"}));
        // The new office is the third below the heading and becomes the current row.
        QCOMPARE(w.fg2()->row(), 3);
        // No longer new, so the next save updates office 5 and does not insert a sixth.
        QVERIFY(!w.IsNewOffice());

        // A second save rewrites the same office.
        w.City()->setText(QStringLiteral("Vadodara"));
        w.save();
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub"), 5);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub WHERE Branchautocode = 5 AND City = 'Vadodara'"), 1);
    }

    void duplicateCodeInTheCompanyIsRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("stored");
        // The code of office 3, which belongs to company 7.
        QTest::newRow("same company") << "060400" << true << false;
        // Meets the office DO-1 added in the test: letter case does not make a code different.
        QTest::newRow("other letter case") << "do-1" << true << false;
        // Taken only in company 1; codes need to be unique within a company, not across all of
        // them.
        QTest::newRow("other company's code") << "121300" << false << true;
        QTest::newRow("blanks: no duplicate, but no code") << "   " << false << false;
    }
    void duplicateCodeInTheCompanyIsRefused()
    {
        QFETCH(QString, code);
        QFETCH(bool, refused);
        QFETCH(bool, stored);
        // A fifth office, added because the codes of the master rows are all digits and cannot
        // show a difference in letter case. The counts below therefore start from 5.
        test::addOffice(9, 7, QStringLiteral("DO-1"), QStringLiteral("Divisional Office"), {}, {});
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        fillOffice(w, code, QStringLiteral("Branch Office"));
        // Called directly, in place of leaving the box with Tab.
        w.checkBranchCode();
        QCOMPARE(script.shown().size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(script.shown().first().text, QStringLiteral("Branch Code already exist"));
            QCOMPARE(script.shown().first().title, QStringLiteral(" Duplication error"));
            // The refused code is emptied, so it has to be typed again for the second half.
            QVERIFY(w.BranchCode()->text().isEmpty());
            // Saved straight away without leaving the box: refused all the same.
            w.BranchCode()->setText(code);
            w.save();
            // One message from the check and one from the save, and still five offices.
            QCOMPARE(script.shown().size(), 2);
            QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub"), 5);
            QVERIFY(LookupText.isEmpty());
        } else {
            w.save();
            // Another company's code is stored and makes six. Blanks pass the duplicate check but
            // are refused by the save for want of a code, so five remain.
            QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub"), stored ? 6 : 5);
        }
    }

    void leavingTheCodeBoxRunsTheCheck()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        w.show();
        // Focus changes are reliable only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.BranchCode()->setFocus();
        QTest::keyClicks(w.BranchCode(), QStringLiteral("060400"));
        // Leaving the box triggers the check; nothing here calls it directly.
        QTest::keyClick(w.BranchCode(), Qt::Key_Tab);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Branch Code already exist"));
        QVERIFY(w.BranchCode()->text().isEmpty());
        // Tab would have moved on, so the focus has been brought back for another try.
        QVERIFY(w.BranchCode()->hasFocus());
    }

    // Typed into the office form with Tab between the boxes, each value lands in the box the
    // user sees next: Division, City, State, then Address 1 and 2.
    void tabFollowsTheOfficeFormOnScreen()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        typeDivision(w, QStringLiteral("Branch Office"));
        // If the window never became active there may be no focused widget, and the keys below
        // would go to a null pointer.
        if (QTest::currentTestFailed())
            return;
        for (const char* text : {"Pune", "Maharashtra", "FC Road", "Shivaji Nagar"}) {
            // The focused widget is asked for anew before each step, so it is the window's own tab
            // order that decides where a text lands.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
        }
        QCOMPARE(w.BRDIV()->currentText(), QStringLiteral("Branch Office"));
        QCOMPARE(w.City()->text(), QStringLiteral("Pune"));
        QCOMPARE(w.State()->text(), QStringLiteral("Maharashtra"));
        QCOMPARE(w.BranchAddress1()->text(), QStringLiteral("FC Road"));
        QCOMPARE(w.BranchAddress2()->text(), QStringLiteral("Shivaji Nagar"));
        // One Tab past the second address line leaves the form and reaches the search field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Combo1());
    }

    // From the company's name the keyboard reaches the other tab: Ctrl+Tab switches the tabs,
    // and Tab walks on to the tab bar, whose arrows walk the tabs.
    void ctrlTabSwitchesTheTabs()
    {
        Compbrch w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.CompanyName(), Qt::LeftButton);
        // Sent to the focused box, which has to let the key through to the tab widget around it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::OfficeTab));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::CompanyTab));
        // From the list of insurers too.
        QTest::mouseClick(w.CompanyName(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus sits on the grid's inner view, not on the grid itself, and that view must also
        // pass Ctrl+Tab on.
        QCOMPARE(QApplication::focusWidget(), w.fg1()->view());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::OfficeTab));
    }
    void tabFromTheCompanyNameReachesTheTabBar()
    {
        Compbrch w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.CompanyName(), Qt::LeftButton);
        QTabBar* bar = w.C1Tab1()->tabBar();
        // The limit ends the loop if the bar is never reached, so a broken tab order fails the
        // check below and does not hang. The exact number of stops is left open.
        for (int i = 0; i < 6 && QApplication::focusWidget() != bar; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bar);
        // On the tab bar itself the arrow keys change the current tab.
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::OfficeTab));
    }

    void rewrittenOfficeKeepsItsCode()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        w.officePicked(2); // 060411, key 4
        QCOMPARE(w.SelBranchautocode(), 4);
        QCOMPARE(w.BranchCode()->text(), QStringLiteral("060411"));
        QCOMPARE(w.BRDIV()->currentText(), QStringLiteral("Branch Office"));
        QVERIFY(w.Command1(Compbrch::DeleteButton)->isEnabled());
        // The unchanged code is in the table already, under this same office, so the check must
        // not count the office as its own duplicate.
        w.checkBranchCode();
        w.BRDIV()->setEditText(QStringLiteral("Divisional Office"));
        w.save();
        QVERIFY(script.shown().isEmpty());
        // The office keeps key 4, so reports that refer to it stay attached.
        QCOMPARE(LookupValue, QStringLiteral("4"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub WHERE Branchautocode = 4 AND BRDIV = 'Divisional Office'"), 1);
    }

    void officeUsedByAReportIsNotDeleted()
    {
        // Office 4 is 060411, the second row in company 7's list, picked below.
        test::addReportOnOffice(1, 4);
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        w.officePicked(2);
        w.Command1(Compbrch::DeleteButton)->click();
        // The refusal is the only message: the user is not asked to confirm a deletion that cannot
        // happen.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("This Company address use in report"));
        QCOMPARE(script.shown().first().title, QStringLiteral("Delete cancel"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub WHERE Branchautocode = 4"), 1);
        // The office is still there and still open, so Delete stays available.
        QVERIFY(w.Command1(Compbrch::DeleteButton)->isEnabled());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        // The number of offices that remain out of four.
        QTest::addColumn<int>("left");
        QTest::newRow("yes") << int(MsgResult::Yes) << 3;
        QTest::newRow("no") << int(MsgResult::No) << 4;
    }
    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        MessageBoxScript script;
        // The reply is lined up before Delete_Office asks its question.
        script.answer(MsgResult(answer));
        LookupKey = QStringLiteral("7");
        Compbrch w;
        w.officePicked(1);
        // Typed after the pick, to show further down that a deletion leaves this box as it is.
        w.BranchAddress2()->setText(QStringLiteral("kept"));
        w.Delete_Office();
        QCOMPARE(script.shown().first().text, QStringLiteral("Are you sure do you want to delete this record ?"));
        QCOMPARE(script.shown().first().title, QStringLiteral("Delete Message"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub"), left);
        // Both answers end with Delete disabled and a new record. After No the row stays in the
        // table but is no longer the one being edited.
        QVERIFY(!w.Command1(Compbrch::DeleteButton)->isEnabled());
        QVERIFY(w.IsNewOffice());
        if (left == 3) {
            QCOMPARE(officeCodes(w), QStringList{"060411"});
            QVERIFY(w.BranchCode()->text().isEmpty());
            // The code is emptied but the second address line is not.
            QCOMPARE(w.BranchAddress2()->text(), QStringLiteral("kept"));
            // No office is selected any more; 0 stands for none.
            QCOMPARE(w.SelBranchautocode(), 0);
            QCOMPARE(w.windowTitle(), QStringLiteral(" Company Address Master New Record "));
        }
    }

    // Delete, enabled by a save, removes the office the boxes show: the one just saved, not
    // one picked before it.
    void deleteRemovesTheOfficeJustSaved_data()
    {
        QTest::addColumn<bool>("pickedBefore");
        QTest::newRow("none picked") << false;
        QTest::newRow("another picked, then New") << true;
    }
    void deleteRemovesTheOfficeJustSaved()
    {
        QFETCH(bool, pickedBefore);
        MessageBoxScript script;
        script.answer(MsgResult::Yes);
        LookupKey = QStringLiteral("7");
        Compbrch w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (pickedBefore) {
            // Row 1 is 060400; column 2 is the code, as column 1 is hidden.
            test::clickCell(*w.fg2(), 1, 2);
            QCOMPARE(w.BranchCode()->text(), QStringLiteral("060400"));
            QTest::mouseClick(w.Command1(Compbrch::NewButton), Qt::LeftButton);
            // New leaves no company chosen, so the insurer is typed first, and the tab character
            // moves on to the code.
            test::typeAtPace(QStringLiteral("United\t"));
        } else {
            // Nothing has been reset in this case: company 7 is still chosen from the lookup key,
            // so typing starts at the code.
            QTest::mouseClick(w.BranchCode(), Qt::LeftButton);
        }
        // Code, division and city, in the order in which Tab visits them.
        test::typeAtPace(QStringLiteral("060499\tBranch Office\tSurat"));
        // Alt+S is the keyboard way to save. It is sent to the window, as a real key press would
        // be.
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::AltModifier);
        // The key may still be in the event queue, so the check is repeated until the row appears.
        QTRY_COMPARE(test::countOf("SELECT COUNT(*) FROM Companysub WHERE BranchCode = '060499' AND CompanyCode = 7"),
                     1);
        QVERIFY(w.Command1(Compbrch::DeleteButton)->isEnabled());
        QTest::mouseClick(w.Command1(Compbrch::DeleteButton), Qt::LeftButton);
        // Just the question, and it was answered with Yes.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub WHERE BranchCode = '060499'"), 0);
        // 060400, picked earlier in the second case, must survive: Delete has to follow the saved
        // office and not the old pick.
        QCOMPARE(officeCodes(w), (QStringList{"060400", "060411"}));
    }

    void newOnTheOfficeTabChoosesNoCompany()
    {
        LookupKey = QStringLiteral("7");
        Compbrch w;
        // Picks an office first, so that New has something to clear.
        w.officePicked(1);
        w.newRecord();
        QVERIFY(w.IsNewOffice());
        // 0 means no company, and without one the office grid shows only its heading.
        QCOMPARE(w.chosenCompany(), 0);
        QCOMPARE(w.fg2()->rows(), 1);
        QVERIFY(w.BranchCode()->text().isEmpty());
        // The division is not emptied like the code. Regional Office is also the division of the
        // office picked above.
        QCOMPARE(w.BRDIV()->currentText(), QStringLiteral("Regional Office"));
        QVERIFY(!w.Command1(Compbrch::DeleteButton)->isEnabled());
    }

    void searchShowsTheCompanysMatches_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("codes");
        // Found in the middle or at the end of a code: 411 matches 060411.
        QTest::newRow("code") << "Branchcode" << "411" << QStringList{"060411"};
        // Letter case is ignored. Company 1 has an office in Ahmedabad too, but only company 7's
        // is listed.
        QTest::newRow("city") << "City" << "ahmed" << QStringList{"060400"};
        // No address holds an apostrophe, so the right answer is an empty list and not a failed
        // query.
        QTest::newRow("quote") << "Address" << "'" << QStringList{};
    }
    void searchShowsTheCompanysMatches()
    {
        QFETCH(QString, field);
        QFETCH(QString, word);
        QFETCH(QStringList, codes);
        LookupKey = QStringLiteral("7");
        Compbrch w;
        w.Combo1()->setCurrentText(field);
        // Changing the word filters the grid at once; no button is pressed.
        w.SerchBy()->setText(word);
        QCOMPARE(officeCodes(w), codes);
        // The remainder wraps round, so index 2 goes to 0 and the field does change each time.
        w.Combo1()->setCurrentIndex((w.Combo1()->currentIndex() + 1) % 3); // another field empties the word
        QVERIFY(w.SerchBy()->text().isEmpty());
        // With the word gone, the company's whole list is back.
        QCOMPARE(officeCodes(w), (QStringList{"060400", "060411"}));
    }

    void refusedOfficeSaveHandsNothingBack()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        fillOffice(w, QStringLiteral("B77"), QStringLiteral("Branch Office"));
        // SQLite runs the trigger before an insert and aborts it with the given text, so the save
        // meets a real database error. The trigger lives in this test's database and goes with it.
        DbCon().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Companysub "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        w.save();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Error Save "));
        // The database's own words reach the user.
        QVERIFY(script.shown().first().text.contains(QStringLiteral("disk full")));
        QVERIFY(LookupText.isEmpty() && LookupValue.isEmpty());
        // Still a new office, so a second try would insert it.
        QVERIFY(w.IsNewOffice());
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Companysub"), 4);
    }

    // The office boxes stay where they are whichever company is chosen, a company added with a
    // long name too.
    void theOfficeBoxesKeepTheirPlaces()
    {
        MessageBoxScript script;
        Compbrch w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTabBar& tabs = *w.C1Tab1()->tabBar();
        // tabRect is in the tab bar's coordinates, so the click goes to the bar and not to the tab
        // widget.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(Compbrch::OfficeTab).center());
        const QList<QWidget*> boxes{w.CompanyMaster1(), w.BranchCode(),     w.BRDIV(),  w.City(),   w.State(),
                                    w.BranchAddress1(), w.BranchAddress2(), w.Combo1(), w.SerchBy()};
        // Places are taken relative to the window, so a shift of a surrounding container counts as
        // well, and the size is compared along with the position.
        const auto places = [&] {
            QList<QRect> out;
            for (QWidget* box : boxes)
                out << QRect(box->mapTo(&w, QPoint(0, 0)), box->size());
            return out;
        };
        const QList<QRect> before = places();

        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(Compbrch::CompanyTab).center());
        QTest::mouseClick(w.CompanyName(), Qt::LeftButton);
        QTest::keyClicks(w.CompanyName(), QStringLiteral("The Oriental Insurance Company Limited, Mumbai"));
        QTest::mouseClick(w.Command1(Compbrch::SaveButton), Qt::LeftButton);
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(Compbrch::OfficeTab).center());
        // The saved company is now the chosen one, so the long name is really on show when the
        // places are compared.
        QCOMPARE(w.CompanyMaster1()->currentText(),
                 QStringLiteral("The Oriental Insurance Company Limited, Mumbai"));
        // Layout changes are posted as events and must have run before the boxes are measured.
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
        QComboBox& company = *w.CompanyMaster1();
        company.setFocus();
        // Home goes to the first company, so the loop covers the list from the top.
        QTest::keyClick(&company, Qt::Key_Home);
        for (int i = 0; i < company.count(); ++i) {
            QCoreApplication::processEvents();
            // Checked before moving down, so the last entry is covered as well; the final Down has
            // nowhere to go. A failure names the company.
            QVERIFY2(places() == before, qPrintable(company.currentText()));
            QTest::keyClick(&company, Qt::Key_Down);
        }
        QCOMPARE(script.shown().size(), 0);
    }

    // The office form is laid out alike whatever the insurers' names: a long one in the list
    // moves no box.
    void theOfficeFormIsLaidOutAlikeForAnyNames()
    {
        MessageBoxScript script;
        // Builds a new window on each call, so the layout is worked out from the names in the
        // table at that moment.
        const auto places = [] {
            Compbrch w;
            // A fixed size, so that any difference comes from the names and not from the window's
            // own size.
            w.resize(720, 520);
            w.show();
            // QVERIFY contains a plain return, which does not compile in a lambda that returns a
            // list, so it gets an inner one without a result. A failure is recorded, but the outer
            // lambda goes on.
            [&] { QVERIFY(QTest::qWaitForWindowActive(&w)); }();
            QTabBar& tabs = *w.C1Tab1()->tabBar();
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(Compbrch::OfficeTab).center());
            QList<QRect> out;
            for (QWidget* box :
                 QList<QWidget*>{w.CompanyMaster1(), w.BranchCode(), w.BRDIV(), w.City(), w.State(),
                                 w.BranchAddress1(), w.BranchAddress2(), w.Combo1(), w.SerchBy()})
                out << QRect(box->mapTo(&w, QPoint(0, 0)), box->size());
            return out;
        };
        const QList<QRect> before = places();
        // Written straight to the table between the two windows, so no window is open that could
        // react to it.
        test::addCompany(9, QStringLiteral("The Oriental Insurance Company Limited, Mumbai"));
        QCOMPARE(places(), before);
    }

    // A box refuses what its field cannot hold as it is typed, and says so at the box.
    void aFullBoxSaysWhyItTakesNoMore()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        // Nineteen characters, one more than the box takes.
        typeDivision(w, QStringLiteral("Divisional Office 2"));
        if (QTest::currentTestFailed())
            return;
        // Eighteen characters are kept, the closing blank among them; only the 2 is refused.
        QCOMPARE(w.BRDIV()->currentText(), QStringLiteral("Divisional Office "));
        // The tip may appear a little after the key press, so it is waited for.
        QTRY_VERIFY(QToolTip::isVisible());
        // The tip has to name the limit, read from the field itself so that the test follows a
        // change of its size.
        QVERIFY2(QToolTip::text().contains(QString::number(fieldSize("Companysub", "BRDIV"))),
                 qPrintable(QToolTip::text()));
    }

    // The sign of a full box covers no other box, so the click meant for the next one reaches
    // it, and takes no click itself.
    void aFullBoxSignCoversNoOtherBox()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("7");
        Compbrch w;
        typeDivision(w, QStringLiteral("Divisional Office 2"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(QToolTip::isVisible());
        QWidget* tip = nullptr;
        // QToolTip gives no access to its label, so the label is found among the top-level widgets
        // by the object name Qt gives it.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String("qtooltip_label"))
                tip = top;
        QVERIFY(tip);
        // The tip is a window of its own, so its position is already in screen coordinates; the
        // boxes are mapped to the same ones. The division is left out of the list, as the sign
        // belongs to it.
        const QRect sign(tip->pos(), tip->size());
        for (QWidget* box : QList<QWidget*>{w.CompanyMaster1(), w.BranchCode(), w.City(), w.State(), w.BranchAddress1(),
                                            w.BranchAddress2(), w.Combo1(), w.SerchBy()})
            QVERIFY2(!sign.intersects(QRect(box->mapToGlobal(QPoint(0, 0)), box->size())), qPrintable(box->objectName()));
        // With this attribute, mouse events go to what lies beneath the tip.
        QVERIFY(tip->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTest::mouseClick(w.City(), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Surat"));
        QCOMPARE(w.City()->text(), QStringLiteral("Surat"));
    }

    void boxesAreLimitedToTheirFields()
    {
        Compbrch w;
        // The limits are compared with the table's field sizes and not with numbers written here,
        // so boxes and fields cannot drift apart unnoticed.
        QCOMPARE(w.CompanyName()->maxLength(), fieldSize("Companymaster", "CompanyName"));
        QCOMPARE(w.BranchCode()->maxLength(), fieldSize("Companysub", "BranchCode"));
        // A combo box has no length limit of its own; it is set on the line edit inside.
        QCOMPARE(w.BRDIV()->lineEdit()->maxLength(), fieldSize("Companysub", "BRDIV"));
        QCOMPARE(w.BranchAddress1()->maxLength(), fieldSize("Companysub", "BranchAddress1"));
        QCOMPARE(w.BranchAddress2()->maxLength(), fieldSize("Companysub", "BranchAddress2"));
        QCOMPARE(w.City()->maxLength(), fieldSize("Companysub", "City"));
        QCOMPARE(w.State()->maxLength(), fieldSize("Companysub", "state"));
    }

private:
    // Held by pointer because MasterFolder connects and fills the database in its constructor, so
    // each test needs a newly built one.
    std::unique_ptr<test::MasterFolder> m_folder;
};

// The moc file below carries the meta-object through which Qt Test finds the private slots and
// their _data partners by name.
QTEST_MAIN(TestCompbrch)
#include "tst_compbrch.moc"
