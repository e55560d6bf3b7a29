/*
 * Works the particulars grid of a motor report window as a user would and checks which other rows,
 * keys and lists each entry changes; the rules for rates, policy periods and policy numbers are
 * also called directly. openEditor puts the grid's editor on a row, pick, type and pressF2 send it
 * keys, and takeDate uses the separate date editor. A master opened by F2 is modal, so whenShown
 * must queue its steps before pressF2 is called. init stores the companies, offices, makes and
 * models behind the expected names, and cleanup checks that the shared lookup texts are empty
 * again.
 */
#include "MasterFixture.h"
#include "ModalSteps.h"
#include "MotorFixture.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "claimreport/OfficeFromPolicyNo.h"
#include "claimreport/PolicyPeriod.h"
#include "masters/Combomaster.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "motor/MetalDepByAge.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Transaction.h"
#include "platform/grid/GridList.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;

namespace Col = ParticularsCol;

// The motor report's particulars grid with the masters behind it: F2 lookups, the lists of
// offices and models that follow the insurer and make, the rows filled from others, and the
// names a saved report shows for its keys.
class TestMotorLookups : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    // Handed to whenModalShown and waited for by pressF2, which takes it as the sign that the
    // master came up.
    bool m_seen = false;

    // Office 4 as its list shows it: the code, two blanks, then branch, address and place. The
    // same text serves as the entry to pick and as the value expected in the cell.
    static constexpr const char* officeLine4 = "060411  Branch Office Mill Compound Nadiad";

    // Call this before the key that opens the window, since a modal window holds up the code that
    // opened it. T must be named at the call, because the compiler cannot deduce it from a lambda
    // passed as a std::function.
    template <class T> void whenShown(std::function<void(T&)> steps) { test::whenModalShown<T>(this, m_seen, steps); }

    // An id of 0 opens a new report. The fixture's area is made the active window because Qt gives
    // keyboard focus only within the active window.
    MotorReport* openReport(const QString& kind, qint32 id = 0)
    {
        MotorReport* w = f.open(kind, id);
        QApplication::setActiveWindow(f.m_area.get());
        return w;
    }

    // The grid's own editor on the field's value cell, opened unless a lookup left it open.
    static QWidget* openEditor(MotorReport* w, const QString& field)
    {
        VeskGrid* g = w->fg()->grid();
        g->setCurrentCell(w->fg()->rowOf(field), Col::Value);
        if (!g->isEditing())
            g->editCell();
        // Can be null when no editor is open, so pressF2, pick and type check it before they send
        // keys. The cast is needed to reach currentEditor, which GridView makes available.
        return static_cast<GridView*>(g->view())->currentEditor();
    }

    // F2 in the field's cell editor; the master it shows is answered by whenShown, and the
    // lookup is over once it was seen.
    void pressF2(MotorReport* w, const QString& field)
    {
        QWidget* editor = openEditor(w, field);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_F2);
        // Runs the event loop until the steps have met their window, since it need not have come
        // up by the time the key press returns.
        QTRY_VERIFY(m_seen);
    }

    // Picks the entry of a "Combo" row by its text, as the user does, and ends the edit.
    static void pick(MotorReport* w, const QString& field, const QString& text)
    {
        // The cast gives null when the row's editor is not a combo box, so a row of another kind
        // fails on the next line.
        auto* combo = qobject_cast<QComboBox*>(openEditor(w, field));
        QVERIFY(combo);
        // findText compares the whole text and its letter case, so the two blanks in an office
        // entry count.
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        QTest::keyClick(combo, Qt::Key_Return);
        // The editor may close only after the event loop has run. Waiting for it keeps the next
        // setCurrentCell from meeting an edit still in progress.
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
    }

    static void type(MotorReport* w, const QString& field, const QString& text)
    {
        QWidget* editor = openEditor(w, field);
        QVERIFY(editor);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
    }

    // Takes a date into a "Dtp" row through its date editor; an invalid date takes it out.
    static void takeDate(MotorReport* w, const QString& field, const QDate& date)
    {
        VeskGrid* g = w->fg()->grid();
        g->setCurrentCell(w->fg()->rowOf(field), Col::Value);
        g->editCell();
        // This editor belongs to the particulars grid and is not the one that openEditor returns,
        // so takeDate opens the cell by itself.
        ParticularsDateEditor* editor = w->fg()->dateEditor();
        QVERIFY(editor->isVisible());
        if (date.isValid())
            editor->setDate(date);
        else
            editor->clearDate();
        QTest::keyClick(editor, Qt::Key_Return);
        // Checked without waiting, since Return has to hide the date editor at once.
        QVERIFY(!editor->isVisible());
    }

    static QStringList listTexts(MotorReport* w, const QString& field)
    {
        // The field keeps its list as one text; parsing it gives the entries as shown, without
        // their keys.
        const GridList list = GridList::parse(w->fg()->field(field)->list);
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.shownText(i);
        return texts;
    }

    // Sets no insurer, office or model, which savedReportWithoutOfficeOrModelKeepsItsRows relies
    // on.
    static void storeHeader(qint32 transactionno) { test::MotorFixture::insertReport(transactionno, 1, "FIN", 1); }

    // A stored final report on the office and model, with vehicle particulars.
    static void storeReport(qint32 transactionno, int company, int office, int model, const QString& body = {})
    {
        storeHeader(transactionno);
        // An UPDATE, because storeHeader has already inserted the policy row; called in the other
        // order it would change nothing.
        DbCon().execute("UPDATE PolicyMaster SET Companycode = ?, Branchautocode = ?, LessExcess = 1000 "
                        "WHERE Transactionno = ?",
                        {company, office, transactionno});
        // classofVehicle is left out on purpose of the columns set here, and
        // modelParticularsOnlyOnANewReport expects it to come over as an empty text.
        DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno, Modlno, typeofbody, Fuel, regladewgh) "
                        "VALUES (?, ?, ?, 'Petrol', '1500 kg')",
                        {transactionno, model, body});
    }

