/*
 * Drives the main window's letter command end to end: a letter is opened through the dispatcher,
 * filled by simulated keys and clicks, then checked through its widgets, the message boxes
 * recorded and the rows in the database. Each case works in a program folder of its own, with
 * resources installed and the connection opened before the main window is built, so numbering
 * starts at 1 and queries meet just that case's letter. Cases that rely on real keyboard focus
 * first wait for the main window to become active. The tests share no state but the application
 * object and the global connection.
 */
#include "PacedTyping.h"
#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/OpenReportQuery.h"
#include "common/AppState.h"
#include "letterpad/Letterpad.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/grid/DatePicker.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace vesk;

namespace {

// The box of the letter that holds the focus, by its name (the line of an editable list is its list's).
QString focusedBox(const Letterpad* letter)
{
    // Climbs from the focused widget to the direct child of the letter. The inner line edit of the
    // to-line's list, for example, climbs one step and gives "Tothe". With no focus, or focus
    // outside the letter, the climb ends at null and the name is empty, which matches no expected
    // box.
    QWidget* w = QApplication::focusWidget();
    while (w && w->parentWidget() != letter)
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// Needs the open connection, and must run before the letter opens for its stock list to join the
// Tab round.
void addStockLetter()
{
    DbCon().execute(QStringLiteral("INSERT INTO SampleLetter (LetterDescription, LetterDescription2, Branchautocode, Compid)"
                                   " VALUES ('We enclose our survey report.', 'Kindly acknowledge.', 0, 0)"));
}

// A new letter opened from the main window of the given size, the cursor in its first box.
struct OpenedLetterPad
{
    // Members are destroyed in reverse order, so the window goes first, then the message script,
    // and the folder last. Keep the folder on top, or the window would outlive the database it
    // works on.
    test::TestProgramFolder folder;
    MessageBoxScript script;
    // Held by pointer because the window can only be built in open(), once the folder is
    // connected.
    std::unique_ptr<MainMenu> main;
    Letterpad* letter = nullptr;

    // Returns false when the window does not become active, the active subwindow is no letter, or
    // the focus does not reach the to-line in time. Callers check the result before using the
    // letter.
    bool open(const QSize& size, bool stock)
    {
        folder.installResources();
        folder.connect();
        if (stock)
            addStockLetter();
        main = std::make_unique<MainMenu>();
        main->resize(size);
        main->show();
        main->finishLoad();
        QApplication::setActiveWindow(main.get());
        // Qt reports a focus widget only while a window of the application is active, so
        // everything after this depends on it.
        if (!QTest::qWaitForWindowActive(main.get()))
            return false;
        main->dispatcher().execute(Cmd::LetterPad);
        letter = qobject_cast<Letterpad*>(main->mdiArea()->activeSubWindow()->widget());
        // Polls rather than checks once, as the focus may arrive only after more events are
        // processed.
        return letter && QTest::qWaitFor([this] { return focusedBox(letter) == QLatin1String("Tothe"); });
    }
};

} // namespace

// The Letter Pad command opens a new letter; a saved one is listed in Open Report and
// opens again in a window of its own.
class TestLetterpadCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points the standard paths at Qt's test locations, so a run leaves the user's own settings
    // and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void savedLetterIsListedAndReopened()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        main.dispatcher().execute(Cmd::LetterPad);
        auto* letter = qobject_cast<Letterpad*>(main.mdiArea()->activeSubWindow()->widget());
        QVERIFY(letter);
        QCOMPARE(letter->reportno()->text(), QStringLiteral("1"));
        letter->Tothe()->setFocus();
        QTest::keyClicks(letter->Tothe(), QStringLiteral("To,"));
        // The click takes the focus out of the to-line, as a user would, before the name is typed.
        QTest::mouseClick(letter->NameofLet(), Qt::LeftButton);
        QTest::keyClicks(letter->NameofLet(), QStringLiteral("Mr Shah"));
        main.dispatcher().execute(Cmd::Save);
        // The id is the row's key in the database, apart from the visible number "1"; the list and
        // the reopening below both go by it.
        const qint64 srNo = letter->letterId();
        QVERIFY(srNo > 0);
        QCOMPARE(SaveTooltipText, QStringLiteral("Save Letter Pad of No. 1"));

