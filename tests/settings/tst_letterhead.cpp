/*
 * Drives the ReportHed letterhead editor against the TitelMaster row of a fresh program folder. An
 * editor fills itself from the row when it is built and writes back on EditorCmd::Save, so tests
 * prepare the row first, build the editor, then read the database or open a second editor. The
 * rest covers the ribbon's contents, command states that follow the selection, formatting, the
 * clipboard and the stored bar layout. Tests that depend on focus show the window and wait until
 * it is active, because editing commands act on the focused control.
 */
#include "PacedTyping.h"
#include "TestProgramFolder.h"
#include "common/FieldSize.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/GalleryItems.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/db/Connection.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBoxScript.h"
#include "settings/EditorCommandIds.h"
#include "settings/EditorRibbon.h"
#include "settings/LetterheadStore.h"
#include "settings/ReportHed.h"
#include "textservices/CurRichText.h"
#include "textservices/MiniToolBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// The letterhead editor over the delivered TitelMaster row.
class TestLetterhead : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Needs no WHERE, since the table holds a single row. The variant is handed back as it is, so
    // callers can read a text or a number from it.
    static QVariant stored(const QString& field)
    {
        return DbCon().scalar(QStringLiteral("SELECT %1 FROM TitelMaster").arg(field));
    }
    // Puts each control into one text such as "Close=57602", so a single comparison covers the
    // caption, the id and the order.
    static QStringList captions(const CommandBar* bar)
    {
        QStringList list;
        for (const CommandControl* c : bar->controls())
            list << c->caption() + u'=' + QString::number(c->id());
        return list;
    }
    // A box holding "<word> tail" with <word> bold and selected.
    static void boldWord(RichTextBox* box, const QString& word)
    {
        box->setFocus();
        box->setTextRtf(QString());
        box->insertPlainText(word + QStringLiteral(" tail"));
        // With the word "Bold" this selects characters 0 to 3 and leaves " tail" plain. The word
        // stays selected on return, and the cut test relies on that.
        box->setSel(0, int(word.size()));
        box->setSelBold(true);
    }

