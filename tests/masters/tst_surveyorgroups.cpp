/*
 * Drives the surveyor and valuation group windows through their own boxes and methods, then
 * compares what they show with what the tables hold. A surveyor test fills boxes, calls save() and
 * counts matching rows, so a wrong insert or update shows as a wrong count. The group tests do the
 * same through Save_Group() and deleteGroup(), with MessageBoxScript recording the refusals. The
 * numbers expected, such as surveyor 3 and group 4, follow from the rows init() lays down, so they
 * hold only on a fresh folder.
 */
#include "MasterFixture.h"
#include "common/FieldSize.h"
#include "masters/GroupMaster.h"
#include "masters/Surveyour.h"
#include "masters/ValuationGroupStore.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace vesk;

// The surveyors, and the groups of the motor valuation letter.
class TestSurveyorGroups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so nothing saved by one case
    // shifts the numbers the next one expects.
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        test::addMoreMasterRows();
    }
    void cleanup() { m_folder.reset(); }

    void surveyorOpensAndEveryBoxIsFilledAfresh()
    {
        Surveyour w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Surveyor Master (New record)"));
        QCOMPARE(w.fg1()->textMatrix(0, 1), QStringLiteral("No."));
        QCOMPARE(test::gridColumn(*w.fg1(), 2), (QStringList{"R. K. Desai", "M. J. Shah"}));
        // Text left from before the pick. The picked surveyor has no e-mail, so the box must be
        // cleared and not just skipped.
        w.email2()->setText(QStringLiteral("left@over.in"));
        // Grid row 0 is the heading, so row 2 is the second surveyor.
        w.surveyorPicked(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Surveyor Master (Edit mode)"));
        QCOMPARE(w.Surname()->text(), QStringLiteral("M. J. Shah"));
        QCOMPARE(w.City()->currentText(), QStringLiteral("Vadodara"));
        QCOMPARE(w.mobile()->text(), QStringLiteral("9879054321"));
        QVERIFY(w.email2()->text().isEmpty());
        QCOMPARE(w.City()->lineEdit()->maxLength(), fieldSize("Surveyors", "city"));
        QCOMPARE(w.email2()->maxLength(), fieldSize("Surveyors", "emaill"));
    }

    void surveyorSavedThenRewrittenTheListStays()
    {
        Surveyour w;
        // An empty record is accepted and gets number 3. The window is then in edit mode, so the
        // next save() rewrites this row.
        w.save(); // every box empty
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Surveyors WHERE surno = 3 AND Surname = '' AND emaill = ''"), 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Surveyor Master (Edit mode)"));
        // The apostrophe must survive the save; the SQL literal below doubles it to match the same
        // name.
        w.Surname()->setText(QStringLiteral("A. B. D'Souza"));
        w.phone()->setText(QStringLiteral("0265-2331100"));
        w.phone2()->setText(QStringLiteral("0265-2331101"));
        w.mobile()->setText(QStringLiteral("9825099999"));
        w.email2()->setText(QStringLiteral("abd@survey.in"));
        w.City()->setEditText(QStringLiteral("Anand"));
        w.save();
        // Still three: a second insert would have made four.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Surveyors"), 3);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM Surveyors WHERE surno = 3 AND Surname = 'A. B. D''Souza' "
                               "AND phone = '0265-2331100' AND phone2 = '0265-2331101' AND mobile = '9825099999' "
                               "AND emaill = 'abd@survey.in' AND city = 'Anand'"),
                 1);
        // The heading and the two surveyors loaded at opening; saving does not add the third to
        // the list.
        QCOMPARE(w.fg1()->rows(), 3); // as it stood when the window opened
        w.newSurveyor();
        QVERIFY(w.IsNewSurveyor());
        QVERIFY(w.Surname()->text().isEmpty());
        QVERIFY(w.City()->currentText().isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Surveyor Master (New record)"));
    }

    void groupsListShowsOnlyTheCaptions()
    {
        GroupMaster w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Group Master"));
        // With no fixed rows the first group sits on row 0, so row 2 below is the third group.
        QCOMPARE(w.fg()->fixedRows(), 0);
        QCOMPARE(w.fg()->fixedCols(), 0);
        QVERIFY(w.fg()->colHidden(0));
        QCOMPARE(w.fg()->textMatrix(2, 1), QStringLiteral("Accessories"));
    }

    void newGroupTakesTheHighestPlusOneEvenWithATemplateRowOnZero()
    {
        test::addValuationTables();
        // saveGroup() takes 0 for a group not yet saved, so this row carries the unsaved group's
        // number. It must not make the save look like an edit of a group in use.
        test::addValuationUse(QStringLiteral("ValuationFormat"), 0);
        MessageBoxScript script;
        GroupMaster w;
        w.TxtGroupnm()->setText(QStringLiteral("Tyres"));
        w.Save_Group();
        QVERIFY(script.shown().isEmpty());
        // The table starts with groups 1 to 3, so the next is 4.
        QCOMPARE(w.TxtGroupid()->text(), QStringLiteral("4"));
        w.Save_Group(); // rewrites the same group
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM GroupMaster"), 4);
        // With 4 gone the highest is 3 again, so the next new group gets 4 once more.
        w.deleteGroup(); // the highest, asked nothing
        QVERIFY(script.shown().isEmpty());
        QVERIFY(w.TxtGroupid()->text().isEmpty());
        w.TxtGroupnm()->setText(QStringLiteral("Tyres & Tubes"));
        w.Save_Group();
        QCOMPARE(w.TxtGroupid()->text(), QStringLiteral("4"));
        QCOMPARE(test::gridColumn(*w.fg(), 1).last(), QStringLiteral("Tyres & Tubes"));
    }

    void firstGroupOfAnEmptyTableIsOne()
    {
        // The return value is the number given. Once 1 to 4 are deleted there is no highest number
        // left, and numbering starts at 1.
        QCOMPARE(ValuationGroupStore::saveGroup(0, QStringLiteral("x")), 4);
        for (int id : {1, 2, 3, 4})
            ValuationGroupStore::deleteGroup(id);
        QCOMPARE(ValuationGroupStore::saveGroup(0, QStringLiteral("Body")), 1);
    }

    void groupInUseIsRefused_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("editRefused");
        // A template row blocks both editing and deleting; a row in either of the other tables
        // blocks deleting alone.
        QTest::newRow("template row") << "ValuationFormat" << true;
        QTest::newRow("letter row") << "ValuationTransaction" << false;
        QTest::newRow("machinery line") << "ValuationMachinTran" << false;
    }
    void groupInUseIsRefused()
    {
        QFETCH(QString, table);
        QFETCH(bool, editRefused);
        test::addValuationTables();
        test::addValuationUse(table, 2);
        MessageBoxScript script;
        GroupMaster w;
        // Rows count from 0 here, so row 1 is group 2, the one put in use above.
        w.groupPicked(1);
        QCOMPARE(w.TxtGroupid()->text(), QStringLiteral("2"));
        QCOMPARE(w.TxtGroupnm()->text(), QStringLiteral("Engine"));
        w.TxtGroupnm()->setText(QStringLiteral("Engine & Gear Box"));
        w.Save_Group();
        // Called straight after the save, so the messages come in the order edit, delete.
        w.deleteGroup();
        QStringList texts;
        for (const ShownMessage& m : script.shown()) {
            texts << m.text;
            QCOMPARE(m.icon, MsgIcon::Critical);
        }
        QStringList expected;
        if (editRefused)
            expected << QStringLiteral(" This Record is Already In Use, You Can't Edit ! ");
        expected << QStringLiteral(" This Record is Already In Use, You Can't Delete ! ");
        QCOMPARE(texts, expected);
        // The row must survive the delete in all three cases, whether or not its name was changed.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM GroupMaster WHERE GroupID = 2"), 1);
    }

    void emptyGroupNameIsRefused()
    {
        MessageBoxScript script;
        GroupMaster w;
        w.Save_Group();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral(" Please Enter Group Name ! "));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM GroupMaster"), 3);
    }

private:
    std::unique_ptr<test::MasterFolder> m_folder;
};

QTEST_MAIN(TestSurveyorGroups)
#include "tst_surveyorgroups.moc"
