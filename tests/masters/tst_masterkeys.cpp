/*
 * Types tab-separated text into master windows as key strokes, then asks the database whether the
 * save happened and the window or the focus whether the keys ended where they should. A
 * DialogEscape filter sits on the application during each test, so it sees Esc before the widget
 * that has the focus. Each test creates its MessageBoxScript before the window and requires at the
 * end that no message box was shown.
 */
#include "MasterFixture.h"
#include "PacedTyping.h"
#include "masters/Assessmentlabour.h"
#include "masters/Assessmentremarkmaster.h"
#include "masters/ELEMACHed.h"
#include "platform/db/Connection.h"
#include "platform/ui/DialogEscape.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// The master windows by the keyboard alone, as a typist goes through them.
class TestMasterKeys : public QObject
{
    Q_OBJECT

    static void showActive(QWidget& w)
    {
        // QApplication::focusWidget() is null while no window is active, and the typed keys would
        // then have no target, hence the wait. A failing QVERIFY leaves only this helper, and the
        // calling test runs on.
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        test::addMoreMasterRows();
        qApp->installEventFilter(&m_escape);
    }
    void cleanup()
    {
        // Taken off again after each test, because the filter object belongs to the test class and
        // lives through the whole run.
        qApp->removeEventFilter(&m_escape);
        m_folder.reset();
    }

    // Esc after the typed text was saved closes the window: nothing typed is left unsaved.
    void escAfterASaveCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // In the typed text a tab moves to the next widget and the final space presses the button
        // reached. Here three tabs lead from the remark to that button; in the next row one tab
        // each separates name, description and type, and two more lead on.
        QTest::newRow("Assessment Remark") << "Assessmentremarkmaster" << "Glass cracked\t\t\t "
                                           << "SELECT COUNT(*) FROM AssessmentRemark WHERE AsmtRemark = 'Glass cracked'";
        QTest::newRow("Part Labour Master") << "Assessmentlabour" << "Wind Shield\tLaminated\tG\t\t "
                                            << "SELECT COUNT(*) FROM AssSpairpartLabour WHERE PartLabour = 'Wind Shield' "
                                               "AND Description = 'Laminated' AND Type = 'G'";
    }
    void escAfterASaveCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        MessageBoxScript boxes;
        // Owns either window through the common base, while the branches keep a typed pointer for
        // the accessors that only their class has.
        std::unique_ptr<QDialog> w;
        if (window == QLatin1String("Assessmentlabour")) {
            auto* labour = new Assessmentlabour;
            w.reset(labour);
            showActive(*w);
            // No focus is set by hand here: "Wind Shield" reaches the name field only if changing
            // the tab puts the focus there.
            labour->C1Tab1()->setCurrentIndex(Assessmentlabour::MasterTab);
        } else {
            auto* remarks = new Assessmentremarkmaster;
            w.reset(remarks);
            showActive(*w);
            remarks->Remark()->setFocus();
        }
        test::typeAtPace(typed);
        QCOMPARE(test::countOf(stored), 1);
        // Sent to whichever widget the save left focused, since that is where a user's Esc would
        // arrive.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(boxes.shown().isEmpty());
    }

    // Misc./Eng./Fire Heading: Tab runs from the description to New and Save; the list comes
    // after Close.
    void aKindHeadingSavedByTabToSave()
    {
        MessageBoxScript boxes;
        ELEMACHed w;
        showActive(w);
        w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setFocus(Qt::TabFocusReason);
        // The letter F selects FIR in the combo box, which the Shiftto condition below confirms.
        // One tab leads to the description, two more to the button that the space presses.
        test::typeAtPace(QStringLiteral("F\tOrigin of fire\t\t "));
        QCOMPARE(test::countOf("SELECT COUNT(*) FROM HeadingMaster WHERE Heading = 'Origin of fire' AND Shiftto = 'FIR'"),
                 1);
        test::typeAtPace(QStringLiteral("\t\t\t\t")); // from the description, where a save leaves the keys
        // The focus is on the view inside the grid, which is a child widget, so the grid's name is
        // read from the parent.
        QCOMPARE(QApplication::focusWidget()->parentWidget()->objectName(), QStringLiteral("VSFlexGrid1"));
        QVERIFY(boxes.shown().isEmpty());
    }

private:
    std::unique_ptr<test::MasterFolder> m_folder;
    DialogEscape m_escape;
};

QTEST_MAIN(TestMasterKeys)
#include "tst_masterkeys.moc"
