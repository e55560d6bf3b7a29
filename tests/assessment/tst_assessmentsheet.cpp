#include "AssessmentFixture.h"
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "SheetEditing.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentRules.h"
#include "platform/grid/KeyCodes.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBoxKeys.h"
#include "platform/ui/WorkProgress.h"
#include "textservices/SpellingService.h"

#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace vesk;
using namespace vesk::AssessmentCol;

// The assessment sheet driven through its grid: what each commit stores and where the
// cursor goes, serials, row taxes, the delete question, the load of both sheets, the
// item search, the options and the add/less values.
class TestAssessmentSheet : public QObject
{
    Q_OBJECT

    test::AssessmentFixture f;

    VeskGrid& g() { return *f.m_grid; }

    // Edits a cell through its editor; "enter" ends it as Enter does.
    void commit(int row, int col, const QString& text, bool enter = true)
    {
        test::commitCell(g(), *f.m_sheet, row, col, text, enter);
    }

    // Picks a sub-group in the Under column by its heading.
    void pickGroup(int row, const QString& heading) { commit(row, Under, heading); }

    qint64 keyOf(int row) { return g().textMatrix(row, Autotrn).toLongLong(); }

    // A stored part row at row 1 of a fresh sheet.
    qint64 storeFirstPart(const QString& name = QStringLiteral("Bumper"))
    {
        commit(1, Particular, name);
        return keyOf(1);
    }

private Q_SLOTS:
    void init()
    {
        f.setUp();
        f.m_window->show();
    }
    void cleanup() { f.tearDown(); }