        const OpenReportQuery::ListQuery list = OpenReportQuery::listQuery(12, QString(), QString(), false);
        FastQuery rows(DbCon(), list.sql, list.params);
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toLongLong(), srNo);
        QCOMPARE(rows.text(3), QStringLiteral("Mr Shah"));

        ReportWindow* reopened = main.SurveyRepor(QStringLiteral("LET"), qint32(srNo));
        auto* second = qobject_cast<Letterpad*>(reopened);
        // A different pointer proves that a second window was made, not the first one activated
        // again.
        QVERIFY(second && second != letter);
        QCOMPARE(second->NameofLet()->text(), QStringLiteral("Mr Shah"));
        QCOMPARE(script.shown().size(), 0);
    }

    // A new letter, in a main window of a laptop's and of a wide screen's size, Tab pressed
    // round from the to-line: the texts down to the enclosures, the dispatch, the stock letters
    // when there are some, the date and number proposed, the captions, and the to-line again.
    void tabGoesRoundTheLetter_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("stock");
        // Two sizes, each with and without a stock letter, give four rows, such as "1024x768, no
        // stock letter".
        for (const QSize size : {QSize(1024, 768), QSize(1366, 768)}) {
            const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(name + QStringLiteral(", no stock letter"))) << size << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", a stock letter"))) << size << true;
        }
    }
    void tabGoesRoundTheLetter()
    {
        QFETCH(QSize, size);
        QFETCH(bool, stock);
        OpenedLetterPad opened;
        QVERIFY(opened.open(size, stock));
        Letterpad* letter = opened.letter;
        QStringList order{focusedBox(letter)};
        // The start plus 18 Tabs gives 19 names, exactly the full round with the stock list and
        // back to the to-line.
        for (int i = 0; i < 18; ++i) {
            // The focus widget is asked for anew on each pass, since the Tab before has moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << focusedBox(letter);
        }
        QStringList expected{"Tothe", "NameofLet", "Address1", "Address2", "City", "Attention", "Ref", "Subdesc",
                             "Dear", "LetterDescription", "enclo", "Throo", "StockLetter", "LetDate", "reportno",
                             "ATT", "Ref1", "subject1", "Tothe"};
        // Without stock letters the list is no Tab stop, so the round is 18 names long; the
        // nineteenth recorded, already in the second round, is cut off by mid() below.
        if (!stock)
            expected.removeOne(QStringLiteral("StockLetter"));
        QCOMPARE(order.mid(0, expected.size()), expected);
    }

    // The letter typed in one burst with Tab between its boxes, from the to-line to the date
    // after the dispatch: each text is stored from its own box, the date typed is the letter's.
    void aLetterTypedThroughWithTab_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void aLetterTypedThroughWithTab()
    {
        QFETCH(QSize, size);
        OpenedLetterPad opened;
        // No stock letter here: its list would be one more stop between the dispatch and the date,
        // and the typed date would land in it.
        QVERIFY(opened.open(size, false));
        Letterpad* letter = opened.letter;
        MessageBoxScript& script = opened.script;
        // Thirteen texts for thirteen boxes in Tab order. The last Tab leaves the date box, so the
        // date is complete before the save.
        test::typeAtPace(QStringLiteral("To,\tThe Branch Manager\tNew India Assurance, Ring Road\tAthwa Lines\tSurat\t"
                                        "Claims Department\tClaim CLM/2026/7\tSurvey fee bill\tDear Sir\t"
                                        "We enclose our fee bill.\tFee bill\tVIA AIRMAIL\t31072014\t"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!letter->isNewLetter());
        QCOMPARE(script.shown().size(), 0);
        // The column name is built into the statement because a name cannot be bound as a value.
        // No WHERE is needed, as this letter is the only row.
        const auto stored = [](const char* field) {
            return DbCon().scalar(QStringLiteral("SELECT %1 FROM letter").arg(QLatin1String(field))).toString();
        };
        // These boxes are stored as RTF, so the markup and the closing line break are taken off
        // before comparing.
        const auto storedRtf = [&](const char* field) { return rtfToPlainText(stored(field)).trimmed(); };
        QCOMPARE(stored("Tothe"), QStringLiteral("To,"));
        QCOMPARE(stored("NameofLet"), QStringLiteral("The Branch Manager"));
        QCOMPARE(stored("Address1"), QStringLiteral("New India Assurance, Ring Road"));
        QCOMPARE(stored("Address2"), QStringLiteral("Athwa Lines"));
        QCOMPARE(stored("City"), QStringLiteral("Surat"));
        QCOMPARE(stored("Attention"), QStringLiteral("Claims Department"));
        QCOMPARE(storedRtf("Ref"), QStringLiteral("Claim CLM/2026/7"));
        QCOMPARE(storedRtf("Subdesc"), QStringLiteral("Survey fee bill"));
        QCOMPARE(stored("Dear"), QStringLiteral("Dear Sir"));
        // The text typed in the LetterDescription box is stored in the column LetterDescription2.
        QCOMPARE(stored("LetterDescription2").trimmed(), QStringLiteral("We enclose our fee bill."));
        QCOMPARE(storedRtf("enclo"), QStringLiteral("Fee bill"));
        QCOMPARE(stored("Throo"), QStringLiteral("VIA AIRMAIL"));
        // Typed as day, month, year: 31072014 becomes 2014-07-31. Only the first ten characters
        // count, leaving out any time part.
        QCOMPARE(stored("LetDate").left(10), QStringLiteral("2014-07-31"));
        QCOMPARE(stored("Reportno"), QStringLiteral("1"));
        // Nothing was typed here: the caption proposed by the new letter is stored as it stands,
        // leading space included.
        QCOMPARE(stored("Ref1"), QStringLiteral(" Reference"));
    }

    // With a name typed and no to-line, closing the letter from the ribbon drops it without a
    // question, after a refused save too; nothing is stored.
    void anUnsavedLetterClosesWithoutAQuestion_data()
    {
        QTest::addColumn<bool>("savedFirst");
        QTest::newRow("closed at once") << false;
        QTest::newRow("closed after a refused save") << true;
    }
    void anUnsavedLetterClosesWithoutAQuestion()
    {
        QFETCH(bool, savedFirst);
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.dispatcher().execute(Cmd::LetterPad);
        auto* letter = qobject_cast<Letterpad*>(main.mdiArea()->activeSubWindow()->widget());
        QVERIFY(letter);
        // Makes sure the to-line starts empty, as the refused save depends on it.
        QCOMPARE(letter->Tothe()->currentText(), QString());
        QTest::mouseClick(letter->NameofLet(), Qt::LeftButton);
        QTest::keyClicks(letter->NameofLet(), QStringLiteral("Mr Shah"));
        if (savedFirst) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().at(0).title, QStringLiteral("Save Error"));
        }
        RibbonWidget* ribbon = main.ribbon();
        // The position is given because a click without one lands in the middle of the whole bar,
        // which need not be the first tab.
        QTest::mouseClick(ribbon->tabBar(), Qt::LeftButton, {}, ribbon->tabBar()->tabRect(0).center());
        QWidget* close = ribbon->controlWidget(Cmd::Close);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        // Waits, since the subwindow may leave the list only after further events.
        QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
        // The one box allowed is the refused save's own; closing must add none.
        QCOMPARE(script.shown().size(), savedFirst ? 1 : 0);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM letter")).toInt(), 0);
    }
};

// Runs the private slots, those with a _data partner once per row. The .moc below is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLetterpadCommand)
#include "tst_letterpadcommand.moc"
