/*
 * Drives the motor valuation window with mouse and keyboard and compares what it shows with what
 * the database holds. init() gives each test a fresh database with a small template, and open()
 * brings up the window on a new letter (id 0) or a stored one. A new letter is laid out from the
 * template and waits for Save_data(), whereas a finished cell edit in a stored letter, or in a
 * template row that has its group, goes to the database at once. The letter's grid is refilled
 * when the template changes, so rows are looked up by heading.
 */
#include "PacedTyping.h"
#include "ReceiptDriver.h"
#include "TypedNumbers.h"
#include "ValuationFixture.h"
#include "WindowGrab.h"

#include "claimreport/ReportHeadingLine.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBoxScript.h"
#include "valuation/MotorLetterStore.h"
#include "valuation/ValuationFormatPage.h"
#include "valuation/ValuationMotor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace vesk;
using test::ValuationFolder;

namespace {

void addFormat(int group, int srno, const QString& heading, const QString& value1, const QString& value2 = {})
{
    // Writes the row straight into the table, past the format page, so the group is not checked.
    // That lets addTemplate() store a row whose group does not exist. IdHed is left out, so the
    // table has to fill it.
    DbCon().execute(QStringLiteral("INSERT INTO ValuationFormat (GrouPiD, Srno, Leftheading, DefaultValue, DefaultValue2)"
                                   " VALUES (?, ?, ?, ?, ?)"),
                    {group, srno, heading, value1, value2});
}

// A template of two groups; its third group's row names a group that is gone.
void addTemplate()
{
    // In a fresh database the groups get the ids 1 and 2.
    // aNewRowTakesTheGroupAboveAndAPickReplacesIt() expects the 1, so keep this order.
    const int vehicle = ValuationFolder::addGroup(QStringLiteral("Particulars of the vehicle"));
    const int condition = ValuationFolder::addGroup(QStringLiteral("Condition of the vehicle"));
    addFormat(vehicle, 1, QStringLiteral("Registration No."), QString());
    addFormat(vehicle, 2, QStringLiteral("Make and model"), QString());
    addFormat(condition, 1, QStringLiteral("Body"), QStringLiteral("Good"), QStringLiteral("Paint faded"));
    addFormat(condition, 2, QStringLiteral("Tyres"), QStringLiteral("Average"));
    addFormat(99, 1, QStringLiteral("Of a deleted group"), QString());
    // Headerdesc becomes the Description of a new letter, Footerdesc its Remark.
    DbCon().execute(QStringLiteral("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('Headerdesc', ?), ('Footerdesc', ?)"),
                    {QStringLiteral("As instructed we inspected the vehicle."), QStringLiteral("Issued without prejudice.")});
}

int rowOfHeading(const VeskGrid& grid, const QString& heading)
{
    // Gives -1 when no row has the heading. A row number is good only until the grid is laid out
    // again.
    return test::rowOf(grid, ValuationMotor::HeadingCol, heading);
}

void clickTab(QTabWidget& tabs, int index)
{
    QTabBar* bar = tabs.tabBar();
    // A click in the middle of the tab, as a user turns the page; setCurrentIndex() would skip the
    // mouse events. Page 0 is the letter, page 1 the template.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

} // namespace

class TestValuationMotor : public QObject
{
    Q_OBJECT

    std::unique_ptr<ValuationMotor> open(qint32 id)
    {
        auto window = std::make_unique<ValuationMotor>();
        // 0 opens a new letter. The id must be set before show(), as nothing later names the
        // letter to load.
        window->m_ValuationID = id;
        window->resize(1200, 760);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        // Keys go to the widget with the focus, which needs an active window. Null makes the
        // caller's QVERIFY(w) fail instead of letting keys go astray.
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ValuationFolder>();
        m_script = std::make_unique<MessageBoxScript>();
        addTemplate();
    }
    void cleanup()
    {
        m_script.reset();
        m_folder.reset();
    }

