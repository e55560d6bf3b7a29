/*
 * Checks that the options and the report fonts of the Settings window are saved apart from each
 * other, and that a heading gets one font row however often it is saved. Each test starts from a
 * new program folder with the delivered rows, works through the window's widgets or directly on
 * FontSettingsStore, and reads the tables back with the static helpers. The current tab decides
 * what a save writes: the tests expect tab 0 to store the options and tab 1 the font of the chosen
 * heading.
 */
#include "PacedTyping.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "settings/FontSettingsStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBoxScript.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace vesk;

// The options and report-fonts window over the delivered rows (a font row for headings 1 to 8).
class TestSettingsWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // A code of 0 counts the whole table. Both conditions test the same code, so the number of
    // bound values matches the placeholders in the statement.
    static int fontRows(int code = 0)
    {
        return DbCon()
            .scalar(code ? QStringLiteral("SELECT COUNT(*) FROM Fontsettings WHERE PolicyCode = ?")
                         : QStringLiteral("SELECT COUNT(*) FROM Fontsettings"),
                    code ? QVariantList{code} : QVariantList{})
            .toInt();
    }
    // Puts a heading's font row into one comparable text: name, size, then the bold, italic and
    // underline flags without spaces. Arial 14 in bold only reads "Arial 14 100". A heading
    // without a row gives an empty text.
    static QString fontOf(int code)
    {
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT Fontnm, Fontsize, ChBold, ChItalic, ChUnderline "
                                                   "FROM Fontsettings WHERE PolicyCode = ?"),
                                    {code});
        if (!q.next())
            return {};
        return QStringLiteral("%1 %2 %3%4%5")
            .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                 q.value(4).toString());
    }
    // Adds a heading without a font row. Its code is read back as the highest one, which holds as
    // long as codes are numbered upwards and nothing else inserts in between.
    static int addHeading(const QString& type)
    {
        DbCon().execute(QStringLiteral("INSERT INTO PolicyHeading (PolicyType, Shiftto) VALUES (?, 'MIS')"),
                        {type});
        return DbCon().scalar(QStringLiteral("SELECT MAX(PolicyCode) FROM PolicyHeading")).toInt();
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    void aFontOfAMissingHeadingIsRefused()
    {
        FontSettingsStore store;
        QVERIFY_VESK_ERROR(store.save(99, ReportFont{QStringLiteral("Arial"), 10, false, false, false}),
                           ErrNo::RelatedRecordRequired);
        // Both counts matter: no row for heading 99 came in, and the eight delivered ones are
        // still there.
        QCOMPARE(fontRows(99), 0);
        QCOMPARE(fontRows(), 8);
    }

    void optionsRoundTripAndLeaveFontsAlone()
    {
        const QString fontsBefore = fontOf(1);
        {
            // This window lives only inside the block, so the one opened further down has to take
            // its values from the database.
            Settings window;
            QCOMPARE(window.windowTitle(), QStringLiteral("Settings Option"));
            // The state before the change is checked too; otherwise a box that was ticked from the
            // start would pass the checks after saving.
            QVERIFY(!window.option("isautosave")->isChecked());
            QVERIFY(window.option("isautocorrect")->isChecked());
            QCOMPARE(window.option("Iwmixedcase")->text(), QStringLiteral("Ignore Words in Mixed Case"));
            window.option("isautosave")->setChecked(true);
            window.option("Suggetion")->setChecked(false);
            window.tabs()->setCurrentIndex(0);
            window.save();
        }
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT isautosave FROM Settings")).toInt(), 1);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Suggetion FROM Settings")).toInt(), 0);
        // The save on the options tab must leave the font rows as they were, both in content and
        // in number.
        QCOMPARE(fontOf(1), fontsBefore);
        QCOMPARE(fontRows(), 8);
        Settings again;
        QVERIFY(again.option("isautosave")->isChecked());
        QVERIFY(!again.option("Suggetion")->isChecked());
    }

    void opensOnTheFirstHeadingsFont()
    {
        // Changed before the window is constructed, to values the test can tell from the delivered
        // ones. Bold is left alone and is expected to stay off.
        DbCon().execute(
            QStringLiteral("UPDATE Fontsettings SET Fontnm = 'Courier', Fontsize = 12, ChItalic = 1 "
                           "WHERE PolicyCode = 1"));
        Settings window;
        // Nothing was picked by the test: the window itself has chosen heading 1 on opening.
        QCOMPARE(window.chosenCode(), 1);
        QCOMPARE(window.fgPolicytype()->currentText(), QStringLiteral("Motor Final Survey Report"));
        QCOMPARE(window.fontnm()->currentText(), QStringLiteral("Courier"));
        QCOMPARE(window.fSize()->currentText(), QStringLiteral("12"));
        QVERIFY(window.chItalic()->isChecked());
        QVERIFY(!window.chBold()->isChecked());
        // The sample text has to follow the stored font as well, not only the boxes that name it.
        QCOMPARE(window.sample()->font().pointSize(), 12);
        QVERIFY(window.sample()->font().italic());
        QCOMPARE(window.fonts().mode(), FontSettingsStore::Mode::Edit);
    }

    void firstHeadingWithoutRowChoosesNothingUntilPicked()
    {
        DbCon().execute(QStringLiteral("DELETE FROM Fontsettings WHERE PolicyCode = 1"));
        Settings window;
        // Code 0 stands for no heading chosen. The boxes then show Tahoma and 08 in place of a
        // stored font.
        QCOMPARE(window.chosenCode(), 0);
        QCOMPARE(window.fontnm()->currentText(), QStringLiteral("Tahoma"));
        QCOMPARE(window.fSize()->currentText(), QStringLiteral("08"));
        window.tabs()->setCurrentIndex(1);
        window.save(); // no report type chosen: nothing
        // Seven are the eight delivered rows less the one deleted above, so the save has added
        // none.
        QCOMPARE(fontRows(), 7);
        window.chooseHeading(1);
        window.save();
        window.save(); // twice: still one row
        QCOMPARE(fontRows(1), 1);
        // The box shows the size as "08", but it is stored as the number 8, and the three flags
        // are all off.
        QCOMPARE(fontOf(1), QStringLiteral("Tahoma 8 000"));
    }

    void savingAHeadingWithoutRowAddsItAfterAStoredOne()
    {
        const int code = addHeading(QStringLiteral("Boiler Survey"));
        Settings window;
        window.tabs()->setCurrentIndex(1);
        // Starting on a heading that has a row matters here: a mode kept from it would make the
        // next save an update, and the new heading would get no row.
        window.chooseHeading(2); // a stored row: edit mode
        QCOMPARE(window.fonts().mode(), FontSettingsStore::Mode::Edit);
        window.chooseHeading(code); // none: the mode follows the heading
        QCOMPARE(window.fonts().mode(), FontSettingsStore::Mode::New);
        window.chBold()->setChecked(true);
        window.fSize()->setCurrentText(QStringLiteral("14"));
        window.save();
        // The test sets only bold and the size; the name Arial is what the window already had in
        // its box.
        QCOMPARE(fontOf(code), QStringLiteral("Arial 14 100"));
        // Heading 2 was shown just before, so it is the row a save under the wrong code would have
        // changed.
        QCOMPARE(fontOf(2), QStringLiteral("Arial 10 000"));
        // The heading has its row by now, so this second save has to change that row and not add
        // another.
        window.save();
        QCOMPARE(fontRows(code), 1);
        // The counterpart of the options test: saving on the fonts tab leaves the options as
        // delivered.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT isautosave FROM Settings")).toInt(), 0);
    }

    // A font size typed into its box and saved with the Save button: a whole number is stored,
    // a text that is none is refused with a message and stores nothing.
    void aTypedFontSizeIsStoredOrRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("messages");
        // The test first stores 10, so 12 proves that a save took place and 10 that a refused text
        // changed nothing. "9pt" starts with a digit: reading only the leading number would store
        // 9.
        QTest::newRow("a size") << "12" << 12 << 0;
        QTest::newRow("letters") << "ab" << 10 << 1;
        QTest::newRow("a size with letters") << "9pt" << 10 << 1;
    }
    void aTypedFontSizeIsStoredOrRefused()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(int, messages);
        DbCon().execute(QStringLiteral("UPDATE Fontsettings SET Fontsize = 10 WHERE PolicyCode = 2"));
        MessageBoxScript boxes;
        Settings window;
        window.show();
        QApplication::setActiveWindow(&window);
        // Key presses follow the keyboard focus, which needs an active window. typeAtPace is given
        // no widget, so the focus set below decides where the text goes.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.tabs()->setCurrentIndex(1);
        window.chooseHeading(2);
        window.fSize()->setFocus(Qt::TabFocusReason);
        // Selects the size already in the box, so the typed text replaces it and is not added to
        // the 10.
        QTest::keyClick(window.fSize(), Qt::Key_A, Qt::ControlModifier);
        test::typeAtPace(typed);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Fontsize FROM Fontsettings WHERE PolicyCode = 2")).toInt(),
                 stored);
        QCOMPARE(boxes.shown().size(), messages);
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
