/*
 * Tests the part and labour window, both its item list and its rates per part, make and model.
 * Some tests call the window's own methods in the order the grid would, setting a cell first and
 * then reporting the edit. Others show the window and type into it, which also covers focus, Enter
 * and Tab. What was stored is checked by SQL, and the message script supplies the answers and
 * records what was asked. The expected numbers rest on the fixture's four items and four rates.
 */
#include "MasterFixture.h"
#include "PacedTyping.h"
#include "ReceiptDriver.h"
#include "TypedNumbers.h"
#include "common/FieldSize.h"
#include "masters/Assessmentlabour.h"
#include "masters/ListTypeAhead.h"
#include "platform/db/Connection.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// The part and labour master with its rate schedule.
class TestPartLabour : public QObject
{
    Q_OBJECT

    static void choose(QComboBox* combo, const QString& text) { combo->setEditText(text); }

    // The window shown and active, the part name's box given the keyboard by a click.
    static bool shownWithThePartNameClicked(Assessmentlabour& w)
    {
        // Keys reach a box only in the active window, so the click waits for activation and the
        // result waits until the box really has the focus. False means that one of the two did not
        // happen in time, and callers must stop there.
        w.resize(1000, 640);
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            return false;
        QTest::mouseClick(w.fg1()->lineEdit(), Qt::LeftButton);
        return QTest::qWaitFor([&] { return w.fg1()->lineEdit()->hasFocus(); });
    }

private Q_SLOTS:
    // Each test and data row gets its own folder and rows, so keys and counts start from the same
    // state: the next item is 5 and the next rate is 5.
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        test::addMoreMasterRows();
    }
    // The windows are local to the tests and are gone by now, so the folder is released last.
    void cleanup() { m_folder.reset(); }

    // The list shows the items as stored, while the part name box sorts them, so Bonnet, third in
    // the list, comes first there. The schedule's two rows are the heading and one empty row,
    // already numbered 1. The name box takes its length limit from the table's field, so a longer
    // name cannot be typed.
    void opensWithTheItemsAndAnEmptySchedule()
    {
        Assessmentlabour w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Part Labour Shedule"));
        QCOMPARE(w.C1Tab1()->tabText(0), QStringLiteral("Part Labour Schedule"));
        QCOMPARE(w.C1Tab1()->tabText(1), QStringLiteral("Part Labour Master"));
        QCOMPARE(test::gridColumn(*w.fgsearch(), 1),
                 (QStringList{"Front Bumper", "Head Lamp Assy. RH", "Bonnet", "Denting Bonnet"}));
        QVERIFY(w.fgsearch()->colHidden(3));
        QCOMPARE(w.fg1()->itemText(0), QStringLiteral("Bonnet")); // by name
        QCOMPARE(w.fg2()->itemText(2), QStringLiteral("Hyundai")); // as stored
        QCOMPARE(w.fg3()->rows(), 2);
        QCOMPARE(w.fg3()->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(w.fg()->count(), 5);
        QCOMPARE(w.partlabour()->maxLength(), fieldSize("AssSpairpartLabour", "PartLabour"));
    }

    // An index of -1 leaves the type list without a choice. The last row differs from the stored
    // "Front Bumper" only in letter case and must still count as the same name.
    void saveRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("no name") << "" << 0 << " Please Enter Part/Labour Name ! " << "";
        QTest::newRow("no type") << "Wind Screen" << -1 << " Please Select Type ! " << "";
        QTest::newRow("name in other case") << "front BUMPER" << 0
                                            << "This Part Name already exist Please enter different part name"
                                            << "VESK";
    }
    void saveRefusals()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(QString, title);
        MessageBoxScript script;
        Assessmentlabour w;
        w.partlabour()->setText(name);
        w.fg()->setCurrentIndex(type);
        w.saveItem();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, message);
        QCOMPARE(script.shown().first().title, title);
        QCOMPARE(script.shown().first().icon, MsgIcon::Critical);
        // Still the fixture's four items. The empty id box after it shows that the window does not
        // take the refused entry for a saved one.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssSpairpartLabour"), 4);
        QVERIFY(w.partlabourid()->text().isEmpty());
    }

    // The id box decides between adding and rewriting: it is empty for the first save, which adds
    // item 5 and fills it in, and the second save then rewrites item 5. The new name lands at
    // index 4 of the sorted part names, after Bonnet, Denting Bonnet, Front Bumper and Head Lamp.
    void newItemIsAddedThenRewritten()
    {
        Assessmentlabour w;
        w.partlabour()->setText(QStringLiteral("Wind Screen Glass"));
        w.fg()->setCurrentIndex(w.fg()->findText(QStringLiteral("G")));
        w.saveItem();
        QCOMPARE(w.partlabourid()->text(), QStringLiteral("5"));
        QCOMPARE(w.fgsearch()->row(), 5);
        QCOMPARE(w.fg1()->findText(QStringLiteral("Wind Screen Glass")), 4);
        w.Description()->setText(QStringLiteral("Laminated"));
        w.saveItem();
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssSpairpartLabour"), 5);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssSpairpartLabour WHERE PartLabourID = 5 "
                               "AND Description = 'Laminated' AND Type = 'G'"),
                 1);
    }

    // The name check must leave out the opened item itself, or changing only its letter case would
    // be refused. "bonnet" is the name of item 3, so that save is refused, the list moves to row 3
    // and item 1 keeps its stored name.
    void openedItemMayChangeItsCaseButNotTakeAnotherName()
    {
        MessageBoxScript script;
        Assessmentlabour w;
        w.itemOpened(1);
        QCOMPARE(w.partlabourid()->text(), QStringLiteral("1"));
        QCOMPARE(w.Description()->text(), QStringLiteral("Plastic, painted"));
        QCOMPARE(w.fg()->currentText(), QStringLiteral("F"));
        w.partlabour()->setText(QStringLiteral("FRONT BUMPER"));
        w.saveItem();
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(test::columnValues("AssSpairpartLabour", "PartLabour", "PartLabourID").first(),
                 QStringLiteral("FRONT BUMPER"));

        w.partlabour()->setText(QStringLiteral("bonnet"));
        w.saveItem();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Can not update this record this part name already exist"));
        QCOMPARE(w.fgsearch()->row(), 3); // the item that has the name
        QCOMPARE(test::columnValues("AssSpairpartLabour", "PartLabour", "PartLabourID").first(),
                 QStringLiteral("FRONT BUMPER"));
    }

    // deleteItem() goes by the item in the boxes and not by the list's current row, so the
    // question names Front Bumper while the list stands on row 3. The answer No must change
    // nothing.
    void deleteNamesTheItemInTheBoxesAndTakesItsRates()
    {
        MessageBoxScript script;
        Assessmentlabour w;
        w.deleteItem(); // nothing opened: nothing asked
        QVERIFY(script.shown().isEmpty());
        w.itemOpened(1);
        w.fgsearch()->setCurrentCell(3, 1); // the list stands elsewhere
        script.answer(MsgResult::No);
        w.deleteItem();
        QCOMPARE(script.shown().first().text, QStringLiteral("Are you sure want to Delete this Record?\nFront Bumper"));
        QCOMPARE(script.shown().first().title, QStringLiteral("Delete"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssSpairpartLabour"), 4);
        script.answer(MsgResult::Yes);
        w.deleteItem();
        QCOMPARE(test::gridColumn(*w.fgsearch(), 1), (QStringList{"Head Lamp Assy. RH", "Bonnet", "Denting Bonnet"}));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule WHERE partlabourid = 1"), 0);
        // Item 1 had three of the four rates, two for Maruti Suzuki models and one for Hyundai,
        // and they go with it. The one left is Bonnet's.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule"), 1);
        QVERIFY(w.partlabourid()->text().isEmpty());
        QVERIFY(w.partlabour()->text().isEmpty());
    }

    // Here the list's current row decides and nothing has to be opened first. Row 3 is Bonnet, and
    // its single rate goes too, which leaves three of four.
    void deleteKeyInTheListTakesItsRow()
    {
        MessageBoxScript script;
        Assessmentlabour w;
        w.fgsearch()->setCurrentCell(3, 1);
        script.answer(MsgResult::Yes);
        w.deleteListedItem();
        QCOMPARE(script.shown().first().text, QStringLiteral("Are you sure want to Delete this Record?\nBonnet"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule"), 3);
    }

    // The schedule is read once both part and make are known, and it always ends in an empty row
    // for a new rate: two rates, the heading and that row make 4. Clearing the part takes it back
    // to the heading and one empty row.
    void scheduleShowsTheRatesOfPartAndMake()
    {
        Assessmentlabour w;
        choose(w.fg1(), QStringLiteral("Front Bumper"));
        QCOMPARE(w.fg3()->rows(), 2); // no make yet: unchanged
        choose(w.fg2(), QStringLiteral("maruti suzuki")); // typed, letter case aside
        QCOMPARE(w.fg3()->rows(), 4);
        QCOMPARE(test::gridColumn(*w.fg3(), 0), (QStringList{"1", "2", "3"}));
        // The cells hold model keys, and displayText() turns them into names: key 2 shows as Alto
        // 800.
        QCOMPARE(test::gridColumn(*w.fg3(), 1), (QStringList{"1", "2", ""}));
        QCOMPARE(w.fg3()->displayText(2, 1), QStringLiteral("Alto 800"));
        QCOMPARE(test::gridColumn(*w.fg3(), 2), (QStringList{"3250", "2100", ""}));
        QCOMPARE(test::gridColumn(*w.fg3(), 4), (QStringList{"F", "F", ""}));
        QCOMPARE(test::gridColumn(*w.fg3(), 5), (QStringList{"1", "2", ""}));
        choose(w.fg2(), QStringLiteral("Hyundai"));
        QCOMPARE(test::gridColumn(*w.fg3(), 1), (QStringList{"4", ""}));
        choose(w.fg1(), QString());
        QCOMPARE(w.fg3()->rows(), 2);
        QVERIFY(w.fg3()->textMatrix(1, 1).isEmpty());
    }

    // rateEditStarting() has to come before the first value: it fills in the item's type and the
    // model choices of the chosen make. Once a model is set, rateEdited() stores the row, and the
    // rate gets id 5 after the fixture's four. The later edits then update that rate.
    void ratesAreStoredCellByCellAndSurviveReopening()
    {
        {
            Assessmentlabour w;
            choose(w.fg1(), QStringLiteral("Bonnet"));
            choose(w.fg2(), QStringLiteral("Tata Motors"));
            QCOMPARE(w.fg3()->rows(), 2);
            w.rateEditStarting(1, 1);
            QCOMPARE(w.fg3()->textMatrix(1, 4), QStringLiteral("M"));
            // The entry pairs the stored key 3 with the name to show, so the cell is given "3" and
            // not the model's name.
            QCOMPARE(w.fg3()->colComboList(1), QStringLiteral("|#3;Nexon XZ+"));
            w.fg3()->setTextMatrix(1, 1, QStringLiteral("3"));
            w.rateEdited(1, 1);
            QCOMPARE(w.fg3()->textMatrix(1, 5), QStringLiteral("5"));
            // Setting the cell and calling rateEdited() passes by the check made on typed text, so
            // the leading number is taken: "1,500abc" is stored as 1500, and text with no number
            // as 0.
            w.fg3()->setTextMatrix(1, 2, QStringLiteral("1,500abc"));
            w.rateEdited(1, 2);
            w.fg3()->setTextMatrix(1, 3, QStringLiteral("no number"));
            w.rateEdited(1, 3);
        }
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule WHERE rateid = 5 AND partlabourid = 3 "
                               "AND modlno = 3 AND estimaters = 1500 AND assessedrs = 0"),
                 1);
        // A second window has nothing in memory from the first, so what it shows must come from
        // the table.
        Assessmentlabour again;
        choose(again.fg1(), QStringLiteral("Bonnet"));
        choose(again.fg2(), QStringLiteral("Tata Motors"));
        QCOMPARE(test::gridColumn(*again.fg3(), 2), (QStringList{"1500", ""}));
        QCOMPARE(again.fg3()->displayText(1, 1), QStringLiteral("Nexon XZ+"));
    }

    // Mended: a rate typed into the schedule is one number or it is refused, naming the
    // column; the cell and the stored rate keep their amount.
    void typedRatesChecked_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted"); // empty: refused
        QTest::addColumn<QString>("refusal");
        QTest::newRow("estimate 12abc") << int(Assessmentlabour::EstimateCol) << "12abc" << ""
                                        << "\"Estimate Rs.\" cannot hold \"12abc\": it is not a number.";
        QTest::newRow("assessed inf") << int(Assessmentlabour::AssessedCol) << "inf" << ""
                                      << "\"Assessed Rs.\" cannot hold \"inf\": it is not a number.";
        QTest::newRow("assessed 1,250.5") << int(Assessmentlabour::AssessedCol) << "1,250.5" << "1250.5" << "";
    }
    void typedRatesChecked()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, accepted);
        QFETCH(QString, refusal);
        MessageBoxScript script;
        Assessmentlabour w;
        w.resize(1000, 640);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        choose(w.fg1(), QStringLiteral("Bonnet"));
        choose(w.fg2(), QStringLiteral("Maruti Suzuki"));
        // Bonnet already has a rate for Maruti Suzuki in row 1, so there is an amount to fall back
        // on. Its id is kept to find the same rate in the table afterwards.
        const QString old = w.fg3()->textMatrix(1, col);
        const QString rateid = w.fg3()->textMatrix(1, Assessmentlabour::RateidCol);
        QVERIFY(!rateid.isEmpty());
        QVERIFY(test::typeInCell(*w.fg3(), 1, col, typed));
        // A refusal gives exactly one message and an accepted amount gives none. "1,250.5" is
        // accepted and loses its comma, so the cell reads 1250.5.
        QCOMPARE(test::messagesSaid(script), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        const QString kept = accepted.isEmpty() ? old : accepted;
        QCOMPARE(w.fg3()->textMatrix(1, col), kept);
        const QString field = col == Assessmentlabour::EstimateCol ? QStringLiteral("estimaters") : QStringLiteral("assessedrs");
        // The field name comes from the fixed choice above and is put into the text, since SQL
        // cannot bind a column name; the id is bound. Both sides are compared as numbers, so the
        // way an amount is written does not matter.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT %1 FROM Assessmentschedule WHERE rateid = ?").arg(field), {rateid})
                     .toDouble(),
                 kept.toDouble());
    }

    // The model cell must hold a key. "Swift" is text that was typed but not matched to a list
    // entry, so it is refused just like an empty cell.
    void rateRefusals_data()
    {
        QTest::addColumn<bool>("withMake");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("message");
        QTest::newRow("no make") << false << "1" << "Please Select both Part and Make Properly";
        QTest::newRow("no model") << true << "" << " Please select Model of vehicle";
        QTest::newRow("typed model") << true << "Swift" << " Please select Model of vehicle";
    }
    void rateRefusals()
    {
        QFETCH(bool, withMake);
        QFETCH(QString, model);
        QFETCH(QString, message);
        MessageBoxScript script;
        Assessmentlabour w;
        choose(w.fg1(), QStringLiteral("Bonnet"));
        if (withMake)
            choose(w.fg2(), QStringLiteral("Maruti Suzuki"));
        // The last row is the empty one: row 1 while no make is chosen, row 2 once Bonnet's rate
        // for Maruti Suzuki is listed above it.
        const int row = w.fg3()->rows() - 1;
        w.fg3()->setTextMatrix(row, 1, model);
        w.fg3()->setTextMatrix(row, 2, QStringLiteral("900"));
        w.fg3()->setCurrentCell(row, 2);
        w.rememberEditKey(KeyCode::Return);
        w.rateEdited(row, 2);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, message);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule"), 4);
        QCOMPARE(w.fg3()->row(), row); // no move on
        QCOMPARE(w.fg3()->col(), 2);
        // The remembered Enter is still there because the refused edit did not use it up; an
        // accepted edit sets it back to 0, as enterMovesOnOnce shows.
        QCOMPARE(w.lastEditKey(), int(KeyCode::Return));
    }

    // Enter goes from the model to the estimate, and from the assessed amount in column 3 to the
    // model of the next row, adding row 3 when there is none. Each accepted edit uses up the
    // remembered key, so one Enter moves the cell once.
    void enterMovesOnOnce()
    {
        Assessmentlabour w;
        choose(w.fg1(), QStringLiteral("Bonnet"));
        choose(w.fg2(), QStringLiteral("Maruti Suzuki"));
        QCOMPARE(w.fg3()->rows(), 3); // one rate and the empty row
        w.fg3()->setTextMatrix(2, 1, QStringLiteral("2"));
        w.rememberEditKey(KeyCode::Return);
        w.rateEdited(2, 1);
        QCOMPARE(w.fg3()->row(), 2);
        QCOMPARE(w.fg3()->col(), 2);
        QCOMPARE(w.lastEditKey(), 0);
        w.rememberEditKey(KeyCode::Return);
        w.rateEdited(2, 3);
        QCOMPARE(w.fg3()->rows(), 4);
        QCOMPARE(w.fg3()->textMatrix(3, 0), QStringLiteral("3"));
        QCOMPARE(w.fg3()->row(), 3);
        QCOMPARE(w.fg3()->col(), 1);
        // A later edit without Enter stays where it is.
        w.fg3()->setCurrentCell(2, 2);
        w.rateEdited(2, 2);
        QCOMPARE(w.fg3()->row(), 2);
        QCOMPARE(w.fg3()->col(), 2);
        // Three edits were reported for row 2, and they must end up in one stored rate and not in
        // three.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule WHERE partlabourid = 3 AND modlno = 2"), 1);
    }

    // A rate row typed as a typist types it, Enter after each value, without waiting for the
    // screen: Enter moves from Part Name to Make to the row to fill, a model name typed whole
    // picks its entry, and the row is stored.
    void aRateRowTypedWithEnterIsStored_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("as listed") << QStringLiteral("Swift VXi");
        QTest::newRow("in other letter case") << QStringLiteral("swift vxi");
    }
    void aRateRowTypedWithEnterIsStored()
    {
        QFETCH(QString, model);
        MessageBoxScript script;
        Assessmentlabour w;
        QVERIFY(shownWithThePartNameClicked(w));
        // Each \r is an Enter. The keys go to whatever has the focus, so if one Enter failed to
        // move on, the next value would land in the wrong box. The model is typed by name, but key
        // 1 must be stored for it.
        test::typeAtPace(QStringLiteral("Bonnet\rMaruti Suzuki\r") + model + QStringLiteral("\r4200\r3800\r"), 15);
        QCOMPARE(test::messagesSaid(script), QStringList());
        QCOMPARE(w.fg2()->currentText(), QStringLiteral("Maruti Suzuki"));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule WHERE partlabourid = 3 AND modlno = 1 "
                               "AND estimaters = 4200 AND assessedrs = 3800"),
                 1);
        // On to the model of a new row.
        QCOMPARE(w.fg3()->row(), w.fg3()->rows() - 1);
        QCOMPARE(w.fg3()->col(), int(Assessmentlabour::ModelCol));
        // No rate id yet: the row to fill next exists only on the screen until it gets a model.
        QVERIFY(w.fg3()->textMatrix(w.fg3()->row(), Assessmentlabour::RateidCol).isEmpty());
    }

    // Enter in Make with no make of that name moves nothing and says what is missing.
    void enterInAnUnknownMakeSaysSo()
    {
        MessageBoxScript script;
        Assessmentlabour w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.fg1()->lineEdit(), Qt::LeftButton);
        test::typeAtPace(QStringLiteral("Bonnet\rSahyadri Motors\r"), 15);
        QCOMPARE(test::messagesSaid(script), QStringList{QStringLiteral("Please Select both Part and Make Properly")});
        // The focus may come back only after the message has closed and pending events have run,
        // so this waits for it instead of looking once. The text typed stays in the box to be
        // corrected.
        QTRY_VERIFY(w.fg2()->lineEdit()->hasFocus());
        QCOMPARE(w.fg2()->currentText(), QStringLiteral("Sahyadri Motors"));
    }

    // The empty last row has no stored rate, so there is nothing to delete and no question is
    // asked. After row 1 is deleted the other rows keep their numbers 2 and 3; they are not
    // counted again from 1.
    void rateDeleteAsksAndKeepsTheNumbers()
    {
        MessageBoxScript script;
        Assessmentlabour w;
        choose(w.fg1(), QStringLiteral("Front Bumper"));
        choose(w.fg2(), QStringLiteral("Maruti Suzuki"));
        w.fg3()->setCurrentCell(3, 1); // the empty row: nothing
        w.deleteRate();
        QVERIFY(script.shown().isEmpty());
        w.fg3()->setCurrentCell(1, 1);
        script.answer(MsgResult::Yes);
        w.deleteRate();
        QCOMPARE(script.shown().first().text, QStringLiteral("Are you sure want to Delete this Record?"));
        QCOMPARE(test::gridColumn(*w.fg3(), 0), (QStringList{"2", "3"}));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule WHERE rateid = 1"), 0);
    }

    // Letters typed close together form one search for the start of a name, whatever their case.
    // "d" finds Denting Bonnet in row 4, "dE" still fits it, and "dex" fits nothing, so type()
    // returns false and the row stays.
    void typingSearchesTheList()
    {
        Assessmentlabour w;
        w.fgsearch()->setCurrentCell(1, 1);
        QCOMPARE(w.searchTyping()->forgetAfterMs(), 2000);
        QVERIFY(w.searchTyping()->type(QLatin1Char('d')));
        QCOMPARE(w.fgsearch()->row(), 4);
        QVERIFY(w.searchTyping()->type(QLatin1Char('E')));
        QCOMPARE(w.fgsearch()->row(), 4);
        QVERIFY(!w.searchTyping()->type(QLatin1Char('x')));
        QCOMPARE(w.fgsearch()->row(), 4);
        // Clears the letters as the 2000 ms pause would. Without it the "b" would be added to the
        // earlier letters and would not find Bonnet in row 3.
        w.searchTyping()->forget();
        QVERIFY(w.searchTyping()->type(QLatin1Char('b')));
        QCOMPARE(w.fgsearch()->row(), 3);
    }

    // Tab in the rate grid goes along the model and the two amounts and on to the next row's
    // model, as Enter does; the type, the item's, is passed over and keeps what it shows.
    void rateRowsTypedWithTab()
    {
        MessageBoxScript script;
        Assessmentlabour w;
        QVERIFY(shownWithThePartNameClicked(w));
        // Each \t is a Tab. After the assessed amount it must skip the type column and start a new
        // row, or "Alto 800" would be typed into the wrong cell and the second rate would not be
        // stored.
        test::typeAtPace(QStringLiteral("Bonnet\rMaruti Suzuki\rSwift VXi\t4200\t3800\tAlto 800\t900\t800\t"), 15);
        QCOMPARE(test::messagesSaid(script), QStringList());
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule WHERE partlabourid = 3 AND modlno = 1 "
                               "AND estimaters = 4200 AND assessedrs = 3800"),
                 1);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Assessmentschedule WHERE partlabourid = 3 AND modlno = 2 "
                               "AND estimaters = 900 AND assessedrs = 800"),
                 1);
        for (int row = 1; row <= 2; ++row)
            QCOMPARE(w.fg3()->textMatrix(row, Assessmentlabour::TypeCol), QStringLiteral("M"));
    }

    // The type list picks the type of the letter typed, though the letter typed into it for
    // the item before came only a moment earlier.
    void aTypeLetterAfterNewIsTheNewItems()
    {
        MessageBoxScript script;
        Assessmentlabour w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.C1Tab1()->setCurrentIndex(Assessmentlabour::MasterTab);
        // Tabs lead from the name to the type list and on to Save, where the last blank presses
        // the button. The window must be active and the master tab showing before this, or the
        // keys would go elsewhere.
        test::typeAtPace(QStringLiteral("Wind Shield\t\tG\t\t "), 15);
        // Goes back from Save to New, which the blank at the start of the next text presses. The
        // name that follows is typed at once, so New must also put the focus in the name box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        test::typeAtPace(QStringLiteral(" Rear Bumper\t\tM\t\t "), 15);
        QCOMPARE(test::messagesSaid(script), QStringList());
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssSpairpartLabour WHERE PartLabour = 'Wind Shield' AND Type = 'G'"), 1);
        // A type search that still held the G from the first item would look for "GM" and miss the
        // type M, so this row would not be found.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssSpairpartLabour WHERE PartLabour = 'Rear Bumper' AND Type = 'M'"), 1);
    }

private:
    // Lives from init() to cleanup(), so the windows made inside a test always have its data.
    std::unique_ptr<test::MasterFolder> m_folder;
};

QTEST_MAIN(TestPartLabour)
#include "tst_partlabour.moc"
