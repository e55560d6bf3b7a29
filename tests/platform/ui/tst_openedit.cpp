/*
 * Checks that an edit ended by a save is opened again with its text, caret and selection.
 * WatchedForm registers two callbacks, one that ends the edit and one that returns what opens it
 * again; the tests drive them through endAll() and resume(), or through a button wired by
 * onSave(). The last test takes CaretPlace by itself, on a line edit and on a text edit.
 */
#include "platform/ui/CaretPlace.h"
#include "platform/ui/OpenEdit.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace vesk;

namespace {

// A form whose box is watched as an editor a save ends and opens again: the end hides the box
// as an editor over a cell is hidden; what opens it again shows it with the text as typed.
struct WatchedForm
{
    // Declared first because the widgets below take it as their parent; it also deletes them.
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QPushButton* save = new QPushButton(QStringLiteral("Save"), &window);
    QString stored;

    WatchedForm()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(other), static_cast<QWidget*>(save)})
            layout->addWidget(w);
        // Both callbacks capture this, so a form must stay where it was built and not be copied.
        OpenEdit::watch(
            *box,
            [this] {
                // A hidden box has already been ended: nothing is stored a second time, and the
                // answer is still true.
                if (box->isVisible()) {
                    stored = box->text();
                    other->setFocus();
                    box->hide();
                }
                return true;
            },
            [this]() -> OpenEdit::Reopen {
                // An empty Reopen means there is no open edit to bring back.
                if (!box->isVisible())
                    return {};
                // Text and caret are captured by value now, while the box is still open, because
                // the returned function runs after the end has hidden it.
                return [this, text = box->text(), caret = CaretPlace::of(*box)] {
                    box->show();
                    box->setText(text);
                    box->setFocus();
                    // Comes last because setText() moves the caret to the end of the text.
                    caret.putBack(*box);
                };
            });
    }
};

} // namespace

// The edits a save ends are open again after it, caret and selection as they were, unless
// the save gave the keyboard elsewhere.
class TestOpenEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSaveOpensTheEndedEditAgain()
    {
        WatchedForm f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.box->setFocus();
        QTest::keyClicks(f.box, "Shock Abs");
        // Position 5 lies inside the nine characters, so a box that merely got its text back, with
        // the caret at 9, would fail below.
        f.box->setCursorPosition(5);
        QVERIFY(OpenEdit::endAll(f.window));
        QCOMPARE(f.stored, QStringLiteral("Shock Abs"));
        QVERIFY(!f.box->isVisible());
        OpenEdit::resume(f.window);
        QVERIFY(f.box->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.box);
        QCOMPARE(f.box->cursorPosition(), 5);
    }

    void aSaveThatMovesTheKeyboardLeavesTheEditEnded()
    {
        WatchedForm f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.box->setFocus();
        QTest::keyClicks(f.box, "Shock Abs");
        QVERIFY(OpenEdit::endAll(f.window));
        // The end callback has left the focus on the other box. Moving it on from there is what
        // keeps resume() from opening the edit.
        f.save->setFocus(); // as a refusal pointing at another field would
        OpenEdit::resume(f.window);
        QVERIFY(!f.box->isVisible());
    }

    void theWindowsSaveButtonTakesNoKeyboardFromAClick()
    {
        WatchedForm f;
        int saves = 0;
        OpenEdit::onSave(*f.save, f.window, [&] { ++saves; });
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.box->setFocus();
        QTest::keyClicks(f.box, "Rear Bum");
        QTest::mouseClick(f.save, Qt::LeftButton);
        QCOMPARE(saves, 1);
        QCOMPARE(f.stored, QStringLiteral("Rear Bum"));
        QCOMPARE(QApplication::focusWidget(), f.box);
        // The keys carry on at the restored caret: "Rear Bum" and "per" give "Rear Bumper". A
        // caret at the start or a selected text would give something else.
        QTest::keyClicks(f.box, "per");
        QCOMPARE(f.box->text(), QStringLiteral("Rear Bumper"));
    }

    // A dialog's Save button is pressed by Ctrl+S as by a click; the typing goes on.
    void ctrlSInADialogSaves()
    {
        QDialog dialog;
        auto* box = new QLineEdit(&dialog);
        auto* save = new QPushButton(QStringLiteral("Save"), &dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(save);
        QString stored;
        OpenEdit::onSave(*save, dialog, [&] { stored = box->text(); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        QTest::keyClicks(box, "Bhosari");
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(stored, QStringLiteral("Bhosari"));
        QCOMPARE(QApplication::focusWidget(), box);
        // With the button disabled the shortcut must not save either: the box now reads "Bhosari
        // MIDC" while stored keeps "Bhosari".
        save->setEnabled(false);
        QTest::keyClicks(box, " MIDC");
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(stored, QStringLiteral("Bhosari"));
    }

    void caretAndSelectionPutBack_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<int>("anchorAfter");
        QTest::addColumn<int>("positionAfter");
        QTest::newRow("caret") << 4 << 4 << "Bonnet hinge" << 4 << 4;
        QTest::newRow("selected forwards") << 2 << 6 << "Bonnet hinge" << 2 << 6;
        QTest::newRow("selected backwards") << 6 << 2 << "Bonnet hinge" << 6 << 2;
        // The caret stood at 12, the end of "Bonnet hinge". "Bonnet" has six characters, so it is
        // held at 6, while the anchor at 3 still fits.
        QTest::newRow("a shorter text keeps it inside") << 3 << 12 << "Bonnet" << 3 << 6;
    }
    void caretAndSelectionPutBack()
    {
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, textAfter);
        QFETCH(int, anchorAfter);
        QFETCH(int, positionAfter);
        QLineEdit box(QStringLiteral("Bonnet hinge"));
        // A negative length selects backwards: anchor 6 and position 2 give -4, which leaves the
        // caret at 2.
        box.setSelection(anchor, position - anchor);
        if (anchor == position)
            box.setCursorPosition(position);
        const CaretPlace line = CaretPlace::of(box);
        box.setText(textAfter);
        line.putBack(box);
        QCOMPARE(CaretPlace::of(box).anchor, anchorAfter);
        QCOMPARE(box.cursorPosition(), positionAfter);

        QTextEdit text(QStringLiteral("Bonnet hinge"));
        QTextCursor cursor = text.textCursor();
        cursor.setPosition(anchor);
        // KeepAnchor moves the position alone, so the order of the two calls gives the selection
        // its direction.
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        // textCursor() returned a copy; the editor changes only when it is set back.
        text.setTextCursor(cursor);
        const CaretPlace rich = CaretPlace::of(text);
        text.setPlainText(textAfter);
        rich.putBack(text);
        QCOMPARE(text.textCursor().anchor(), anchorAfter);
        QCOMPARE(text.textCursor().position(), positionAfter);
    }
};

QTEST_MAIN(TestOpenEdit)
#include "tst_openedit.moc"
