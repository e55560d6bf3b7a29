/*
 * Drives both windows through their own methods and checks what comes out in the grid, the
 * database and the globals LookupKey and LookupValue. With a key of 1 in LookupKey a save puts its
 * text in LookupValue and closes the window; with 0 it hands over the text just the same but stays
 * open. The windows fill their grids from the folder made in init(), so a test that needs an extra
 * row adds it before it builds the window. MessageBoxScript holds the answers to questions and
 * records the boxes shown.
 */
#include "MasterFixture.h"
#include "TestProgramFolder.h"
#include "common/AppState.h"
#include "common/FieldSize.h"
#include "masters/Combomaster.h"
#include "masters/PlaceofMaster.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vesk;

// The two masters that close themselves after a save in a pick: places of survey and
// the drop-down lists.
class TestPlaceCombo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so edits and
    // deletions made by one case don't reach the next.
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
    }
    void cleanup() { m_folder.reset(); }

    void placeListShowsTheStoredColumns()
    {
        PlaceofMaster w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Repairer [Place of Survey] Master (New record)"));
        QCOMPARE(w.Isauthoris()->currentText(), QStringLiteral("Yes"));
        QCOMPARE(w.Fgs()->textMatrix(0, 1), QStringLiteral("Place Of Survey "));
        QCOMPARE(w.Fgs()->textMatrix(0, 3), QStringLiteral("Shift To "));
        QVERIFY(w.Fgs()->colHidden(2));
        QCOMPARE(test::gridColumn(*w.Fgs(), 1),
                 (QStringList{"Shree Ganesh Motors", "Patel Auto Garage", "O'Neil Body Works"}));
        // The limit comes from fieldSize() for the column, so the box and the table agree on the
        // longest name.
        QCOMPARE(w.Placeofsurvey()->maxLength(), fieldSize("Placeofsurvey", "Placeofsurvey"));
    }

    void placeSaveClosesOnlyInAPick_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("pick") << "1" << true;
        QTest::newRow("ribbon") << "0" << false;
        QTest::newRow("empty key") << "" << false;
    }
    void placeSaveClosesOnlyInAPick()
    {
        QFETCH(QString, key);
        QFETCH(bool, closes);
        // The old value is planted before the window is built, so the check after it proves that
        // the constructor clears LookupValue.
        LookupValue = QStringLiteral("stale");
        PlaceofMaster w;
        QVERIFY(LookupValue.isEmpty());
        w.show();
        // The key is set after construction and show(), so the window has to read it during the
        // save, not when it is built.
        LookupKey = key;
        w.Placeofsurvey()->setText(QStringLiteral("Shah & Sons \"Garage\""));
        // A blank choice is stored as 'No', which is why the query below asks for Shiftto = 'No'.
        // The name carries an ampersand and double quotes to show that they reach the table
        // unchanged.
        w.Isauthoris()->setEditText(QString());
        w.Save_Place();
        QCOMPARE(LookupValue, QStringLiteral("Shah & Sons \"Garage\""));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Placeofsurvey WHERE Shiftto = 'No' "
                       "AND Placeofsurvey = 'Shah & Sons \"Garage\"'"),
                 1);
        QCOMPARE(w.isVisible(), !closes);
        // A dialog that was not closed still has its initial result 0, so this tells an accepted
        // close from a window that was merely hidden.
        QCOMPARE(w.result(), closes ? int(QDialog::Accepted) : 0);
        QCOMPARE(LookupKey, key);
    }

    // An empty name is dropped silently: no box, no LookupValue, and still the three places of the
    // fixture. The drop-down list differs here, as it answers an empty new entry with a message.
    void emptyPlaceNameSavesNothing()
    {
        MessageBoxScript script;
        PlaceofMaster w;
        w.Save_Place();
        QVERIFY(script.shown().isEmpty());
        QVERIFY(LookupValue.isEmpty());
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Placeofsurvey"), 3);
    }

    // Opening goes by the name in the picked row, not by the row's own key. Row 4 holds the second
    // "Patel Auto Garage" with "Yes", yet the window opens key 2 with "No", and the save rewrites
    // key 2 and leaves key 4 as it was.
    void doubleClickLoadsTheFirstOfAName()
    {
        test::addPlace(QStringLiteral("Patel Auto Garage"), QStringLiteral("Yes")); // key 4
        PlaceofMaster w;
        w.placePicked(4);
        QCOMPARE(w.SelPlaceofsucode(), 2);
        QCOMPARE(w.Isauthoris()->currentText(), QStringLiteral("No"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Repairer [Place of Survey] Master (Edit mode)"));
        w.Placeofsurvey()->setText(QStringLiteral("Patel Auto Garage, Anand"));
        w.Save_Place();
        QCOMPARE(test::columnValues("Placeofsurvey", "Placeofsurvey", "Placeofsucode"),
                 (QStringList{"Shree Ganesh Motors", "Patel Auto Garage, Anand", "O'Neil Body Works",
                              "Patel Auto Garage"}));
    }

    void placeDeleteAsksAndActsOnTheOpenedPlace()
    {
        MessageBoxScript script;
        PlaceofMaster w;
        w.Remove_Place(); // nothing opened: not even the question
        QVERIFY(script.shown().isEmpty());
        w.placePicked(3);
        // The answer has to be queued first, because the question is asked inside Remove_Place().
        script.answer(MsgResult::Yes);
        w.Remove_Place();
        QCOMPARE(script.shown().first().text, QStringLiteral("Are sure you want delete this record."));
        QCOMPARE(script.shown().first().title, QStringLiteral("Removing Place of survey"));
        QCOMPARE(test::gridColumn(*w.Fgs(), 1), (QStringList{"Shree Ganesh Motors", "Patel Auto Garage"}));
        QVERIFY(w.IsNewPlace());
        QCOMPARE(w.SelPlaceofsucode(), 0);

        // The save leaves the selected code at 0, so the removal that follows returns before its
        // question and the box count stays at 1. The table ends with three places: three, less one
        // removed, plus one added.
        w.Placeofsurvey()->setText(QStringLiteral("New place"));
        w.Save_Place();
        w.Remove_Place(); // a place just added is not yet opened
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Placeofsurvey"), 3);
    }

    void newKeepsTheDealerFlag()
    {
        PlaceofMaster w;
        w.placePicked(1);
        // "No" differs from the "Yes" a fresh window starts with, so a newPlace() that reset the
        // flag would be caught.
        w.Isauthoris()->setEditText(QStringLiteral("No"));
        w.newPlace();
        QVERIFY(w.IsNewPlace());
        QCOMPARE(w.SelPlaceofsucode(), 0);
        QVERIFY(w.Placeofsurvey()->text().isEmpty());
        QCOMPARE(w.Isauthoris()->currentText(), QStringLiteral("No"));
    }

    void listOpensSortedUnderItsCaption()
    {
        Combomaster w;
        w.wherData(QStringLiteral("Typeofbody"), QStringLiteral("Type of Body"));
        QCOMPARE(w.windowTitle(), QStringLiteral("List Master"));
        QCOMPARE(w.FieldName()->text(), QStringLiteral("Type of Body"));
        QCOMPARE(test::gridColumn(*w.Fgs(), 1), (QStringList{"Hatchback", "Pick-up van", "Saloon"}));
        QVERIFY(w.Fgs()->colHidden(0));
        QVERIFY(w.isNewMode());
        QCOMPARE(w.Combolist()->maxLength(), fieldSize("ComboList", "Combolist"));
    }

    void listSaveAddsEvenATextTheListHas_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("key above 0") << "1" << true;
        QTest::newRow("key 0") << "0" << false;
    }
    // A new entry is stored without a check for duplicates: "Saloon" is there once, and after the
    // save twice. The grid still shows three rows although the table now holds four of this field.
    void listSaveAddsEvenATextTheListHas()
    {
        QFETCH(QString, key);
        QFETCH(bool, closes);
        LookupKey = key;
        Combomaster w;
        w.wherData(QStringLiteral("Typeofbody"), QStringLiteral("Type of Body"));
        w.Combolist()->setText(QStringLiteral("Saloon"));
        w.show();
        w.save();
        QCOMPARE(LookupValue, QStringLiteral("Saloon"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM ComboList WHERE FieldName = 'Typeofbody' AND Combolist = 'Saloon'"), 2);
        QCOMPARE(w.isVisible(), !closes);
        QCOMPARE(test::gridColumn(*w.Fgs(), 1).size(), 3); // the grid is not read again after a save
        QVERIFY(!w.isNewMode());
        QCOMPARE(LookupKey, key);
    }

    // The grid row and the stored key differ here: row 2 of the sorted list is the entry with Srno
    // 3. The save must rewrite that entry, and remove() must then delete the same one, although
    // its text has changed and now holds an apostrophe and double quotes.
    void listEntryIsRewrittenAndDeleted()
    {
        MessageBoxScript script;
        Combomaster w;
        w.wherData(QStringLiteral("Typeofbody"), QStringLiteral("Type of Body"));
        w.remove(); // new mode: nothing, not even the question
        QVERIFY(script.shown().isEmpty());
        w.entryPicked(2); // Pick-up van
        QCOMPARE(w.Combolist()->text(), QStringLiteral("Pick-up van"));
        w.Combolist()->setText(QStringLiteral("Tempo's \"van\""));
        w.save();
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM ComboList WHERE Srno = 3 AND Combolist = 'Tempo''s \"van\"'"), 1);
        script.answer(MsgResult::Yes);
        w.remove();
        QCOMPARE(script.shown().first().text, QStringLiteral("Are you sure you want to delete this record."));
        QCOMPARE(test::gridColumn(*w.Fgs(), 1), (QStringList{"Hatchback", "Saloon"}));
        QVERIFY(w.isNewMode());
        QVERIFY(w.Combolist()->text().isEmpty());
        // Four entries at the start, three body types and one colour, less the one deleted.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM ComboList"), 3);
    }

    // The refusal depends on the mode: a new entry needs text, while an opened one may be emptied.
    void emptyNewEntryIsRefused()
    {
        MessageBoxScript script;
        Combomaster w;
        w.wherData(QStringLiteral("Colour"), QStringLiteral("Colour"));
        w.save();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral(" Please Enter Details !"));
        QCOMPARE(script.shown().first().icon, MsgIcon::Critical);
        QVERIFY(LookupValue.isEmpty());
        // An opened entry saved empty is stored empty.
        w.entryPicked(1);
        w.Combolist()->clear();
        w.save();
        // The comparison with '' also proves that an empty text is stored and not NULL, since NULL
        // would not match.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM ComboList WHERE FieldName = 'Colour' AND Combolist = ''"), 1);
    }

private:
    // Held by pointer so that init() can build a new folder for each run and cleanup() can drop it
    // after the test's local windows are gone.
    std::unique_ptr<test::MasterFolder> m_folder;
};

QTEST_MAIN(TestPlaceCombo)
#include "tst_placecombo.moc"
