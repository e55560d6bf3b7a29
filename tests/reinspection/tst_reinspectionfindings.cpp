#include "PacedTyping.h"
#include "ReinspectionFixture.h"
#include "claimreport/ReportHeadingLine.h"
#include "feebill/FeeBillPage.h"
#include "motor/MotorReport.h"
#include "platform/richtext/RichTextBox.h"
#include "reinspection/PartFindingsPage.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

using namespace vesk;

namespace {

constexpr qint32 Final = 90;
using Fx = test::ReinspectionFixture;

// A saved motor final report on the fixture's office and model, with its dates; the
// assessment holds spare parts, one of them deleted, and two labour lines.
void addFinalReport(int spareParts, bool withAccidentDate = true)
{
    Transaction rows;
    DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, Shiftto, PolicyCode, "
                    "Companycode, Branchautocode, INSURED, INSUREDADDRESS, PolicyNo, Claimno, PeriodFromdate, "
                    "Periodtodate, Dateandtimeofaccident, dateofAlltmentofSurvey1, Dateandtimeofsurvey1, SurveyedBy, "
                    "PersonPresentDurngSurv) VALUES (?, 4, 'MF-4/2026', '2026-02-02', 'FIN', 1, ?, ?, "
                    "'Kiran Parmar', 'Satellite Road', 'POL-1', 'CLM-1', '2025-04-01', '2026-03-31', ?, "
                    "'2026-01-12', '2026-01-13', 'R. K. Shah', 'The insured')",
                    {Final, Fx::InsurerCode, Fx::OfficeKey, withAccidentDate ? QVariant("2026-01-10") : QVariant()});
    DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo, dateofregistration, Modlno, chassisno, "
                    "enginno, MakeModalyear, ODOMITER, classofVehicle) VALUES (?, 'GJ05 AB 1234', '2022-05-01', ?, "
                    "'CH-77', 'EN-77', '2022', '21,400 km', 'Private car')",
                    {Final, Fx::ModelKey});
    const auto line = [](int srno, int group, const QString& name, bool deleted) {
        DbCon().execute("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, remark, "
                        "DELITM) VALUES (?, ?, 1, ?, ?, ?, ?)",
                        {Final, group, srno, name, QStringLiteral("Replace"), deleted});
    };
    for (int i = 1; i <= spareParts; ++i)
        line(i, 1, QStringLiteral("Part %1").arg(i), false);
    line(spareParts + 1, 1, QStringLiteral("Deleted part"), true);
    line(1, 2, QStringLiteral("Denting labour"), false);
    line(2, 2, QStringLiteral("Painting labour"), false);
    rows.commit();
}

QList<ReinspectionReport*> reinspectionWindows(QMdiArea& area)
{
    QList<ReinspectionReport*> windows;
    for (QMdiSubWindow* sub : area.subWindowList())
        if (auto* w = qobject_cast<ReinspectionReport*>(sub->widget()))
            windows << w;
    return windows;
}

} // namespace

// The parts found at a re-inspection, the copy of a final report into a new re-inspection and
// the motor window's hand-over.
class TestReinspectionFindings : public QObject
{
    Q_OBJECT

    test::ReinspectionFixture f;

    MotorReport* openFinal(qint32 id)
    {
        auto* w = qobject_cast<MotorReport*>(ReportOpening::SurveyRepor(*f.m_area, QStringLiteral("MOT"), id));
        QApplication::setActiveWindow(f.m_area.get());
        return w;
    }

