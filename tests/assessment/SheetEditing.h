#pragma once

#include "assessment/AssessmentController.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace vesk::test {

// Edits a cell of a sheet's grid through its editor: a drop-down entry is picked by the
// start of its text, any other text typed; "enter" ends the edit as Enter does.
inline void commitCell(VeskGrid& grid, AssessmentController& sheet, int row, int col, const QString& text,
                       bool enter = true)
{
    grid.setCurrentCell(row, col);
    grid.editCell();
    QVERIFY(grid.isEditing());
    QComboBox* list = nullptr;
    for (auto* combo : grid.view()->viewport()->findChildren<QComboBox*>())
        if (combo->isVisible() && !combo->isEditable())
            list = combo;
    if (list)
        list->setCurrentIndex(list->findText(text, Qt::MatchStartsWith));
    else
        grid.setEditText(text);
    if (enter)
        sheet.setLastEditKey(KeyCode::Return);
    grid.finishEditing();
    QCoreApplication::processEvents();
}

// Edits a text cell as a user does: the editor's text selected and the new text typed key by
// key, then Enter.
inline void typeIntoCell(VeskGrid& grid, AssessmentController& sheet, int row, int col, const QString& text)
{
    grid.setCurrentCell(row, col);
    grid.editCell();
    QVERIFY(grid.isEditing());
    QLineEdit* editor = nullptr;
    for (auto* line : grid.view()->viewport()->findChildren<QLineEdit*>())
        if (line->isVisible())
            editor = line;
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    sheet.setLastEditKey(KeyCode::Return);
    grid.finishEditing();
    QCoreApplication::processEvents();
}

// Types into whatever has the focus, key by key as a person does, then presses a key (Enter
// unless told) and waits for an edit it ended to close.
inline void typeKeys(VeskGrid& grid, const QString& text, Qt::Key end = Qt::Key_Return)
{
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, c.toLatin1());
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, end);
    QTRY_VERIFY(!grid.isEditing());
}

} // namespace vesk::test
