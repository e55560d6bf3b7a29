/*
 * Checks the library of default texts, kept in the DefaultText table with one row per id. The
 * window takes its id from the global CurDefaID, which must therefore be set before a DefaultData
 * is constructed; from a field, F5 sets it. Each test gets its own program folder and connection,
 * and results are read back from the table with SQL rather than from the window alone.
 */
#include "TestProgramFolder.h"
#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/Rtf.h"
#include "settings/DefaultData.h"
#include "settings/DefaultTextIds.h"
#include "textservices/CurRichText.h"
#include "textservices/RtfFieldConvention.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vesk;

// The default-text library: the window over one id, and F5 from a field.
class TestDefaultText : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Counting the rows tells an updated text from one added a second time, and an empty text from
    // a missing row.
    static int rows(const QString& id)
    {
        return DbCon()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DefaultText WHERE DefaID = ?"), {id})
            .toInt();
    }
    // Makes the stored RTF plain before it is compared. An id without a row also gives an empty
    // string, so a test for emptiness needs rows() beside it.
    static QString storedText(const QString& id)
    {
        return rtfToPlainText(
            DbCon()
                .scalar(QStringLiteral("SELECT DefaultText FROM DefaultText WHERE DefaID = ?"), {id})
                .toString());
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup()
    {
        // The hook is global, so it is cleared before the folder goes; a later test must not start
        // with it still set.
        OpenDefaultTextWindow = nullptr;
        m_folder.reset();
    }

    // Titles are compared to the letter, including the space at the end of some. Headerdesc has an
    // empty title and is still a known id, which is why ids() is checked separately.
    void titlesOfTheIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("Enclose") << "Enclose"
                                 << "Default Enclose";
        QTest::newRow("fbcremark") << "fbcremark"
                                   << "Default Billcheck Remark ";
        QTest::newRow("LetterDesc") << "LetterDesc"
                                    << "Leter format";
        QTest::newRow("TotallossHeader") << "TotallossHeader"
                                         << "Heading Details TotallossHeader";
        QTest::newRow("RemarkInsp") << "RemarkInsp"
                                    << "Remark ";
        QTest::newRow("Headerdesc") << "Headerdesc"
                                    << "";
    }
    void titlesOfTheIds()
    {
        QFETCH(QString, id);
        QFETCH(QString, title);
        QVERIFY(DefaultTextIds::ids().contains(id));
        QCOMPARE(DefaultTextIds::title(id), title);
    }

    // The inner block destroys the first window before the second is built, so the second can only
    // get the text from the table. No row means mode New, an existing one means Edit.
    void saveAddsOneRowAndOpeningShowsIt()
    {
        CurDefaID = QStringLiteral("Remark");
        {
            DefaultData window;
            QCOMPARE(window.windowTitle(), QStringLiteral("Default library"));
            QCOMPARE(window.title()->text(), QStringLiteral("----"));
            QCOMPARE(window.label1()->text(), QStringLiteral("Condition : Remark"));
            QVERIFY(window.defaultText()->text().isEmpty());
            QCOMPARE(window.store().mode(), DefaultTextStore::Mode::New);
            window.defaultText()->setPlainText(QStringLiteral("Vehicle inspected at the workshop."));
            window.cmdSave()->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        QCOMPARE(rows("Remark"), 1);
        DefaultData again;
        QCOMPARE(again.store().mode(), DefaultTextStore::Mode::Edit);
        QCOMPARE(again.defaultText()->text(), QStringLiteral("Vehicle inspected at the workshop."));
        again.defaultText()->setPlainText(QString());
        // Saves without the button. The row must stay, still counted once, with its text emptied
        // rather than deleted.
        again.SNDefault(); // an empty box stores an empty text
        QCOMPARE(rows("Remark"), 1);
        QVERIFY(storedText("Remark").trimmed().isEmpty());
    }

    // The row is put in by SQL as plain text, so the window must also show a text that is not RTF.
    // Closing after a change leaves the row as it was.
    void closeLeavesTheStoredText()
    {
        DbCon().execute(
            QStringLiteral("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('Enclose', 'RC book')"));
        CurDefaID = QStringLiteral("Enclose");
        DefaultData window;
        QCOMPARE(window.defaultText()->text(), QStringLiteral("RC book"));
        window.defaultText()->setPlainText(QStringLiteral("changed"));
        window.cmdclos()->click();
        QCOMPARE(storedText("Enclose"), QStringLiteral("RC book"));
    }

    void f5InAFieldEditsItsDefaultText()
    {
        // Registered before the key is pressed, so that F5 has a window to open.
        registerDefaultTextWindow();
        QWidget host;
        auto* field = new RichTextBox(&host);
        field->setPlainText(QStringLiteral("field text"));
        RtfFieldOptions options;
        options.spelling = false;
        // Ties the field to its id; the same id is expected in CurDefaID and in the stored row
        // after F5.
        options.defaId = QStringLiteral("TotallossFooter");
        RtfFieldConvention::attach(field, options);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        field->setFocus();
        QString title;
        // Queued before the key because the window is modal: the callback runs inside its event
        // loop and closes it by saving. If no DefaultData is found, title stays empty and the
        // comparison below fails.
        QTimer::singleShot(0, this, [&] {
            auto* window = qobject_cast<DefaultData*>(QApplication::activeModalWidget());
            QVERIFY(window);
            title = window->title()->text();
            window->defaultText()->setPlainText(QStringLiteral("Salvage retained by the insured."));
            window->cmdSave()->click();
        });
        QTest::keyClick(field, Qt::Key_F5);
        QCOMPARE(title, QStringLiteral("Footer Details "));
        QCOMPARE(CurDefaID, QStringLiteral("TotallossFooter"));
        QCOMPARE(storedText("TotallossFooter"), QStringLiteral("Salvage retained by the insured."));
        // Saving the default text leaves the field's own content alone, while CurRichText points
        // at the field F5 was pressed in.
        QCOMPARE(field->text(), QStringLiteral("field text"));
        QCOMPARE(CurRichText.data(), field);
    }
};

// The test needs a running QApplication for its widgets, and this macro supplies the main function
// that creates one.
QTEST_MAIN(TestDefaultText)
#include "tst_defaulttext.moc"
