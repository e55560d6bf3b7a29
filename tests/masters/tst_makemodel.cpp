/*
 * Qt Test cases drive the MakeModel window and check its grids, the stored rows, the message boxes
 * and the values it hands back. The window exchanges data through the shared strings LookupKey,
 * LookupText and LookupValue. LookupKey must be set before the window is constructed, as it
 * chooses the make and the opening tab; a successful save leaves the name in LookupText and, for a
 * model, its key in LookupValue. The make chosen in Make2 decides which models are listed and
 * where a new model is stored.
 */
#include "MasterFixture.h"
#include "TestProgramFolder.h"
#include "common/AppState.h"
#include "common/FieldSize.h"
#include "masters/MakeModel.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// The make-and-model master, driven as the user does.
class TestMakeModel : public QObject
{
    Q_OBJECT

    static QStringList shownModels(const MakeModel& w) { return test::gridColumn(*w.DataGrid2(), 3); }

private Q_SLOTS:
    void init()
    {
        // The expected figures start from this folder's three makes, with keys 1, 2 and 12, and
        // its five models.
        m_folder = std::make_unique<test::MasterFolder>();
    }
    void cleanup() { m_folder.reset(); }

    void opensOnTheMakeTab()
    {
        MakeModel w;
        QCOMPARE(w.windowTitle(), QStringLiteral(" Make Model(New record)"));
        QCOMPARE(w.C1Tab1()->currentIndex(), int(MakeModel::MakeTab));
        QCOMPARE(w.C1Tab1()->tabText(0), QStringLiteral("Ma&ke"));
        QCOMPARE(w.C1Tab1()->tabText(1), QStringLiteral("M&odel"));
        QCOMPARE(w.Make2()->currentText(), QStringLiteral("Hyundai"));
        QCOMPARE(shownModels(w), (QStringList{"Creta SX", "i20 Asta"}));
        QVERIFY(w.DataGrid2()->colHidden(1) && w.DataGrid2()->colHidden(2));
        QVERIFY(w.DataGrid1()->colHidden(2));
        QCOMPARE(w.Combo1()->count(), 1);
        // No search field is chosen at first, and in that state a search word filters nothing.
        QCOMPARE(w.Combo1()->currentIndex(), -1);
    }

