/*
 * Pins down how a guarded step turns an exception into a message box, a log line or a call to the
 * caller's own handler, and what the step's caller gets back. The tests pass a small lambda to
 * runGuarded or runLogged and then read the recorded message boxes, the log file or captured
 * variables. Each test gets a log file in a temporary directory of its own, so a test can make
 * claims about the whole file and not only about a line in it.
 */
#include "TestProgramFolder.h"
#include "common/GuardedStep.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBoxScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace vesk;

namespace {

QString readAll(const QString& path)
{
    // A file that can't be opened reads as an empty string, so a log that was never created and
    // one with no lines look the same to the tests.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestGuardedStep : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_logDir;

    QString logText() const { return readAll(m_logDir->filePath(LogFile::fileName(0))); }

private Q_SLOTS:
    void init()
    {
        // The directory is made first because install needs its path. A QVERIFY that fails in init
        // keeps the test's body from running.
        m_logDir = std::make_unique<QTemporaryDir>();
        QVERIFY(LogFile::install(m_logDir->path()));
    }
    void cleanup()
    {
        // Uninstalling comes before the reset, since the reset deletes the directory that the
        // installed log lives in.
        LogFile::uninstall();
        m_logDir.reset();
    }

    // The window's form: number, separator and description under the title, with the form's icon.
    void aFailureIsShownAsTheFormSays_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("blank") << " " << int(MsgIcon::Critical) << "3022 Duplicate value.";
        QTest::newRow("two blanks") << "  " << int(MsgIcon::Critical) << "3022  Duplicate value.";
        // The separator stands between number and description just as given, with no blank added:
        // 3022, then ":-", then the text gives "3022:-Duplicate value."
        QTest::newRow("auto-correct form") << ":-" << int(MsgIcon::Exclamation) << "3022:-Duplicate value.";
    }
    void aFailureIsShownAsTheFormSays()
    {
        QFETCH(QString, separator);
        QFETCH(int, icon);
        QFETCH(QString, text);
        MessageBoxScript script;
        bool after = false;
        const bool ran = runGuarded(ErrorSink::shown("Save Error", nullptr, separator, MsgIcon(icon)), [&] {
            throw VeskError(ErrNo::DuplicateKey, "Duplicate value.");
            after = true;
        });
        QVERIFY(!ran);
        QVERIFY(!after);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, text);
        QCOMPARE(script.shown().first().title, QString("Save Error"));
        QCOMPARE(script.shown().first().icon, MsgIcon(icon));
        QCOMPARE(script.shown().first().buttons, MsgButtons::OkOnly);
        QVERIFY(logText().isEmpty()); // a shown error is not logged as well
    }

    void aStepThatRunsThroughShowsNothing()
    {
        MessageBoxScript script;
        int runs = 0;
        // A lambda that returns nothing counts as done when it ends without throwing, so the
        // result is true. The counter shows that the step ran once and was not repeated.
        QVERIFY(runGuarded("Save Error", nullptr, [&] { ++runs; }));
        QCOMPARE(runs, 1);
        QVERIFY(script.shown().isEmpty());
    }

    // A step that refuses by itself (a duplicate asked about) ends its caller without an error.
    void aStepsOwnAnswerIsPassedOn_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("refused") << false;
        QTest::newRow("done") << true;
    }
    void aStepsOwnAnswerIsPassedOn()
    {
        QFETCH(bool, answer);
        MessageBoxScript script;
        // A lambda that returns a bool has that value handed back. False can therefore mean a
        // refusal or a caught error, and the empty list of boxes tells which one it was here.
        QCOMPARE(runGuarded("Save Error", nullptr, [&] { return answer; }), answer);
        QVERIFY(script.shown().isEmpty());
    }

    // Any std::exception that is no VeskError still arrives numbered, never silently.
    void anOtherExceptionArrivesNumbered()
    {
        MessageBoxScript script;
        // The exception has no number of its own, so ErrNo::ProviderError is put before its text.
        // No separator is given in this form, and a single blank is expected.
        QVERIFY(!runGuarded("Error Load software ", nullptr, [] { throw std::runtime_error("disk gone"); }));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QString::number(ErrNo::ProviderError) + " disk gone");

        QVERIFY(!runLogged(lcUi(), "Background", [] { throw std::out_of_range("index 7"); }));
        QVERIFY(logText().contains(QString("Background: error %1: index 7").arg(ErrNo::ProviderError)));
    }

    // An error nobody sees reaches the log file with where, number, description and the SQL.
    void aLoggedDatabaseErrorReachesTheFile()
    {
        test::TestProgramFolder folder;
        folder.connect();
        MessageBoxScript script;
        Recordset rs;
        const bool ran = runLogged(lcUi(), "Zoom history", [&] {
            Rssetopen(rs, "SELECT Code FROM NoSuchTable WHERE Code = ?", {5});
        });
        QVERIFY(!ran);
        QVERIFY(script.shown().isEmpty());
        const QStringList lines = logText().split('\n', Qt::SkipEmptyParts);
        // One line in the whole file means the error was logged once and that connecting to the
        // test folder logged nothing.
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        QVERIFY2(line.contains(QString(" warning vesk.ui: Zoom history: error %1: ").arg(ErrNo::TableNotFound)),
                 qPrintable(line));
        QVERIFY2(line.contains("no such table"), qPrintable(line));
        // The statement is logged with its placeholder: the expected text ends in "Code = ?", not
        // in the bound 5.
        QVERIFY2(line.contains("[SQL: SELECT Code FROM NoSuchTable WHERE Code = ?]"), qPrintable(line));
        DbCon().close();
    }

    // A failure that is a normal case goes at info level.
    void aNormalCaseIsLoggedAtInfoLevel()
    {
        // The last argument of logged sets the level. The runLogged line in the test above reads
        // "warning", this one reads "info".
        QVERIFY(!runGuarded(ErrorSink::logged(lcReport(), "Section photo", QtInfoMsg),
                            [] { throw VeskError(53, "File not found: Photo/FINAL_1/a.jpg"); }));
        QVERIFY(logText().contains(
            " info vesk.report: Section photo: error 53: File not found: Photo/FINAL_1/a.jpg"));
    }

    // The caller's own handler (the dispatcher's) receives the error itself.
    void aHandlerOfTheCallersOwnGetsTheError()
    {
        int number = 0;
        QString description;
        const ErrorSink sink([&](const VeskError& e) {
            // Number and description are copied out because e is a reference that is only good
            // during the call.
            number = e.number();
            description = e.description();
        });
        // The result is false even though the handler has dealt with the error, so the caller
        // still learns that the step did not finish.
        QVERIFY(!runGuarded(sink, [] { throw VeskError(ErrNo::ObjectNotSet, "Object variable not set"); }));
        QCOMPARE(number, ErrNo::ObjectNotSet);
        QCOMPARE(description, QString("Object variable not set"));
    }
};

QTEST_MAIN(TestGuardedStep)
#include "tst_guardedstep.moc"
