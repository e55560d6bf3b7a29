/*
 * Checks a word list window against a real database: what the grid shows, when the buttons are
 * enabled, and what add, replace and delete leave in the Spellcheck table. Each test starts from
 * the same two rows, because init builds a new folder, database and window and cleanup takes them
 * down. The tests drive the window through its boxes, chooseRow and button clicks, then read the
 * grid with currentWord and the stored rows with table(). Where a question is expected, the
 * MessageBoxScript gets its answer before the click that asks it.
 */
#include "TestProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBoxScript.h"
#include "textservices/Autocorrect.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace vesk;

// The "Auto-Correct Library" window over the words teh and tha.
class TestAutocorrect : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<Autocorrect> m_window;
    int m_teh = 0;

    // Reads the stored rows straight from the database as "word=text" in Spellid order, so a
    // result does not depend on what the grid shows or how it sorts.
    static QStringList table()
    {
        QStringList rows;
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT Spelltext, Spelldisc FROM Spellcheck ORDER BY Spellid"));
        while (q.next())
            rows << q.value(0).toString() + u'=' + q.value(1).toString();
        return rows;
    }

    QString currentWord() const
    {
        // currentRow() is -1 while no row is current, and item() would then give a null pointer.
        // Column 2 holds the word, column 3 its replacement.
        const int row = m_window->fgAuto()->currentRow();
        return row < 0 ? QString() : m_window->fgAuto()->item(row, 2)->text();
    }

    // The word must be in the grid, as value(0) is a null pointer without a match. With duplicates
    // the first match counts, so a test that needs another one looks for its replacement text.
    int rowOf(const QString& word) const
    {
        return m_window->fgAuto()->findItems(word, Qt::MatchExactly).value(0)->row();
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        // "tha" goes in first, so table() lists it before "teh", while the grid, sorted by word,
        // shows "teh" in row 0. A mix-up of the two orders therefore shows.
        DbCon().execute(QStringLiteral("INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('tha', 'that')"));
        DbCon().execute(QStringLiteral("INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('teh', 'the')"));
        m_teh = DbCon().scalar(QStringLiteral("SELECT Spellid FROM Spellcheck WHERE Spelltext = 'teh'")).toInt();
        // The window fills its grid as it is built, so the rows have to be in the table before
        // this.
        m_window = std::make_unique<Autocorrect>();
    }
    void cleanup()
    {
        // The window goes before the folder whose database it works on.
        m_window.reset();
        m_folder.reset();
    }

    void opensInWordOrderInAddMode()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Auto-Correct Library"));
        QTableWidget* grid = m_window->fgAuto();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("teh"));
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("that"));
        QCOMPARE(grid->horizontalHeaderItem(3)->text(), QStringLiteral("Spell Discriptiom"));
        QCOMPARE(m_window->mode(), Autocorrect::Mode::Add);
        QCOMPARE(m_window->Cmdadd()->text(), QStringLiteral("&Add"));
    }

    // Each row gives the texts set one after the other, then the word expected to be current,
    // whether its id is in use, and the button's caption. "te" finds "teh" by its beginning only,
    // so the id stays 0. "TEH" matches in spite of its case. After "teh", typing on to "tehx"
    // drops the id but keeps the "&Replace" caption.
    void searchAsYouType_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<QString>("caption");
        QTest::newRow("te") << QStringList{"te"} << "teh" << false << "&Add";
        QTest::newRow("teh") << QStringList{"te", "teh"} << "teh" << true << "&Replace";
        QTest::newRow("TEH") << QStringList{"TEH"} << "teh" << true << "&Replace";
        QTest::newRow("tehx after teh") << QStringList{"teh", "tehx"} << "teh" << false << "&Replace";
        QTest::newRow("th") << QStringList{"th"} << "tha" << false << "&Add";
    }

    void searchAsYouType()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, current);
        QFETCH(bool, inUse);
        QFETCH(QString, caption);
        for (const QString& text : typed)
            m_window->Replace()->setText(text);
        QCOMPARE(currentWord(), current);
        QCOMPARE(m_window->idno()->text(), inUse ? QString::number(m_teh) : QStringLiteral("0"));
        QCOMPARE(m_window->Cmdadd()->text(), caption);
    }

    void buttonsFollowTheBoxes()
    {
        m_window->chooseRow(rowOf(QStringLiteral("teh")));
        QVERIFY(m_window->CmdDelete()->isEnabled());
        m_window->Replace()->clear();
        QVERIFY(!m_window->Cmdadd()->isEnabled());
        QVERIFY(!m_window->CmdDelete()->isEnabled());
        // A word alone does not enable the button; it takes a text in Withdisc as well.
        m_window->Replace()->setText(QStringLiteral("abt"));
        QVERIFY(!m_window->Cmdadd()->isEnabled());
        m_window->Withdisc()->setText(QStringLiteral("about"));
        QVERIFY(m_window->Cmdadd()->isEnabled());
    }

    void deleteInAddModeDoesNothing()
    {
        MessageBoxScript script;
        // Called directly, because click() on a disabled button does nothing and would leave the
        // method itself untested.
        m_window->remove();
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(table().size(), 2);
    }

    void addKeepsTheBoxesAndASecondAddMakesADuplicate()
    {
        MessageBoxScript script;
        m_window->Replace()->setText(QStringLiteral("abt"));
        m_window->Withdisc()->setText(QStringLiteral("about"));
        m_window->Cmdadd()->click();
        QCOMPARE(table(), (QStringList{"tha=that", "teh=the", "abt=about"}));
        QCOMPARE(m_window->Replace()->text(), QStringLiteral("abt"));
        QCOMPARE(currentWord(), QStringLiteral("abt"));
        // The query is sure of its row only here, while "abt" is stored once; the second click
        // below adds another.
        QCOMPARE(m_window->Lblcurid()->text(),
                 DbCon().scalar(QStringLiteral("SELECT Spellid FROM Spellcheck WHERE Spelltext = 'abt'")).toString());
        QVERIFY(m_window->Cmdadd()->isEnabled());
        m_window->Cmdadd()->click();
        QCOMPARE(table().count(QStringLiteral("abt=about")), 2);
        QVERIFY(script.shown().isEmpty());
    }

    // The answer travels as an int and is turned back into a MsgResult in the test. Only Yes
    // changes the stored text, from "the" to "then".
    void replaceAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("yes") << int(MsgResult::Yes) << QStringList{"tha=that", "teh=then"};
        QTest::newRow("no") << int(MsgResult::No) << QStringList{"tha=that", "teh=the"};
    }

    void replaceAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, after);
        MessageBoxScript script;
        script.answer(MsgResult(answer));
        m_window->chooseRow(rowOf(QStringLiteral("teh")));
        QCOMPARE(m_window->mode(), Autocorrect::Mode::Replace);
        m_window->Withdisc()->setText(QStringLiteral("then"));
        m_window->Cmdadd()->click();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Are you sure do you want to replace this record ?"));
        QCOMPARE(script.shown().first().title, QStringLiteral("Replace Text"));
        QCOMPARE(script.shown().first().icon, MsgIcon::Information);
        QCOMPARE(table(), after);
        QCOMPARE(m_window->mode(), Autocorrect::Mode::Add);
        QCOMPARE(m_window->Cmdadd()->text(), QStringLiteral("&Add"));
        // Both answers lead back to add mode, but only Yes empties the word box; after No the
        // typed word is still there.
        QCOMPARE(m_window->Replace()->text().isEmpty(), answer == int(MsgResult::Yes));
    }

    void replaceChangesTheDoubleClickedDuplicate()
    {
        DbCon().execute(QStringLiteral("INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('teh', 'second')"));
        // The row was added behind the open window, so a new window is built to read it.
        m_window = std::make_unique<Autocorrect>();
        MessageBoxScript script;
        script.answer(MsgResult::Yes);
        const int second = m_window->fgAuto()->findItems(QStringLiteral("second"), Qt::MatchExactly).value(0)->row();
        m_window->chooseRow(second);
        m_window->Withdisc()->setText(QStringLiteral("changed"));
        m_window->Cmdadd()->click();
        // Both rows hold "teh" and only the chosen one changes, so the replacement must go by the
        // row and not by the word.
        QCOMPARE(table(), (QStringList{"tha=that", "teh=the", "teh=changed"}));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("yes") << int(MsgResult::Yes) << QStringList{"tha=that"};
        QTest::newRow("no") << int(MsgResult::No) << QStringList{"tha=that", "teh=the"};
    }

    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, after);
        MessageBoxScript script;
        script.answer(MsgResult(answer));
        m_window->chooseRow(rowOf(QStringLiteral("teh")));
        m_window->CmdDelete()->click();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Delete Message"));
        QCOMPARE(script.shown().first().icon, MsgIcon::None);
        QCOMPARE(table(), after);
        QCOMPARE(m_window->fgAuto()->rowCount(), after.size());
        // Unlike a refused replacement, a refused deletion empties the word box too.
        QVERIFY(m_window->Replace()->text().isEmpty());
        QVERIFY(!m_window->CmdDelete()->isEnabled());
        QCOMPARE(m_window->mode(), Autocorrect::Mode::Add);
    }

    void databaseFailureIsShown()
    {
        MessageBoxScript script;
        m_window->Replace()->setText(QStringLiteral("abt"));
        m_window->Withdisc()->setText(QStringLiteral("about"));
        // The table is dropped only after the window has opened and taken both texts, so the
        // failure comes from the click on Add.
        DbCon().execute(QStringLiteral("DROP TABLE Spellcheck"));
        m_window->Cmdadd()->click();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Add or Replace Record Error"));
        QCOMPARE(script.shown().first().icon, MsgIcon::Exclamation);
        QVERIFY(script.shown().first().text.contains(QLatin1String(":-")));
    }
};

// Runs init and cleanup around each test and each data row. The class is declared in a .cpp file,
// so its moc output has to be included below.
QTEST_MAIN(TestAutocorrect)
#include "tst_autocorrect.moc"
