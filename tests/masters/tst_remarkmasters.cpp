/*
 * Exercises the two remark windows against a folder that is rebuilt and given extra rows before
 * each run. Both take a remark from a grid row into an editor and save or delete it from there,
 * but they differ in what a deletion needs: the assessment window takes the current grid row even
 * in new mode, while the stock window wants an opened remark. Stock remarks may be entered with
 * formatting and are stored as plain text. MessageBoxScript supplies the answers and keeps the
 * boxes for checking, so it is created before the windows.
 */
#include "MasterFixture.h"
#include "common/AppState.h"
#include "common/FieldSize.h"
#include "masters/Assessmentremarkmaster.h"
#include "masters/ListTypeAhead.h"
#include "masters/RemarkMaster.h"
#include "masters/StockRemarkStore.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/FirstFieldFocus.h"
#include "platform/ui/MessageBoxScript.h"
#include "PacedTyping.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace vesk;

// The assessment remarks and the stock end remarks.
class TestRemarkMasters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        // The tests count on these rows: three assessment remarks and two stock remarks, so the
        // next stock number is 3.
        test::addMoreMasterRows();
    }
    void cleanup() { m_folder.reset(); }

    void remarkListAndCaptions()
    {
        Assessmentremarkmaster w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Assessment Remark Master (New record)"));
        QCOMPARE(test::gridColumn(*w.fgremark(), 1), (QStringList{"Broken", "Not Related To Accident", "Dent & Scratches"}));
        QVERIFY(w.fgremark()->colHidden(2));
        // Column 3 shows the DELITM flag as a check box. Row 2 has it set, and opening that row
        // below must carry it over to isdelete().
        QVERIFY(w.fgremark()->isChecked(2, 3));
        QCOMPARE(w.searchTyping()->forgetAfterMs(), 5000);
        QCOMPARE(w.Remark()->maxLength(), fieldSize("AssessmentRemark", "AsmtRemark"));
        w.remarkOpened(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Assessment Remark Master  Master (Edit mode)"));
        QCOMPARE(w.Remark()->text(), QStringLiteral("Not Related To Accident"));
        QVERIFY(w.isdelete()->isChecked());
    }

    void openedRemarkIsRewrittenAndTheFirstOfATextOpens()
    {
        test::addAssessmentRemark(QStringLiteral("Broken"), true); // a second "Broken"
        Assessmentremarkmaster w;
        // Row 4 is the second "Broken", stored with its flag set. The window looks the remark up
        // by text and so opens the first one, whose flag is clear.
        w.remarkOpened(4);
        QVERIFY(!w.isdelete()->isChecked()); // the first of the text
        w.isdelete()->setChecked(true);
        w.Remark()->setText(QStringLiteral("Broken (replace)"));
        w.save();
        // The second save must rewrite the same remark again; if it added one, the list below
        // would have five values.
        w.save();
        // Text and flag are joined into one value, so "Broken (replace)1" means the new text with
        // the flag set. The last value, "Broken1", is the duplicate, left untouched.
        QCOMPARE(test::columnValues("AssessmentRemark", "AsmtRemark || DELITM", "IDno"),
                 (QStringList{"Broken (replace)1", "Not Related To Accident1", "Dent & Scratches0", "Broken1"}));
        QVERIFY(!w.isNewMode());
    }

    // Both remark libraries refuse an empty or blank remark, store nothing and give the
    // editor the focus.
    void emptyOrBlankRemarkIsRefused_data()
    {
        QTest::addColumn<bool>("stock");
        QTest::newRow("assessment remarks") << false;
        QTest::newRow("stock remarks") << true;
    }
    void emptyOrBlankRemarkIsRefused()
    {
        QFETCH(bool, stock);
        const QString table = stock ? "RemarkMaster" : "AssessmentRemark";
        const int rows = test::countOf("SELECT COUNT(*) FROM " + table);
        MessageBoxScript script;
        Assessmentremarkmaster assessment;
        RemarkMaster remarks;
        // The casts give both branches a common QWidget type, so one body can serve both windows.
        // Both are built in either case, but just the chosen one is shown.
        QWidget& w = stock ? static_cast<QWidget&>(remarks) : assessment;
        QWidget* editor = stock ? static_cast<QWidget*>(remarks.Remark()) : assessment.Remark();
        w.show();
        // focusWidget() reports a widget of the active window, so without this the focus check at
        // the end could not succeed.
        QApplication::setActiveWindow(&w);
        const auto save = [&] { stock ? remarks.Save_Remark() : assessment.save(); };
        // The first save meets an empty editor and the second one blanks, for stock remarks with a
        // line break among them. That makes the two messages counted below.
        save();
        if (stock)
            remarks.Remark()->setPlainText(QStringLiteral("   \n "));
        else
            assessment.Remark()->setText(QStringLiteral("   "));
        save();
        QCOMPARE(script.shown().size(), 2);
        for (const ShownMessage& m : script.shown()) {
            QCOMPARE(m.text, QStringLiteral(" Please Enter Remark/Damages "));
            QCOMPARE(m.icon, MsgIcon::Critical);
        }
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM " + table), rows);
        QCOMPARE(QApplication::focusWidget(), editor);
        // The store refuses blank text by itself, so the rule also holds for callers that don't go
        // through the window.
        QVERIFY_THROWS_EXCEPTION(VeskError, StockRemarkStore::saveRemark(0, QStringLiteral(" ")));
    }

    // Making row 3 current is enough; the remark is not opened first. "No" leaves the three rows
    // alone, and "Yes" to the second question removes "Dent & Scratches".
    void deleteAsksAndTakesTheCurrentRow()
    {
        MessageBoxScript script;
        Assessmentremarkmaster w;
        w.fgremark()->setCurrentCell(3, 1);
        script.answer(MsgResult::No);
        w.remove();
        QCOMPARE(script.shown().first().text, QStringLiteral("Are sure you want delete this record."));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssessmentRemark"), 3);
        script.answer(MsgResult::Yes);
        w.remove();
        QCOMPARE(test::gridColumn(*w.fgremark(), 1), (QStringList{"Broken", "Not Related To Accident"}));
        QVERIFY(w.isNewMode());
    }

    void stockRemarkTypedAtOnceLandsInTheRemarkBox()
    {
        FirstFieldFocus focus;
        // The filter goes in before the window is shown so that it sees the window's first events.
        // As it is declared before the window it also outlives it, and Qt drops the filter when it
        // is destroyed.
        qApp->installEventFilter(&focus);
        RemarkMaster w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The keys are sent without a click or a focus call, so the whole text arrives only if the
        // remark box has the focus from the first letter on.
        test::typeAtPace(QStringLiteral("Wheel alignment"), 15);
        QCOMPARE(w.Remark()->toPlainText(), QStringLiteral("Wheel alignment"));
        QCOMPARE(QApplication::focusWidget(), w.Remark());
    }

    // The first save adds remark 3 and leaves the window on it, so the second save changes that
    // remark. The grid is brought up to date too, with three rows and the saved one current.
    void stockRemarkAddedThenChanged()
    {
        RemarkMaster w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Add Edit Remark Master"));
        QCOMPARE(w.fg()->textMatrix(0, 1), QStringLiteral("Remark No."));
        QVERIFY(w.isNewMode());
        w.Remark()->setTextRtf(QStringLiteral("{\\rtf1 The {\\b claim} is admissible.}"));
        w.Save_Remark();
        QCOMPARE(w.remarknumber(), 3);
        w.Remark()->setPlainText(QStringLiteral("The claim is admissible subject to policy terms."));
        w.Save_Remark();
        QCOMPARE(test::columnValues("RemarkMaster", "Remark", "Remarknumber").last(),
                 QStringLiteral("The claim is admissible subject to policy terms."));
        QCOMPARE(test::gridColumn(*w.fg(), 2).size(), 3);
        QCOMPARE(w.fg()->row(), 3);
    }

    void stockRemarkIsStoredPlainAndComesBackPlain()
    {
        RemarkMaster w;
        w.Remark()->setTextRtf(QStringLiteral("{\\rtf1 Bold {\\b word}.}"));
        w.Save_Remark();
        QCOMPARE(test::columnValues("RemarkMaster", "Remark", "Remarknumber").last(), QStringLiteral("Bold word."));
        // Clearing the editor first makes sure that the text checked below comes from the table
        // and is not the formatted text still standing there.
        w.New_Remark();
        w.remarkPicked(3);
        QCOMPARE(w.Remark()->text(), QStringLiteral("Bold word."));
        // The space after \b keeps the search from matching longer control words such as \blue,
        // which may occur in a colour table.
        QVERIFY(!w.Remark()->textRtf().contains(QStringLiteral("\\b ")));
        QVERIFY(!w.isNewMode());
    }

    // New mode returns before the question. "No" keeps the remark open, while "Yes" deletes it and
    // goes back to an empty new one. The remaining remark keeps its number 2; it is not renumbered
    // to 1.
    void stockRemarkDeleteOnlyInEditMode()
    {
        MessageBoxScript script;
        RemarkMaster w;
        w.Delete_Remark();
        QVERIFY(script.shown().isEmpty());
        w.remarkPicked(1);
        script.answer(MsgResult::No);
        w.Delete_Remark();
        QCOMPARE(script.shown().first().text, QStringLiteral("Are you sure do you want to delete this Remark ?"));
        QCOMPARE(script.shown().first().title, QStringLiteral("Delete Message"));
        QVERIFY(!w.isNewMode());
        script.answer(MsgResult::Yes);
        w.Delete_Remark();
        QVERIFY(w.isNewMode());
        QVERIFY(w.Remark()->text().isEmpty());
        QCOMPARE(test::gridColumn(*w.fg(), 1), QStringList{"2"});
    }

    void stockRemarkSaveShowsItsErrors()
    {
        MessageBoxScript script;
        RemarkMaster w;
        w.remarkPicked(2);
        // The row is removed behind the window's back while the window still has it open, so the
        // save looks for a remark that is gone.
        DbCon().execute(QStringLiteral("DELETE FROM RemarkMaster WHERE Remarknumber = 2"));
        w.Remark()->setPlainText(QStringLiteral("changed"));
        w.Save_Remark();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Save Error"));
        // The error is shown in a box, its number first, and does not leave Save_Remark() as an
        // exception. The count of 1 below shows that the lost remark was not added again.
        QVERIFY(script.shown().first().text.startsWith(QStringLiteral("3021 ")));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM RemarkMaster"), 1);
    }

private:
    std::unique_ptr<test::MasterFolder> m_folder;
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRemarkMasters)
#include "tst_remarkmasters.moc"