    // Types a part name into the findings row and ends the edit with Return.
    static void typePart(ReinspectionReport* w, int row, const QString& name)
    {
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::FindingsTab);
        VeskGrid* g = w->findings()->FgPD();
        g->setCurrentCell(row, PartFindingsPage::PartName);
        g->view()->setFocus();
        g->editCell();
        QWidget* editor = static_cast<GridView*>(g->view())->currentEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());
    }

    // A click on the cell, as a mouse gives it.
    static void clickCell(VeskGrid& g, int row, int col)
    {
        g.showCell(row, col);
        QWidget* viewport = g.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&g, g.cellRect(row, col).center()));
    }

    // Keys to the widget that has the focus, as a keyboard's go.
    static void typeKeys(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }

    static int headingRows(const ParticularsGrid& fg)
    {
        int headings = 0;
        for (int r = 1; r < fg.grid()->rows(); ++r)
            headings += fg.grid()->isHeadingRow(r) ? 1 : 0;
        return headings;
    }

    static int partRows(qint32 transactionno)
    {
        return DbCon()
            .scalar("SELECT COUNT(*) FROM Reinspectionpartdetails WHERE transactionno = ?", {transactionno})
            .toInt();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void aFinalReportHandedOverFillsANewReinspection()
    {
        addFinalReport(12);
        MotorReport* final = openFinal(Final);
        QVERIFY(final);
        QTest::mouseClick(final->PushButton5(), Qt::LeftButton);
        QCOMPARE(reinspectionWindows(*f.m_area).size(), 1);
        ReinspectionReport* r = reinspectionWindows(*f.m_area).first();
        QVERIFY(r->isNewReport());
        QCOMPARE(r->headingLine()->reporttext()->text(), QStringLiteral("RI-1/") + Fx::thisYear());
        ParticularsGrid* fg = r->fg();
        QCOMPARE(fg->valueOf("Companycode"), Fx::Insurer);
        QCOMPARE(fg->valueOf("Branchautocode"), Fx::Office);
        QCOMPARE(fg->valueOf("Makeno"), QString("Mahindra"));
        QCOMPARE(fg->valueOf("Modlno"), QString("Scorpio N"));
        QCOMPARE(fg->valueOf("INSURED"), QString("Kiran Parmar"));
        QCOMPARE(fg->valueOf("RegistereNo"), QString("GJ05 AB 1234"));
        QCOMPARE(fg->valueOf("Repnotext"), QString("MF-4/2026 Dated 02/02/2026"));
        QCOMPARE(fg->valueOf("Dateandtimeofaccident"), QString("10/01/2026"));
        QCOMPARE(fg->valueOf("PersonDuringSurvey"), QString("The insured"));
        QCOMPARE(fg->valueOf("Surveyors"), QString("R. K. Shah"));
        const QList<PartFindingsStore::Finding> parts = r->findings()->findings();
        QCOMPARE(parts.size(), 12);
        QCOMPARE(parts.first().partname, QString("Part 1"));
        QVERIFY(parts.first().replaced && !parts.first().salvageAvailable);
        QCOMPARE(parts.last().srno, QString("12"));
        // Nothing is stored before the save.
        QCOMPARE(f.rowsOf("PolicyMaster"), 1);
        QCOMPARE(f.rowsOf("Reinspectionpartdetails"), 0);

        r->Save_data();
        QVERIFY(!r->isNewReport());
        QCOMPARE(f.rowsOf("PolicyMaster"), 2);
        QCOMPARE(f.rowsOf("Reinspection"), 1);
        QCOMPARE(partRows(r->transactionno()), 12);
        QCOMPARE(f.stored("Reinspection", "Repnotext", r->transactionno()).toString(),
                 QString("MF-4/2026 Dated 02/02/2026"));
        // Its fee bill is addressed as the motor window's: insurer, address, division and code, city.
        r->feeBill()->Set_BillTo();
        QCOMPARE(r->feeBill()->txtbillto()->toPlainText(), QString("National Insurance Co. Ltd.\nRing Road\nDivisional Office NI3001\nSurat"));

        // Every hand-over opens a window of its own.
        QTest::mouseClick(final->PushButton5(), Qt::LeftButton);
        QCOMPARE(reinspectionWindows(*f.m_area).size(), 2);
        QCOMPARE(partRows(r->transactionno()), 12);
    }

    // The particulars of a re-inspection made from a final report stand without their
    // category headings, each row with its value, until the saved report is opened again.
    void aReinspectionFromAFinalReportHasNoHeadingRows()
    {
        addFinalReport(2);
        ReinspectionReport* typed = f.open();
        QVERIFY(headingRows(*typed->fg()) > 0);
        const int dataRows = typed->fg()->grid()->rows() - headingRows(*typed->fg());
        MotorReport* final = openFinal(Final);
        QTest::mouseClick(final->PushButton5(), Qt::LeftButton);
        ReinspectionReport* r = reinspectionWindows(*f.m_area).value(1);
        QVERIFY(r && r->isNewReport());
        ParticularsGrid* fg = r->fg();
        QCOMPARE(headingRows(*fg), 0);
        QCOMPARE(fg->grid()->rows(), dataRows);
        for (int row = 1; row < fg->grid()->rows(); ++row)
            QVERIFY(fg->rowAt(row));
        QCOMPARE(fg->valueOf("INSURED"), QString("Kiran Parmar"));
        QCOMPARE(fg->valueOf("Modlno"), QString("Scorpio N"));
        // A value typed into a row of the flat grid goes into that row.
        Fx::type(r, QStringLiteral("Placeofsurvy"), QStringLiteral("Udhna"));
        QCOMPARE(fg->valueOf("Placeofsurvy"), QString("Udhna"));
        r->Save_data();
        QVERIFY(!r->isNewReport());
        QCOMPARE(f.stored("PolicyMaster", "Placeofsurvy", r->transactionno()).toString(), QString("Udhna"));
        ReinspectionReport* again = f.open(r->transactionno());
        QVERIFY(headingRows(*again->fg()) > 0);
        QCOMPARE(again->fg()->valueOf("INSURED"), QString("Kiran Parmar"));
    }

    void aFinalReportWithoutSparePartsGivesOneBlankRow()
    {
        addFinalReport(0);
        MotorReport* final = openFinal(Final);
        QTest::mouseClick(final->PushButton5(), Qt::LeftButton);
        ReinspectionReport* r = reinspectionWindows(*f.m_area).value(0);
        QVERIFY(r);
        const QList<PartFindingsStore::Finding> parts = r->findings()->findings();
        QCOMPARE(parts.size(), 1);
        QVERIFY(parts.first().partname.isEmpty());
    }

    void theHandOverIsRefused_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("new final report") << false << "Please Save Final Report Then Export To Reinspection !"
                                          << "Export Cancel";
        QTest::newRow("no accident date") << true << "Please Enter valid Accident date then export " << "Confirm";
    }

    void theHandOverIsRefused()
    {
        QFETCH(bool, saved);
        QFETCH(QString, message);
        QFETCH(QString, title);
        if (saved)
            addFinalReport(2, false);
        MotorReport* final = openFinal(saved ? Final : 0);
        f.m_script->clear();
        QTest::mouseClick(final->PushButton5(), Qt::LeftButton);
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, message);
        QCOMPARE(f.m_script->shown().first().title, title);
        QVERIFY(reinspectionWindows(*f.m_area).isEmpty());
    }

    // Once saved, a part ended with Return and a tick are stored at once, and Delete removes
    // the stored part.
    void aSavedReportStoresItsPartsAtOnce()
    {
        ReinspectionReport* w = f.open();
        Fx::chooseInsurerAndVehicle(w);
        w->Save_data();
        const qint32 tn = w->transactionno();
        typePart(w, 1, "Front bumper");
        QCOMPARE(partRows(tn), 1);
        VeskGrid* g = w->findings()->FgPD();
        const qint64 id = g->textMatrix(1, PartFindingsPage::RowId).toLongLong();
        QVERIFY(id > 0);
        g->setCurrentCell(1, PartFindingsPage::Salvage);
        QTest::keyClick(g->view(), Qt::Key_Space);
        QCOMPARE(DbCon().scalar("SELECT salvage_available FROM Reinspectionpartdetails WHERE rentrnid = ?", {id}).toInt(),
                 0);
        g->setCurrentCell(1, PartFindingsPage::SrNo);
        QTest::keyClick(g->view(), Qt::Key_Delete);
        QCOMPARE(partRows(tn), 0);
        QCOMPARE(g->rows(), 2);
        QVERIFY(g->textMatrix(1, PartFindingsPage::PartName).isEmpty());
    }

    // A name of 51 characters picked from the list with the keyboard is cut to 50 with the
    // message; the stored row keeps its name until it is stored again.
    void aPickedPartNameLongerThanFiftyIsCutWithTheMessage()
    {
        const QString longName = QString(50, QLatin1Char('P')) + QLatin1Char('Q');
        DbCon().execute("INSERT INTO AssSpairpartLabour (PartLabour) VALUES (?)", {longName});
        ReinspectionReport* w = f.open();
        Fx::chooseInsurerAndVehicle(w);
        w->Save_data();
        typePart(w, 1, "Door");
        VeskGrid& g = *w->findings()->FgPD();
        QApplication::setActiveWindow(f.m_area.get());
        f.m_script->clear();
        clickCell(g, 1, PartFindingsPage::PartName);
        QWidget* viewport = g.view()->viewport();
        QTest::mouseDClick(viewport, Qt::LeftButton, {},
                           viewport->mapFrom(&g, g.cellRect(1, PartFindingsPage::PartName).center()));
        QTRY_VERIFY(g.isEditing());
        press(Qt::Key_Down); // the list's entries in turn: the empty one, then the name
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, QString("please fill only 50 character "));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Critical);
        QCOMPARE(g.textMatrix(1, PartFindingsPage::PartName), longName.left(50));
        QCOMPARE(DbCon().scalar("SELECT partname FROM Reinspectionpartdetails WHERE transactionno = ?",
                                {w->transactionno()}).toString(),
                 QString("Door"));
    }

    // Typed into a new report as a user types: a part, Tab, a remark, Enter. The message
    // comes once, as the grid takes the keyboard with its tab, before a key; nothing typed
    // replaces another cell, Enter on the last remark goes on to a row appended for the next
    // part, and after the first save typing on starts it; every part is stored.
    void partsTypedBeforeAndAfterTheFirstSaveAreAllStored()
    {
        ReinspectionReport* w = f.open();
        Fx::chooseInsurerAndVehicle(w);
        f.m_script->clear();
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::FindingsTab);
        VeskGrid& g = *w->findings()->FgPD();
        clickCell(g, 1, PartFindingsPage::PartName);
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, PartFindingsPage::NotSavedMessage);
        QCOMPARE(f.m_script->shown().first().title, QString("VESK"));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Critical);
        typeKeys("Front Bumper");
        press(Qt::Key_Tab);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(g.textMatrix(1, PartFindingsPage::PartName), QString("Front Bumper"));
        QCOMPARE(g.col(), int(PartFindingsPage::Replaced));
        clickCell(g, 1, PartFindingsPage::Remarks);
        typeKeys("fitted");
        press(Qt::Key_Return);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(g.textMatrix(1, PartFindingsPage::PartName), QString("Front Bumper"));
        QCOMPARE(g.textMatrix(1, PartFindingsPage::Remarks), QString("fitted"));
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.col(), int(PartFindingsPage::PartName));

        w->Save_data();
        QVERIFY(!w->isNewReport());
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.col(), int(PartFindingsPage::PartName));
        QApplication::setActiveWindow(f.m_area.get());
        g.view()->setFocus();
        typeKeys("Bonnet");
        press(Qt::Key_Return);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(DbCon().scalar("SELECT group_concat(partname, '|') FROM (SELECT partname FROM "
                                "Reinspectionpartdetails WHERE transactionno = ? ORDER BY rentrnid)",
                                {w->transactionno()}).toString(),
                 QString("Front Bumper|Bonnet"));
        QCOMPARE(DbCon().scalar("SELECT remark FROM Reinspectionpartdetails WHERE partname = 'Front Bumper'").toString(),
                 QString("fitted"));
    }

    // A new report's findings tab shown with row 1's part name current: the message comes as
    // the grid takes the keyboard, before a key, and a burst typed then goes whole into the cell.
    void typingStraightIntoANewReportsFindings()
    {
        ReinspectionReport* w = f.open();
        Fx::chooseInsurerAndVehicle(w);
        VeskGrid& g = *w->findings()->FgPD();
        QApplication::setActiveWindow(f.m_area.get());
        w->fg()->grid()->view()->setFocus();
        f.m_script->clear();
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::FindingsTab);
        QCOMPARE(QApplication::focusWidget(), g.view());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, PartFindingsPage::NotSavedMessage);
        test::typeAtPace(QStringLiteral("Bonnet\r"), 30);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(g.textMatrix(1, PartFindingsPage::PartName), QString("Bonnet"));
        QCOMPARE(g.col(), int(PartFindingsPage::Replaced));
        QCOMPARE(f.m_script->shown().size(), 1);
    }

    // Remarks typed in one burst down the list, Enter after each: each lands on its row, the
    // next row's remark when its part is given, a row is appended after the last, and text
    // typed on a tick box toggles nothing; in a new report, one made from a final report and
    // a saved one.
    void findingsTypedInABurstDownTheRemarks_data()
    {
        QTest::addColumn<QString>("report");
        QTest::newRow("new") << "new";
        QTest::newRow("made from a final report") << "final";
        QTest::newRow("saved") << "saved";
    }
    void findingsTypedInABurstDownTheRemarks()
    {
        QFETCH(QString, report);
        ReinspectionReport* w = nullptr;
        if (report == QStringLiteral("new")) {
            w = f.open();
            Fx::chooseInsurerAndVehicle(w);
        } else {
            addFinalReport(3);
            MotorReport* final = openFinal(Final);
            QTest::mouseClick(final->PushButton5(), Qt::LeftButton);
            w = reinspectionWindows(*f.m_area).value(0);
            QVERIFY(w);
            if (report == QStringLiteral("saved"))
                w->Save_data();
        }
        QVERIFY(w);
        QApplication::setActiveWindow(f.m_area.get());
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::FindingsTab);
        VeskGrid& g = *w->findings()->FgPD();
        const bool typedParts = report == QStringLiteral("new");
        const QList<bool> replacedBefore{g.isChecked(1, PartFindingsPage::Replaced)};
        clickCell(g, 1, typedParts ? PartFindingsPage::PartName : PartFindingsPage::Remarks);
        const QStringList remarks{"Dented and cracked", "Replaced with new one", "Fitted, not painted"};
        QString burst;
        for (int i = 0; i < remarks.size(); ++i) {
            if (typedParts)
                burst += QStringLiteral("Part %1\t\t\t").arg(i + 1);
            burst += remarks.at(i) + u'\r';
        }
        burst += QStringLiteral("Rear bumper\rpushed in"); // one blank: a toggle would show
        test::typeAtPace(burst, 15);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(g.rows(), 5);
        for (int i = 0; i < remarks.size(); ++i) {
            QCOMPARE(g.textMatrix(i + 1, PartFindingsPage::PartName), QStringLiteral("Part %1").arg(i + 1));
            QCOMPARE(g.textMatrix(i + 1, PartFindingsPage::Remarks), remarks.at(i));
            QCOMPARE(g.isChecked(i + 1, PartFindingsPage::Replaced), replacedBefore.first());
        }
        QCOMPARE(g.textMatrix(4, PartFindingsPage::PartName), QStringLiteral("Rear bumper"));
        QCOMPARE(g.row(), 4);
        QCOMPARE(g.col(), int(PartFindingsPage::Replaced));
        QVERIFY(g.isChecked(4, PartFindingsPage::Replaced)); // a blank row's box, untouched
        if (report == QStringLiteral("saved")) {
            QCOMPARE(DbCon().scalar("SELECT group_concat(remark, '|') FROM (SELECT remark FROM "
                                    "Reinspectionpartdetails WHERE transactionno = ? ORDER BY rentrnid)",
                                    {w->transactionno()}).toString(),
                     remarks.join(u'|'));
        }
    }

    // Parts typed down a saved report with Tab are stored in the order they stand, even when
    // a later row's box is ticked before the earlier row was stored any other way.
    void partsTypedWithTabAreStoredInTheirOrder()
    {
        ReinspectionReport* w = f.open();
        Fx::chooseInsurerAndVehicle(w);
        w->Save_data();
        QApplication::setActiveWindow(f.m_area.get());
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::FindingsTab);
        VeskGrid& g = *w->findings()->FgPD();
        clickCell(g, 1, PartFindingsPage::PartName);
        test::typeAtPace(QStringLiteral("Front Bumper\t\t\tReplaced with new\tHeadlamp LH\t "), 15);
        QTRY_VERIFY(!g.isChecked(2, PartFindingsPage::Replaced));
        QCOMPARE(DbCon().scalar("SELECT group_concat(partname, '|') FROM (SELECT partname FROM "
                                "Reinspectionpartdetails WHERE transactionno = ? ORDER BY rentrnid)",
                                {w->transactionno()}).toString(),
                 QStringLiteral("Front Bumper|Headlamp LH"));
    }

    // Enter on a tick box moves on to the next column, in a new report and a saved one.
    void enterOnATickBoxMovesOn_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("new") << false;
        QTest::newRow("saved") << true;
    }
    void enterOnATickBoxMovesOn()
    {
        QFETCH(bool, saved);
        ReinspectionReport* w = f.open();
        Fx::chooseInsurerAndVehicle(w);
        if (saved)
            w->Save_data();
        QApplication::setActiveWindow(f.m_area.get());
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::FindingsTab);
        VeskGrid& g = *w->findings()->FgPD();
        clickCell(g, 1, PartFindingsPage::PartName);
        test::typeAtPace(QStringLiteral("Bonnet\r\r\rloose fitting\r"), 15);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(g.textMatrix(1, PartFindingsPage::PartName), QString("Bonnet"));
        QCOMPARE(g.textMatrix(1, PartFindingsPage::Remarks), QString("loose fitting"));
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.col(), int(PartFindingsPage::PartName));
    }

    // A save leaves the cursor where it was, no row appended.
    void aSaveLeavesTheCursorOnItsCell()
    {
        ReinspectionReport* w = f.open();
        Fx::chooseInsurerAndVehicle(w);
        QApplication::setActiveWindow(f.m_area.get());
        w->C1Tab1()->setCurrentIndex(ReinspectionReport::FindingsTab);
        VeskGrid& g = *w->findings()->FgPD();
        clickCell(g, 1, PartFindingsPage::PartName);
        test::typeAtPace(QStringLiteral("Bonnet\r"), 15);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(g.col(), int(PartFindingsPage::Replaced));
        w->Save_data();
        QVERIFY(!w->isNewReport());
        QCOMPARE(g.rows(), 2);
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), int(PartFindingsPage::Replaced));
    }

    // Before the first save a part waits, saying so; the save stores it under the number it
    // takes, also when another report took the proposed number meanwhile.
    void aNewReportsPartsGoUnderTheNumberItsSaveTakes()
    {
        ReinspectionReport* w = f.open();
        Fx::chooseInsurerAndVehicle(w);
        const qint32 proposed = w->transactionno();
        f.m_script->clear();
        typePart(w, 1, "Bonnet");
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, PartFindingsPage::NotSavedMessage);
        QCOMPARE(f.m_script->shown().first().title, QString("VESK"));
        QCOMPARE(f.rowsOf("Reinspectionpartdetails"), 0);
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Shiftto) VALUES (?, 'FIN')", {proposed});
        w->Save_data();
        QCOMPARE(w->transactionno(), proposed + 1);
        QCOMPARE(partRows(proposed + 1), 1);
        QCOMPARE(partRows(proposed), 0);
    }
};

QTEST_MAIN(TestReinspectionFindings)
#include "tst_reinspectionfindings.moc"