private Q_SLOTS:
    // Sends the standard locations to Qt's test directories, so the bar layout an editor writes
    // does not land in the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        // Both the resources and the connection must be ready before a test builds its editor,
        // which uses them while it is constructed.
        m_folder->installResources();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    void loadsTheRowAndOpensOnTheFirstPage()
    {
        // The row is changed before the editor exists, because the editor reads it on
        // construction.
        DbCon().execute(
            QStringLiteral("UPDATE TitelMaster SET Licence = 'IRDA/123', HeaderRight = ?, LodGraphic = 0"),
            {QStringLiteral("{\\rtf1\\ansi\\b Right\\b0  side\\par}")});
        ReportHed editor;
        QCOMPARE(editor.windowTitle(), QStringLiteral("Report Header Footer"));
        QCOMPARE(editor.tabs()->currentIndex(), 0);
        QCOMPARE(editor.tabs()->tabText(2), QStringLiteral("Bill Footer"));
        QCOMPARE(editor.companyName()->text(), QStringLiteral("Your Firm Name"));
        QCOMPARE(editor.licence()->text(), QStringLiteral("IRDA/123"));
        QCOMPARE(editor.companyName()->maxLength(), fieldSize("TitelMaster", "CompanyName"));
        // LodGraphic 0 selects this option; the round trip test covers the other one, which is
        // stored as 1.
        QVERIFY(editor.halfOption()->isChecked());
        // In the RTF, the first blank after \b0 only ends the control word and the second is text,
        // which gives "Right side" with one blank. The closing \par must not show up as text.
        QCOMPARE(editor.block(2)->text(), QStringLiteral("Right side"));
        // The caret stands behind the last character, so typing adds to the heading instead of
        // going in front of it.
        QCOMPARE(editor.block(2)->textCursor().position(), int(editor.block(2)->toPlainText().size()));
        QCOMPARE(CurRichText.data(), editor.block(2));
        // The outer parentheses are needed, as the commas of the array type would otherwise split
        // the macro's arguments.
        QCOMPARE(editor.fontHeights(), (std::array<int, 5>{0, 11, 13, 16, 0}));
    }

    void allSevenBlocksRoundTripThroughRtf()
    {
        // Used in step with block(i): the i-th name labels the text of the i-th box, so boxes that
        // swapped their contents would show up.
        const QStringList fields = LetterheadStore::blockFields();
        {
            // The inner scope destroys this editor before the next one opens, so what the second
            // shows can only have come from the database.
            ReportHed editor;
            for (int i = 0; i < 7; ++i)
                boldWord(editor.block(i), fields.at(i) + QStringLiteral("Word"));
            editor.companyName()->setText(QStringLiteral("Sharma Surveyors"));
            editor.licence()->setText(QStringLiteral("SLA-42"));
            editor.mergeOption()->setChecked(true);
            editor.execute(EditorCmd::Save);
        }
        // Checks the raw fields too: plain text would also come back into the boxes, but without
        // the bold.
        for (const QString& f : fields)
            QVERIFY2(stored(f).toString().startsWith(QStringLiteral("{\\rtf")), qPrintable(f));
        QCOMPARE(stored("Companyname").toString(), QStringLiteral("Sharma Surveyors"));
        QCOMPARE(stored("LodGraphic").toInt(), 1);
        ReportHed again;
        for (int i = 0; i < 7; ++i) {
            RichTextBox* box = again.block(i);
            QCOMPARE(box->text(), fields.at(i) + QStringLiteral("Word tail"));
            // Samples both ends of the text. For a field named Footer it is "FooterWord tail", 15
            // characters: (0, 3) lies in the bold word and (13, 2) covers "il" in the plain tail.
            // Bold that spread over everything, or got lost, fails one of the two.
            box->setSel(0, 3);
            QVERIFY2(box->selBold(), qPrintable(fields.at(i)));
            box->setSel(int(box->text().size()) - 2, 2);
            QVERIFY(!box->selBold());
        }
        QCOMPARE(again.licence()->text(), QStringLiteral("SLA-42"));
        QVERIFY(again.mergeOption()->isChecked());
    }

    // The boxes typed in one burst with Tab between them: Tab goes on from a page's last box to
    // the next page's first, never into the window's ribbon, and Shift+Tab comes back.
    void tabRunsOnAcrossThePages()
    {
        ReportHed editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // Starts in the header box on the right. Four tabs follow, so the five texts belong to
        // blocks 2, 3, 4, 5 and 6 in that order.
        QTest::mouseClick(editor.block(2)->viewport(), Qt::LeftButton);
        const auto receivers = test::typeAtPace(
            QStringLiteral("Mobile 98220\tContinued heading\tReport footer\tBill left\tBill right"));
        // The call hands back the widgets that took the keys. A cast of a null pointer is null as
        // well, so a key that reached no widget fails here, with "nothing" as the message.
        for (const QPointer<QWidget>& to : receivers)
            QVERIFY2(qobject_cast<RichTextBox*>(to.data()), to ? qPrintable(to->objectName()) : "nothing");
        // The focus alone is not enough: the page that holds the box must have come to the front
        // too.
        QCOMPARE(editor.tabs()->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), editor.block(6));
        editor.execute(EditorCmd::Save);
        const QStringList fields{"HeaderRight", "HeaderPage2", "Footer", "FooterBill", "FooterBillRight"};
        const QStringList typed{"Mobile 98220", "Continued heading", "Report footer", "Bill left", "Bill right"};
        // The fields hold RTF, and a box may have had content before, so the typed text is looked
        // for inside the stored value instead of being compared with it.
        for (int i = 0; i < fields.size(); ++i)
            QVERIFY2(stored(fields.at(i)).toString().contains(typed.at(i)), qPrintable(fields.at(i)));

        QTest::mouseClick(editor.block(5)->viewport(), Qt::LeftButton);
        // Qt reports Shift+Tab as Key_Backtab, so both the key and the modifier are sent. Leaving
        // block 5 backwards has to bring page 1 forward and focus block 4.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editor.tabs()->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), editor.block(4));
    }

    void plainTextFieldLoadsAsTextAndSavesAsRtf()
    {
        // The field holds no RTF at all here, so the box must take the value as ordinary text and
        // not drop it as unreadable.
        DbCon().execute(QStringLiteral("UPDATE TitelMaster SET Footer = 'Plain footer'"));
        ReportHed editor;
        QCOMPARE(editor.block(4)->text(), QStringLiteral("Plain footer"));
        editor.execute(EditorCmd::Save);
        editor.execute(EditorCmd::Save); // a second save writes the same row again
        QVERIFY(stored("Footer").toString().startsWith(QStringLiteral("{\\rtf")));
        // Still one row after two saves, so saving updates the existing row and does not add
        // another.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM TitelMaster")).toInt(), 1);
        QCOMPARE(editor.block(4)->text(), QStringLiteral("Plain footer"));
    }

    void emptyTableOpensEmptyAndSaveSaysItWroteNothing()
    {
        DbCon().execute(QStringLiteral("DELETE FROM TitelMaster"));
        ReportHed editor;
        QVERIFY(editor.companyName()->text().isEmpty());
        // With no row to read an option from, this one is the default.
        QVERIFY(editor.mergeOption()->isChecked());
        // Has to exist before the save, so that the message box ends up in shown() for the checks
        // below.
        MessageBoxScript script;
        editor.companyName()->setText(QStringLiteral("Nobody"));
        editor.execute(EditorCmd::Save);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Save Error"));
        // The error number comes first in the text, followed by a blank. Matching only that part
        // leaves the wording after it free.
        QVERIFY(script.shown().first().text.startsWith(QStringLiteral("3021 ")));
        // The save must not make up for the missing row by inserting one.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM TitelMaster")).toInt(), 0);
    }

    void failedSaveIsReportedAndLeavesTheRow()
    {
        ReportHed editor;
        // Set up after the editor has loaded. The trigger refuses updates only, and RAISE(ABORT)
        // undoes the statement and passes its text on as the error, which the message box must
        // repeat.
        DbCon().execute(
            QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON TitelMaster "
                           "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
        MessageBoxScript script;
        editor.companyName()->setText(QStringLiteral("Changed"));
        editor.execute(EditorCmd::Save);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Save Error"));
        QVERIFY(script.shown().first().text.contains(QStringLiteral("readonly")));
        QCOMPARE(stored("Companyname").toString(), QStringLiteral("Your Firm Name"));
        DbCon().execute(QStringLiteral("DROP TRIGGER refuse"));
        // The editor still holds "Changed" after the failure, so saving again succeeds without
        // typing anything anew.
        editor.execute(EditorCmd::Save);
        QCOMPARE(stored("Companyname").toString(), QStringLiteral("Changed"));
    }

    void ribbonCarriesTheEditorsIdsAndLayout()
    {
        ReportHed editor;
        RibbonBar* ribbon = editor.commandBars()->ribbonBar();
        QCOMPARE(ribbon->title(), QStringLiteral("The Ribbon"));
        // The same number is looked up among the images at the end of this test, so the button has
        // a picture behind it.
        QCOMPARE(ribbon->systemButtonImage(), 1200);
        // The lists are wrapped in parentheses because the macro would take their commas for
        // argument separators.
        QCOMPARE(captions(ribbon->systemMenu()), (QStringList{"&Save=57603", "Close=57602"}));
        QCOMPARE(captions(ribbon->quickAccess()),
                 (QStringList{"&Copy=57634", "&Paste=57637", "&Save=57603"}));
        QCOMPARE(ribbon->tabs().size(), 1);
        QCOMPARE(ribbon->tabs().first()->caption(), QStringLiteral("&VESK Setting"));
        QCOMPARE(ribbon->tabs().first()->id(), 5004);
        QStringList groups;
        // Same caption and id form as captions(), here for the groups themselves. Their order
        // matters below, where at(3) has to be the Report group.
        for (const RibbonGroup* g : ribbon->tabs().first()->groups())
            groups << g->caption() + u'=' + QString::number(g->id());
        QCOMPARE(groups, (QStringList{"&Clipboard=5001", "&Font=1092", "&Paragraph=5000", "&Report=1027"}));
        QCOMPARE(captions(ribbon->tabs().first()->groups().at(3)),
                 (QStringList{"&Save=57603", "&Close=57602", "&Date Setting=5071"}));
        // The options menu sits in the tab row, not in a group. Its first entry, Styles, opens a
        // bar of its own, which is why commandBar() is called twice further down.
        const CommandControl* options = ribbon->tabRowControls()->at(0);
        QVERIFY(options->alignRight());
        QCOMPARE(captions(options->commandBar()),
                 (QStringList{"Styles=0", "Font=0", "Right To Left=5062", "Animation=5063"}));
        QCOMPARE(captions(options->commandBar()->at(0)->commandBar()),
                 (QStringList{"Blue=3000", "Black=3001", "Silver=3003", "Aqua=3002"}));
        // The galleries of the font boxes.
        const CommandControl* name = ribbon->find(EditorCmd::FontName);
        QCOMPARE(name->text(), QStringLiteral("Tahoma"));
        // Headings and fonts share one list: entries 0 and 3 are titles, and the recently used
        // fonts stand between them. Another recent font would move "All Fonts" down.
        const auto& names = name->commandBar()->at(0)->items()->entries();
        QCOMPARE(names.at(0).text, QStringLiteral("Recently Used Fonts"));
        QCOMPARE(names.at(1).text, QStringLiteral("Arial"));
        QCOMPARE(names.at(2).text, QStringLiteral("Tahoma"));
        QCOMPARE(names.at(3).text, QStringLiteral("All Fonts"));
        const CommandControl* size = ribbon->find(EditorCmd::FontSize);
        QCOMPARE(size->text(), QStringLiteral("10"));
        // Joined into one text, so a size that is missing, added or out of order shows in a single
        // comparison.
        QStringList sizes;
        for (const auto& e : size->commandBar()->at(0)->items()->entries())
            sizes << e.text;
        QCOMPARE(sizes.join(u' '), QStringLiteral("8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72"));
        // Context menu and mini toolbar with the editor's ids.
        const CommandBar* menu = editor.commandBars()->commandBar(QStringLiteral("Context Menu"));
        QCOMPARE(menu->barId(), 400);
        QCOMPARE(captions(menu), (QStringList{"Cu&t=57635", "&Copy=57634", "&Paste=57637"}));
        QStringList mini;
        // Only the ids are compared here, not the captions, but their order still counts.
        for (const CommandControl* c :
             editor.commandBars()->commandBar(QStringLiteral("MiniBar"))->controls())
            mini << QString::number(c->id());
        QCOMPARE(mini.join(u' '), QStringLiteral("7618 7619 7608 7610 7611 32803 32804 32805 2806"));
        // Images of the editor's own list; the warning icon in the application-wide one.
        for (int id : {1200, 57603, 57602, 57637, 7608, 32804, 5071, 5001})
            QVERIFY2(editor.commandBars()->images().contains(id), qPrintable(QString::number(id)));
        QVERIFY(applicationImages().contains(EditorCmd::Warning));
        // The warning icon must be missing from the editor's own list, so code that needs it has
        // to ask applicationImages().
        QVERIFY(!editor.commandBars()->images().contains(EditorCmd::Warning));
    }

    void stateFollowsTheSelection()
    {
        ReportHed editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        CommandBars* bars = editor.commandBars();
        RibbonBar* ribbon = bars->ribbonBar();
        RichTextBox* box = editor.block(0);
        box->setFocus();
        box->insertPlainText(QStringLiteral("Heading"));
        // Control states are brought up to date by this call, so it comes after each change and
        // before the checks on it.
        bars->updateAll();
        // Text has been inserted but nothing is selected, so Copy and Cut stay off while Paste
        // does not depend on a selection.
        QVERIFY(!ribbon->find(EditorCmd::Copy)->isEnabled());
        QVERIFY(!ribbon->find(EditorCmd::Cut)->isEnabled());
        QVERIFY(ribbon->find(EditorCmd::Paste)->isEnabled());
        QVERIFY(!ribbon->find(EditorCmd::DateSetting)->isEnabled());
        QVERIFY(ribbon->find(EditorCmd::Save)->isEnabled());
        // Selects "Head". Bold and centring then apply to the selection, and the checks want their
        // neighbours, Italic and left alignment, to stay unchecked.
        box->setSel(0, 4);
        editor.execute(EditorCmd::Bold);
        editor.execute(EditorCmd::AlignCenter);
        bars->updateAll();
        QVERIFY(ribbon->find(EditorCmd::Copy)->isEnabled());
        QVERIFY(ribbon->find(EditorCmd::Bold)->isChecked());
        QVERIFY(!ribbon->find(EditorCmd::Italic)->isChecked());
        QVERIFY(ribbon->find(EditorCmd::AlignCenter)->isChecked());
        QVERIFY(!ribbon->find(EditorCmd::AlignLeft)->isChecked());
        QVERIFY(ribbon->find(EditorCmd::FontSystemDefault)->isChecked());
        editor.execute(EditorCmd::FontLarge);
        bars->updateAll();
        // 13 is the third value of fontHeights(), as the loading test expects it. The size choices
        // exclude each other, so the system default loses its check mark.
        QCOMPARE(bars->fontHeight(), 13);
        QVERIFY(ribbon->find(EditorCmd::FontLarge)->isChecked());
        QVERIFY(!ribbon->find(EditorCmd::FontSystemDefault)->isChecked());
    }

    void formattingFromRibbonAndMiniToolbar()
    {
        ReportHed editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        RichTextBox* box = editor.block(1);
        box->setFocus();
        box->insertPlainText(QStringLiteral("Left heading"));
        box->setSel(0, 4);
        // The mini toolbar raises the ribbon's ids.
        int raised = 0;
        // Keeps the id of the latest command, so the test sees what the mini toolbar raised and
        // not just its effect on the text.
        connect(editor.commandBars(), &CommandBars::executed, this,
                [&](CommandControl* c) { raised = c->id(); });
        // The mini toolbar numbers its actions itself: 1046 goes in and EditorCmd::Bold must come
        // out, so the ribbon's handling serves both.
        editor.miniToolBar()->action(1046)->trigger();
        QCOMPARE(raised, EditorCmd::Bold);
        QVERIFY(box->selBold());
        CommandControl* size = editor.commandBars()->ribbonBar()->find(EditorCmd::FontSize);
        // Setting the text and then executing the control stands for typing into the size box and
        // confirming it.
        size->setText(QStringLiteral("18"));
        size->execute();
        QCOMPARE(box->selFontSize(), 18.0);
        size->setText(QStringLiteral("big")); // no number: nothing changes
        size->execute();
        // "big" is no size, so the selection keeps the 18 points from the step before instead of
        // falling to zero or a default.
        QCOMPARE(box->selFontSize(), 18.0);
        CommandControl* name = editor.commandBars()->ribbonBar()->find(EditorCmd::FontName);
        name->setText(QStringLiteral("Arial"));
        name->execute();
        QCOMPARE(box->selFontName(), QStringLiteral("Arial"));
    }

    void clipboardActsOnTheFocusedControlWithRtfAndText()
    {
        ReportHed editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        RichTextBox* box = editor.block(3);
        boldWord(box, QStringLiteral("Bold"));
        // Takes the word boldWord() left selected. The blank after it was not part of the
        // selection, so " tail" is what remains.
        editor.execute(EditorCmd::Cut);
        // The clipboard must carry two forms at once: the plain text for programs that take
        // nothing else, and the RTF that keeps the bold.
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(), QStringLiteral("Bold"));
        QVERIFY(
            QString::fromUtf8(mime->data(QStringLiteral("text/rtf"))).startsWith(QStringLiteral("{\\rtf")));
        QCOMPARE(box->text(), QStringLiteral(" tail"));
        // Paste brings the bold word back from the RTF.
        box->setSel(0, 0);
        editor.execute(EditorCmd::Paste);
        // The caret was put at the front, so the word joins the remaining " tail" to the old text
        // again.
        QCOMPARE(box->text(), QStringLiteral("Bold tail"));
        box->setSel(0, 4);
        QVERIFY(box->selBold());
        // In a text box the commands act on that box alone.
        editor.licence()->setFocus();
        // The line edit now has the focus, so Copy must take its selection. The rich text box used
        // before has to stay as it was.
        editor.licence()->setText(QStringLiteral("LIC-9"));
        editor.licence()->selectAll();
        editor.execute(EditorCmd::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("LIC-9"));
        QCOMPARE(box->text(), QStringLiteral("Bold tail"));
        // Ctrl+X from the keyboard goes through the editor's own Cut.
        box->setFocus();
        box->setSel(5, 4);
        // In "Bold tail" the selection (5, 4) is the word "tail", so cutting it leaves "Bold "
        // with its blank at the end.
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("tail"));
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
        QCOMPARE(box->text(), QStringLiteral("Bold "));
    }

    void closingKeepsTheBarLayoutInTheProgramsSettings()
    {
        // Editors of earlier tests write this file as well, so an old copy would let the check
        // pass without anything being saved here.
        QFile::remove(ReportHed::barLayoutPath());
        {
            // Going out of scope is all that happens to this editor: it is never shown or closed,
            // so its destruction must be enough to write the layout.
            ReportHed editor;
        }
        QVERIFY(QFile::exists(ReportHed::barLayoutPath()));
        QVERIFY(ReportHed::barLayoutPath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    }
};

QTEST_MAIN(TestLetterhead)
#include "tst_letterhead.moc"
