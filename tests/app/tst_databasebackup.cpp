/*
 * Drives the database backup window as a user would and checks what it says and what it leaves on
 * disk. A test starts the program, fills the database with addReports, then passes its steps to
 * onBackupWindow, which runs them while the modal window is open. The folder comes from a scripted
 * dialog or from typed keys. Afterwards the recorded messages, the backup file and the partial
 * file are examined, both for backups that succeed and for ones made to fail.
 */
#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "ReportRows.h"
#include "app/BackupDatabase.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/frmPane.h"
#include "platform/db/Connection.h"
#include "platform/db/OnlineBackup.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommonDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace vesk;

namespace {

// Deliberately not a database, so a file that still holds it cannot be mistaken for a new backup.
const QString earlierBackup = QStringLiteral("an earlier backup");

// A missing file gives an empty array, which differs from earlierBackup, so a lost backup fails
// the comparison too.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Opening with WriteOnly empties a file that is already there.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An office's reports, each with a remark as long as a surveyor writes.
void addReports(int count)
{
    // One transaction around all rows means one commit instead of one for each statement, which
    // matters with thousands of reports.
    Transaction tx;
    for (int n = 1; n <= count; ++n) {
        // Numbers run from 1 to count, so a test can ask for a report by number. Every third one
        // gets 2: of ten reports, these are 3, 6 and 9.
        reportrows::addMotor(n, n % 3 == 0 ? 2 : 1);
        // The sentence is repeated twelve times to give the database bulk. For report 2999 it is
        // 56 characters long, so the remark has 672.
        DbCon().execute("UPDATE PolicyMaster SET Remark = ? WHERE Transactionno = ?",
                        {QString("The vehicle was inspected at the workshop; report %1. ").arg(n).repeated(12), n});
    }
    tx.commit();
}

// A file size limit for this process while it lives: writes past it fail as on a disk that takes
// no larger file.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal's default action ends the process. Ignored, it lets the write past the limit
        // fail with an error that the backup can report, so this must come before the limit is
        // set.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit changes. The hard limit stays as it was, because a process without
        // privileges could not raise it again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts the file size limit back; SIGXFSZ stays ignored for the rest of the process.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace

class TestDatabaseBackup : public QObject, private test::MainMenuFixture
{
    Q_OBJECT

    // Opens the window from the recent pane's button, as the user does, and runs the steps in it.
    void onBackupWindow(const std::function<void(BackupDatabase&)>& steps)
    {
        bool seen = false;
        // The steps are arranged before the click, because the click opens a modal window and does
        // not return while that is open. If no such window appears, seen stays false and the test
        // fails instead of skipping its steps.
        test::whenModalShown<BackupDatabase>(this, seen, steps);
        QTest::mouseClick(m_main->pane()->button("PushButton2"), Qt::LeftButton);
        QVERIFY(seen);
    }

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void aBackupOfAnOfficeIsCheckedOpensAndReplacesTheEarlierOne()
    {
        start();
        addReports(3000);
        QTemporaryDir target;
        const QString backup = target.filePath("VireRavaBackup.mdb");
        writeFile(backup, earlierBackup.toUtf8());
        CommonDialogScript folders;
        folders.answer(target.path());
        // Starts at a value the bar would not report, so a backup that never moves the bar fails
        // the comparison with maximum.
        int lastValue = -1;
        int maximum = 0;
        onBackupWindow([&](BackupDatabase& w) {
            QTest::mouseClick(w.findChild<QPushButton*>("Dir1"), Qt::LeftButton);
            QCOMPARE(w.backupPath()->text(), QDir::toNativeSeparators(target.path()));
            // Connected before the click that starts the backup, so its progress is caught. The
            // values are kept in the test's own variables, to be checked once the window is done.
            connect(w.progress(), &QProgressBar::valueChanged, this, [&](int value) {
                lastValue = value;
                maximum = w.progress()->maximum();
            });
            QTest::mouseClick(w.cmdok(), Qt::LeftButton);
            QVERIFY(w.isVisible()); // the window stays open after a backup
        });
        QCOMPARE(folders.shownTitles().size(), 1);
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().at(0).text, QString("   Database Backup Is Done Successfully   "));
        QCOMPARE(m_script->shown().at(0).title, QString("VESK"));
        // More than one step shows that progress was reported along the way and not just at the
        // end.
        QVERIFY(maximum > 1);
        QCOMPARE(lastValue, maximum);
        QVERIFY(!QFile::exists(OnlineBackup::partPath(backup)));