    void lookupOpensTheMakesModels()
    {
        LookupKey = QStringLiteral("1");
        // A leftover value is planted to show that opening the window empties it.
        LookupText = QStringLiteral("stale");
        MakeModel w;
        QCOMPARE(w.C1Tab1()->currentIndex(), int(MakeModel::ModelTab));
        QCOMPARE(w.chosenMake(), 1);
        QCOMPARE(shownModels(w), (QStringList{"Alto 800", "Swift VXi"}));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.Modeltxt()->hasFocus());
        // The key is used up by opening: it goes back to "0", not to an empty string, so a later
        // window does not reopen on this make.
        QCOMPARE(LookupKey, QStringLiteral("0"));
        QVERIFY(LookupText.isEmpty());
    }

    void makeSaveChoosesTheNewMake()
    {
        MessageBoxScript script;
        MakeModel w;
        w.MakeEr()->setText(QStringLiteral("Škoda"));
        w.save();
        QVERIFY(script.shown().isEmpty());
        // The new key follows the highest one, 12, rather than the number of makes, which would
        // have given 4.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Make WHERE Makeno = 13"), 1);
        QCOMPARE(LookupText, QStringLiteral("Škoda"));
        // Saving a make hands back its name only; the key is handed back for models.
        QVERIFY(LookupValue.isEmpty());
        QCOMPARE(w.chosenMake(), 13);
        QVERIFY(shownModels(w).isEmpty());
        QVERIFY(w.IsNewModel());
        // The saved make remains open for editing while the model side is ready for a new record.
        QVERIFY(!w.IsNewMake());
        QCOMPARE(w.windowTitle(), QStringLiteral("Make Model (Edit mode)"));
        QCOMPARE(w.DataGrid1()->textMatrix(w.DataGrid1()->row(), 1), QStringLiteral("Škoda"));

        w.makePicked(2); // Maruti Suzuki: the shown models stay those of the chosen make
        QCOMPARE(w.chosenMake(), 13);
        w.MakeEr()->setText(QStringLiteral("Maruti"));
        w.save();
        // The values come in key order, so the first is make 1, the one just rewritten; the total
        // of 4 is the three makes plus the one added above.
        QCOMPARE(test::columnValues("Make", "Make", "Makeno").first(), QStringLiteral("Maruti"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Make"), 4);
    }

    void refusedMakeIsShownAndCancelled()
    {
        MessageBoxScript script;
        MakeModel w;
        // Differs from a stored make only in case, which is enough for the save to be refused as
        // an error.
        w.MakeEr()->setText(QStringLiteral("hyundai"));
        w.save();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Save Error"));
        QVERIFY(script.shown().first().text.startsWith(QStringLiteral("3022 ")));
        // A refused name must not reach the caller, and the record stays new so the user can
        // correct it and save again.
        QVERIFY(LookupText.isEmpty());
        QVERIFY(w.IsNewMake());
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Make"), 3);
    }

    void emptyNamesAreRefused_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // Name of the widget expected to hold the focus after the refusal, so the user can type
        // the missing name at once.
        QTest::addColumn<QString>("focus");
        QTest::newRow("make") << int(MakeModel::MakeTab) << "Please Enter Make Name  Then Click Save "
                              << "Save Cancel" << "MakeEr";
        QTest::newRow("model") << int(MakeModel::ModelTab) << "Please Enter model name " << "Save cancel"
                               << "Modeltxt";
    }
    void emptyNamesAreRefused()
    {
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        MessageBoxScript script;
        MakeModel w;
        // Must come before the save, as the focus can only be checked in an active window.
        test::showActive(w);
        w.C1Tab1()->setCurrentIndex(tab);
        w.save();
        QCOMPARE(test::focusName(), focus);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, text);
        QCOMPARE(script.shown().first().title, title);
        // Three makes and five models, added in one query to show that neither table grew.
        QCOMPARE(test::countOf("SELECT (SELECT COUNT(*) FROM Make) + (SELECT COUNT(*) FROM Model)"), 8);
        QVERIFY(w.IsNewMake() && w.IsNewModel());
    }

    void modelSaveHandsBackNameAndKey()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("12");
        MakeModel w;
        // Brackets and double quotes must come through the save, the list and LookupText
        // unchanged.
        w.Modeltxt()->setText(QStringLiteral("Venue S(O) \"Turbo\""));
        w.save();
        QVERIFY(script.shown().isEmpty());
        // Keys 1 to 5 are taken, so the new model gets 6, handed back as text.
        QCOMPARE(LookupValue, QStringLiteral("6"));
        QCOMPARE(LookupText, QStringLiteral("Venue S(O) \"Turbo\""));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Model WHERE Modlno = 6 AND Makeno = 12"), 1);
        QCOMPARE(shownModels(w), (QStringList{"Creta SX", "i20 Asta", "Venue S(O) \"Turbo\""}));
        QCOMPARE(w.DataGrid2()->row(), 3);

        w.modelPicked(1); // Creta SX, key 4
        w.Modeltxt()->setText(QStringLiteral("Creta SX(O)"));
        w.save();
        // Rewriting keeps the key: 4 is handed back, and the count stays at the 6 reached by the
        // first save.
        QCOMPARE(LookupValue, QStringLiteral("4"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Model"), 6);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Model WHERE Modlno = 4 AND Model = 'Creta SX(O)'"), 1);
    }

    void modelWithoutMakeIsRefused()
    {
        MessageBoxScript script;
        MakeModel w;
        w.C1Tab1()->setCurrentIndex(MakeModel::ModelTab);
        // The window opens with a make already chosen, so it has to be unset; the model name is
        // filled in to leave the make as the only thing missing.
        w.Make2()->setCurrentIndex(-1);
        w.Modeltxt()->setText(QStringLiteral("Orphan"));
        w.save();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Please Select Make Name ...."));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Model"), 5);
        QVERIFY(LookupText.isEmpty() && LookupValue.isEmpty());
    }

    void changingTheMakeEndsTheModelRewrite()
    {
        MessageBoxScript script;
        LookupKey = QStringLiteral("12");
        MakeModel w;
        w.modelPicked(1);
        QVERIFY(!w.IsNewModel());
        // The combo box carries each make's key as item data, so the index is looked up from key 2
        // and not assumed equal to it.
        w.Make2()->setCurrentIndex(w.Make2()->findData(2));
        QVERIFY(w.IsNewModel());
        QVERIFY(w.Modeltxt()->text().isEmpty());
        QCOMPARE(shownModels(w), QStringList{"Nexon XZ+"});
        w.Modeltxt()->setText(QStringLiteral("Punch"));
        w.save();
        // Make 2 goes from one model to two while make 12 keeps both of its own; had the opened
        // model been rewritten instead, make 12 would have lost one.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Model WHERE Makeno = 2"), 2);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Model WHERE Makeno = 12"), 2);
    }

    void searchFollowsTheChosenField_data()
    {
        QTest::addColumn<bool>("chooseModel");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("models");
        // The word is found inside the name and without regard to case: "ast" matches "Asta".
        QTest::newRow("by model") << true << "ast" << QStringList{"i20 Asta"};
        QTest::newRow("no field: all") << false << "zzz" << QStringList{"Creta SX", "i20 Asta"};
        // In an SQL LIKE pattern a bare underscore matches any single character and would list
        // both models; taken literally it matches neither.
        QTest::newRow("underscore is a character") << true << "_" << QStringList{};
    }
    void searchFollowsTheChosenField()
    {
        QFETCH(bool, chooseModel);
        QFETCH(QString, word);
        QFETCH(QStringList, models);
        LookupKey = QStringLiteral("12");
        MakeModel w;
        if (chooseModel)
            w.Combo1()->setCurrentIndex(0);
        w.SerchBy()->setText(word);
        QCOMPARE(shownModels(w), models);
        // Searching fills the grid again, and the two columns must still be hidden afterwards.
        QVERIFY(w.DataGrid2()->colHidden(1) && w.DataGrid2()->colHidden(2));
    }

    void enterAndUpMoveBetweenFields()
    {
        MakeModel w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.MakeEr()->hasFocus()); // first on the Make tab
        QTest::keyClick(w.MakeEr(), Qt::Key_Return);
        // Return only moves the focus to the Save button; it does not press it.
        QVERIFY(w.Command1(MakeModel::SaveButton)->hasFocus());
        w.MakeEr()->setFocus();
        QTest::keyClick(w.MakeEr(), Qt::Key_Up);
        QVERIFY(!w.MakeEr()->hasFocus());
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Make"), 3); // Enter never saves
    }

    void boxesAreLimitedToTheirFields()
    {
        MakeModel w;
        // Compared with fieldSize() rather than a fixed number, so the test follows the field if
        // its size changes.
        QCOMPARE(w.MakeEr()->maxLength(), fieldSize("Make", "Make"));
        QCOMPARE(w.Modeltxt()->maxLength(), fieldSize("Make", "Make")); // both name boxes
    }

private:
    // Owned here so that init() can replace the folder and cleanup() can drop it between tests.
    std::unique_ptr<test::MasterFolder> m_folder;
};

QTEST_MAIN(TestMakeModel)
#include "tst_makemodel.moc"