private Q_SLOTS:
    // Test mode points QStandardPaths at separate folders, so the user's own settings and data
    // stay untouched. It has to be on before the first path is asked for, hence once, ahead of all
    // tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        f.setUp();
        // The master rows go in under one transaction and are committed before a test opens its
        // window.
        Transaction fixture;
        test::addMasterRows();
        // Keys past 16 bits, and office codes that begin one another.
        test::addCompany(40000, "Bajaj Allianz GIC Ltd.");
        // Cut down to 16 bits, 70000 would turn into 4464 and find no office, so the tests notice
        // a key that is narrowed on its way.
        test::addOffice(70000, 40000, "BA0101", "Branch Office", "FC Road", "Pune");
        test::addOffice(70001, 40000, "BA0102", "Branch Office", "MG Road", "Pune");
        // Office 4 has the code 060411, with which this code begins, so a policy number starting
        // 0604112 fits both offices.
        test::addOffice(9, 1, "0604112", "Branch Office", "Court Road", "Kheda");
        test::addOffice(10, 2, "NI3001", "Divisional Office", "Ring Road", "Surat");
        // No office has the code KH1234, so a policy number of this office is found by seven
        // characters and not by six.
        test::addOffice(11, 2, "KH12345", "Branch Office", "Station Road", "Kheda");
        test::addMake(40001, "Mahindra");
        test::addModel(70002, 40001, "Scorpio N");
        test::addModel(70003, 40001, "XUV700");
        fixture.commit();
    }

    void cleanup()
    {
        f.tearDown();
        // These texts are shared by all lookups, so one left filled would reach the next lookup. A
        // key of "0" counts as none.
        QVERIFY(LookupKey.isEmpty() || LookupKey == "0");
        QVERIFY(LookupText.isEmpty() && LookupValue.isEmpty());
    }

    // ---- rules ---------------------------------------------------------------------------

    void metalDepreciationByAge_data()
    {
        // The rate changes at 184, 365, 730, 1095, 1460, 1825 and 3650 days, and the rows sit on
        // or next to those days. Between 15 and 25 there is no step of 20.
        QTest::addColumn<qint64>("days");
        QTest::addColumn<int>("rate");
        QTest::newRow("negative") << qint64(-30) << 0;
        QTest::newRow("183") << qint64(183) << 0;
        QTest::newRow("184") << qint64(184) << 5;
        QTest::newRow("364") << qint64(364) << 5;
        QTest::newRow("365") << qint64(365) << 10;
        QTest::newRow("729") << qint64(729) << 10;
        QTest::newRow("730") << qint64(730) << 15;
        QTest::newRow("1095 has no 20") << qint64(1095) << 25;
        QTest::newRow("1460") << qint64(1460) << 35;
        QTest::newRow("1824") << qint64(1824) << 35;
        QTest::newRow("1825") << qint64(1825) << 40;
        QTest::newRow("3649 five years of 40") << qint64(3649) << 40;
        QTest::newRow("3650") << qint64(3650) << 50;
        // In 16 signed bits 40000 would become -25536 and give 0 like the negative row, not 50.
        QTest::newRow("past 16 bits") << qint64(40000) << 50;
    }
    void metalDepreciationByAge()
    {
        QFETCH(qint64, days);
        QFETCH(int, rate);
        QCOMPARE(MetalDepByAge(days), rate);
    }

    void policyPeriodEnd_data()
    {
        // The period ends on the day before the same date a year later, so 15/03/2026 runs to
        // 14/03/2027.
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::newRow("mid March") << QDate(2026, 3, 15) << QDate(2027, 3, 14);
        QTest::newRow("New Year") << QDate(2026, 1, 1) << QDate(2026, 12, 31);
        // 29 February has no match in 2025 and counts as 1 March, the day before which is
        // 28/02/2025. Adding a year with QDate and then taking a day off would give 27/02/2025.
        QTest::newRow("leap day") << QDate(2024, 2, 29) << QDate(2025, 2, 28);
        QTest::newRow("after a leap day") << QDate(2024, 3, 1) << QDate(2025, 2, 28);
        // 01/03/2028 less one day is the 29th, as 2028 is a leap year.
        QTest::newRow("takes in a leap day") << QDate(2027, 3, 1) << QDate(2028, 2, 29);
        QTest::newRow("no start") << QDate() << QDate();
    }
    void policyPeriodEnd()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QCOMPARE(PolicyPeriodEnd(start), end);
    }

    void officeFromPolicyNumber_data()
    {
        QTest::addColumn<QString>("policyNo");
        QTest::addColumn<int>("office"); // 0 for none
        QTest::newRow("six characters") << "060411" << 4;
        // The first six characters, 060411, already name office 4, so office 9 with the longer
        // code 0604112 is not reached.
        QTest::newRow("shortest prefix wins") << "0604112/31/2026" << 4;
        // Six characters, KH1234, name no office, so the seventh is taken in and finds office 11.
        QTest::newRow("seven characters") << "KH12345/9" << 11;
        QTest::newRow("letter case ignored") << "ni3001/44/0001" << 10;
        QTest::newRow("key past 16 bits") << "BA0101-22" << 70000;
        // Shorter than the six characters of the shortest code, so no office can be found.
        QTest::newRow("five characters") << "06041" << 0;
        QTest::newRow("no office") << "999999/1" << 0;
    }
    void officeFromPolicyNumber()
    {
        QFETCH(QString, policyNo);
        QFETCH(int, office);
        const std::optional<OfficeWithInsurer> found = OfficeFromPolicyNo(policyNo);
        QCOMPARE(found ? found->branchautocode : 0, office);
    }

    // ---- lookups -------------------------------------------------------------------------

    void officePickOfTheChosenInsurer()
    {
        MotorReport* w = openReport("MOT");
        pick(w, "Companycode", "United India Insurance Co. Ltd.");
        // The master has to open on company 7, the insurer just picked. Row 2 of its offices is
        // office 4, which is what the cell shows once the master is closed.
        whenShown<Compbrch>([](Compbrch& c) {
            QCOMPARE(c.chosenCompany(), 7);
            c.officePicked(2);
            c.save();
            c.reject();
        });
        pressF2(w, "Branchautocode");
        QCOMPARE(w->fg()->valueOf("Branchautocode"), QString(officeLine4));
        QVERIFY(w->fg()->keyOf("Branchautocode").isEmpty()); // taken only when the entry is picked
        QCOMPARE(listTexts(w, "Branchautocode"),
                 QStringList({"060400  Regional Office Lal Darwaja Ahmedabad", officeLine4}));
        QVERIFY(w->fg()->grid()->isEditing()); // the editor is open again on the cell
        QCOMPARE(w->fg()->grid()->row(), w->fg()->rowOf("Branchautocode"));
    }

    void officePickWithoutInsurerOpensTheCompanyTab()
    {
        MotorReport* w = openReport("MOT");
        // Without an insurer there is no company whose offices could be shown, so the master
        // starts on its company tab. Nothing is chosen there, and both the cell and its list must
        // stay empty.
        whenShown<Compbrch>([](Compbrch& c) {
            QCOMPARE(c.C1Tab1()->currentIndex(), int(Compbrch::CompanyTab));
            QVERIFY(c.C1Tab1()->isTabEnabled(Compbrch::CompanyTab));
        });
        pressF2(w, "Branchautocode");
        QVERIFY(w->fg()->valueOf("Branchautocode").isEmpty());
        QVERIFY(w->fg()->field("Branchautocode")->list.isEmpty());
    }

    void companyPickHandsBackTheNameAndListsIt()
    {
        MotorReport* w = openReport("MOT");
        // The name is new, so the list must be read afresh for it to appear. The place of survey,
        // tested further down, keeps its old list after a save.
        whenShown<Compbrch>([](Compbrch& c) {
            c.CompanyName()->setText("ICICI Lombard GIC Ltd.");
            c.Command1(Compbrch::SaveButton)->click();
        });
        pressF2(w, "Companycode");
        QCOMPARE(w->fg()->valueOf("Companycode"), QString("ICICI Lombard GIC Ltd."));
        QVERIFY(listTexts(w, "Companycode").contains("ICICI Lombard GIC Ltd."));
        QVERIFY(!w->fg()->field("Companycode")->list.startsWith('|')); // pick-only
    }

    void makeAndModelPicks()
    {
        MotorReport* w = openReport("MOT");
        whenShown<MakeModel>([](MakeModel& m) {
            QCOMPARE(m.C1Tab1()->currentIndex(), int(MakeModel::MakeTab));
            m.makePicked(1);
            m.save();
        });
        pressF2(w, "Makeno");
        QCOMPARE(w->fg()->valueOf("Makeno"), QString("Hyundai"));
        // Picking the entry from the list gives the row the key of the make; the model master then
        // opens on make 12.
        pick(w, "Makeno", "Hyundai");
        whenShown<MakeModel>([](MakeModel& m) {
            QCOMPARE(m.C1Tab1()->currentIndex(), int(MakeModel::ModelTab));
            QCOMPARE(m.chosenMake(), 12);
            // Row 2 is the second model of the make, after "Creta SX".
            m.modelPicked(2);
            m.save();
        });
        pressF2(w, "Modlno");
        QCOMPARE(w->fg()->valueOf("Modlno"), QString("i20 Asta"));
        QCOMPARE(listTexts(w, "Modlno"), QStringList({"Creta SX", "i20 Asta"}));
    }

    void placePickClosesAndIsNotListedAgain()
    {
        MotorReport* w = openReport("MOT");
        const QString listBefore = w->fg()->field("Placeofsurvy")->list;
        whenShown<PlaceofMaster>([](PlaceofMaster& p) {
            // A filled key tells the master that it was opened as a lookup, so its save also
            // closes it.
            QCOMPARE(LookupKey, QString("1"));
            // The accented letters must come back to the cell unchanged.
            p.Placeofsurvey()->setText("Śrī Krishna Motors");
            p.Command1()->click();
        });
        pressF2(w, "Placeofsurvy");
        QCOMPARE(w->fg()->valueOf("Placeofsurvy"), QString("Śrī Krishna Motors"));
        QCOMPARE(w->fg()->field("Placeofsurvy")->list, listBefore);
    }

    void closingAMasterWithoutSaveKeepsTheCell()
    {
        MotorReport* w = openReport("MOT");
        w->fg()->setValue("Placeofsurvy", "Patel Auto Garage");
        // Planted to show that closing with Command4 does not carry an old value into the cell.
        // cleanup then checks that it is gone as well.
        LookupValue = "left over";
        whenShown<PlaceofMaster>([](PlaceofMaster& p) { p.Command4()->click(); });
        pressF2(w, "Placeofsurvy");
        QCOMPARE(w->fg()->valueOf("Placeofsurvy"), QString("Patel Auto Garage"));
    }

    void listMasterOnTheRowsFieldAndCaption_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("value");
        QTest::newRow("saved entry") << true << "Station wagon";
        QTest::newRow("closed without a save") << false << "Saloon";
    }
    void listMasterOnTheRowsFieldAndCaption()
    {
        QFETCH(bool, save);
        QFETCH(QString, value);
        MotorReport* w = openReport("MOT");
        w->fg()->setValue("typeofbody", "Saloon");
        // Left over from elsewhere: neither may reach this lookup.
        LookupKey = "7";
        LookupText = "left over";
        // With the planted key the master would close on its save, so isVisible() after save()
        // shows that the key was cleared before the master opened.
        whenShown<Combomaster>([save](Combomaster& c) {
            // The master gets the field's name, its caption and the cell's present text, so the
            // user starts from "Saloon".
            QCOMPARE(c.CurFieldName(), QString("typeofbody"));
            QCOMPARE(c.FieldName()->text(), QString("Type of Body"));
            QCOMPARE(c.Combolist()->text(), QString("Saloon"));
            if (save) {
                c.Combolist()->setText("Station wagon");
                c.save();
                QVERIFY(c.isVisible()); // no lookup key: the user leaves it
            }
            // Both rows leave by this button. After a save the new entry still goes to the cell;
            // without one the cell keeps "Saloon".
            c.Command4()->click();
        });
        pressF2(w, "typeofbody");
        QCOMPARE(w->fg()->valueOf("typeofbody"), value);
        QVERIFY(listTexts(w, "typeofbody").contains("Hatchback")); // the list read before the master
        QVERIFY(w->fg()->grid()->isEditing());
    }

    // ---- dependent lists -----------------------------------------------------------------

    void pickedParentListsItsOwnRowsOnly_data()
    {
        // The key column holds what the parent row must carry after the pick; the last column is
        // the child's whole list in its order.
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("offices of an insurer") << "Companycode" << "United India Insurance Co. Ltd." << "7"
                                               << "Branchautocode"
                                               << QStringList{"060400  Regional Office Lal Darwaja Ahmedabad", officeLine4};
        QTest::newRow("offices, key past 16 bits") << "Companycode" << "Bajaj Allianz GIC Ltd." << "40000"
                                                   << "Branchautocode"
                                                   << QStringList{"BA0101  Branch Office FC Road Pune",
                                                                  "BA0102  Branch Office MG Road Pune"};
        QTest::newRow("models of a make") << "Makeno" << "Hyundai" << "12" << "Modlno"
                                          << QStringList{"Creta SX", "i20 Asta"};
        QTest::newRow("models, key past 16 bits") << "Makeno" << "Mahindra" << "40001" << "Modlno"
                                                  << QStringList{"Scorpio N", "XUV700"};
    }
    void pickedParentListsItsOwnRowsOnly()
    {
        QFETCH(QString, parent);
        QFETCH(QString, entry);
        QFETCH(QString, key);
        QFETCH(QString, child);
        QFETCH(QStringList, listed);
        MotorReport* w = openReport("MOT");
        pick(w, parent, entry);
        QCOMPARE(w->fg()->keyOf(parent), key);
        // The whole list is compared, so an office of another insurer, such as 9, 10 or 11, would
        // fail the test.
        QCOMPARE(listTexts(w, child), listed);
        // A leading bar would mark a list that also takes typed text; a child's value has to come
        // from the list.
        QVERIFY(!w->fg()->field(child)->list.startsWith('|'));
    }

    void anotherInsurerTakesOutTheOffice_data()
    {
        // An office belongs to one insurer, so a new insurer empties both its key and its text.
        // Picking the same insurer again must leave office 4 alone.
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("officeKey");
        QTest::newRow("another insurer") << "Bajaj Allianz GIC Ltd." << "";
        QTest::newRow("the same insurer") << "United India Insurance Co. Ltd." << "4";
    }
    void anotherInsurerTakesOutTheOffice()
    {
        QFETCH(QString, second);
        QFETCH(QString, officeKey);
        MotorReport* w = openReport("MOT");
        pick(w, "Companycode", "United India Insurance Co. Ltd.");
        pick(w, "Branchautocode", officeLine4);
        QCOMPARE(w->fg()->keyOf("Branchautocode"), QString("4"));
        pick(w, "Companycode", second);
        QCOMPARE(w->fg()->keyOf("Branchautocode"), officeKey);
        QCOMPARE(w->fg()->valueOf("Branchautocode"), officeKey.isEmpty() ? QString() : QString(officeLine4));
    }

    void anotherMakeKeepsTheModel()
    {
        // Models differ from offices here: the row keeps "i20 Asta" with key 5 although the new
        // list of Mahindra models does not hold it.
        MotorReport* w = openReport("MOT");
        pick(w, "Makeno", "Hyundai");
        pick(w, "Modlno", "i20 Asta");
        pick(w, "Makeno", "Mahindra");
        QCOMPARE(w->fg()->keyOf("Modlno"), QString("5"));
        QCOMPARE(w->fg()->valueOf("Modlno"), QString("i20 Asta"));
        QCOMPARE(listTexts(w, "Modlno"), QStringList({"Scorpio N", "XUV700"}));
    }

    // ---- rows derived on entry -----------------------------------------------------------

    void policyNumberFillsInsurerAndOffice_data()
    {
        QTest::addColumn<QString>("policyNo");
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<QString>("office");
        QTest::addColumn<QString>("officeKey");
        QTest::newRow("shortest prefix") << "0604112/31/2026" << "United India Insurance Co. Ltd." << officeLine4 << "4";
        QTest::newRow("key past 16 bits") << "BA0102/7" << "Bajaj Allianz GIC Ltd."
                                          << "BA0102  Branch Office MG Road Pune" << "70001";
        // The text "kept" has no key and matches no office, so it stands out if an unmatched
        // number overwrites the row.
        QTest::newRow("no match keeps the rows") << "999999/1" << "National Insurance Co. Ltd." << "kept" << "";
        QTest::newRow("too short keeps the rows") << "06041" << "National Insurance Co. Ltd." << "kept" << "";
    }
    void policyNumberFillsInsurerAndOffice()
    {
        QFETCH(QString, policyNo);
        QFETCH(QString, insurer);
        QFETCH(QString, office);
        QFETCH(QString, officeKey);
        MotorReport* w = openReport("MOT");
        pick(w, "Companycode", "National Insurance Co. Ltd.");
        // Set after the insurer is picked, because a change of insurer can empty the office row.
        w->fg()->setValue("Branchautocode", "kept");
        type(w, "PolicyNo", policyNo);
        QCOMPARE(w->fg()->valueOf("Companycode"), insurer);
        QCOMPARE(w->fg()->valueOf("Branchautocode"), office);
        QCOMPARE(w->fg()->keyOf("Branchautocode"), officeKey);
        if (!officeKey.isEmpty()) {
            // Both insurers matched by the data have two offices, so two entries show that the
            // list followed the insurer found.
            QCOMPARE(listTexts(w, "Branchautocode").size(), 2);
            QVERIFY(listTexts(w, "Branchautocode").contains(office));
        }
    }

    void periodStartGivesTheEnd_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("a start") << QDate(2027, 3, 1) << "29/02/2028";
        // Taking the start out must empty the end too.
        QTest::newRow("no start") << QDate() << "";
    }
    void periodStartGivesTheEnd()
    {
        QFETCH(QDate, start);
        QFETCH(QString, end);
        MotorReport* w = openReport("MOT");
        // An old end is put in first; otherwise the row without a start would pass even if nothing
        // had been written.
        w->fg()->setValue("Periodtodate", "01/01/2000"); // every new start replaces it
        takeDate(w, "PeriodFromdate", start);
        QCOMPARE(w->fg()->valueOf("Periodtodate"), end);
    }

    void datesGiveYearAllotmentAndRate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("registration");
        QTest::addColumn<QDate>("accident");
        QTest::addColumn<bool>("accidentFirst");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("allotment");
        QTest::addColumn<int>("rate");
        const QDate reg(2020, 1, 1);
        const QDate acc(2026, 6, 15); // 2357 days on
        // 2357 days lie between 1825 and 3649, so the rate is 40 whichever date is taken first.
        QTest::newRow("final, registration first") << "MOT" << reg << acc << false << "2020" << "15/06/2026" << 40;
        QTest::newRow("final, accident first") << "MOT" << reg << acc << true << "2020" << "15/06/2026" << 40;
        // From 1 January to 4 July are 184 days, the first day of the 5 percent step.
        QTest::newRow("final, half a year") << "MOT" << QDate(2026, 1, 1) << QDate(2026, 7, 4) << false << "2026"
                                            << "04/07/2026" << 5;
        QTest::newRow("final, no accident date") << "MOT" << reg << QDate() << false << "2020" << "" << 0;
        QTest::newRow("final, no registration date") << "MOT" << QDate() << acc << false << "" << "15/06/2026" << 0;
        // A spot report still takes the year from the registration date, but neither the allotment
        // date nor the rate.
        QTest::newRow("spot") << "SPO" << reg << acc << false << "2020" << "" << 0;
    }
    void datesGiveYearAllotmentAndRate()
    {
        QFETCH(QString, kind);
        QFETCH(QDate, registration);
        QFETCH(QDate, accident);
        QFETCH(bool, accidentFirst);
        QFETCH(QString, year);
        QFETCH(QString, allotment);
        QFETCH(int, rate);
        MotorReport* w = openReport(kind);
        // Skips an invalid date altogether, so the row is left untouched and not cleared through
        // the editor.
        const auto takeAccident = [&] {
            if (accident.isValid())
                takeDate(w, "Dateandtimeofaccident", accident);
        };
        if (accidentFirst)
            takeAccident();
        if (registration.isValid())
            takeDate(w, "dateofregistration", registration);
        if (!accidentFirst)
            takeAccident();
        QCOMPARE(w->fg()->valueOf("MakeModalyear"), year);
        QCOMPARE(w->fg()->valueOf("dateofAlltmentofSurvey1"), allotment);
        QCOMPARE(w->IntDep, rate);
    }

    void rateNeedsBothDates_data()
    {
        QTest::addColumn<QDate>("accident");
        QTest::addColumn<QDate>("registration");
        QTest::addColumn<int>("rate");
        // These dates are 1096 days apart, as 29/02/2024 falls between them, which gives 25.
        QTest::newRow("both") << QDate(2026, 6, 15) << QDate(2023, 6, 15) << 25;
        QTest::newRow("no accident date") << QDate() << QDate(2023, 6, 15) << 99;
        QTest::newRow("no registration date") << QDate(2026, 6, 15) << QDate() << 99;
    }
    void rateNeedsBothDates()
    {
        QFETCH(QDate, accident);
        QFETCH(QDate, registration);
        QFETCH(int, rate);
        MotorReport* w = openReport("MOT");
        // No step has the rate 99, so finding it afterwards shows that Set_IntDep left the rate
        // alone.
        w->IntDep = 99;
        // An invalid QDate gives an invalid start of day, which stands for the date left out. UTC
        // keeps every day at 24 hours, so no clock change can shift the count.
        w->Set_IntDep(accident.startOfDay(Qt::UTC), registration.startOfDay(Qt::UTC));
        QCOMPARE(w->IntDep, rate);
    }

    // A vehicle registered on 01/01/2010, against accident dates on each side of every step;
    // the sheet's metal column follows.
    void metalRateFromRegistration2010_data()
    {
        QTest::addColumn<QDate>("accident");
        QTest::addColumn<int>("rate");
        const QDate registered(2010, 1, 1);
        // The last and the first day of each step are paired: 183 days give 03/07/2010 and 0,
        // while 184 give 04/07/2010 and 5.
        const QList<std::pair<qint64, int>> steps{{183, 0},   {184, 5},   {364, 5},   {365, 10},  {729, 10},
                                                  {730, 15},  {1094, 15}, {1095, 25}, {1459, 25}, {1460, 35},
                                                  {1824, 35}, {1825, 40}, {3649, 40}, {3650, 50}};
        for (const auto& [days, rate] : steps) {
            const QDate accident = registered.addDays(days);
            QTest::newRow(qPrintable(accident.toString(Qt::ISODate))) << accident << rate;
        }
        // One day before registration the count is -1, which must give 0.
        QTest::newRow("accident before registration") << QDate(2009, 12, 31) << 0;
    }
    void metalRateFromRegistration2010()
    {
        QFETCH(QDate, accident);
        QFETCH(int, rate);
        MotorReport* w = openReport("MOT");
        w->Set_IntDep(accident.startOfDay(Qt::UTC), QDate(2010, 1, 1).startOfDay(Qt::UTC));
        QCOMPARE(w->IntDep, rate);
        // Row 0 is the sheet's heading. The last percent sign in the pattern is plain text, so a
        // rate of 5 reads "Metal 5%".
        QCOMPARE(w->assessment()->AssessmentGrid()->textMatrix(0, AssessmentCol::Metal),
                 QStringLiteral("Metal %1%").arg(rate));
    }

    void modelParticularsOnlyOnANewReport_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("new report") << false;
        QTest::newRow("saved report") << true;
    }
    void modelParticularsOnlyOnANewReport()
    {
        QFETCH(bool, saved);
        // Report 1 has model 5 and is the source of the copied particulars. Report 2 has another
        // model and serves as the saved report that is opened.
        storeReport(1, 7, 4, 5, "Saloon");
        storeReport(2, 7, 4, 70002, "Jeep");
        MotorReport* w = openReport("MOT", saved ? 2 : 0);
        const QStringList fields{"typeofbody", "classofVehicle", "Fuel", "regladewgh"};
        // Every field starts as "typed", so one that is copied and one that is left alone can be
        // told apart, even where the copy is empty.
        for (const QString& field : fields)
            w->fg()->setValue(field, "typed");
        pick(w, "Makeno", "Hyundai");
        pick(w, "Modlno", "i20 Asta");
        // A stored Null comes over as an empty text.
        const QStringList copied{"Saloon", "", "Petrol", "1500 kg"};
        // The two lists go together by index: typeofbody takes "Saloon" and classofVehicle the
        // empty text.
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(w->fg()->valueOf(fields[i]), saved ? QString("typed") : copied[i]);
    }

    // ---- a saved report ------------------------------------------------------------------

    void savedReportShowsItsNamesAndLists()
    {
        // The report is stored with the keys of its insurer, office and model but with no make;
        // Mahindra and its key 40001 must be found through model 70002.
        storeReport(3, 7, 4, 70002);
        MotorReport* w = openReport("MOT", 3);
        QVERIFY(w);
        ParticularsGrid* fg = w->fg();
        QCOMPARE(fg->valueOf("Companycode"), QString("United India Insurance Co. Ltd."));
        QCOMPARE(fg->keyOf("Companycode"), QString("7"));
        QCOMPARE(fg->valueOf("Branchautocode"), QString(officeLine4)); // two blanks after the code
        QCOMPARE(fg->valueOf("Makeno"), QString("Mahindra"));
        QCOMPARE(fg->keyOf("Makeno"), QString("40001"));
        QCOMPARE(fg->valueOf("Modlno"), QString("Scorpio N"));
        // Opening the report fills both child lists, without a pick in the insurer or make row.
        QCOMPARE(listTexts(w, "Branchautocode"),
                 QStringList({"060400  Regional Office Lal Darwaja Ahmedabad", officeLine4}));
        QCOMPARE(listTexts(w, "Modlno"), QStringList({"Scorpio N", "XUV700"}));
    }

    void savedReportWithoutOfficeOrModelKeepsItsRows()
    {
        // Missing keys must leave the rows and their lists empty and still let the window open.
        storeHeader(4);
        MotorReport* w = openReport("MOT", 4);
        QVERIFY(w);
        QVERIFY(w->fg()->valueOf("Branchautocode").isEmpty());
        QVERIFY(w->fg()->valueOf("Modlno").isEmpty());
        QVERIFY(w->fg()->field("Branchautocode")->list.isEmpty());
        QVERIFY(w->fg()->field("Modlno")->list.isEmpty());
    }
};

// With the widgets module in use QTEST_MAIN creates a QApplication, without which no window could
// be made.
QTEST_MAIN(TestMotorLookups)
#include "tst_motorlookups.moc"
