/*
 * Exercises the PolicyHeading window and its store over a table that starts each test with eight
 * headings. Tests fill the controls, call Save_data() and compare the row count, the stored fields
 * and the store's mode. The mode steers the flow: in New mode a save adds a row and turns to Edit,
 * in which further saves update that row, while loadRow() and newHeading() switch between the two.
 * Refused or failed saves must leave both the rows and the mode alone. Message boxes are caught by
 * a script that has to exist before the save that raises them.
 */
#include "PacedTyping.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "common/FieldSize.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBoxScript.h"
#include "settings/PolicyHeading.h"
#include "settings/PolicyHeadingKinds.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

using namespace vesk;

// The report-heading window over the eight delivered headings.
class TestPolicyHeading : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // Must be gone before the folder, because the window works on the database opened through it.
    std::unique_ptr<PolicyHeading> m_window;

    // Eight before any save, so the tests expect 9 after an added heading and still 8 after an
    // update or a refusal.
    static int headingCount()
    {
        return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM PolicyHeading")).toInt();
    }
    // The column name goes into the SQL text, as it cannot be bound; the heading text is bound. A
    // heading that does not exist gives an empty text, which one test uses to show that an old
    // name is gone.
    static QString field(const QString& type, const QString& name)
    {
        return DbCon()
            .scalar(QStringLiteral("SELECT %1 FROM PolicyHeading WHERE PolicyType = ?").arg(name), {type})
            .toString();
    }
    // Finds a heading by its text in column 1, past the title row, so tests do not depend on the
    // sort order. Gives -1 if it is not listed.
    int gridRowOf(const QString& type) const
    {
        for (int r = 1; r < m_window->fg()->rows(); ++r)
            if (m_window->fg()->textMatrix(r, 1) == type)
                return r;
        return -1;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        // Built anew for each test, after the connection, so each one begins in New mode with the
        // delivered headings in the list.
        m_window = std::make_unique<PolicyHeading>();
    }
    void cleanup()
    {
        m_window.reset();
        m_folder.reset();
    }

    void opensOnSpotInNewMode()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Policy Heading (New Record)"));
        QCOMPARE(m_window->shiftto()->currentText(), QStringLiteral("SPO"));
        QCOMPARE(m_window->label3()->text(), QStringLiteral("Spot"));
        // The box shows "-" for now, but the save tests find the label of the chosen kind in that
        // field, not this text.
        QCOMPARE(m_window->saveRs()->text(), QStringLiteral("-"));
        QCOMPARE(m_window->billHeading()->text(), QStringLiteral("Survey Fee Bill"));
        QCOMPARE(m_window->store().mode(), PolicyHeadingStore::Mode::New);
        QCOMPARE(PolicyHeadingKinds::kinds().join(u','),
                 QStringLiteral("MOT,RIN,OPI,FIR,MAR,ENG,MIS,INV,PRI,SPO"));
        // Only the kinds listed can be chosen, so no other code can be typed in and reach the
        // Shiftto field.
        QVERIFY(!m_window->shiftto()->isEditable());
        // The list: the headings in the order of their texts, the code hidden.
        VeskGrid* fg = m_window->fg();
        // One title row and eight headings.
        QCOMPARE(fg->rows(), 9);
        QCOMPARE(fg->textMatrix(1, 1), QStringLiteral("Engineering Survey Report"));
        QCOMPARE(fg->textMatrix(8, 1), QStringLiteral("Theft Opinion Report"));
        // Column 2 holds the code. The last line has code 4, so the list follows the texts and not
        // the codes.
        QCOMPARE(fg->textMatrix(8, 2), QStringLiteral("4"));
        QVERIFY(fg->colHidden(2));
        // The boxes hold no more than their fields.
        QCOMPARE(m_window->policyType()->maxLength(), fieldSize("PolicyHeading", "PolicyType"));
        QCOMPARE(m_window->repNoText()->maxLength(), fieldSize("PolicyHeading", "RepNoText"));
        QCOMPARE(m_window->billHeading()->maxLength(), fieldSize("PolicyHeading", "BillHeading"));
    }

    void saveAddsSpotHeadingWithDefaults()
    {
        // Only two boxes are filled; the kind, the label and the bill title must be stored from
        // what the window opened with.
        m_window->policyType()->setText(QStringLiteral("Cattle Survey Report"));
        m_window->repNoText()->setText(QStringLiteral("CS-"));
        m_window->Save_data();
        QCOMPARE(headingCount(), 9);
        QCOMPARE(field("Cattle Survey Report", "Shiftto"), QStringLiteral("SPO"));
        QCOMPARE(field("Cattle Survey Report", "SaveRs"), QStringLiteral("Spot"));
        QCOMPARE(field("Cattle Survey Report", "BillHeading"), QStringLiteral("Survey Fee Bill"));
        QCOMPARE(field("Cattle Survey Report", "RepNoText"), QStringLiteral("CS-"));
        // The rich text box was left alone, yet its field gets an RTF document and not an empty
        // value.
        QVERIFY(field("Cattle Survey Report", "ReportHed").startsWith(QStringLiteral("{\\rtf")));
        QCOMPARE(m_window->store().mode(), PolicyHeadingStore::Mode::Edit);
        // Listed in its place in the order of the texts.
        QCOMPARE(m_window->fg()->rows(), 10);
        // "Cattle" sorts before "Engineering", which was first, so the new heading takes row 1 and
        // is not just added at the end.
        QCOMPARE(m_window->fg()->textMatrix(1, 1), QStringLiteral("Cattle Survey Report"));
    }

    void newThenTwoSavesAddsOneRowThenUpdatesIt()
    {
        m_window->newHeading();
        m_window->policyType()->setText(QStringLiteral("Crop Report"));
        m_window->Save_data();
        // The text itself changes between the saves, so the second one cannot find its row by it.
        // A save that lost track of the row would add a second heading and the count would be 10.
        m_window->policyType()->setText(QStringLiteral("Crop Loss Report"));
        m_window->Save_data();
        QCOMPARE(headingCount(), 9);
        QCOMPARE(field("Crop Loss Report", "Shiftto"), QStringLiteral("SPO"));
        QVERIFY(field("Crop Report", "Shiftto").isEmpty());
    }

    // Qt Test runs the function of the same name without _data once for each row of this table.
    void refusesEmptyOrBlankHeading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << ""
                               << "Please Enter Policy Heading Then Save ....."
                               << "Save Error";
        // Blanks are refused just like an empty text, but with a message and title of their own,
        // so the two cases are kept apart here.
        QTest::newRow("blanks") << "   "
                                << "Please Enter PolicyType "
                                << "Error save";
    }
    void refusesEmptyOrBlankHeading()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        MessageBoxScript script;
        m_window->policyType()->setText(text);
        m_window->Save_data();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, message);
        QCOMPARE(script.shown().first().title, title);
        QCOMPARE(script.shown().first().icon, MsgIcon::Critical);
        // Nothing was written and the mode is still New, so a corrected text would go in as a new
        // heading.
        QCOMPARE(headingCount(), 8);
        QCOMPARE(m_window->store().mode(), PolicyHeadingStore::Mode::New);
    }

    // Feeds the same two texts to the store, so both layers are held to one list of bad headings.
    void theStoreRefusesABlankHeadingItself_data() { refusesEmptyOrBlankHeading_data(); }
    void theStoreRefusesABlankHeadingItself()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Works on a store without any window, so the refusal cannot come from the window's check.
        // Here it arrives as an error, not as a message box.
        PolicyHeadingStore store;
        store.open();
        HeadingFields fields;
        fields.policyType = text;
        // A kind is filled in, which leaves the heading text as the value at fault.
        fields.shiftto = QStringLiteral("MIS");
        QVERIFY_VESK_ERROR(store.save(fields), ErrNo::ValueRequired);
        QCOMPARE(headingCount(), 8);
        QCOMPARE(store.mode(), PolicyHeadingStore::Mode::New);
    }

    void storesGroupLabelOfChosenKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        // The labels are compared letter for letter with the label shown and the SaveRs field, so
        // they must be spelled here exactly as the program stores them.
        QTest::newRow("PRI") << "PRI"
                             << "PREINSPECTION";
        QTest::newRow("INV") << "INV"
                             << "Invistigation";
        QTest::newRow("MIS") << "MIS"
                             << "Misclenious";
        QTest::newRow("MAR") << "MAR"
                             << "Marine";
        QTest::newRow("MOT") << "MOT"
                             << "Final";
    }
    void storesGroupLabelOfChosenKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        // On a list that cannot be edited this picks the matching entry, and the label beside it
        // must follow at once.
        m_window->shiftto()->setCurrentText(kind);
        QCOMPARE(m_window->label3()->text(), label);
        m_window->saveRs()->setText(QStringLiteral("whatever")); // never saved
        m_window->policyType()->setText(QStringLiteral("New Kind"));
        m_window->Save_data();
        // "whatever" was in the box, yet the label of the kind is what gets stored. For "MOT" that
        // is "Final".
        QCOMPARE(field("New Kind", "SaveRs"), label);
        QCOMPARE(field("New Kind", "Shiftto"), kind);
    }

    void doubleClickLoadsHeadingAndSaveUpdatesIt()
    {
        const int row = gridRowOf(QStringLiteral("Theft Opinion Report"));
        // Row 0 is the title row and -1 means not found, so either one would make the load below
        // pointless.
        QVERIFY(row > 0);
        // Called directly; no mouse event is sent, so what is tested is the loading itself.
        m_window->loadRow(row);
        QCOMPARE(m_window->store().mode(), PolicyHeadingStore::Mode::Edit);
        QCOMPARE(m_window->policyType()->text(), QStringLiteral("Theft Opinion Report"));
        QCOMPARE(m_window->shiftto()->currentText(), QStringLiteral("OPI"));
        QCOMPARE(m_window->label3()->text(), QStringLiteral("Opinion"));
        QCOMPARE(m_window->repNoText()->text(), QStringLiteral("TO-"));
        QCOMPARE(m_window->saveRs()->text(), QStringLiteral("Opinion"));
        // Trimmed, because the rich text may end in a line break that is not part of the heading.
        QCOMPARE(m_window->reportHed()->text().trimmed(), QStringLiteral("THEFT OPINION REPORT"));
        m_window->billHeading()->setText(QStringLiteral("Opinion Fee Bill"));
        m_window->Save_data();
        QCOMPARE(headingCount(), 8);
        // Looked up by code 4, the one listed for this heading, which shows that the loaded row
        // was changed and not some other.
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT BillHeading FROM PolicyHeading WHERE PolicyCode = 4"))
                     .toString(),
                 QStringLiteral("Opinion Fee Bill"));
    }

    // Typed down the form, the bill title the window proposed takes the keys after it, and
    // the Save reached by Tab stores it so.
    void theProposedBillTitleTakesWhatIsTypedAfterIt()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::mouseClick(m_window->policyType(), Qt::LeftButton);
        // "MC/" goes into the second box, the double tab passes the next stop, and " 2026" lands
        // in the bill title. Had Tab selected the proposed text, the typing would have replaced it
        // and left " 2026" alone. "Surveyors" goes to the stop after that, and the last tab
        // reaches the button.
        test::typeAtPace(QStringLiteral("Marine Cargo Survey Report\tMC/\t\t 2026\tSurveyors\t"));
        QCOMPARE(m_window->billHeading()->text(), QStringLiteral("Survey Fee Bill 2026"));
        QCOMPARE(QApplication::focusWidget(), m_window->navigat1(0));
        // Space presses the focused button, so the ninth row proves that the button saves, without
        // calling Save_data() directly.
        QTest::keyClick(m_window->navigat1(0), Qt::Key_Space);
        QCOMPARE(headingCount(), 9);
        QCOMPARE(field(QStringLiteral("Marine Cargo Survey Report"), QStringLiteral("BillHeading")),
                 QStringLiteral("Survey Fee Bill 2026"));
        QCOMPARE(field(QStringLiteral("Marine Cargo Survey Report"), QStringLiteral("RepNoText")),
                 QStringLiteral("MC/"));
    }

    void newKeepsKindAndEmptiesTheRest()
    {
        // Loading first puts the window into Edit mode with kind "FIR", so both the kept kind and
        // the return to New can be told from the opening state.
        m_window->loadRow(gridRowOf(QStringLiteral("Fire Survey Report")));
        m_window->newHeading();
        QVERIFY(m_window->policyType()->text().isEmpty());
        QVERIFY(m_window->repNoText()->text().isEmpty());
        QVERIFY(m_window->reportHed()->text().isEmpty());
        // Empty here, although a window just opened proposes "Survey Fee Bill": the proposal
        // belongs to opening, not to newHeading().
        QVERIFY(m_window->billHeading()->text().isEmpty());
        QCOMPARE(m_window->shiftto()->currentText(), QStringLiteral("FIR"));
        QCOMPARE(m_window->label3()->text(), QStringLiteral("Fire"));
        QCOMPARE(m_window->store().mode(), PolicyHeadingStore::Mode::New);
    }

    void failedSaveLeavesRowsAndModeAsTheyWere()
    {
        // Refuses inserts only, which is the statement a save in New mode needs.
        DbCon().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PolicyHeading "
                                       "BEGIN SELECT RAISE(ABORT, 'disk is locked'); END"));
        MessageBoxScript script;
        m_window->policyType()->setText(QStringLiteral("Never Stored"));
        m_window->Save_data();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Save Error"));
        QCOMPARE(headingCount(), 8);
        // Had the mode turned to Edit, the next save would try to update a row that was never
        // added; staying in New lets the retry insert it.
        QCOMPARE(m_window->store().mode(), PolicyHeadingStore::Mode::New);
        // Once the database takes rows again, the same save adds the heading.
        DbCon().execute(QStringLiteral("DROP TRIGGER refuse"));
        // The text is still in the box, so the retry needs no new input.
        m_window->Save_data();
        QCOMPARE(headingCount(), 9);
    }
};

QTEST_MAIN(TestPolicyHeading)
#include "tst_policyheading.moc"
