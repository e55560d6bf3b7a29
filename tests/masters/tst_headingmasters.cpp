/*
 * Qt Test cases drive two heading windows through their widgets and methods, then check the grids
 * and titles, the stored rows and the message boxes. Every test gets a freshly built master
 * folder, so the literal keys and counts hold in whatever order the tests run. Where boxes are
 * checked, a MessageBoxScript is created before the window and its messages are read back by
 * position. In Spot3Master the current tab decides what save() and Delete_SpotRow() act on: a
 * heading, or a sentence of the chosen heading. ELEMACHed has one list, narrowed by the kind in
 * its combo box.
 */
#include "MasterFixture.h"
#include "PacedTyping.h"
#include "common/FieldSize.h"
#include "masters/ELEMACHed.h"
#include "masters/Spot3Master.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// The spot-damage headings with their stock sentences, and the narrative headings of
// miscellaneous, engineering and fire reports.
class TestHeadingMasters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt runs init() before each test function and before each data row, so a row saved by one
        // case is never seen by the next.
        m_folder = std::make_unique<test::MasterFolder>();
        test::addMoreMasterRows();
    }
    // Runs even when a failed QCOMPARE has left the test early; the test's window, a local, is
    // already destroyed by then.
    void cleanup() { m_folder.reset(); }

    void spotOpensWithHeadingsAndNoChoice()
    {
        Spot3Master w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Spot Heading Master (New Record)"));
        QCOMPARE(w.C1Tab1()->tabText(1), QStringLiteral("Spot Detail Sub Master"));
        QCOMPARE(test::gridColumn(*w.Vs1(), 1), (QStringList{"Front Side", "Left Side", "Cabin"}));
        QVERIFY(w.Vs1()->colHidden(2));
        QCOMPARE(w.Vs1()->colWidth(1), 8900);
        QCOMPARE(w.chosenHeading(), 0);
        // rows() counts the title row, so 1 means an empty grid: with no heading chosen there are
        // no sentences to list.
        QCOMPARE(w.Vs2()->rows(), 1);
        QCOMPARE(w.Heading()->maxLength(), fieldSize("SpotMaster1", "Heading"));
    }

    void headingSavedAndRewritten()
    {
        MessageBoxScript script;
        Spot3Master w;
        w.save(); // empty box: nothing, silently
        QVERIFY(script.shown().isEmpty());
        w.Heading()->setText(QStringLiteral("Driver's Side"));
        w.save();
        // Three headings sit under the title row, so the new one is on grid row 4; the combo box
        // has no title row and counts from 0, hence 3 for the same heading.
        QCOMPARE(w.Vs1()->row(), 4);
        QCOMPARE(w.MainHeading()->findText(QStringLiteral("Driver's Side")), 3);
        // A saved heading stays open, so this second save rewrites it: four headings are expected
        // below, not five.
        w.Heading()->setText(QStringLiteral("Driver's Side (RH)"));
        w.save();
        QCOMPARE(test::columnValues("SpotMaster1", "Heading", "HeadingNumber"),
                 (QStringList{"Front Side", "Left Side", "Cabin", "Driver's Side (RH)"}));
        QCOMPARE(w.windowTitle(), QStringLiteral("Spot Heading Master (New Record)")); // until a double-click
        w.headingPicked(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Spot Heading Master (Edit Record)"));
        QCOMPARE(w.Heading()->text(), QStringLiteral("Left Side"));
    }

    void sentenceRefusals()
    {
        MessageBoxScript script;
        Spot3Master w;
        w.C1Tab1()->setCurrentIndex(Spot3Master::SentenceTab);
        w.particuler()->setPlainText(QStringLiteral("Roof pressed"));
        w.save();
        // The first save had text but no heading, this one has a heading but no text, so each
        // refusal has a single possible cause.
        w.chooseHeading(3);
        w.particuler()->clear();
        w.save();
        // The size is checked first because QCOMPARE leaves the function on failure, which keeps
        // at(0) and at(1) within range.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(0).text, QStringLiteral("Please Select main Heading "));
        QCOMPARE(script.shown().at(1).text, QStringLiteral("Please Enter Sub Heading Then Click On Save ! "));
        for (const ShownMessage& m : script.shown()) {
            QCOMPARE(m.title, QStringLiteral("Wrong Save "));
            QCOMPARE(m.icon, MsgIcon::Information);
        }
        // Two sentences under heading 1 and one under heading 2, as before the refused saves.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM SpotMaster2"), 3);
    }

    void sentencesOfTheChosenHeading()
    {
        Spot3Master w;
        w.C1Tab1()->setCurrentIndex(Spot3Master::SentenceTab);
        w.chooseHeading(1);
        QCOMPARE(test::gridColumn(*w.Vs2(), 1), (QStringList{"Front bumper broken", "Bonnet dented at front edge"}));
        w.sentencePicked(2);
        QVERIFY(!w.IsNewSentence());
        QCOMPARE(w.particuler()->toPlainText(), QStringLiteral("Bonnet dented at front edge"));
        w.particuler()->clear(); // an opened sentence may be stored empty
        w.save();
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM SpotMaster2 WHERE SubHedNo = 2 AND particuler = ''"), 1);
        // Without this the next save would rewrite the sentence just emptied instead of adding
        // one.
        w.newRecord();
        w.particuler()->setPlainText(QStringLiteral("Grille's clips broken"));
        w.save();
        QCOMPARE(test::gridColumn(*w.Vs2(), 1).last(), QStringLiteral("Grille's clips broken"));
        QCOMPARE(w.Vs2()->row(), 3);
        // Two sentences to begin with plus the new one; the emptied sentence still counts as a
        // row.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM SpotMaster2 WHERE HeadingNumber = 1"), 3);
    }

    // The sentence box is one field of the form: Tab typed after a sentence moves on and stores
    // no tab; Ctrl+Tab types one.
    void tabMovesOnFromTheSentence()
    {
        MessageBoxScript script;
        Spot3Master w;
        // Keyboard focus is only given within an active window, so the form must be shown before
        // any focus check.
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.C1Tab1()->setCurrentIndex(Spot3Master::SentenceTab);
        w.chooseHeading(1);
        // A text edit receives its mouse events on the viewport, so the click that gives it focus
        // goes there.
        QTest::mouseClick(w.particuler()->viewport(), Qt::LeftButton);
        test::typeAtPace(QStringLiteral("Boot lid dented\t"));
        QVERIFY(QApplication::focusWidget() != w.particuler());
        QCOMPARE(w.particuler()->toPlainText(), QStringLiteral("Boot lid dented"));
        w.Command1(Spot3Master::SaveButton)->click();
        // The exact match would find nothing if the tab had been stored with the sentence.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM SpotMaster2 WHERE particuler = 'Boot lid dented'"), 1);

        QTest::mouseClick(w.particuler()->viewport(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), w.particuler());
        QVERIFY(w.particuler()->toPlainText().contains(QLatin1Char('\t')));
        QVERIFY(script.shown().isEmpty());
    }

    void headingWithSentencesIsNotDeleted()
    {
        MessageBoxScript script;
        Spot3Master w;
        w.headingPicked(2); // Left Side, one sentence
        // The answer is scripted before the call, since the delete asks its question while it
        // runs.
        script.answer(MsgResult::Yes);
        w.Delete_SpotRow();
        // Position 0 belongs to the question; the refusal follows only after Yes, so it is the
        // second box.
        QCOMPARE(script.shown().at(1).text, QStringLiteral("Record in is use Submaster "));
        QCOMPARE(script.shown().at(1).title, QStringLiteral("Delete Cancel"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM SpotMaster1"), 3);

        // Heading 2 has a single sentence; deleting it removes what held the heading back.
        w.C1Tab1()->setCurrentIndex(Spot3Master::SentenceTab);
        w.chooseHeading(2);
        w.sentencePicked(1);
        script.answer(MsgResult::Yes);
        w.Delete_SpotRow();
        QCOMPARE(script.shown().at(2).text, QStringLiteral("Are you sure you want to delete the record ?"));
        QCOMPARE(script.shown().at(2).title, QStringLiteral("Delete Record "));
        QVERIFY(w.IsNewSentence());
        QCOMPARE(w.Vs2()->rows(), 1);

        // The heading picked at the start is still open on this tab, so it can be deleted now
        // without picking it again.
        w.C1Tab1()->setCurrentIndex(Spot3Master::HeadingTab);
        script.answer(MsgResult::Yes);
        w.Delete_SpotRow();
        QCOMPARE(test::columnValues("SpotMaster1", "Heading", "HeadingNumber"), (QStringList{"Front Side", "Cabin"}));
        QVERIFY(w.IsNewHeading());
        QCOMPARE(w.MainHeading()->count(), 2);
    }

    void kindHeadingsNumberedWithinTheirKind()
    {
        ELEMACHed w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Misc/ Eng/ Fire Heading"));
        QCOMPARE(w.Combo1()->currentText(), QStringLiteral("ENG"));
        QCOMPARE(test::gridColumn(*w.VSFlexGrid1(), 2), QStringList{"Description of Machine"});
        w.Combo1()->setCurrentText(QStringLiteral("MIS"));
        QCOMPARE(w.VSFlexGrid1()->rows(), 1);
        w.TxtDesc()->setText(QStringLiteral("Circumstances of Loss"));
        w.save();
        w.TxtDesc()->setText(QStringLiteral("Observations"));
        w.save();
        // MIS had no headings, so its numbers start at 1 although other kinds already have some.
        QCOMPARE(test::gridColumn(*w.VSFlexGrid1(), 1), (QStringList{"1", "2"}));
        QVERIFY(w.TxtDesc()->text().isEmpty());
        w.Combo1()->setCurrentText(QStringLiteral("FIR"));
        // Duplicates are looked for within one kind only, and FIR already holds two headings, so
        // this one is accepted as number 3.
        w.TxtDesc()->setText(QStringLiteral("Description of Machine")); // an ENG text, under FIR
        w.save();
        QCOMPARE(test::gridColumn(*w.VSFlexGrid1(), 1), (QStringList{"1", "2", "3"}));
        QCOMPARE(test::gridColumn(*w.VSFlexGrid1(), 2).last(), QStringLiteral("Description of Machine"));
    }

    void kindHeadingRefusals_data()
    {
        QTest::addColumn<int>("openRow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Row 0 is the title row, so nothing is opened and the save is that of a new, empty
        // heading.
        QTest::newRow("empty") << 0 << "" << " Please enter heading description ! " << "Save Error";
        // Row 1 is opened and given the text of row 2 in lower case: the comparison ignores case.
        QTest::newRow("another heading's text") << 1 << "extent of loss" << " Could not save duplicate entries ! "
                                                << "Duplication !";
        // Row 2 is saved with its own text, and the duplicate check counts the opened heading
        // itself.
        QTest::newRow("unchanged") << 2 << "Extent of Loss" << " Could not save duplicate entries ! " << "Duplication !";
    }
    void kindHeadingRefusals()
    {
        QFETCH(int, openRow);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        MessageBoxScript script;
        ELEMACHed w;
        w.Combo1()->setCurrentText(QStringLiteral("FIR"));
        // Picking comes before setText() because opening a heading fills the box and would replace
        // the text under test.
        w.headingPicked(openRow);
        w.TxtDesc()->setText(text);
        w.save();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, message);
        QCOMPARE(script.shown().first().title, title);
        QCOMPARE(test::columnValues("HeadingMaster", "Heading", "HedId"),
                 (QStringList{"Cause of Fire", "Extent of Loss", "Description of Machine"}));
    }

    void openedKindHeadingKeepsItsNumber()
    {
        ELEMACHed w;
        w.Combo1()->setCurrentText(QStringLiteral("FIR"));
        w.headingPicked(0); // the title row: nothing
        QVERIFY(w.TxtHid()->text().isEmpty());
        // TxtHid holds the number of the opened heading, which makes the save rewrite number 1; it
        // is empty again afterwards.
        w.headingPicked(1);
        QCOMPARE(w.TxtHid()->text(), QStringLiteral("1"));
        w.TxtDesc()->setText(QStringLiteral("Cause and Origin of Fire"));
        w.save();
        QCOMPARE(test::gridColumn(*w.VSFlexGrid1(), 2), (QStringList{"Cause and Origin of Fire", "Extent of Loss"}));
        QCOMPARE(test::gridColumn(*w.VSFlexGrid1(), 1), (QStringList{"1", "2"}));
        QVERIFY(w.TxtHid()->text().isEmpty());
    }

private:
    std::unique_ptr<test::MasterFolder> m_folder;
};

// The macro supplies main() with the application object that widgets need; the moc include follows
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHeadingMasters)
#include "tst_headingmasters.moc"