    void aNewLetterIsLaidOutFromTheTemplate()
    {
        auto w = open(0);
        QVERIFY(w);
        VeskGrid& g = *w->valuationgrid();
        QCOMPARE(w->windowTitle(), QStringLiteral("Valuation Motor"));
        QCOMPARE(g.rows(), 1 + 2 + 4); // two heading rows and the four rows of existing groups
        QVERIFY(g.isHeadingRow(1));
        QCOMPARE(rowOfHeading(g, QStringLiteral("Of a deleted group")), -1);
        const int body = rowOfHeading(g, QStringLiteral("Body"));
        QCOMPARE(g.textMatrix(body, ValuationMotor::Value1Col), QStringLiteral("Good"));
        QCOMPARE(g.textMatrix(body, ValuationMotor::Value2Col), QStringLiteral("Paint faded"));
        // No letter is stored yet, so the number is 1; the year is that of the current date.
        QCOMPARE(w->heading()->reporttext()->text(),
                 QStringLiteral("VAL/MOT/1/%1").arg(QDate::currentDate().year()));
        QCOMPARE(w->Description()->toPlainText(), QStringLiteral("As instructed we inspected the vehicle."));
        QCOMPARE(w->Remark()->toPlainText(), QStringLiteral("Issued without prejudice."));
        QVERIFY(w->cmdsaveas()->isHidden());
    }

    // A template edit lays a new letter out again: the cells typed into keep their text, the
    // others follow the template.
    void aTemplateEditKeepsWhatWasTyped()
    {
        auto w = open(0);
        QVERIFY(w);
        VeskGrid& g = *w->valuationgrid();
        test::typeInto(*w->toname(), QStringLiteral("The Branch Manager"));
        QVERIFY(test::typeInCell(g, rowOfHeading(g, QStringLiteral("Registration No.")), ValuationMotor::Value1Col,
                                 QStringLiteral("GJ-01-AB-1234")));

        clickTab(*w->ValTab1(), 1);
        VeskGrid& f = *w->formatPage()->changeformatgrid();
        const int tyres = test::rowOf(f, ValuationFormatPage::HeadingCol, QStringLiteral("Tyres"));
        QVERIFY(test::typeInCell(f, tyres, ValuationFormatPage::Value1Col, QStringLiteral("Worn")));
        // Finishing the cell edit is enough: the new default is in the table without Save_data().
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT DefaultValue FROM ValuationFormat WHERE Leftheading = 'Tyres'"))
                     .toString(),
                 QStringLiteral("Worn"));

        // The typed number survives the new layout, while Tyres, never typed into, changes from
        // Average to Worn. Both rows are looked up afresh, since the layout may have moved them.
        QCOMPARE(g.textMatrix(rowOfHeading(g, QStringLiteral("Registration No.")), ValuationMotor::Value1Col),
                 QStringLiteral("GJ-01-AB-1234"));
        QCOMPARE(g.textMatrix(rowOfHeading(g, QStringLiteral("Tyres")), ValuationMotor::Value1Col), QStringLiteral("Worn"));
        QCOMPARE(w->toname()->text(), QStringLiteral("The Branch Manager"));
        QVERIFY(w->isNewLetter());
    }

    // In a database without groups a group typed into a new template row is not one: nothing
    // is stored, the typing is dropped and the message says F2 makes the group; the column's
    // hint says so too.
    void aTypedGroupThatIsNoneStoresNothing()
    {
        // Both tables are emptied before the window opens, so the page has neither a row to take a
        // group from nor a group to match.
        DbCon().execute(QStringLiteral("DELETE FROM ValuationFormat"));
        DbCon().execute(QStringLiteral("DELETE FROM GroupMaster"));
        auto w = open(0);
        QVERIFY(w);
        clickTab(*w->ValTab1(), 1);
        VeskGrid& f = *w->formatPage()->changeformatgrid();
        QTest::mouseClick(w->formatPage()->CmdAdrow(), Qt::LeftButton);
        QTRY_VERIFY(f.isEditing());
        const int row = f.rows() - 1;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Vehicle"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!f.isEditing());
        QCOMPARE(m_script->shown().size(), 1);
        QVERIFY2(m_script->shown().at(0).text.contains(QStringLiteral("F2")) &&
                     m_script->shown().at(0).text.contains(QStringLiteral("\"Vehicle\"")),
                 qPrintable(m_script->shown().at(0).text));
        // The refused group leaves its cell empty, while the heading typed below stays in its cell
        // though it is not stored either.
        QCOMPARE(f.textMatrix(row, ValuationFormatPage::GroupCol), QString());
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationFormat")), 0);

        // The row's other cells wait for its group.
        QVERIFY(
            test::typeInCell(f, row, ValuationFormatPage::HeadingCol, QStringLiteral("Registration No.")));
        // The second message: a heading in a row without a group is answered too, and still no row
        // is stored.
        QCOMPARE(m_script->shown().size(), 2);
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationFormat")), 0);
        QCOMPARE(f.textMatrix(row, ValuationFormatPage::HeadingCol), QStringLiteral("Registration No."));

        // cellRect() is in the grid's coordinates and the mouse event goes to the viewport, hence
        // the mapping. The hint is read once the mouse is over the group column.
        const QRect cell = f.cellRect(row, ValuationFormatPage::GroupCol);
        QTest::mouseMove(f.view()->viewport(), f.view()->viewport()->mapFrom(&f, cell.center()));
        QTRY_VERIFY(f.toolTipText().contains(QStringLiteral("F2")));
    }

