/*
 * Checks how rich-text fields, the shared menus and the formatting commands work together through
 * the global CurRichText, which follows the focus. A field attached to the convention makes itself
 * current when focused, and the toolbar and executeRichTextCommand then act on that box. Each test
 * therefore focuses a box and waits for CurRichText before it triggers a command. The F2 and F5
 * keys, the placeholder replacement and the default texts are tested on the same fields, with a
 * database of their own where they read one.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "common/AppState.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "textservices/CurRichText.h"
#include "textservices/MiniToolBar.h"
#include "textservices/RichTextCommandIds.h"
#include "textservices/RichTextCommands.h"
#include "textservices/RtfContextMenus.h"
#include "textservices/RtfFieldConvention.h"
#include "textservices/RtfTextProcedures.h"
#include "textservices/SpellingService.h"
#include "textservices/ZOOM1.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/DesignFonts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace vesk;

// A window with two rich-text fields that follow the convention, and the shared menus.
class TestRichTextField : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_main;
    // Both boxes are children of m_main and are deleted with it; these pointers do not own them.
    RichTextBox* m_first = nullptr;
    RichTextBox* m_second = nullptr;
    RtfContextMenus* m_menus = nullptr;

private Q_SLOTS:
    void init()
    {
        m_main = std::make_unique<QWidget>();
        m_first = new RichTextBox(m_main.get());
        m_second = new RichTextBox(m_main.get());
        m_second->move(0, 120);
        RtfFieldConvention::attach(m_first);
        RtfFieldConvention::attach(m_second);
        m_menus = Create_ContextMenus(m_main.get());
        m_main->resize(400, 300);
        // CurRichText is global and outlives a test, so it is cleared before the new window can
        // receive the focus.
        CurRichText = nullptr;
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        m_main->activateWindow();
        QApplication::setActiveWindow(m_main.get());
        // Focus changes reach the boxes only in an active window, and the tests below depend on
        // them.
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    }
    void cleanup()
    {
        m_main.reset();
        // The hook may hold a lambda that refers to a local variable of the test that set it, so
        // it must not outlast that test.
        OpenDefaultTextWindow = nullptr;
        CurRichText = nullptr;
    }

    void focusMakesTheBoxCurrent()
    {
        m_first->setFocus();
        QTRY_COMPARE(CurRichText.data(), m_first);
        m_second->setFocus();
        QTRY_COMPARE(CurRichText.data(), m_second);
        // Deleting the box also takes it out of its parent, so m_main does not delete it again.
        // CurRichText turns null by itself and does not point at a deleted box.
        delete m_second;
        QVERIFY(!CurRichText);
    }

    void focusAttachesTheSharedSpellingChecker()
    {
        SpellingService spelling;
        QVERIFY(spelling.loadDictionary());
        // The checker is shared before the box gets the focus, as the box is attached at that
        // moment. It is a local object, so the sharing ends before it is destroyed.
        SpellingService::setShared(&spelling);
        m_second->setFocus();
        QTRY_COMPARE(spelling.attachedBox(), m_second);
        SpellingService::setShared(nullptr);
    }

    void miniToolBarBoldActsOnTheFocusedBox()
    {
        m_first->setPlainText(QStringLiteral("Damage to front bumper"));
        m_first->setFocus();
        QTRY_COMPARE(CurRichText.data(), m_first);
        // setSel takes a start and a length: 10 and 5 select "front" in "Damage to front bumper".
        // The later 0 and 6 select "Damage", which must not have become bold.
        m_first->setSel(10, 5);
        m_menus->miniToolBar()->action(RichTextCommand::Bold)->trigger();
        QVERIFY(m_first->selBold());
        m_first->setSel(0, 6);
        QVERIFY(!m_first->selBold());
        m_first->setSel(10, 5);
        m_menus->miniToolBar()->action(RichTextCommand::Bold)->trigger(); // and off again
        QVERIFY(!m_first->selBold());
    }

    void miniToolBarIsFramedAndShowsWholeFontNames()
    {
        MiniToolBar* bar = m_menus->miniToolBar();
        // The bar is shown first so that its layout has given the font box its real width, against
        // which each design name and family is then measured.
        bar->popupAt(QPoint(200, 200));
        QVERIFY(bar->frameShape() != QFrame::NoFrame);
        QVERIFY(bar->frameWidth() > 0);
        const QLineEdit* name = bar->fontBox()->lineEdit();
        for (const DesignFont& font : designFonts()) {
            for (const QString& text : {font.designName, font.family})
                QVERIFY2(name->fontMetrics().horizontalAdvance(text) < name->width(), qPrintable(text));
        }
        // contentsRect() leaves out the frame, so the font box may not cover it.
        QVERIFY(bar->contentsRect().contains(bar->fontBox()->geometry()));
        bar->hide();
    }

    void miniToolBarFormatsTheSelection()
    {
        m_first->setPlainText(QStringLiteral("Survey"));
        m_first->setFocus();
        QTRY_COMPARE(CurRichText.data(), m_first);
        m_first->setSel(0, 6);
        MiniToolBar* bar = m_menus->miniToolBar();
        bar->action(RichTextCommand::Italic)->trigger();
        bar->action(RichTextCommand::Underline)->trigger();
        bar->action(RichTextCommand::AlignCenter)->trigger();
        // A combo box emits textActivated only when a user picks an entry, not when code sets its
        // text, so the signal is emitted here in the user's place.
        Q_EMIT bar->sizeBox()->textActivated(QStringLiteral("14"));
        Q_EMIT bar->fontBox()->textActivated(QStringLiteral("Arial"));
        QVERIFY(m_first->selItalic() && m_first->selUnderline());
        QCOMPARE(m_first->selAlignment(), Qt::AlignHCenter);
        QCOMPARE(m_first->selFontSize(), 14.0);
        QCOMPARE(m_first->selFontName(), QStringLiteral("Arial"));
        // "Auto" and "More Colors..." carry no command.
        const QList<QAction*> colors = bar->colorPopup()->actions();
        QCOMPARE(colors.first()->text(), QStringLiteral("Auto"));
        QCOMPARE(colors.last()->text(), QStringLiteral("More Colors..."));
        colors.first()->trigger();
        colors.last()->trigger();
        // Without a colour command the RTF never switches to a colour of its table, so "\cf1" is
        // absent. The command called directly below does set one.
        QCOMPARE(m_first->textRtf().contains(QLatin1String("\\cf1")), false);
        executeRichTextCommand(RichTextCommand::FontColor, QColor(Qt::red));
        QCOMPARE(m_first->selColor(), QColor(Qt::red));
    }

    void commandsWithoutABoxRaiseError91()
    {
        // init activates the window, which may already have made a box current, so the pointer is
        // cleared again here.
        CurRichText = nullptr; // as at the start of the program
        QVERIFY_VESK_ERROR(executeRichTextCommand(RichTextCommand::Bold), ErrNo::ObjectNotSet);
        // The spelling command reports the absent box by returning false, where Bold raises an
        // error.
        QVERIFY(!executeRichTextCommand(RichTextCommand::SpellCheck));
        // Through the mini toolbar nothing happens and nothing is said.
        m_menus->miniToolBar()->action(RichTextCommand::Bold)->trigger();
    }

    // Cutting 4 characters from "cut me" takes "cut " with its blank and leaves "me". Pasting at
    // position 2, the end, gives "mecut ", and one Undo takes back just the paste.
    void clipboardCommandsGoToTheFocusedBox()
    {
        m_first->setPlainText(QStringLiteral("cut me"));
        m_first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m_first);
        m_first->setSel(0, 4);
        executeRichTextCommand(RichTextCommand::Cut);
        QCOMPARE(m_first->text(), QStringLiteral("me"));
        m_first->setSel(2, 0);
        executeRichTextCommand(RichTextCommand::Paste);
        QCOMPARE(m_first->text(), QStringLiteral("mecut "));
        executeRichTextCommand(RichTextCommand::Undo);
        QCOMPARE(m_first->text(), QStringLiteral("me"));
    }

    void contextMenuHoldsCutCopyPaste()
    {
        // Id and caption are joined into one string per entry, so a single comparison checks the
        // ids, the captions and their order.
        QStringList items;
        for (QAction* a : m_menus->contextMenu()->actions())
            items << QStringLiteral("%1 %2").arg(a->data().toInt()).arg(a->text());
        QCOMPARE(items, (QStringList{"57635 Cu&t", "57634 &Copy", "57637 &Paste"}));
        QCOMPARE(m_menus->contextMenu()->title(), QStringLiteral("Context Menu"));
        QCOMPARE(m_menus->miniToolBar()->objectName(), QStringLiteral("MiniBar"));
        QVERIFY(m_menus->miniToolBar()->width() >= 180); // the design width, or more for the font names
    }

    void mouseReleaseShowsTheMenus()
    {
        m_first->setPlainText(QStringLiteral("some text"));
        m_first->setFocus();
        QTRY_COMPARE(CurRichText.data(), m_first);
        QWidget* viewport = m_first->viewport();
        MiniToolBar* bar = m_menus->miniToolBar();

        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, 5)); // no selection
        QVERIFY(!bar->isVisible());
        QVERIFY(!m_menus->contextMenu()->isVisible());

        // The selection is set after the click above, which would have dropped it. For the same
        // reason only a release is sent next, as a full click starts with a press.
        m_first->setSel(0, 4);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(bar->isVisible());
        QVERIFY(!m_menus->contextMenu()->isVisible());
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!bar->isVisible());

        QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(m_menus->contextMenu()->isVisible());
        QVERIFY(bar->isVisible());
        // An open popup menu grabs mouse and keyboard, so it is closed before the test ends.
        m_menus->contextMenu()->close();
    }

    void f5UsesTheDefaultTextHookOnlyWhenSet()
    {
        RtfFieldOptions options;
        options.defaId = QStringLiteral("Remark");
        // init has already attached this box without options. The second call supplies them, and
        // the single opening counted below shows that one F5 is not handled twice.
        RtfFieldConvention::attach(m_first, options);
        m_first->setFocus();
        QTest::keyClick(m_first, Qt::Key_F5); // no window yet: nothing happens
        int opened = 0;
        OpenDefaultTextWindow = [&] { ++opened; };
        // Emptied so that the comparison below proves that this key press sets the id.
        CurDefaID.clear();
        QTest::keyClick(m_first, Qt::Key_F5);
        QCOMPARE(opened, 1);
        QCOMPARE(CurDefaID, QStringLiteral("Remark"));
        QTest::keyClick(m_second, Qt::Key_F5); // a field without a default text
        QCOMPARE(opened, 1);
    }

    void f2OpensTheZoomEditorOnEarlierValues()
    {
        test::TestProgramFolder folder;
        folder.connect();
        // The last three letters of each text, "one" and "two", serve as its DefaID. The query
        // leaves out the id "none", so it returns both rows.
        for (const char* text : {"Earlier remark one", "Earlier remark two"})
            DbCon().execute(QStringLiteral("INSERT INTO DefaultText (DefaID, DefaultText) VALUES (?, ?)"),
                            {QString::fromLatin1(text).right(3), QString::fromLatin1(text)});
        RtfFieldOptions options;
        options.zoomSql = QStringLiteral("SELECT DefaultText FROM DefaultText WHERE DefaID <> ? ORDER BY DefaID");
        options.zoomParams = {QStringLiteral("none")};
        RtfFieldConvention::attach(m_first, options);
        m_first->setPlainText(QStringLiteral("current"));
        m_first->setFocus();
        QString preview;
        QString edited;
        // The F2 key opens a modal editor, and keyClick does not return until it is closed. The
        // timer is therefore started first and fires inside the editor's own event loop, where it
        // reads the preview, changes the text and clicks the button that ends the editing.
        QTimer::singleShot(0, this, [&] {
            auto* editor = qobject_cast<ZOOM1*>(QApplication::activeModalWidget());
            QVERIFY(editor);
            preview = editor->RichTextBox2()->text();
            editor->RichTextBox1()->setPlainText(QStringLiteral("edited"));
            edited = editor->RichTextBox1()->text();
            editor->Navigat1(0)->click();
        });
        QTest::keyClick(m_first, Qt::Key_F2);
        QCOMPARE(preview, QStringLiteral("Earlier remark two")); // DefaID "one" < "two": the last row
        QCOMPARE(m_first->text(), QStringLiteral("edited"));
        QVERIFY(ZoomSql.isEmpty());
        QCOMPARE(CurRichText.data(), m_first);
    }

    // Only the first placeholder is filled, and "<ca>" is found for "<CA>". An empty replacement
    // leaves the placeholder in the text and does not delete it.
    void findReplaceFillsTheFirstPlaceholder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("after");
        QTest::newRow("first of two") << "To <CA>, copy <CA>" << "NIA, Pune" << "To NIA, Pune, copy <CA>";
        QTest::newRow("empty replacement") << "To <CA>" << "" << "To <CA>";
        QTest::newRow("letter case") << "To <ca>" << "NIA" << "To NIA";
        QTest::newRow("not there") << "To the insurer" << "NIA" << "To the insurer";
    }

    void findReplaceFillsTheFirstPlaceholder()
    {
        QFETCH(QString, text);
        QFETCH(QString, replacement);
        QFETCH(QString, after);
        m_first->setPlainText(text);
        m_first->setSel(0, int(text.size()));
        m_first->setSelUnderline(true);
        RtfFindReplace(m_first, QStringLiteral("<CA>"), replacement);
        QCOMPARE(m_first->text(), after);
        // Position 3 follows "To ", so it is the first character of the filled-in text. The whole
        // text was underlined before, and the replacement must take that over.
        m_first->setSel(3, 1);
        QVERIFY(m_first->selUnderline()); // the look of the placeholder stays
        // This runs for each data row, so a null box raises the error even when the replacement is
        // empty and nothing would be replaced.
        QVERIFY_VESK_ERROR(RtfFindReplace(nullptr, QStringLiteral("<CA>"), replacement), ErrNo::ObjectNotSet);
    }

    // Spaces alone count as empty, but a line break counts as content and stays. An id without a
    // stored text leaves the box empty, and the id with quotes in it is compared as a whole and
    // matches no row.
    void defaultTextGoesOnlyIntoAnEmptyBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << "" << "Remark" << "Default remark";
        QTest::newRow("spaces only") << "   " << "Remark" << "Default remark";
        QTest::newRow("line break") << "\n" << "Remark" << "\n";
        QTest::newRow("text") << "x" << "Remark" << "x";
        QTest::newRow("no default") << "" << "Missing" << "";
        QTest::newRow("id is a value") << "" << "x' OR '1'='1" << "";
    }

    void defaultTextGoesOnlyIntoAnEmptyBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, id);
        QFETCH(QString, after);
        test::TestProgramFolder folder;
        folder.connect();
        // The default text is stored as RTF with its first word bold, so the test can tell
        // formatted text from plain text.
        QTextDocument stored;
        stored.setHtml(QStringLiteral("<b>Default</b> remark"));
        DbCon().execute(QStringLiteral("INSERT INTO DefaultText (DefaID, DefaultText) VALUES (?, ?)"),
                        {QStringLiteral("Remark"), documentToRtf(&stored)});
        m_first->setPlainText(text);
        LoadDefaultIfEmpty(m_first, id);
        QCOMPARE(m_first->text(), after);
        // Only the rows in which the default was loaded have this beginning; the 7 characters
        // selected are the word "Default".
        if (after.startsWith(u"Default")) {
            m_first->setSel(0, 7);
            QVERIFY(m_first->selBold());
        }
    }
};

// QTEST_MAIN supplies the QApplication that the widgets need, and runs init and cleanup around
// each data row as well, so no row sees the text or formatting of the one before.
QTEST_MAIN(TestRichTextField)
#include "tst_richtextfield.moc"
