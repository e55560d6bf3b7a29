/*
 * Opens both valuation letter windows and checks what they have in common: declared names and
 * sizes, the heading line, and a Save As that is refused. The refusal tests store a letter
 * directly through its store, open a window on it, empty a field the copy cannot do without and
 * click the button; then window and database are compared with the letter as stored.
 * MessageBoxScript records the message boxes, so a refusal can be read from its list.
 */
#include "ValuationFixture.h"

#include "claimreport/ReportHeadingLine.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "valuation/MachineLetterStore.h"
#include "valuation/MotorLetterStore.h"
#include "valuation/ValuMachin.h"
#include "valuation/ValuationMotor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vesk;
using test::ValuationFolder;

// The frame both valuation letter windows share, seen through each of them: the names and
// the heading line each declares, and a refused copy that leaves the letter as it was.
class TestValuationLetterFrame : public QObject
{
    Q_OBJECT

    template <class Window> std::unique_ptr<Window> open(qint32 id)
    {
        auto window = std::make_unique<Window>();
        // The id has to be in place before show(), since nothing afterwards tells the window which
        // letter to load.
        window->open_id = id;
        window->resize(1100, 700);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        // QVERIFY returns without a value and so cannot stand in a function that returns a window;
        // null is handed back and the caller's QVERIFY(w) fails.
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ValuationFolder>();
        m_script = std::make_unique<MessageBoxScript>();
    }
    void cleanup()
    {
        // Taken down in the reverse of init(). Windows are locals of the tests and are already
        // gone by now, so none outlives the database it uses.
        m_script.reset();
        m_folder.reset();
    }

    void eachWindowHasTheNamesItDeclares()
    {
        // Neither window is shown in this test; the names, titles and size hints have to be there
        // from the constructor on.
        ValuMachin machine;
        QCOMPARE(machine.objectName(), QStringLiteral("ValuMachin"));
        QCOMPARE(machine.windowTitle(), QStringLiteral("Machine Valuation"));
        QCOMPARE(machine.sizeHint(), QSize(1000, 640));
        QCOMPARE(machine.heading()->reporttext()->objectName(), QStringLiteral("ReportLeft"));
        QCOMPARE(machine.heading()->reporttext()->maxLength(), 50);
        QCOMPARE(machine.heading()->reportno()->toolTip(), QStringLiteral("Report No."));
        QCOMPARE(machine.heading()->ReportDate()->toolTip(), QStringLiteral("Report Date"));

        ValuationMotor motor;
        QCOMPARE(motor.objectName(), QStringLiteral("ValuationMotor"));
        QCOMPARE(motor.windowTitle(), QStringLiteral("Valuation Motor"));
        QCOMPARE(motor.sizeHint(), QSize(1100, 720));
        QCOMPARE(motor.heading()->reporttext()->objectName(), QStringLiteral("reporttxt"));
        QCOMPARE(motor.heading()->reporttext()->maxLength(), 50);
        QCOMPARE(motor.heading()->reportno()->objectName(), QStringLiteral("valid"));
        QCOMPARE(motor.heading()->ReportDate()->objectName(), QStringLiteral("dtpick"));
        // isHidden() and not isVisible(): in a window never shown, its children count as not
        // visible, while isHidden() tells whether the box was hidden itself.
        QVERIFY(!motor.heading()->reportno()->isHidden());
    }

    void aRefusedMachineryCopyLeavesTheLetterAsItWas()
    {
        MachineLetterStore::Letter letter;
        letter.reportLeft = QStringLiteral("VAL/M/12/2014");
        letter.reportNo = QStringLiteral("12");
        letter.fors = QStringLiteral("The Divisional ");
        letter.froms = QStringLiteral("Patel");
        // A date years back makes a copy begun too early show: a new number or today's year would
        // differ from 12 and 2014.
        letter.reportDate = QDate(2014, 3, 1);
        const MachineLetterStore::Saved saved =
            MachineLetterStore::save(letter, {{0, "1", "Lathe", {}, "1", "1000"}});
        auto w = open<ValuMachin>(saved.id);
        QVERIFY(w);
        w->Froms()->clear();
        QTest::mouseClick(w->cmdsaveas(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, MachineLetterStore::NoForNameText);
        QCOMPARE(w->open_id, saved.id);
        QVERIFY(w->isStored());
        QVERIFY(w->cmdsaveas()->isEnabled());
        QCOMPARE(w->heading()->reportno()->text(), QStringLiteral("12"));
        QCOMPARE(w->heading()->reporttext()->text(), QStringLiteral("VAL/M/12/2014"));
        QCOMPARE(w->heading()->ReportDate()->date(), QDate(2014, 3, 1));
        // Row 0 holds the column headers, so 1 is the first machine; its id cell must still point
        // at the stored line.
        QCOMPARE(w->fg()->textMatrix(1, ValuMachin::TridCol), QString::number(saved.trids.first()));
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMain")), 1);
    }

    void aRefusedMotorCopyLeavesTheLetterAsItWas()
    {
        MotorLetterStore::Letter letter;
        letter.toName = QStringLiteral("The Branch Manager");
        letter.reportLeft = QStringLiteral("VAL/MOT/40/2014");
        letter.reportNo = QStringLiteral("40");
        letter.reportDate = QDate(2014, 5, 2);
        const qint32 id = MotorLetterStore::save(letter, {}).id;
        auto w = open<ValuationMotor>(id);
        QVERIFY(w);
        w->toname()->clear();
        QTest::mouseClick(w->cmdsaveas(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, MotorLetterStore::NoToNameText);
        // The letter was opened through open_id and is read back through m_ValuationID: in this
        // window both must give the same id.
        QCOMPARE(w->m_ValuationID, id);
        QVERIFY(!w->isNewLetter());
        QCOMPARE(w->heading()->reportno()->text(), QStringLiteral("40"));
        QCOMPARE(w->heading()->reporttext()->text(), QStringLiteral("VAL/MOT/40/2014"));
        QCOMPARE(w->heading()->ReportDate()->date(), QDate(2014, 5, 2));
        // Motor letters are stored in ValuationMaster, machine letters in ValuationMain.
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMaster")), 1);
    }

private:
    std::unique_ptr<ValuationFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
};

QTEST_MAIN(TestValuationLetterFrame)
#include "tst_valuationletterframe.moc"