    // "Add New Row" gives the new row the group above it; a group picked there replaces it.
    void aNewRowTakesTheGroupAboveAndAPickReplacesIt()
    {
        // Takes out the row without a group, so that the page ends with a row of the second group,
        // the one the new row is expected to take.
        DbCon().execute(QStringLiteral("DELETE FROM ValuationFormat WHERE GrouPiD = 99"));
        auto w = open(0);
        QVERIFY(w);
        clickTab(*w->ValTab1(), 1);
        VeskGrid& f = *w->formatPage()->changeformatgrid();
        QTest::mouseClick(w->formatPage()->CmdAdrow(), Qt::LeftButton);
        QTRY_VERIFY(f.isEditing());
        const int row = f.rows() - 1;
        QCOMPARE(f.editText(), QStringLiteral("Condition of the vehicle"));
        // "P" is enough to pick "Particulars of the vehicle", the one group that starts with it.
        // The cell then holds the group's id, 1, not its name.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("P"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!f.isEditing());
        QCOMPARE(m_script->shown().size(), 0);
        QCOMPARE(f.textMatrix(row, ValuationFormatPage::GroupCol), QStringLiteral("1"));
        // The picked group has serials 1 and 2 already, so the row gets 3. It is found by the
        // IdHed that storing put into the grid.
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT Srno FROM ValuationFormat WHERE IdHed = ?"),
                             {f.textMatrix(row, ValuationFormatPage::IdHedCol)})
                     .toInt(),
                 3);
    }

    // Opening and saving a letter again and again leaves its values as they were typed.
    void aSavedLetterReopensWithItsValuesAsTyped()
    {
        qint32 id = 0;
        {
            // The inner block closes this window, so the later ones read the letter from the
            // database and not from anything left open.
            auto w = open(0);
            QVERIFY(w);
            VeskGrid& g = *w->valuationgrid();
            test::typeInto(*w->toname(), QStringLiteral("The Branch Manager"));
            test::typeInto(*w->toadd(), QStringLiteral("Oriental Insurance, Pune"));
            test::typeInto(*w->fromnm(), QStringLiteral("Shri R. K. Patel"));
            test::typeInto(*w->NetAmount(), QStringLiteral("450000"));
            QVERIFY(test::typeInCell(g, rowOfHeading(g, QStringLiteral("Make and model")), ValuationMotor::Value1Col,
                                     QStringLiteral("Maruti Swift VXi")));
            w->Save_data();
            QCOMPARE(m_script->shown().size(), 0);
            id = w->m_ValuationID;
            QVERIFY(id > 0);
            // The letter list holds the letter just stored, under its headers.
            const VeskGrid& list = *w->OpenRecordgrid();
            QStringList headers;
            for (int c = 0; c < list.cols(); ++c)
                headers << list.textMatrix(0, c);
            QCOMPARE(headers, (QStringList{" No", "Valuation ID", "Report No.", "Report Date", "Valuater Name ",
                                           "Valuater Address", "Froms Name", "Froms Address"}));
            // The header row and the one letter; column 1 is its id and column 6 the Froms Name.
            QCOMPARE(list.rows(), 2);
            QCOMPARE(list.textMatrix(1, 1), QString::number(id));
            QCOMPARE(list.textMatrix(1, 6), QStringLiteral("Shri R. K. Patel"));
            // The four template rows. The two group headings of the grid are not stored as items.
            QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationTransaction")), 4);
        }
        // Each round opens a new window and saves without typing. The four items counted at the
        // end show that a save does not add to those already stored.
        for (int round = 0; round < 2; ++round) {
            auto w = open(id);
            QVERIFY(w);
            w->Save_data();
        }
        auto w = open(id);
        QVERIFY(w);
        VeskGrid& g = *w->valuationgrid();
        QCOMPARE(w->toname()->text(), QStringLiteral("The Branch Manager"));
        QCOMPARE(w->toadd()->text(), QStringLiteral("Oriental Insurance, Pune"));
        QCOMPARE(w->fromnm()->text(), QStringLiteral("Shri R. K. Patel"));
        QCOMPARE(w->NetAmount()->text(), QStringLiteral("450000"));
        QCOMPARE(g.textMatrix(rowOfHeading(g, QStringLiteral("Make and model")), ValuationMotor::Value1Col),
                 QStringLiteral("Maruti Swift VXi"));
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT DefaultValue FROM ValuationTransaction WHERE LeftHeading = 'Body'"))
                     .toString(),
                 QStringLiteral("Good"));
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationTransaction")), 4);
        QVERIFY(w->cmdsaveas()->isVisible());
        test::grabWindow(*w, QStringLiteral("ValuationMotor"));
        clickTab(*w->ValTab1(), 1);
        test::grabWindow(*w, QStringLiteral("ValuationMotor_ChangeFormat"));
    }

    // Mended: the total valuation typed is one whole number or it is refused, naming the
    // box, which keeps its total, the typed text back in it, selected; every key is typed into
    // it. The letter stores what the box shows.
    void typedTotalChecked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        // A refusal text means that the total is turned down and kept has to be typed after it; an
        // empty one that it is accepted. "+450500" is taken and shown without its sign. The
        // message names a number as it is, and puts what is no number in quotes.
        QTest::newRow("1000.75") << "1000.75" << "450000"
                                 << "\"Total Valuation\" cannot hold 1000.75: it holds whole rupees, no paise.";
        QTest::newRow("1.2.3") << "1.2.3" << "450000" << "\"Total Valuation\" cannot hold \"1.2.3\": it is not a number.";
        QTest::newRow("a reference")
            << "MOT/2026/VDR/00871"
            << "450000"
            << "\"Total Valuation\" cannot hold \"MOT/2026/VDR/00871\": it is not a number.";
        QTest::newRow("+450500") << "+450500" << "450500" << "";
    }
    void typedTotalChecked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        auto w = open(0);
        QVERIFY(w);
        test::typeInto(*w->toname(), QStringLiteral("The Branch Manager"));
        test::typeAndLeave(*w->NetAmount(), QStringLiteral("450000"));
        // Drops anything said so far, so that only the answer to the next entry is compared.
        m_script->clear();
        test::typeAndLeave(*w->NetAmount(), typed, Qt::Key_Return);
        QCOMPARE(test::messagesSaid(*m_script), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!refusal.isEmpty()) {
            // The refused text stays and is selected, so the keys that follow replace it. Were it
            // not selected, 450000 would be added to the old text.
            QCOMPARE(w->NetAmount()->text(), typed);
            QCOMPARE(w->NetAmount()->selectedText(), typed);
            QTest::keyClicks(w->NetAmount(), kept); // over the typed text
            QTest::keyClick(w->NetAmount(), Qt::Key_Return);
        }
        QCOMPARE(w->NetAmount()->text(), kept);
        w->Save_data();
        QCOMPARE(test::messagesSaid(*m_script), QStringList());
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Valuate FROM ValuationMaster")).toLongLong(), kept.toLongLong());
    }

    // A total refused as the user turns to the other page: its page comes back, the box with
    // the keyboard and the typed text selected, so that what is typed next replaces it there.
    void aTotalRefusedAsThePageTurnsBringsItsPageBack()
    {
        auto w = open(0);
        QVERIFY(w);
        test::typeInto(*w->toname(), QStringLiteral("The Branch Manager"));
        const QStringList refused{QStringLiteral("\"Total Valuation\" cannot hold \"End text\": it is not a number.")};
        m_script->clear();
        test::typeAndLeave(*w->NetAmount(), QStringLiteral("End text"));
        QTRY_COMPARE(m_script->shown().size(), 1);
        // The box must have the keyboard again before the tab is clicked, so that the click makes
        // the user leave it a second time and brings the second message.
        QTRY_COMPARE(QApplication::focusWidget(), w->NetAmount());
        clickTab(*w->ValTab1(), 1);
        QTRY_COMPARE(m_script->shown().size(), 2);
        QCOMPARE(test::messagesSaid(*m_script), refused + refused);
        QTRY_COMPARE(QApplication::focusWidget(), w->NetAmount());
        // The refusal undoes the page turn: page 0 is current again and the bad text selected,
        // ready to be typed over.
        QCOMPARE(w->ValTab1()->currentIndex(), 0);
        QCOMPARE(w->NetAmount()->selectedText(), QStringLiteral("End text"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("450000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->NetAmount()->text(), QStringLiteral("450000"));
    }

    // Values typed down the particulars in one burst, Tab between them: each in its cell, the
    // row's two values first, then the next row's.
    void valuesTypedWithTabKeepTheirCells()
    {
        auto w = open(0);
        QVERIFY(w);
        VeskGrid& g = *w->valuationgrid();
        const int first = rowOfHeading(g, QStringLiteral("Registration No."));
        const int second = rowOfHeading(g, QStringLiteral("Make and model"));
        // The next row must follow directly, as Tab is to lead from one to the other without a
        // heading row between.
        QVERIFY(first > 0 && second == first + 1);
        g.showCell(first, ValuationMotor::Value1Col);
        QWidget* viewport = g.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          viewport->mapFrom(&g, g.cellRect(first, ValuationMotor::Value1Col).center()));
        test::typeAtPace(QStringLiteral("MH12AB1234\tWhite\tMaruti Swift\t"));
        // Waits for the value typed last; the two before it are then in place as well. The tabs
        // lead from Value1 to Value2 of the first row, then to Value1 of the second.
        QTRY_COMPARE(g.textMatrix(second, ValuationMotor::Value1Col), QStringLiteral("Maruti Swift"));
        QCOMPARE(g.textMatrix(first, ValuationMotor::Value1Col), QStringLiteral("MH12AB1234"));
        QCOMPARE(g.textMatrix(first, ValuationMotor::Value2Col), QStringLiteral("White"));
    }

    void aStoredLetterStoresAFinishedEditAtOnce()
    {
        MotorLetterStore::Letter letter;
        letter.toName = QStringLiteral("The Branch Manager");
        const qint32 id = MotorLetterStore::save(letter, MotorLetterStore::templateRows()).id;
        auto w = open(id);
        QVERIFY(w);
        VeskGrid& g = *w->valuationgrid();
        QVERIFY(test::typeInCell(g, rowOfHeading(g, QStringLiteral("Tyres")), ValuationMotor::Value2Col,
                                 QStringLiteral("Spare missing")));
        // No Save_data() here: unlike a new letter, a stored one writes each edit as it is
        // finished.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT DefaultValue2 FROM ValuationTransaction WHERE LeftHeading = 'Tyres'"))
                     .toString(),
                 QStringLiteral("Spare missing"));
    }

    void aLetterWithoutAddresseeIsRefused()
    {
        auto w = open(0);
        QVERIFY(w);
        w->Save_data();
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, MotorLetterStore::NoToNameText);
        QVERIFY(w->isNewLetter());
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMaster")), 0);
    }

    void saveAsStoresACopyUnderTheNextNumber()
    {
        MotorLetterStore::Letter letter;
        letter.toName = QStringLiteral("The Branch Manager");
        // Number 40 and the year 2014 set the original apart from its copy, which must get 41, the
        // next id and the current year.
        letter.reportNo = QStringLiteral("40");
        letter.reportDate = QDate(2014, 5, 2);
        const qint32 id = MotorLetterStore::save(letter, MotorLetterStore::templateRows()).id;
        auto w = open(id);
        QVERIFY(w);
        QTest::mouseClick(w->cmdsaveas(), Qt::LeftButton);
        QCOMPARE(m_script->shown().size(), 0);
        QCOMPARE(w->m_ValuationID, id + 1);
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationTransaction")), 8);
        QCOMPARE(MotorLetterStore::load(id)->reportDate, QDate(2014, 5, 2));
        QCOMPARE(MotorLetterStore::load(id + 1)->reportNo, QStringLiteral("41"));
        QCOMPARE(MotorLetterStore::load(id + 1)->reportLeft,
                 QStringLiteral("VAL/MOT/41/%1").arg(QDate::currentDate().year()));
    }

    void theFormatTabStoresTheDefaultParagraphs()
    {
        auto w = open(0);
        QVERIFY(w);
        clickTab(*w->ValTab1(), 1);
        RichTextBox* header = w->formatPage()->RichTextBox1();
        header->setFocus();
        // Ctrl+End puts the cursor behind the existing text, so the typed words are added and not
        // put in front.
        QTest::keyClick(header, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(header, QStringLiteral(" Details follow."));
        // With the template page in front, Save_data() stores the default paragraphs and not the
        // letter: the new letter takes the text over, stays new, and ValuationMaster stays empty.
        w->Save_data();
        QCOMPARE(w->Description()->toPlainText(), QStringLiteral("As instructed we inspected the vehicle. Details follow."));
        QVERIFY(w->isNewLetter());
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMaster")), 0);
    }

private:
    std::unique_ptr<ValuationFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
};

QTEST_MAIN(TestValuationMotor)
#include "tst_valuationmotor.moc"