        // The backup is a working database of the program, one plain file.
        Connection copy;
        Schema::openDatabase(copy, backup);
        QCOMPARE(copy.scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), 3000);
        QCOMPARE(copy.scalar("PRAGMA integrity_check").toString(), QString("ok"));
        // A report near the end of the table shows that the later rows were copied with their
        // text, not only counted.
        QCOMPARE(copy.scalar("SELECT Remark FROM PolicyMaster WHERE Transactionno = 2999").toString(),
                 DbCon().scalar("SELECT Remark FROM PolicyMaster WHERE Transactionno = 2999").toString());
        copy.close();

        // The folder is kept for the next time.
        onBackupWindow([&](BackupDatabase& w) {
            QCOMPARE(w.backupPath()->text(), QDir::toNativeSeparators(target.path()));
        });
    }

    // A folder typed into the path box is where the backup goes, and is kept; an emptied box
    // says what it wants and copies nothing.
    void aTypedFolderTakesTheBackup()
    {
        start();
        addReports(10);
        QTemporaryDir target;
        const QString typed = target.filePath("office backups");
        QVERIFY(QDir().mkpath(typed));
        onBackupWindow([&](BackupDatabase& w) {
            QLineEdit& box = *w.backupPath();
            QTest::mouseClick(&box, Qt::LeftButton);
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&box, Qt::Key_Delete);
            // With the box empty this click must be refused, giving the first of the two messages.
            // The window stays open, and the path typed next goes into an empty box, where Enter
            // starts the backup.
            QTest::mouseClick(w.cmdok(), Qt::LeftButton);
            QTest::keyClicks(&box, QDir::toNativeSeparators(typed));
            QTest::keyClick(&box, Qt::Key_Return);
            QVERIFY(w.isVisible());
        });
        QCOMPARE(m_script->shown().size(), 2);
        QCOMPARE(m_script->shown().at(0).title, QString("VESK ERROR"));
        QVERIFY2(m_script->shown().at(0).text.contains("Backup Path"),
                 qPrintable(m_script->shown().at(0).text));
        QCOMPARE(m_script->shown().at(1).text, QString("   Database Backup Is Done Successfully   "));
        Connection copy;
        Schema::openDatabase(copy, QDir(typed).filePath("VireRavaBackup.mdb"));
        QCOMPARE(copy.scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), 10);
        copy.close();
        onBackupWindow(
            [&](BackupDatabase& w) { QCOMPARE(w.backupPath()->text(), QDir::toNativeSeparators(typed)); });
    }

    // A folder that is not there, typed with Enter and the right one typed on at once: the
    // refused folder is given back selected, so the second replaces it and takes the backup.
    void aFolderTypedAfterARefusedOneReplacesIt()
    {
        start();
        QTemporaryDir target;
        const QString typed = target.filePath("office");
        QVERIFY(QDir().mkpath(typed));
        onBackupWindow([&](BackupDatabase& w) {
            // Both paths and both Enter keys are typed as one run, with no step in between to
            // clear the box. The folder "usb" is never created, so the first Enter is refused.
            test::typeAtPace(QDir::toNativeSeparators(target.filePath("usb")) + QLatin1Char('\r')
                             + QDir::toNativeSeparators(typed) + QLatin1Char('\r'));
            // Had the refused text not been selected, the second path would have been added to it
            // and the box would hold both.
            QCOMPARE(w.backupPath()->text(), QDir::toNativeSeparators(typed));
        });
        QCOMPARE(m_script->shown().size(), 2);
        QCOMPARE(m_script->shown().at(0).title, QString("VESK ERROR"));
        QCOMPARE(m_script->shown().at(1).text, QString("   Database Backup Is Done Successfully   "));
        QVERIFY(QFile::exists(QDir(typed).filePath("VireRavaBackup.mdb")));
    }

    // A log set aside beside the database is not in the backup: the done message names it.
    void theBackupNamesAKeptLog()
    {
        start();
        addReports(10);
        // The name is the database's own file name with "-wal." and a suffix, so the file stands
        // beside the database as a set-aside log does.
        const QString kept = DbCon().path() + "-wal.not-its-own-20260101-120000";
        writeFile(kept, "a log set aside at an earlier start");
        QTemporaryDir target;
        CommonDialogScript folders;
        folders.answer(target.path());
        onBackupWindow([&](BackupDatabase& w) {
            QTest::mouseClick(w.findChild<QPushButton*>("Dir1"), Qt::LeftButton);
            QTest::mouseClick(w.cmdok(), Qt::LeftButton);
        });
        // The kept log is named within the success message, not in a second one.
        QCOMPARE(m_script->shown().size(), 1);
        const QString said = m_script->shown().at(0).text;
        QVERIFY2(said.startsWith("   Database Backup Is Done Successfully   \n\nLogs set aside at earlier starts still stand "
                                 "beside the database: '" + QDir::toNativeSeparators(kept) + "'.")
                     && said.endsWith("The backup holds the database without them."),
                 qPrintable(said));
    }

    void aFailedBackupSaysWhyAndKeepsTheEarlierOne_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("said");
        QTest::newRow("file too large for the disk")
            << true << "takes as one file: the backup was not made; an earlier backup in that folder is unchanged.";
        QTest::newRow("folder gone") << false << "is not there (a removed disk?): the backup was not made";
    }

    void aFailedBackupSaysWhyAndKeepsTheEarlierOne()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, said);
        start();
        addReports(1500);
        QTemporaryDir target;
        // The folder to be removed lies inside the temporary one, so it can vanish while target
        // still exists.
        const QString folder = fullDisk ? target.path() : target.filePath("usb");
        QDir().mkpath(folder);
        const QString backup = QDir(folder).filePath("VireRavaBackup.mdb");
        writeFile(backup, earlierBackup.toUtf8());
        CommonDialogScript folders;
        folders.answer(folder);
        onBackupWindow([&](BackupDatabase& w) {
            QTest::mouseClick(w.findChild<QPushButton*>("Dir1"), Qt::LeftButton);
            // Removed after it was chosen and before the backup starts, so the window already
            // holds a path that was good.
            if (!fullDisk)
                QVERIFY(QDir(folder).removeRecursively());
            {
                // The limit is 1,048,676 bytes. The remarks of 1500 reports alone come to 994,716
                // characters, and the other columns and tables take the copy past it. The inner
                // block lifts the limit right after the click, since it holds for every file the
                // process writes.
                FileSizeLimit limit(fullDisk ? 1024 * 1024 + 100 : RLIM_INFINITY);
                QTest::mouseClick(w.cmdok(), Qt::LeftButton);
            }
            // After a failure the button must be usable again, so that the user can try another
            // folder.
            QVERIFY(w.cmdok()->isEnabled());
        });
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().at(0).title, QString("VESK ERROR"));
        QVERIFY2(m_script->shown().at(0).text.contains(said), qPrintable(m_script->shown().at(0).text));
        QVERIFY(!QFile::exists(OnlineBackup::partPath(backup)));
        // In the other row the earlier backup went away with its folder, so there is nothing to
        // compare.
        if (fullDisk)
            QCOMPARE(readAll(backup), earlierBackup.toUtf8());
        // The program goes on with its database.
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), 1500);
    }
};

QTEST_MAIN(TestDatabaseBackup)
#include "tst_databasebackup.moc"
