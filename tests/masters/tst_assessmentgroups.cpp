/*
 * Checks the assessment sub-group editor, the UserControl1 inside the AssMntgrp window, against
 * the rows the database comes with. Each test starts with thirteen delivered rows and a fourteenth
 * from addMoreMasterRows, so a newly saved group gets code 15. The tests call groupPicked,
 * newGroup and save directly, then read the controls and the table. A MessageBoxScript records the
 * messages where one is expected.
 */
#include "MasterFixture.h"
#include "masters/AssMntgrp.h"
#include "masters/AssessmentGroupStore.h"
#include "masters/UserControl1.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vesk;

// The assessment sub-groups: the delivered rows and their editor.
class TestAssessmentGroups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so codes and counts
    // start afresh.
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        test::addMoreMasterRows();
    }
    // Released here because the assignment in init builds the new folder before it destroys an old
    // one, and two would then exist at once.
    void cleanup() { m_folder.reset(); }

    void deliveredRowsMeetWhatTheAssessmentReadsOf()
    {
        // Limited to codes up to 13, since init has already added 14.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE Subgroupcode <= 13"), 13);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE Subgroupcode = 1 AND Groupcode = 1 "
                               "AND SubGroup = 'Parts' AND Sparlab = '(SPARE PART)'"),
                 1);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE Subgroupcode = 2 AND Groupcode = 2"), 1);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE SubGroup = 'Painting'"), 2);
        // The two Painting rows are pinned to codes 7 and 8, not just counted.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE SubGroup = 'Painting' AND Groupcode = 2 "
                               "AND Subgroupcode IN (7, 8)"),
                 2);
        // Dentaing is the stored spelling and is compared letter for letter; another spelling
        // would not match.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE Subgroupcode = 13 AND SubGroup = 'Dentaing' "
                               "AND Groupcode = 2"),
                 1);
        // Every delivered row's caption matches its main group.
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE (Groupcode = 1) <> (Sparlab = '(SPARE PART)') "
                               "OR (Groupcode = 1) <> (SubGroup = 'Parts')"),
                 0);
    }

    void protectionByNumber_data()
    {
        QTest::addColumn<int>("code");
        // The enum travels as int, which QTest can store and print without a registered type.
        QTest::addColumn<int>("protection");
        // The codes sit on both sides of each limit: 2 and 3, then 13 and 14.
        QTest::newRow("0") << 0 << int(AssessmentGroupStore::Protection::Closed);
        QTest::newRow("2") << 2 << int(AssessmentGroupStore::Protection::Closed);
        QTest::newRow("3") << 3 << int(AssessmentGroupStore::Protection::NameOnly);
        QTest::newRow("13") << 13 << int(AssessmentGroupStore::Protection::NameOnly);
        QTest::newRow("14") << 14 << int(AssessmentGroupStore::Protection::Free);
    }
    void protectionByNumber()
    {
        QFETCH(int, code);
        QFETCH(int, protection);
        QCOMPARE(int(AssessmentGroupStore::protectionOf(code)), protection);
    }

    void closedRowsAreDenied_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("sub-group 1") << 1;
        QTest::newRow("sub-group 2") << 2;
        // Row 0 holds no sub-group, yet it is refused with the same message as a closed one.
        QTest::newRow("heading row") << 0;
    }
    void closedRowsAreDenied()
    {
        QFETCH(int, row);
        // In place before the window is built, so a message raised on opening would count too.
        MessageBoxScript script;
        AssMntgrp w;
        w.Assgrp()->groupPicked(row);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Access denide"));
        QCOMPARE(script.shown().first().title, QStringLiteral("Vesk Darerezivi "));
        // The refused pick loads nothing: the editor is still ready for a new group.
        QVERIFY(w.Assgrp()->isNewMode());
        QVERIFY(w.Assgrp()->SubgroupName()->text().isEmpty());
    }

    void opensWithTheListAndSpareParts()
    {
        AssMntgrp w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Assessment group"));
        UserControl1* e = w.Assgrp();
        QCOMPARE(e->Combo1()->currentText(), QStringLiteral("(SPARE PART)"));
        // Index 12 is grid row 13, below the one heading row. Column 2 holds the name and column 5
        // the kind.
        QCOMPARE(test::gridColumn(*e->fggrp(), 2).at(12), QStringLiteral("Denting Labour"));
        QCOMPARE(test::gridColumn(*e->fggrp(), 5).at(12), QStringLiteral("Dentaing"));
        for (int col : {1, 3, 4})
            QVERIFY(e->fggrp()->colHidden(col));
    }

    void thirteenOpensLockedFourteenFree()
    {
        AssMntgrp w;
        UserControl1* e = w.Assgrp();
        e->groupPicked(13);
        QCOMPARE(e->openedCode(), 13);
        QCOMPARE(e->SubgroupName()->text(), QStringLiteral("Denting Labour"));
        QCOMPARE(e->Combo1()->currentText(), QStringLiteral("(LABOUR)"));
        QCOMPARE(e->Combo2()->currentText(), QStringLiteral("Dentaing"));
        // Code 13 is NameOnly: the name can be rewritten, while kind and main group stay as
        // stored.
        QVERIFY(!e->Combo1()->isEnabled());
        QVERIFY(!e->Combo2()->isEnabled());
        e->SubgroupName()->setText(QStringLiteral("Denting & Tinkering"));
        e->save();
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE Subgroupcode = 13 "
                               "AND SubgroupName = 'Denting & Tinkering' AND SubGroup = 'Dentaing' AND Groupcode = 2"),
                 1);
        e->groupPicked(14);
        QVERIFY(e->Combo2()->isEnabled());
        // Combo1 stays locked even for a free row, because the kind chosen in Combo2 sets it.
        QVERIFY(!e->Combo1()->isEnabled());
        // Back to a locked row first, so that newGroup has a lock to lift.
        e->groupPicked(13);
        e->newGroup();
        QVERIFY(e->Combo2()->isEnabled());
        QVERIFY(e->isNewMode());
    }

    void kindSetsTheMainGroup_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sparlab");
        QTest::addColumn<int>("groupcode");
        // Parts alone leads to main group 1; the three labour kinds share group 2.
        QTest::newRow("Parts") << "Parts" << "(SPARE PART)" << 1;
        QTest::newRow("Fiting") << "Fiting" << "(LABOUR)" << 2;
        QTest::newRow("Painting") << "Painting" << "(LABOUR)" << 2;
        QTest::newRow("Dentaing") << "Dentaing" << "(LABOUR)" << 2;
    }
    void kindSetsTheMainGroup()
    {
        QFETCH(QString, kind);
        QFETCH(QString, sparlab);
        QFETCH(int, groupcode);
        AssMntgrp w;
        UserControl1* e = w.Assgrp();
        e->SubgroupName()->setText(QStringLiteral("Body Shop"));
        e->Combo2()->setCurrentText(kind);
        QCOMPARE(e->Combo1()->currentText(), sparlab);
        e->save();
        // The editor stays on the row it just saved, which is why the second save below adds
        // nothing.
        QCOMPARE(e->openedCode(), 15);
        QCOMPARE(test::countOf(QStringLiteral("SELECT COUNT(*) FROM AssesmentGroup2 WHERE Subgroupcode = 15 AND "
                                              "SubgroupName = 'Body Shop' AND SubGroup = '%1' AND Sparlab = '%2' "
                                              "AND Groupcode = %3")
                                   .arg(kind, sparlab)
                                   .arg(groupcode)),
                 1);
        e->save(); // a second save rewrites the row
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2"), 15);
        // Grid row and code agree here because the codes run from 1 to 15 without a gap under one
        // heading row.
        QCOMPARE(e->fggrp()->row(), 15);
    }

    void saveWithoutKindIsRefusedAndEmptyNameAccepted()
    {
        MessageBoxScript script;
        AssMntgrp w;
        UserControl1* e = w.Assgrp();
        // Combo2 is left as it opens, with no kind chosen, so the name alone does not get the
        // group saved.
        e->SubgroupName()->setText(QStringLiteral("No kind"));
        e->save();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Please Select valid Group "));
        QCOMPARE(script.shown().first().title, QStringLiteral("Error"));
        QCOMPARE(script.shown().first().icon, MsgIcon::Critical);
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2"), 14);
        e->SubgroupName()->clear();
        // With a kind chosen the save goes through, although the name is now empty.
        e->Combo2()->setCurrentIndex(1);
        e->save();
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM AssesmentGroup2 WHERE SubgroupName = ''"), 1);
    }

    void closeClosesTheWindow()
    {
        AssMntgrp w;
        w.show();
        // Clicking the button also covers the link from the editor to the window that holds it.
        w.Assgrp()->Command3()->click();
        QVERIFY(!w.isVisible());
    }

private:
    std::unique_ptr<test::MasterFolder> m_folder;
};

// Makes the QApplication that widgets need and runs the slots. The moc include below is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestAssessmentGroups)
#include "tst_assessmentgroups.moc"
