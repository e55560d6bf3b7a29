#include "GridFixture.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolTip>

using namespace vesk;

// What a user types into a grid's cells and lists: the texts kept, cut or refused, and where
// the keys go.
class TestGridTyping : public QObject, public test::GridFixture
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { resetGrid(); }

    // A cell opened for editing with its text shows it selected: what is typed replaces it, in a
    // text cell and in a drop-down that takes typing alike.
    void typingReplacesTheShownText_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("text") << QString();
        QTest::newRow("typed drop-down") << QString("|#11;New India|#12;Oriental");
    }
    void typingReplacesTheShownText()
    {
        QFETCH(QString, list);
        auto window = std::make_unique<QWidget>();
        VeskGrid* grid = gridInWindow(*window, list);
        grid->setTextMatrix(2, 1, QStringLiteral("Vehicle"));
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        grid->setCurrentCell(2, 1);
        grid->setFocus();
        grid->editCell();
        QVERIFY(grid->isEditing());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Engine"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!grid->isEditing());
        QCOMPARE(grid->textMatrix(2, 1), QStringLiteral("Engine"));
    }

    void keyFilterAndLengthLimit()
    {
        VeskGrid& grid = makeGrid();
        connect(&grid, &VeskGrid::keyPressEdit, this, [](int, int, int* ascii) {
            if (*ascii >= 'a' && *ascii <= 'z')
                *ascii = 0;
        });
        grid.setEditMaxLength(4);
        grid.setCurrentCell(1, 1);
        grid.editCell();
        QVERIFY(grid.isEditing());
        QTest::keyClicks(lineEditor(), "1a2b3c45");
        QCOMPARE(grid.editText(), QString("1234"));
        QTest::keyClick(lineEditor(), Qt::Key_Escape);
        QTRY_VERIFY(!grid.isEditing());
        QCOMPARE(grid.textMatrix(1, 1), QString()); // Escape leaves the cell as it was
        QCOMPARE(grid.lastEditEnd(), GridEditEnd::Escape);
    }

    // In a list cell the length limit holds for what is typed; an entry picked from the
    // list is taken whole, however long.
    void listCellLimitsTypingNotAPick()
    {
        VeskGrid& grid = makeGrid();
        grid.setColComboList(1, "|Bonnet|Windscreen");
        grid.setColEditMaxLength(1, 4);
        grid.setCurrentCell(1, 1);
        grid.editCell();
        QVERIFY(grid.isEditing());
        QTest::keyClicks(lineEditor(), "Doors");
        QCOMPARE(lineEditor()->text(), QString("Door"));
        QTest::keyClick(lineEditor(), Qt::Key_Escape);
        QTRY_VERIFY(!grid.isEditing());
        grid.editCell();
        QVERIFY(grid.isEditing());
        QTest::keyClick(lineEditor(), Qt::Key_Down);
        QTest::keyClick(lineEditor(), Qt::Key_Down);
        QTest::keyClick(lineEditor(), Qt::Key_Down);
        QTest::keyClick(lineEditor(), Qt::Key_Return);
        QTRY_VERIFY(!grid.isEditing());
        QCOMPARE(grid.textMatrix(1, 1), QString("Windscreen"));
    }

    // A name typed into a list that takes no typing, blanks and all, finds its entry, and the
    // Tab after it moves on; Tab in the open list takes the entry shown and moves on too. A
    // blank used to open the list, which then swallowed the Tab and every key after it.
    void aListTakesANameTypedWithBlanksAndTab_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed") << false << "Oriental Insurance C" << "Oriental Insurance Co. Ltd.";
        QTest::newRow("typed, the other") << false << "New " << "New India Assurance";
        QTest::newRow("open list") << true << "" << "New India Assurance";
    }
    void aListTakesANameTypedWithBlanksAndTab()
    {
        QFETCH(bool, listOpen);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const int interval = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(600000); // the test's keys are one search however slow
        const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
        VeskGrid& grid = makeGrid();
        grid.setColComboList(1, "Oriental Insurance Co. Ltd.|New India Assurance");
        grid.setCurrentCell(1, 1);
        auto typeToFocus = [](const QString& keys) {
            for (const QChar c : keys)
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        };
        if (listOpen) {
            grid.editCell();
            auto* combo = qobject_cast<QComboBox*>(editor());
            QVERIFY(combo && !combo->isEditable());
            QTest::keyClick(combo, Qt::Key_F4);
            QTRY_VERIFY(combo->view()->isVisible());
            QTest::keyClick(combo->view(), Qt::Key_Down);
        } else {
            typeToFocus(typed);
            auto* combo = qobject_cast<QComboBox*>(editor());
            QVERIFY(combo);
            QVERIFY(!combo->view()->isVisible());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(!grid.isEditing() || grid.editCol() != 1);
        QCOMPARE(grid.textMatrix(1, 1), stored);
        QCOMPARE(grid.col(), 2);
        typeToFocus("x");
        QTRY_VERIFY(grid.isEditing());
        QCOMPARE(grid.editCol(), 2);
    }

    // A name typed into such a list that no entry begins with is refused with a word, the cell
    // keeping what it had; it used to vanish, the list keeping its entry without a word.
    void aNameNoEntryBeginsWithIsRefused_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty cell") << "" << "Divisional" << "" << true;
        QTest::newRow("an entry's start after one that fits") << "" << "Newx" << "" << true;
        QTest::newRow("a picked cell") << "New India Assurance" << "Zenith" << "New India Assurance" << true;
        QTest::newRow("found") << "" << "new" << "New India Assurance" << false;
        QTest::newRow("one key again") << "" << "OO" << "Oriental Insurance Co. Ltd." << false;
    }
    void aNameNoEntryBeginsWithIsRefused()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        const int interval = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(600000);
        const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
        MessageBoxScript messages;
        VeskGrid& grid = makeGrid();
        grid.setColComboList(1, "Oriental Insurance Co. Ltd.|New India Assurance");
        grid.setTextMatrix(1, 1, before);
        grid.setCurrentCell(1, 1);
        QSignalSpy edits(&grid, &VeskGrid::afterEdit);
        for (const QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (refused) {
            QTRY_COMPARE(messages.shown().size(), 1);
            QCOMPARE(messages.shown().at(0).text, QStringLiteral("No entry of this list begins with \"%1\".").arg(typed));
            QTRY_VERIFY(grid.isEditing());
            QCOMPARE(grid.editRow(), 1);
            QCOMPARE(grid.editCol(), 1);
            QCOMPARE(edits.size(), 0);
        } else {
            QTRY_VERIFY(!grid.isEditing() || grid.editCol() != 1);
            QVERIFY(messages.shown().isEmpty());
            QCOMPARE(grid.col(), 2);
        }
        QCOMPARE(grid.textMatrix(1, 1), stored);
    }

    // In a grid whose user types one column, a click on a row's caption makes that row's cell
    // current, so that the figure typed next is kept; it was typed on the caption and vanished.
    void aClickOnACaptionLandsOnItsRowsFigure_data()
    {
        QTest::addColumn<int>("clickedCol");
        QTest::newRow("the caption") << 1;
        QTest::newRow("the figure itself") << 2;
    }
    void aClickOnACaptionLandsOnItsRowsFigure()
    {
        QFETCH(int, clickedCol);
        VeskGrid& grid = makeGrid();
        grid.setEditable(true);
        for (int r = 1; r < grid.rows(); ++r)
            grid.setTextMatrix(r, 1, QString("Line %1").arg(r));
        grid.setTabColumn(2, [](int) { return true; }, [](int, int col) { return col == 2; });
        QWidget* viewport = grid.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&grid, grid.cellRect(3, clickedCol).center()));
        QCOMPARE(grid.row(), 3);
        QCOMPARE(grid.col(), 2);
        for (const char c : {'2', '5'})
            QTest::keyClick(QApplication::focusWidget(), c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(!grid.isEditing() || grid.editRow() != 3);
        QCOMPARE(grid.textMatrix(3, 2), QStringLiteral("25"));
        QCOMPARE(grid.textMatrix(3, 1), QStringLiteral("Line 3"));
    }

    // A key typed on an editable grid that has no line says so at the grid; it used to vanish.
    void aKeyOnAGridWithNoLineSaysSo()
    {
        VeskGrid& grid = makeGrid(1);
        grid.setEditable(true);
        grid.view()->setFocus();
        QTRY_VERIFY(grid.view()->hasFocus());
        QToolTip::hideText();
        QTest::keyClick(grid.view(), Qt::Key_X);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), NoLineToTypeInto);
        QVERIFY(!grid.isEditing());
        QToolTip::hideText();
    }

    // A key or a paste that the cell's length limit cuts says so at the cell, in a text cell
    // as in a list cell, and the editor keeps the focus and the keys.
    void aCutKeyOrPasteSaysSo_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("kept");
        QTest::newRow("text cell, typed") << false << false << "Acci";
        QTest::newRow("text cell, pasted") << false << true << "Acci";
        QTest::newRow("list cell, typed") << true << false << "Acci";
        QTest::newRow("list cell, pasted") << true << true << "";
    }
    void aCutKeyOrPasteSaysSo()
    {
        QFETCH(bool, list);
        QFETCH(bool, paste);
        QFETCH(QString, kept);
        VeskGrid& grid = makeGrid();
        if (list)
            grid.setColComboList(1, "|Bonnet|Windscreen");
        grid.setColEditMaxLength(1, 4);
        QToolTip::hideText();
        QApplication::clipboard()->setText(QStringLiteral("Accident with a truck"));
        QWidget* viewport = grid.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&grid, grid.cellRect(1, 1).center()));
        if (paste) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(grid.isEditing());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar c : QStringLiteral("Accident")) // each key to where the focus is
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        QVERIFY(grid.isEditing());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("This box holds at most 4 characters."));
        QCOMPARE(QApplication::focusWidget(), list ? static_cast<QWidget*>(editor()) : lineEditor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!grid.isEditing());
        QCOMPARE(grid.textMatrix(1, 1), kept);
        QToolTip::hideText();
    }

    void typedValueTheTypeCannotHold_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("number refused") << int(GridDataType::Number) << "12abc" << "7";
        QTest::newRow("number taken") << int(GridDataType::Number) << "1,500.5" << "1,500.5";
        QTest::newRow("exponent refused") << int(GridDataType::Number) << "1e3" << "7";
        QTest::newRow("stray blank refused") << int(GridDataType::Number) << "12 50" << "7";
        QTest::newRow("grouping blank taken") << int(GridDataType::Number) << "1 25 000" << "1 25 000";
        QTest::newRow("date refused") << int(GridDataType::Date) << "31/02/2026" << "7";
        QTest::newRow("date taken") << int(GridDataType::Date) << "5/3/2026" << "05/03/2026";
        QTest::newRow("emptied") << int(GridDataType::Number) << "" << "";
    }
    void typedValueTheTypeCannotHold()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        VeskGrid& grid = makeGrid();
        grid.setColDataType(2, GridDataType(type));
        grid.setTextMatrix(1, 2, "7");
        int refusals = 0;
        int edits = 0;
        connect(&grid, &VeskGrid::editRefused, this, [&] { ++refusals; });
        connect(&grid, &VeskGrid::afterEdit, this, [&] { ++edits; });
        grid.setCurrentCell(1, 2);
        grid.editCell();
        lineEditor()->setText(typed);
        grid.finishEditing();
        QCOMPARE(grid.textMatrix(1, 2), stored);
        QCOMPARE(refusals, stored == "7" ? 1 : 0);
        QCOMPARE(edits, stored == "7" ? 0 : 1); // a refused text is no edit
    }

    // A text the grid's check refuses ends the edit with no reaction: the window's afterEdit
    // does not run, and neither Enter's nor Tab's move takes the cursor off the cell.
    void refusedTextIsNoEdit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Enter, refused") << int(Qt::Key_Return) << "abc" << true;
        QTest::newRow("Tab, refused") << int(Qt::Key_Tab) << "2,5" << true;
        QTest::newRow("Tab, taken") << int(Qt::Key_Tab) << "25" << false;
    }
    void refusedTextIsNoEdit()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        VeskGrid& grid = makeGrid();
        grid.setTextMatrix(1, 1, "7");
        grid.setTextCheck([](int, int, const QString& text) {
            const bool number = text.toInt() > 0;
            return GridCheckedText{!number, text, number ? QString() : QStringLiteral("no number")};
        });
        QStringList reactions;
        connect(&grid, &VeskGrid::afterEdit, this,
                [&](int row, int col) { reactions << QStringLiteral("%1,%2").arg(row).arg(col); });
        QStringList reasons;
        connect(&grid, &VeskGrid::textRefused, this,
                [&](int, int, const QString& reason) { reasons << reason; });
        grid.setCurrentCell(1, 1);
        grid.view()->setFocus();
        QTest::keyClick(grid.view(), typed.at(0).toLatin1());
        QVERIFY(grid.isEditing());
        QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!grid.isEditing()); // Enter closes the editor once its key is done
        QCOMPARE(grid.lastEditRefused(), refused);
        QCOMPARE(reactions, refused ? QStringList() : QStringList{"1,1"});
        QCOMPARE(reasons, refused ? QStringList{"no number"} : QStringList());
        QCOMPARE(grid.textMatrix(1, 1), refused ? "7" : typed);
        QCOMPARE(grid.col(), refused ? 1 : 2);
        QCOMPARE(grid.row(), 1);
    }

    void keyedColumnListStoresKey()
    {
        VeskGrid& grid = makeGrid();
        grid.setColComboList(1, "#1;Spares|#2;Labour");
        grid.setCurrentCell(1, 1);
        grid.editCell();
        auto* combo = qobject_cast<QComboBox*>(editor());
        QVERIFY(combo);
        QVERIFY(!combo->isEditable());
        combo->setCurrentIndex(1);
        grid.finishEditing();
        QCOMPARE(grid.textMatrix(1, 1), QString("2"));
        QCOMPARE(grid.displayText(1, 1), QString("Labour"));
        QCOMPARE(grid.comboData(), QString("2"));
    }

    void editorListHandsBackKeyAndKeepsText()
    {
        VeskGrid& grid = makeGrid();
        grid.setComboList("|#11;New India|#12;Oriental");
        grid.setCurrentCell(1, 3);
        grid.editCell();
        auto* combo = qobject_cast<QComboBox*>(editor());
        QVERIFY(combo && combo->isEditable());
        combo->setCurrentIndex(1);
        grid.finishEditing();
        QCOMPARE(grid.textMatrix(1, 3), QString("Oriental"));
        QCOMPARE(grid.comboData(), QString("12"));

        grid.setCurrentCell(2, 3);
        grid.editCell();
        qobject_cast<QComboBox*>(editor())->setEditText("United");
        grid.finishEditing();
        QCOMPARE(grid.textMatrix(2, 3), QString("United")); // a value of the user's own
        QCOMPARE(grid.comboData(), QString());
    }
};

QTEST_MAIN(TestGridTyping)
#include "tst_gridtyping.moc"
