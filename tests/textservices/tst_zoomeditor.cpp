/*
 * Opens the zoom editor on a small table of remarks and checks stepping, the timer, F2 and the
 * ways of closing. The editor gets its input through the globals CurRichText, ZoomSql and
 * ZoomSqlParams, so open() sets them before constructing it. RichTextBox1 then holds the field's
 * text for editing and RichTextBox2 shows one earlier value at a time. Save and Close carry the
 * edited text back to m_field, while closing the window does not.
 */
#include "TestProgramFolder.h"
#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "textservices/CurRichText.h"
#include "textservices/ZOOM1.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vesk;

// The zoom editor over the earlier values A, B, C (and a Null) of a column.
class TestZoomEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // The field being edited. CurRichText points to it, so it has to outlive the editor, which
    // each test holds as a local.
    std::unique_ptr<RichTextBox> m_field;

    // The order by Id makes the row added last the one shown at opening. The placeholder is filled
    // from ZoomSqlParams.
    static QString history() { return QStringLiteral("SELECT Remark FROM ZoomRemarks WHERE Kind = ? ORDER BY Id"); }

    // Opens the editor the way a field does: CurRichText and ZoomSql first.
    std::unique_ptr<ZOOM1> open(const QString& sql, const QVariantList& params = {QStringLiteral("RIN")})
    {
        CurRichText = m_field.get();
        ZoomSql = sql;
        ZoomSqlParams = params;
        return std::make_unique<ZOOM1>();
    }

    // Emits the timer's signal directly, so a step takes no two seconds of waiting.
    static void tick(ZOOM1& editor) { QMetaObject::invokeMethod(editor.Timer1(), "timeout"); }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        DbCon().execute(QStringLiteral("CREATE TABLE ZoomRemarks (Id INTEGER PRIMARY KEY, Kind TEXT, Remark TEXT)"));
        // The FIN row lies between A and B, so a query that ignored its parameter would show
        // "other kind" when stepping.
        const char* const rows[][2] = {{"RIN", "A"}, {"FIN", "other kind"}, {"RIN", "B"}, {"RIN", "C"}};
        for (const auto& row : rows)
            DbCon().execute(QStringLiteral("INSERT INTO ZoomRemarks (Kind, Remark) VALUES (?, ?)"),
                            {QString::fromLatin1(row[0]), QString::fromLatin1(row[1])});
        m_field = std::make_unique<RichTextBox>();
        m_field->setPlainText(QStringLiteral("the field's text"));
    }
    void cleanup()
    {
        m_field.reset();
        m_folder.reset();
    }

    void opensOnTheLastValueAndSteps()
    {
        auto editor = open(history());
        QCOMPARE(editor->windowTitle(), QStringLiteral(" Edit"));
        QCOMPARE(editor->RichTextBox1()->text(), QStringLiteral("the field's text"));
        QCOMPARE(editor->RichTextBox2()->text(), QStringLiteral("C"));
        // Button 0 goes to the first value, 1 back, 2 forward and 3 to the last. From C, two steps
        // back reach A and a third stays there; forward from C stays on C, so there is no wrapping
        // at either end.
        const struct { int button; const char* shows; } steps[] = {
            {1, "B"}, {1, "A"}, {1, "A"}, {2, "B"}, {3, "C"}, {2, "C"}, {0, "A"}};
        for (const auto& step : steps) {
            editor->Navigator(step.button)->click();
            QCOMPARE(editor->RichTextBox2()->text(), QString::fromLatin1(step.shows));
        }
        QCOMPARE(m_field->text(), QStringLiteral("the field's text")); // received back as rendered
    }

    void noHistory_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("no query") << QString();
        // Each row must leave the history box empty without raising an error, for a different
        // reason each time.
        QTest::newRow("10 characters") << QStringLiteral("SELECT 1; ");
        QTest::newRow("no rows") << QStringLiteral("SELECT Remark FROM ZoomRemarks WHERE Kind = 'none'");
        QTest::newRow("cannot run") << QStringLiteral("SELECT Remark FROM NoSuchTable");
        // With the parameter RIN this would delete the FIN row and leave three. The count of 4 at
        // the end of the test shows that it changed nothing.
        QTest::newRow("not a select") << QStringLiteral("DELETE FROM ZoomRemarks WHERE Kind <> ?");
    }

    void noHistory()
    {
        QFETCH(QString, sql);
        auto editor = open(sql);
        QVERIFY(editor->RichTextBox2()->text().isEmpty());
        for (int i = 0; i < 4; ++i) {
            editor->Navigator(i)->click();
            QVERIFY(editor->RichTextBox2()->text().isEmpty());
        }
        editor->Check2()->setChecked(true);
        tick(*editor);
        QVERIFY(editor->RichTextBox2()->text().isEmpty());
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM ZoomRemarks")).toInt(), 4);
    }

    void nullShowsEmptyAtOpeningAndBlankWhenStepping()
    {
        // Added last, so the Null is the value the editor opens on.
        DbCon().execute(QStringLiteral("INSERT INTO ZoomRemarks (Kind, Remark) VALUES ('RIN', NULL)"));
        auto editor = open(history());
        QCOMPARE(editor->RichTextBox2()->text(), QString());
        editor->Navigator(1)->click();
        editor->Navigator(2)->click();
        // Back to C and forward again lands on the same Null, which now shows as one space and not
        // as an empty text.
        QCOMPARE(editor->RichTextBox2()->text(), QStringLiteral(" "));
    }

    void autoNextBackStepsEveryTwoSeconds()
    {
        auto editor = open(history());
        QVERIFY(!editor->Check2()->isChecked());
        QCOMPARE(editor->Timer1()->interval(), 2000);
        // Checking the box starts the timer and moves to the first value while the display still
        // shows C. The first tick therefore shows B, the second C, and the third stays on C.
        editor->Check2()->setChecked(true);
        QVERIFY(editor->Timer1()->isActive());
        QCOMPARE(editor->RichTextBox2()->text(), QStringLiteral("C")); // moved to A, not shown yet
        const char* const shows[] = {"B", "C", "C"};
        for (const char* value : shows) {
            tick(*editor);
            QCOMPARE(editor->RichTextBox2()->text(), QString::fromLatin1(value));
        }
        editor->Check2()->setChecked(false);
        QVERIFY(!editor->Timer1()->isActive());
    }

    void f2TakesAnEarlierValueOnlyIntoAnEmptyBox()
    {
        auto editor = open(history());
        QTest::keyClick(editor->RichTextBox1(), Qt::Key_F2);
        QCOMPARE(editor->RichTextBox1()->text(), QStringLiteral("the field's text"));
        editor->RichTextBox1()->clear();
        // F2 works from the history box as well, and puts the value shown there into the editing
        // box. Before, with text in that box, it changed nothing.
        QTest::keyClick(editor->RichTextBox2(), Qt::Key_F2);
        QCOMPARE(editor->RichTextBox1()->text(), QStringLiteral("C"));
    }

    void saveAndCloseWriteBack_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Save") << 0;
        QTest::newRow("Close") << 1;
    }

    void saveAndCloseWriteBack()
    {
        QFETCH(int, button);
        auto editor = open(history());
        editor->RichTextBox1()->setPlainText(QStringLiteral("new remark"));
        // The bold is set on the selection, so the whole text must be selected first. It is
        // checked in the field later, as the format has to travel with the text.
        editor->RichTextBox1()->selectAll();
        editor->RichTextBox1()->setSelBold(true);
        editor->Navigat1(button)->click();
        QCOMPARE(m_field->text(), QStringLiteral("new remark"));
        m_field->selectAll();
        QVERIFY(m_field->selBold());
        // A query left in the globals would be the one the next editor finds, so both the query
        // and its parameters must be gone.
        QVERIFY(ZoomSql.isEmpty());
        QVERIFY(ZoomSqlParams.isEmpty());
    }

    void titleBarCloseWritesNothing()
    {
        auto editor = open(history());
        editor->show();
        editor->RichTextBox1()->setPlainText(QStringLiteral("edited"));
        // Sends the same close event as the title bar's button. The edited text is dropped, but
        // the query is cleared here too.
        editor->close();
        QCOMPARE(m_field->text(), QStringLiteral("the field's text"));
        QVERIFY(ZoomSql.isEmpty());
    }
};

QTEST_MAIN(TestZoomEditor)
#include "tst_zoomeditor.moc"