    // A load that runs long shows how far it is on the sheet's bar, which is hidden again after it.
    void longLoadShowsItsProgressOnTheBar()
    {
        for (int srno = 1; srno <= 5; ++srno)
            test::AssessmentFixture::addLine(1, 1, srno, QStringLiteral("Line %1").arg(srno));
        f.m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.m_window.get()));
        QVERIFY(f.m_progress->isHidden());
        int shownOf = 0;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (f.m_progress->isVisible())
                shownOf = f.m_progress->maximum();
        });
        watch.start();
        WorkProgress::setShowAfter(0); // the load counts as long
        f.m_sheet->Load_AssessmentGrid();
        WorkProgress::setShowAfter(400);
        watch.stop();
        QCOMPARE(f.m_grid->rows(), 7);
        QCOMPARE(shownOf, 5);
        QVERIFY(f.m_progress->isHidden());
    }

    void particularWithEnterStoresTheRowAndPreparesAnEntryRow()
    {
        const qint64 key = storeFirstPart();
        QVERIFY(key > 0);
        QCOMPARE(f.stored(key, "PartLabour").toString(), QStringLiteral("Bumper"));
        QCOMPARE(f.stored(key, "Modlno").toInt(), int(f.Model));
        QCOMPARE(f.stored(key, "srno").toInt(), 1);
        QCOMPARE(g().rows(), 3);
        QCOMPARE(g().textMatrix(2, Under), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(2, Qty), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(2, TaxType), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(2, Autotrn), QString());
        QCOMPARE(g().row(), 1);
        QCOMPARE(g().col(), int(Remark));
        QVERIFY(f.m_host.m_calls.contains(QStringLiteral("heading")));
        QVERIFY(f.m_host.m_calls.contains(QStringLiteral("totals")));
    }

    // Tab in the cell editor ends the edit as Enter does; no editor opens in the next cell.
    void tabEndsTheEditAsEnterDoes()
    {
        g().setCurrentCell(1, Particular);
        g().editCell();
        g().setEditText(QStringLiteral("Bumper"));
        QLineEdit* editor = nullptr;
        for (auto* line : g().view()->viewport()->findChildren<QLineEdit*>())
            if (line->isVisible())
                editor = line;
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_VERIFY(keyOf(1) > 0);
        QCOMPARE(g().row(), 1);
        QCOMPARE(g().col(), int(Remark));
        QVERIFY(!g().isEditing());
    }

    // Lines typed one after another as a person types them, Enter after each value: every
    // value lands in its column and is stored, on the first line, on lines whose Qty shows
    // the default 1 (Enter on the remark goes on to the estimate), on labour lines, on a part
    // line after them and on a line not allowed.
    void linesTypedInARowLandInTheirColumns()
    {
        DbCon().execute(QStringLiteral("INSERT INTO AssessmentRemark (AsmtRemark, DELITM) VALUES ('Not covered', 1)"));
        f.makeSheet();
        f.m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.m_window.get()));
        g().setCurrentCell(1, Particular);
        g().view()->setFocus();
        struct Line
        {
            QString group; // the first letter of a sub-group, typed in Under first
            QStringList typed; // particular, remark, Qty (typed only where Qty is empty), estimate, assessed
            int assessedCol;
            QString assessedField;
            int srno;
        };
        const QList<Line> lines{
            {{}, {"Bumper", "Dented", "2", "1500", "1400"}, Metal, "AssessedXdep", 1},
            {{}, {"Grille", "Broken", "1", "800", "750"}, Metal, "AssessedXdep", 2},
            {"L", {"Fitting", "Done", "1", "400", "350"}, Labour, "labour", 1},
            {{}, {"Painting", "", "1", "2000", "1800"}, Labour, "labour", 2},
            {"S", {"Mirror", "Not covered", "1", "600"}, Metal, "AssessedXdep", 3},
            {{}, {"Lamp", "Cracked", "1", "300", "280"}, Metal, "AssessedXdep", 4},
        };
        const QStringList fields{"PartLabour", "remark", "EQty", "Estimated"};
        int row = 1;
        for (const Line& line : lines) {
            if (!line.group.isEmpty()) {
                QTest::keyClick(g().view(), Qt::Key_Left);
                QTest::keyClick(g().view(), Qt::Key_Left);
                QCOMPARE(g().col(), int(Under));
                test::typeKeys(g(), line.group);
            }
            const bool qtyShown = !g().textMatrix(row, Qty).isEmpty();
            for (int i = 0; i < line.typed.size(); ++i) {
                if (i == 2 && qtyShown)
                    continue;
                QCOMPARE(g().row(), row);
                QCOMPARE(g().col(), i < 4 ? Particular + i : line.assessedCol);
                if (line.typed.at(i).isEmpty()) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QTRY_VERIFY(!g().isEditing());
                } else {
                    test::typeKeys(g(), line.typed.at(i));
                }
            }
            const qint64 key = keyOf(row);
            QVERIFY(key > 0);
            QCOMPARE(f.stored(key, "srno").toInt(), line.srno);
            for (int i = 0; i < fields.size(); ++i) {
                QCOMPARE(g().textMatrix(row, Particular + i), line.typed.at(i));
                QCOMPARE(f.stored(key, fields.at(i)).toString(), line.typed.at(i));
            }
            const QString assessed = line.typed.value(4);
            QCOMPARE(g().textMatrix(row, line.assessedCol), assessed);
            QCOMPARE(f.stored(key, line.assessedField).toDouble(), assessed.toDouble());
            ++row;
            QCOMPARE(g().row(), row);
            QCOMPARE(g().col(), int(Particular));
        }
        QCOMPARE(f.lineCount(), lines.size());
    }

    // Enter on the remark of a line whose Qty is given goes on to the estimate, with a remark
    // typed and with none; with Qty empty it goes to Qty.
    void remarkEnterLeadsPastAGivenQty_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("remark"); // empty: Enter alone
        QTest::addColumn<int>("toCol");
        QTest::newRow("Qty 1, remark typed") << "1" << "Dented" << int(Estimate);
        QTest::newRow("Qty 1, no remark") << "1" << "" << int(Estimate);
        QTest::newRow("Qty 3, no remark") << "3" << "" << int(Estimate);
        QTest::newRow("no Qty, remark typed") << "" << "Dented" << int(Qty);
        QTest::newRow("no Qty, no remark") << "" << "" << int(Qty);
    }
    void remarkEnterLeadsPastAGivenQty()
    {
        QFETCH(QString, qty);
        QFETCH(QString, remark);
        QFETCH(int, toCol);
        QVERIFY(QTest::qWaitForWindowActive(f.m_window.get()));
        g().setTextMatrix(1, Qty, qty);
        g().setCurrentCell(1, Particular);
        g().view()->setFocus();
        test::typeKeys(g(), QStringLiteral("Bumper"));
        QCOMPARE(g().col(), int(Remark));
        if (remark.isEmpty()) {
            QTest::keyClick(g().view(), Qt::Key_Return);
            QVERIFY(!g().isEditing());
        } else {
            test::typeKeys(g(), remark);
        }
        QCOMPARE(g().row(), 1);
        QCOMPARE(g().col(), toCol);
        // The figures typed next land in their columns.
        test::typeKeys(g(), QStringLiteral("2"));
        if (qty.isEmpty())
            test::typeKeys(g(), QStringLiteral("1500"));
        QCOMPARE(g().textMatrix(1, Estimate), qty.isEmpty() ? QStringLiteral("1500") : QStringLiteral("2"));
        QCOMPARE(g().col(), int(Metal));
        QCOMPARE(f.stored(keyOf(1), "remark").toString(), remark);
        QCOMPARE(f.stored(keyOf(1), "EQty").toString(), qty.isEmpty() ? QStringLiteral("2") : qty);
    }

    // After the last amount of a line the next line's particular is in view, the columns
    // left of the serial number not scrolled back in.
    void lastAmountKeepsTheParticularInView()
    {
        g().resize(420, 400);
        QVERIFY(QTest::qWaitForWindowActive(f.m_window.get()));
        storeFirstPart();
        g().setCurrentCell(1, Metal);
        g().view()->setFocus();
        test::typeKeys(g(), QStringLiteral("900"));
        QCOMPARE(g().row(), 2);
        QCOMPARE(g().col(), int(Particular));
        const auto* view = g().view();
        const int x = view->columnViewportPosition(Particular);
        QVERIFY(x >= 0 && x < view->viewport()->width());
        QVERIFY(view->columnViewportPosition(Under) < 0);
    }

    // Tab and Shift+Tab move from cell to cell and keep the focus in the grid, in an editor
    // or on a cell, at the end of a row and at the end of the sheet.
    void tabStaysInTheGrid_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed"); // typed first, the edit ended by the key
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("toRow"); // -1: anywhere in the grid
        QTest::addColumn<int>("toCol");
        QTest::newRow("on a cell") << 1 << int(Particular) << "" << int(Qt::Key_Tab) << 1 << int(Remark);
        QTest::newRow("back") << 1 << int(Remark) << "" << int(Qt::Key_Backtab) << 1 << int(Particular);
        QTest::newRow("in an editor") << 2 << int(Particular) << "Grille" << int(Qt::Key_Tab) << 2 << int(Remark);
        QTest::newRow("end of a row") << 1 << int(KO) << "" << int(Qt::Key_Tab) << 2 << int(Under);
        QTest::newRow("end of the sheet") << 2 << int(KO) << "" << int(Qt::Key_Tab) << -1 << -1;
    }
    void tabStaysInTheGrid()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        f.addLine(1, 1, 1, QStringLiteral("Bumper"));
        f.m_sheet->Load_AssessmentGrid();
        QVERIFY(QTest::qWaitForWindowActive(f.m_window.get()));
        g().setCurrentCell(row, col);
        g().view()->setFocus();
        const Qt::KeyboardModifiers shift = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        if (typed.isEmpty())
            QTest::keyClick(g().view(), Qt::Key(key), shift);
        else
            test::typeKeys(g(), typed, Qt::Key(key));
        QTRY_VERIFY(!g().isEditing());
        QCOMPARE(QApplication::focusWidget(), g().view());
        if (toRow >= 0) {
            QCOMPARE(g().row(), toRow);
            QCOMPARE(g().col(), toCol);
        }
    }

    void particularWithoutEnterStoresButStays()
    {
        commit(1, Particular, QStringLiteral("Bumper"), false);
        QVERIFY(keyOf(1) > 0);
        QCOMPARE(g().col(), int(Particular));
    }

    void commitStoresItsColumn_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("qty") << int(Qty) << "2" << "EQty" << QVariant("2");
        QTest::newRow("estimate with grouping") << int(Estimate) << "1,500" << "Estimated" << QVariant(1500.0);
        QTest::newRow("qty ass.") << int(QtyAss) << "1" << "AQty" << QVariant("1");
        QTest::newRow("glass") << int(Glass) << "200" << "NilDep" << QVariant(200.0);
        QTest::newRow("metal") << int(Metal) << "75.25" << "AssessedXdep" << QVariant(75.25);
        QTest::newRow("rubber") << int(Rubber) << "40.5" << "Assessed50dep" << QVariant(40.5);
        QTest::newRow("fibre") << int(Fiber) << "30" << "Assessed30dep" << QVariant(30.0);
        QTest::newRow("labour") << int(Labour) << "350" << "labour" << QVariant(350.0);
    }
    void commitStoresItsColumn()
    {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        const qint64 key = storeFirstPart();
        commit(1, col, text);
        if (value.typeId() == QMetaType::Double)
            QCOMPARE(f.stored(key, field).toDouble(), value.toDouble());
        else
            QCOMPARE(f.stored(key, field).toString(), value.toString());
        QCOMPARE(f.lineCount(), 1);
    }

    void tickClickStoresTheBox_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("field");
        QTest::newRow("end 23") << int(End23) << "Endorsment";
        QTest::newRow("del") << int(Del) << "DELITM";
        QTest::newRow("kept open") << int(KO) << "KO";
    }
    void tickClickStoresTheBox()
    {
        QFETCH(int, col);
        QFETCH(QString, field);
        const qint64 key = storeFirstPart();
        const int rows = g().rows();
        const QRect cell = g().cellRect(1, col);
        QTest::mouseClick(g().view()->viewport(), Qt::LeftButton, {},
                          g().view()->viewport()->mapFrom(&g(), cell.center()));
        QVERIFY(g().isChecked(1, col));
        QCOMPARE(f.stored(key, field).toBool(), true);
        QCOMPARE(g().rows(), rows);
        QCOMPARE(g().cell(GridCellProp::ForeColor, 1, Particular).value<QColor>() == QColor(255, 0, 0), col == Del);
    }

    // Enter on the estimate moves to Metal on a part row, to Labour on a labour row; with
    // the estimate accepted as assessed amount, it is shown there.
    void estimateMovesToTheClassOfItsGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shown");
        QTest::newRow("part") << "Spares" << false << int(Metal) << "";
        QTest::newRow("part, accepted") << "Spares" << true << int(Metal) << "900";
        QTest::newRow("labour, accepted") << "Labour Charges" << true << int(Labour) << "900";
    }
    void estimateMovesToTheClassOfItsGroup()
    {
        QFETCH(QString, group);
        QFETCH(bool, accept);
        QFETCH(int, col);
        QFETCH(QString, shown);
        f.m_settings->setTicked(AssessmentSettings::AutoAccept, accept);
        pickGroup(1, group);
        storeFirstPart();
        commit(1, Estimate, QStringLiteral("900"));
        QCOMPARE(g().row(), 1);
        QCOMPARE(g().col(), col);
        QCOMPARE(g().textMatrix(1, col), shown);
        QVERIFY(f.m_host.m_calls.contains(QStringLiteral("estimate")));
    }

    // A positive amount moves to the next row; a zero labour too; a negative one is refused and stays.
    void amountMovesOnOnlyWhenPositive_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("toCol");
        QTest::newRow("metal positive") << int(Metal) << "100" << 2 << int(Particular);
        QTest::newRow("metal negative") << int(Metal) << "-5" << 1 << int(Metal);
        QTest::newRow("labour zero") << int(Labour) << "0" << 2 << int(Particular);
    }
    void amountMovesOnOnlyWhenPositive()
    {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, toCol);
        storeFirstPart();
        commit(1, col, text);
        QCOMPARE(g().row(), row);
        QCOMPARE(g().col(), toCol);
    }

    void zeroAssessedQuantityMarksTheRowNotAllowed_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("keptOpen");
        QTest::addColumn<bool>("del");
        QTest::newRow("zero") << "0" << false << true;
        QTest::newRow("zero but kept open") << "0" << true << false;
        QTest::newRow("one") << "1" << false << false;
    }
    void zeroAssessedQuantityMarksTheRowNotAllowed()
    {
        QFETCH(QString, qty);
        QFETCH(bool, keptOpen);
        QFETCH(bool, del);
        const qint64 key = storeFirstPart();
        g().setChecked(1, KO, keptOpen);
        commit(1, QtyAss, qty);
        QCOMPARE(g().isChecked(1, Del), del);
        QCOMPARE(f.stored(key, "DELITM").toBool(), del);
        QCOMPARE(g().cell(GridCellProp::FontBold, 1, Particular).toBool(), del);
    }

    // A remark flagged "Is Delete" ticks Del; an unflagged one unticks it; an unknown one
    // leaves it.
    void remarkFromTheMasterSetsDel_data()
    {
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("del");
        QTest::newRow("flagged") << "Not covered" << false << true;
        QTest::newRow("unflagged") << "Dented" << true << false;
        QTest::newRow("unknown") << "Scratched" << true << true;
    }
    void remarkFromTheMasterSetsDel()
    {
        QFETCH(QString, remark);
        QFETCH(bool, before);
        QFETCH(bool, del);
        DbCon().execute(QStringLiteral("INSERT INTO AssessmentRemark (AsmtRemark, DELITM) VALUES ('Not covered', 1), "
                                       "('Dented', 0)"));
        f.makeSheet();
        f.m_window->show();
        storeFirstPart();
        g().setChecked(1, Del, before);
        commit(1, Remark, remark);
        QCOMPARE(g().isChecked(1, Del), del);
    }

    // The first row of a sub-group gets 1, the next new row 2 once the first is stored,
    // another sub-group starts at 1; a delete renumbers nothing.
    void serialsFollowTheSubGroup()
    {
        storeFirstPart(QStringLiteral("Bumper"));
        g().setCurrentCell(2, Particular);
        QCOMPARE(g().textMatrix(2, SrNo), QStringLiteral("2"));
        commit(2, Particular, QStringLiteral("Grille"));
        pickGroup(3, QStringLiteral("Labour Charges"));
        QCOMPARE(g().textMatrix(3, SrNo), QStringLiteral("1"));

        f.m_script->answer(MsgResult::Yes);
        f.m_sheet->Delete_AssessmentRow(1);
        QCOMPARE(g().textMatrix(1, SrNo), QStringLiteral("2"));
        pickGroup(2, QStringLiteral("Spares"));
        QCOMPARE(g().textMatrix(2, SrNo), QStringLiteral("3"));
    }

    // The sub-group decides the row's tax: type 1 for parts, type 3 for labour; a report
    // without a tax set asks for it first.
    void subGroupGivesTheDefaultRowTax_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("description");
        QTest::newRow("parts") << "Electrical Parts" << "1" << "VAT on parts";
        QTest::newRow("labour") << "Welding Labour" << "3" << "Service tax on labour";
    }
    void subGroupGivesTheDefaultRowTax()
    {
        QFETCH(QString, group);
        QFETCH(QString, type);
        QFETCH(QString, description);
        pickGroup(1, group);
        QCOMPARE(g().textMatrix(1, TaxType), type);
        QCOMPARE(g().textMatrix(1, TaxDescription), description);
        QVERIFY(!f.m_host.m_calls.contains(QStringLiteral("taxset")));
    }

    void reportWithoutTaxSetAsksForIt()
    {
        DbCon().execute(QStringLiteral("DELETE FROM AssTaxTran"));
        pickGroup(1, QStringLiteral("Labour Charges"));
        QVERIFY(f.m_host.m_calls.contains(QStringLiteral("taxset")));
    }

    void rowWithoutGroupIsSentToTheUnderColumn()
    {
        g().setTextMatrix(1, Under, {});
        commit(1, Particular, QStringLiteral("Bumper"));
        QCOMPARE(f.m_script->shown().first().text, AssessmentRules::NoGroup);
        QCOMPARE(f.lineCount(), 0);
        QCOMPARE(g().col(), int(Under));
    }

    void newReportRefusesEdits()
    {
        f.m_host.m_new = true;
        g().setCurrentCell(1, Particular);
        g().editCell();
        QVERIFY(!g().isEditing());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, AssessmentRules::EditRefused);
        QCOMPARE(f.m_script->shown().first().title, AssessmentRules::EditRefusedTitle);
    }

    // Yes deletes the stored row and its grid row; No leaves both and restores the look;
    // the only data row stays as an empty entry row.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("onlyRow");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rows");
        QTest::newRow("yes") << true << false << 0 << 2;
        QTest::newRow("no") << false << false << 1 << 3;
        QTest::newRow("yes, only row") << true << true << 0 << 2;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        QFETCH(bool, onlyRow);
        QFETCH(int, lines);
        QFETCH(int, rows);
        storeFirstPart();
        if (onlyRow)
            g().setRows(2);
        f.m_script->answer(yes ? MsgResult::Yes : MsgResult::No);
        f.m_sheet->Delete_AssessmentRow(1);
        const ShownMessage& asked = f.m_script->shown().last();
        QCOMPARE(asked.text, QStringLiteral("Are you sure do you want to delete this Part ?"));
        QCOMPARE(asked.title, QStringLiteral("Delete Estimate Row"));
        QCOMPARE(asked.icon, MsgIcon::Question);
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.defaultButton, MsgDefault::Second);
        QCOMPARE(f.lineCount(), lines);
        QCOMPARE(g().rows(), rows);
        if (!yes || onlyRow)
            QCOMPARE(g().cell(GridCellProp::BackColor, 1, Particular).value<QColor>(), QColor(255, 255, 255));
        if (onlyRow) {
            QCOMPARE(g().textMatrix(1, Particular), QString());
            QCOMPARE(g().textMatrix(1, Autotrn), QString());
        }
    }

    // Delete pressed on a stored line by mistake, then Enter on the question: the line stays.
    void enterAfterDeleteKeepsTheLine()
    {
        storeFirstPart();
        f.m_script.reset(); // the question is a real message box
        f.m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.m_window.get()));
        g().setCurrentCell(1, Particular);
        g().view()->setFocus();
        bool asked = false;
        QString question;
        test::whenModalShown<QMessageBox>(f.m_window.get(), asked, [&](QMessageBox& box) {
            question = box.text();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QTest::keyClick(g().view(), Qt::Key_Delete);
        QVERIFY(asked);
        QCOMPARE(question, QStringLiteral("Are you sure do you want to delete this Part ?"));
        QCOMPARE(f.lineCount(), 1);
        QCOMPARE(g().textMatrix(1, Particular), QStringLiteral("Bumper"));
    }

    // Delete pressed on a stored line's remark, the typist going on with the remark before
    // the question is read: no key answers it, none lands in a cell, and after No the line
    // and its remark are as they were.
    void aBurstAfterDeleteLeavesTheLineAndItsRemark()
    {
        storeFirstPart();
        const QString remark = g().textMatrix(1, Remark);
        f.m_script.reset(); // the question is a real message box
        f.m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.m_window.get()));
        QApplication::setActiveWindow(f.m_window.get());
        g().setCurrentCell(1, Remark);
        g().view()->setFocus();
        const int pause = MessageBoxKeys::pause();
        MessageBoxKeys::setPause(600000); // longer than any machine's burst
        QString question;
        bool openAfterKeys = false;
        // Delete and the remark in one burst: the question opens inside the key's release.
        QTimer::singleShot(0, this, [this] { QTest::keyClick(g().view(), Qt::Key_Delete); });
        test::typeAtPace(QStringLiteral("Yellow paint chipped"), 15, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            question = box->text();
            openAfterKeys = box->isVisible();
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        MessageBoxKeys::setPause(pause);
        QCOMPARE(question, QStringLiteral("Are you sure do you want to delete this Part ?"));
        QVERIFY(openAfterKeys);
        QCOMPARE(f.lineCount(), 1);
        QCOMPARE(g().textMatrix(1, Particular), QStringLiteral("Bumper"));
        QCOMPARE(g().textMatrix(1, Remark), remark);
        QVERIFY(!g().isEditing());
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM Assessment WHERE remark LIKE '%paint%' "
                                               "OR PartLabour LIKE '%paint%'")).toInt(),
                 0);
    }

    void deleteOfANewRowAsksNothing()
    {
        f.m_sheet->Delete_AssessmentRow(1);
        QVERIFY(f.m_script->shown().isEmpty());
    }

    // The chosen sheet loads in order with an entry row at its end; the addendum holds its
    // own rows, and rows saved there belong to it.
    void loadShowsTheChosenSheet()
    {
        test::AssessmentFixture::addLine(2, 2, 1, QStringLiteral("Fitting"), false, 400);
        test::AssessmentFixture::addLine(1, 1, 1, QStringLiteral("Bumper"), false, 1500, true,
                                         QStringLiteral("Cracked in two places"));
        test::AssessmentFixture::addLine(1, 1, 2, QStringLiteral("Mirror"), true, 300);
        f.m_sheet->Load_AssessmentGrid();
        QCOMPARE(g().rows(), 4);
        QCOMPARE(g().textMatrix(1, Particular), QStringLiteral("Bumper"));
        QCOMPARE(g().textMatrix(2, Particular), QStringLiteral("Fitting"));
        QCOMPARE(g().textMatrix(1, Metal), QString());
        QCOMPARE(g().textMatrix(0, Metal), QStringLiteral("Metal 15%"));
        QCOMPARE(g().cell(GridCellProp::ForeColor, 1, Particular).value<QColor>(), QColor(255, 0, 0));
        QVERIFY(!g().cell(GridCellProp::Picture, 1, Particular).value<QPixmap>().isNull());
        QVERIFY(g().cell(GridCellProp::Picture, 2, Particular).value<QPixmap>().isNull());
        QCOMPARE(g().textMatrix(3, Under), QStringLiteral("2"));
        QCOMPARE(g().textMatrix(3, Qty), QStringLiteral("1"));
        QCOMPARE(g().rowHeight(3), 500);
        QCOMPARE(g().row(), 3);
        QCOMPARE(g().col(), int(Particular));

        QSignalSpy switched(f.m_sheet, &AssessmentController::addendumChanged);
        f.m_sheet->setAddendum(true);
        QCOMPARE(switched.size(), 1);
        QCOMPARE(g().rows(), 3);
        QCOMPARE(g().textMatrix(1, Particular), QStringLiteral("Mirror"));
        commit(2, Particular, QStringLiteral("Grille"));
        QCOMPARE(f.stored(keyOf(2), "AddedDum").toBool(), true);
        QCOMPARE(f.stored(keyOf(2), "srno").toInt(), 3);

        f.m_sheet->setAddendum(false);
        QCOMPARE(g().rows(), 4);
        QCOMPARE(g().textMatrix(1, Particular), QStringLiteral("Bumper"));
    }

    // Rows written past the sheet's row set (an import, another window) are loaded and
    // stored through it: a loaded row's edit rewrites that row, a second load shows it.
    void loadFollowsRowsWrittenElsewhere()
    {
        const qint64 bumper = test::AssessmentFixture::addLine(1, 1, 1, QStringLiteral("Bumper"));
        f.m_sheet->Load_AssessmentGrid();
        QCOMPARE(keyOf(1), bumper);
        QCOMPARE(f.m_find->count(), 1);
        commit(1, Estimate, QStringLiteral("1200"));
        QCOMPARE(f.lineCount(), 1);
        QCOMPARE(f.stored(bumper, "Estimated").toDouble(), 1200.0);
        test::AssessmentFixture::addLine(1, 1, 2, QStringLiteral("Mirror"));
        f.m_sheet->Load_AssessmentGrid();
        QCOMPARE(g().textMatrix(2, Particular), QStringLiteral("Mirror"));
        QCOMPARE(g().textMatrix(1, Estimate), QStringLiteral("1200"));
        QCOMPARE(f.m_find->count(), 2);
    }

    void emptySheetShowsOneEntryRow()
    {
        f.m_sheet->setAddendum(true);
        QCOMPARE(g().rows(), 2);
        QCOMPARE(g().textMatrix(1, Under), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(1, Groupcode), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(1, SrNo), QStringLiteral("1"));
        QCOMPARE(g().textMatrix(1, Del), QStringLiteral("False"));
        QCOMPARE(g().rowHeight(1), 600);
        QCOMPARE(f.m_find->count(), 0);
    }

    // Choosing an item of the search list makes its row current on its Particular cell;
    // an item whose row is not in the grid leaves the cursor.
    void searchJumpsToTheItem()
    {
        test::AssessmentFixture::addLine(1, 1, 1, QStringLiteral("Bumper"));
        test::AssessmentFixture::addLine(1, 1, 2, QStringLiteral("Mirror"));
        test::AssessmentFixture::addLine(2, 2, 1, QStringLiteral("Fitting"));
        f.m_sheet->Open_Assessment();
        f.m_sheet->Load_AssessmentGrid();
        QCOMPARE(f.m_find->count(), 3);
        const int mirror = f.m_find->findText(QStringLiteral("Mirror"));
        Q_EMIT f.m_find->activated(mirror);
        QCOMPARE(g().row(), 2);
        QCOMPARE(g().col(), int(Particular));
        g().removeItem(1);
        g().setCurrentCell(2, Remark);
        Q_EMIT f.m_find->activated(f.m_find->findText(QStringLiteral("Bumper")));
        QCOMPARE(g().row(), 2);
        QCOMPARE(g().col(), int(Remark));
    }

    // The option removes the Particular and Remark lists and a later click brings them back;
    // a list of six characters or fewer leaves the column as it was.
    void optionRemovesAndRestoresTheLists()
    {
        DbCon().execute(QStringLiteral("INSERT INTO AssSpairpartLabour (PartLabour) VALUES ('Bumper'), ('Bonnet'), ('Bumper')"));
        DbCon().execute(QStringLiteral("INSERT INTO AssessmentRemark (AsmtRemark) VALUES ('Bent')"));
        f.makeSheet();
        QCOMPARE(g().colComboList(Particular), QStringLiteral("|Bonnet|Bumper"));
        QCOMPARE(g().colComboList(Remark), QString());
        f.m_settings->setTicked(AssessmentSettings::RemoveCombos, true);
        Q_EMIT f.m_settings->clicked();
        QCOMPARE(g().colComboList(Particular), QString());
        f.m_settings->setTicked(AssessmentSettings::RemoveCombos, false);
        Q_EMIT f.m_settings->clicked();
        QCOMPARE(g().colComboList(Particular), QStringLiteral("|Bonnet|Bumper"));
    }

    void optionsStartAsEveryWindowStarts_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("auto complete") << int(AssessmentSettings::AutoComplete) << true;
        QTest::newRow("auto accept") << int(AssessmentSettings::AutoAccept) << false;
        QTest::newRow("description box") << int(AssessmentSettings::ShowDescription) << false;
        QTest::newRow("previous value") << int(AssessmentSettings::ShowPrevious) << true;
        QTest::newRow("remove lists") << int(AssessmentSettings::RemoveCombos) << false;
    }
    void optionsStartAsEveryWindowStarts()
    {
        QFETCH(int, option);
        QFETCH(bool, ticked);
        AssessmentSettings settings;
        QCOMPARE(settings.isTicked(AssessmentSettings::Option(option)), ticked);
        QVERIFY(settings.FgSet()->rowHidden(AssessmentSettings::Unused));
    }

    // The description typed in the box goes into the row, its note picture and the store.
    void descriptionBoxStoresTheRowsDescription()
    {
        const qint64 key = storeFirstPart();
        g().setCurrentCell(1, Particular);
        f.m_sheet->Show_DescriptionBox();
        QVERIFY(f.m_descrip->isVisible());
        f.m_descrip->setPlainText(QStringLiteral("Both brackets broken"));
        f.m_sheet->Descrip_LostFocus();
        QVERIFY(!f.m_descrip->isVisible());
        QCOMPARE(g().textMatrix(1, Description), QStringLiteral("Both brackets broken"));
        QCOMPARE(f.stored(key, "DescriptionRtf").toString(), QStringLiteral("Both brackets broken"));
        QVERIFY(!g().cell(GridCellProp::Picture, 1, Particular).value<QPixmap>().isNull());
    }

    // A description typed at a fast typist's pace, with words the dictionary does not know:
    // the suggestions shown under them take no key and the box over the row stays open.
    void descriptionBoxTypedAtPaceStaysOpen()
    {
        SpellingService spelling;
        QVERIFY(spelling.loadDictionary());
        SpellingService::setShared(&spelling);
        struct Unshare { ~Unshare() { SpellingService::setShared(nullptr); } } unshare;
        const qint64 key = storeFirstPart();
        QVERIFY(QTest::qWaitForWindowActive(f.m_window.get()));
        g().setCurrentCell(1, Particular);
        f.m_sheet->Show_DescriptionBox();
        QTest::mouseClick(f.m_descrip->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(QApplication::focusWidget(), f.m_descrip);
        const QString text = QStringLiteral("Stenter bracket of Nashik make bent");
        const QList<QPointer<QWidget>> receivers = test::typeAtPace(text);
        QCOMPARE(receivers, QList<QPointer<QWidget>>(text.size(), f.m_descrip));
        QVERIFY(f.m_descrip->isVisible());
        QCOMPARE(f.m_descrip->toPlainText(), text);
        g().view()->setFocus();
        QTRY_VERIFY(!f.m_descrip->isVisible());
        QCOMPARE(g().textMatrix(1, Description), text);
        QCOMPARE(f.stored(key, "DescriptionRtf").toString(), text);
    }

    void metalHeadingFollowsTheRate()
    {
        f.m_host.m_intDep = 35;
        f.m_sheet->writeMetalHeading();
        QCOMPARE(g().textMatrix(0, Metal), QStringLiteral("Metal 35%"));
    }

    // Each commit stores all six values; nothing is stored while the report is new.
    void addLessValuesAreStoredAtOnce_data()
    {
        QTest::addColumn<bool>("newReport");
        QTest::addColumn<QString>("towing");
        QTest::addColumn<QString>("call");
        QTest::newRow("saved report") << false << "80.5" << "addless:addTwingchrg=80.5";
        QTest::newRow("new report") << true << "" << "";
    }
    void addLessValuesAreStoredAtOnce()
    {
        QFETCH(bool, newReport);
        QFETCH(QString, towing);
        QFETCH(QString, call);
        f.m_host.m_new = newReport;
        AddLessGrid grid(f.m_host);
        grid.Fgaddless()->setTextMatrix(1, 2, QStringLiteral("1,000"));
        grid.Fgaddless()->setTextMatrix(5, 2, QStringLiteral("80.5"));
        grid.Commit_AddLess(5);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT AddTwingchrg FROM FinalSheet2")).toString(), towing);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT LessExcess FROM PolicyMaster")).toDouble(), newReport ? 0.0 : 1000.0);
        QCOMPARE(f.m_host.m_calls.filter(QStringLiteral("addless")).join(QString()), call);
    }
};

QTEST_MAIN(TestAssessmentSheet)
#include "tst_assessmentsheet.moc"
