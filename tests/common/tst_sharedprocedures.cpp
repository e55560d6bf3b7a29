/*
 * Exercises procedures that the program's windows share: grid helpers, stored default texts, the
 * confirmation window, photo folders, the information box and picture scaling. The tests use real
 * widgets and a new program folder with its database, while MessageBoxScript records message boxes
 * so they can be inspected. The confirmation tests work through one shared Dialog instance and the
 * global ConfirmOk. ShowConfirmDialog doesn't return until the window is answered, so the answer
 * has to be queued before it is called.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "common/AppState.h"
#include "common/ConfirmDialog.h"
#include "common/DefaultTexts.h"
#include "common/Dialog.h"
#include "common/GridProcedures.h"
#include "common/InfoMessage.h"
#include "common/PhotoFolder.h"
#include "common/PictureStretch.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QMainWindow>
#include <QTimer>

using namespace vesk;

class TestSharedProcedures : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    static void makeGrid(VeskGrid& grid, int rows)
    {
        // Columns run from 0 to 3 and row 0 is the fixed heading row; the tests' cell numbers
        // depend on this layout.
        grid.setCols(4);
        grid.setFixedRows(1);
        grid.setRows(rows);
    }

    // Answers the confirmation window once it is up: "ok", "cancel" or "close".
    static void answerDialog(const QString& how)
    {
        // A zero timer fires when an event loop next runs, here the one that keeps the
        // confirmation window open. The text is captured by value because answerDialog has
        // returned by then.
        QTimer::singleShot(0, [how] {
            Dialog& dialog = Dialog::instance();
            // The button names mislead: Command1 is the one that confirms, and OKButton cancels.
            if (how == "ok")
                dialog.Command1->click();
            else if (how == "cancel")
                dialog.OKButton->click();
            else
                dialog.close();
        });
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    void gridRowHasValue_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("has");
        QTest::newRow("positive") << "Companycode" << "12" << true;
        QTest::newRow("other letter case") << "COMPANYCODE" << "12" << true;
        // Only the number at the start counts: "12abc" is taken as 12, which is above zero, while
        // "abc" has no such number.
        QTest::newRow("leading number") << "Companycode" << "12abc" << true;
        QTest::newRow("zero") << "Companycode" << "0" << false;
        QTest::newRow("empty") << "Companycode" << "" << false;
        QTest::newRow("text") << "Companycode" << "abc" << false;
        QTest::newRow("negative") << "Companycode" << "-3" << false;
        QTest::newRow("only in the heading row") << "Field Name" << "12" << false;
        QTest::newRow("not in the grid") << "Branchautocode" << "12" << false;
    }
    void gridRowHasValue()
    {
        QFETCH(QString, item);
        QFETCH(QString, value);
        QFETCH(bool, has);
        VeskGrid grid;
        makeGrid(grid, 4);
        // The heading row gets a matching item and a positive value on purpose, so that a search
        // which included row 0 would wrongly find it.
        grid.setTextMatrix(0, 1, "Field Name");
        grid.setTextMatrix(0, 3, "12");
        grid.setTextMatrix(2, 1, "Companycode");
        // Row 1 stays empty, so the search has to go on past a row without an item to get here.
        grid.setTextMatrix(2, 3, value);
        QCOMPARE(GridRowHasValue(grid, item, 1, 3), has);
    }

    void buldCList()
    {
        DbCon().execute("CREATE TABLE Places (Code INTEGER, Place TEXT)");
        VeskGrid grid;
        makeGrid(grid, 2);
        grid.setColComboList(2, "|kept");
        Recordset rs;
        Rssetopen(rs, "SELECT Code, Place FROM Places");
        BuldCList(grid, rs, "Place", "Code", 2);
        QCOMPARE(grid.colComboList(2), QString("|kept")); // empty recordset

        DbCon().execute("INSERT INTO Places VALUES (1, 'AB')");
        // Opened again so that the recordset covers the row just inserted.
        Rssetopen(rs, "SELECT Code, Place FROM Places");
        BuldCList(grid, rs, "Place", "", 2);
        QCOMPARE(grid.colComboList(2), QString("|kept")); // "|AB" is five characters or fewer

        DbCon().execute("INSERT INTO Places VALUES (2, 'Pune')");
        Rssetopen(rs, "SELECT Code, Place FROM Places ORDER BY Code");
        BuldCList(grid, rs, "Place", "Code", 2);
        // With a code field each entry is "|#", the code, ";" and the text. Rows (1, AB) and (2,
        // Pune) give "|#1;AB|#2;Pune", in the order of the query.
        QCOMPARE(grid.colComboList(2), QString("|#1;AB|#2;Pune"));
    }

    void buldCListReportsAndKeepsList()
    {
        VeskGrid grid;
        makeGrid(grid, 2);
        grid.setColComboList(1, "|kept");
        Recordset closed; // never opened: reading it fails
        MessageBoxScript script;
        // The failure doesn't reach the caller as an exception. It ends in one message box, and
        // the column keeps the list it had.
        BuldCList(grid, closed, "Place", "Code", 1);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).title, QString("Error list buld"));
        QCOMPARE(script.shown().at(0).icon, MsgIcon::Critical);
        QCOMPARE(grid.colComboList(1), QString("|kept"));
    }

    void gridNextColAndAddRow()
    {
        VeskGrid grid;
        makeGrid(grid, 3);
        grid.setCurrentCell(1, 2);
        GridNextCol(grid);
        // From column 2 the step leads to 3, the last of the four columns.
        QCOMPARE(grid.col(), 3);
        GridNextCol(grid); // on the last column nothing changes
        QCOMPARE(grid.col(), 3);

        GridAddRow(grid); // row 1 of 0..2 is not the last
        QCOMPARE(grid.rows(), 3);
        // Row 2 is the last of three, so this time a row is added. It becomes row 3 with a height
        // of 500, and the current row stays where it was.
        grid.setCurrentCell(2, 0);
        GridAddRow(grid);
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(grid.rowHeight(3), 500);
        QCOMPARE(grid.row(), 2);
    }

    void setGridRowHeight()
    {
        VeskGrid grid;
        makeGrid(grid, 4);
        MessageBoxScript script;
        SetGridRowHeight(grid, 350);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(grid.rowHeight(r), 350);
        QVERIFY(script.shown().isEmpty());
        SetGridRowHeight(grid, -1); // every row fails, each is reported and the loop goes on
        // Four rows give four boxes, so a failing row doesn't end the loop. The heights of 350 set
        // before are kept.
        QCOMPARE(script.shown().size(), 4);
        QCOMPARE(script.shown().at(3).title, QString("Record Height Error"));
        QVERIFY(script.shown().at(0).text.startsWith("380 "));
        QCOMPARE(grid.rowHeight(2), 350);
    }

    void defaultTextStoreAndLoad()
    {
        QLineEdit box("first remark");
        GetSetDefaultText(&box, "MOTREMARK", StoreDefaultTextMode);
        box.setText("second remark");
        // A second store under the same id replaces the text and must not add a row, hence the
        // count of 1 below.
        GetSetDefaultText(&box, "MOTREMARK", StoreDefaultTextMode);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM DefaultText WHERE DefaID = 'MOTREMARK'").toInt(), 1);
        QCOMPARE(DbCon().scalar("SELECT DefaultText FROM DefaultText WHERE DefaID = 'MOTREMARK'").toString(),
                 QString("second remark"));

        QLineEdit other("unchanged");
        // Mode 0 loads. An id without a row leaves the box alone, whereas a stored Null, further
        // down, empties it.
        GetSetDefaultText(&other, "NOSUCHID", 0);
        QCOMPARE(other.text(), QString("unchanged"));
        // The id is found in any letter case: it was stored as "MOTREMARK".
        GetSetDefaultText(&other, "motremark", 0);
        QCOMPARE(other.text(), QString("second remark"));

        DbCon().execute("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('NULLTEXT', NULL)");
        GetSetDefaultText(&other, "NULLTEXT", 0);
        QCOMPARE(other.text(), QString());
        GetSetDefaultText(&other, "O'Brien", 0); // the id is a value, never part of the SQL

        // A default kept as RTF comes back into a rich-text box with its formatting.
        DbCon().execute("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('Remark', ?)",
                        {QString("{\\rtf1\\ansi {\\b Vehicle} inspected.\\par}")});
        QTextEdit rich;
        GetSetDefaultText(&rich, "Remark", 0);
        QCOMPARE(rich.toPlainText(), QString("Vehicle inspected."));
        QTextCursor cursor(rich.document());
        // charFormat describes the character before the cursor, so position 1 asks about the "V"
        // of "Vehicle", which the RTF sets in bold.
        cursor.setPosition(1);
        QVERIFY(cursor.charFormat().fontWeight() >= QFont::Bold);
    }

    void confirmDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("ok") << "ok" << true;
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("close box") << "close" << false;
    }
    void confirmDialog()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        // Starts as the opposite of the expected answer, so the test passes only if the call
        // really sets the flag.
        ConfirmOk = !confirmed;
        answerDialog(how);
        ShowConfirmDialog("Save the report?");
        QCOMPARE(ConfirmOk, confirmed);
        // The shared window still exists after it is closed, so its text and title can be read
        // afterwards.
        QCOMPARE(Dialog::instance().Text1->toPlainText(), QString("Save the report?"));
        QCOMPARE(Dialog::instance().windowTitle(), QString("Confirmation Alert Message"));
    }

    void confirmDialogAfterOkStartsUnanswered()
    {
        answerDialog("ok");
        ShowConfirmDialog("first");
        QVERIFY(ConfirmOk);
        // The flag is still true from the first window. Closing the second without an answer must
        // not let that old confirmation stand.
        answerDialog("close");
        ShowConfirmDialog("second");
        QVERIFY(!ConfirmOk);
    }

    void confirmDialogOpensOverTheWindowItSpeaksFor()
    {
        // The report's window stands away from the screen's centre and moves between two saves.
        QMainWindow window;
        window.resize(500, 400);
        window.move(20, 30);
        window.show();
        window.activateWindow();
        // ShowConfirmDialog is given only a text and no parent, so the window it belongs to has to
        // be the active one before the call.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Two places, because the Dialog instance is shared: a position kept from the first
        // opening would fail at the second.
        for (const QPoint at : {QPoint(20, 30), QPoint(200, 120)}) {
            window.move(at);
            QPoint centre;
            // The position is read before the click closes the window. Capturing centre by
            // reference works because the timer fires inside ShowConfirmDialog, while centre is
            // still in scope.
            QTimer::singleShot(0, [&centre] {
                Dialog& dialog = Dialog::instance();
                centre = dialog.frameGeometry().center();
                dialog.Command1->click();
            });
            ShowConfirmDialog("Confirm Vehicle register No. is blank. Please enter vehicle register no");
            // The distance is the sum of both offsets and leaves a little room for rounding: 2
            // across and 2 down pass, 3 and 2 don't.
            QVERIFY2((centre - window.frameGeometry().center()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        }
    }

    void makePhotoFolder()
    {
        // The returned name keeps the caller's spelling, "\Final_12", while the folder on disk is
        // made in capitals as FINAL_12.
        QCOMPARE(MakePhotoFolder("Final", 12), QString("\\Final_12"));
        QVERIFY(QDir(m_folder->file("Photo/FINAL_12")).exists());
        // again, and with folders spelt otherwise: nothing new is made
        QCOMPARE(MakePhotoFolder("Final", 12), QString("\\Final_12"));
        QCOMPARE(MakePhotoFolder("FINAL", 12), QString("\\FINAL_12"));
        QCOMPARE(QDir(m_folder->file("Photo")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"FINAL_12"});
        // 32768 is the first number beyond a signed 16-bit integer and must appear in the name
        // unchanged.
        QCOMPARE(MakePhotoFolder("Spot", 32768), QString("\\Spot_32768"));
        QVERIFY(QDir(m_folder->file("Photo/SPOT_32768")).exists());
    }

    void makePhotoFolderFindsOtherSpelling()
    {
        // Both folders exist in small letters beforehand. They have to be found and used, and the
        // result still follows the spelling of the argument.
        QVERIFY(QDir(m_folder->path()).mkpath("photo/final_7"));
        QCOMPARE(MakePhotoFolder("Final", 7), QString("\\Final_7"));
        // Where the file system tells letter case apart, a newly made "Photo" would show up here
        // as a second entry.
        QCOMPARE(QDir(m_folder->path()).entryList({"photo", "Photo"}, QDir::Dirs), QStringList{"photo"});
        QCOMPARE(QDir(m_folder->file("photo")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"final_7"});
    }

    void makePhotoFolderRefusesPaths()
    {
        QVERIFY_VESK_ERROR(MakePhotoFolder("../Final", 1), 52);
        QVERIFY_VESK_ERROR(MakePhotoFolder("a\\b", 1), 52);
        // The refusal has to come before anything is created, so not even the Photo folder exists.
        QVERIFY(!QDir(m_folder->file("Photo")).exists());
    }

    void showInfoMsg()
    {
        MessageBoxScript script;
        ShowInfoMsg("Insurer saved", "Insurer");
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).text, QString("Insurer saved"));
        QCOMPARE(script.shown().at(0).title, QString("Insurer"));
        QCOMPARE(script.shown().at(0).icon, MsgIcon::Information);
        QCOMPARE(script.shown().at(0).buttons, MsgButtons::OkOnly);
    }

    void stretchPicture()
    {
        QPixmap photo(640, 480);
        photo.fill(Qt::red);
        QLabel source;
        source.setPixmap(photo);
        QLabel target;
        target.resize(100, 100);
        StretchPicture(&source, &target);
        // The picture fills the whole target and gives up its proportions: keeping 640 by 480
        // would have led to 100 by 75.
        QCOMPARE(target.pixmap().size(), QSize(100, 100));
        const QImage image = target.pixmap().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        // The corner opposite to the first one shows that the red reaches the far edges and no
        // margin is left.
        QCOMPARE(image.pixelColor(99, 99), QColor(Qt::red));

        QLabel empty;
        QLabel untouched;
        untouched.resize(100, 100);
        // A source without a picture leaves the target as it was, here with no picture either.
        StretchPicture(&empty, &untouched);
        QVERIFY(untouched.pixmap().isNull());
    }
};

QTEST_MAIN(TestSharedProcedures)
#include "tst_sharedprocedures.moc"
