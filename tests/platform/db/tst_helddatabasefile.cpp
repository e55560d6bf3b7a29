#include "platform/db/Connection.h"
#include "platform/db/HeldDatabaseFile.h"
#include "platform/db/OnlineBackup.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vesk;

namespace {

QByteArray fileBytes(const QString& path, qint64 length)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(length) : QByteArray();
}

// A database in write-ahead log mode whose log holds committed writes not yet in the file.
void makeDatabase(Connection& db, const QString& path)
{
    db.open(path, Connection::OpenMode::CreateNew);
    db.execute("PRAGMA journal_mode = WAL");
    db.execute("PRAGMA wal_autocheckpoint = 0");
    db.execute("CREATE TABLE t (n INTEGER PRIMARY KEY, pad TEXT)");
    db.execute("BEGIN");
    for (int n = 1; n <= 2000; ++n)
        db.execute("INSERT INTO t VALUES (?, ?)", {n, QString(400, QLatin1Char('a'))});
    db.execute("COMMIT");
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    db.execute("UPDATE t SET pad = 'in the log' WHERE n % 7 = 0");
}

// Whether another process finds SQLite's shared lock taken on the file: a child of this process
// asks, since a process does not see its own locks.
bool sharedLockSeenFromAnotherProcess(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000000 + 2; // SQLite's shared bytes, after its pending and reserved ones
        lock.l_len = 510;
        _exit(fd >= 0 && ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString padOf(const QString& path, int n)
{
    Connection copy;
    copy.open(path);
    return copy.scalar("SELECT pad FROM t WHERE n = ?", {n}).toString();
}

} // namespace

class TestHeldDatabaseFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The file alone is the database as committed, and checkpoints of later writes leave it so.
    void aHeldFileStaysAsCommittedWhileTheProgramWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("office.db");
        Connection db;
        makeDatabase(db, path);
        QByteArray held;
        {
            const HeldDatabaseFile file(QFile::encodeName(path));
            QVERIFY(file.isHeld());
            const qint64 length = file.pageCount() * file.pageSize();
            held = fileBytes(path, length);
            QCOMPARE(held.size(), length);

            db.execute("UPDATE t SET pad = 'written later'");
            Connection checkpointer;
            checkpointer.open(path);
            QCOMPARE(checkpointer.scalar("PRAGMA wal_checkpoint(PASSIVE)").toInt(), 0);
            QVERIFY(fileBytes(path, length) == held);
        }
        const QString copy = dir.filePath("copy.db");
        QFile out(copy);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(held);
        out.close();
        QCOMPARE(padOf(copy, 14), QString("in the log"));
        QCOMPARE(padOf(copy, 15), QString(400, QLatin1Char('a')));

        // Let go, the file takes the later writes.
        db.execute("PRAGMA wal_checkpoint(PASSIVE)");
        QVERIFY(fileBytes(path, held.size()) != held);
    }

    // A reader still reading from the log keeps it from being written whole into the file: the
    // backup then copies through SQLite, as committed when it began.
    void aReaderOfTheLogLeavesTheBackupToSqlite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("office.db");
        Connection db;
        makeDatabase(db, path);
        Connection reader;
        reader.open(path);
        reader.execute("BEGIN");
        QCOMPARE(reader.scalar("SELECT pad FROM t WHERE n = 14").toString(), QString("in the log"));
        db.execute("UPDATE t SET pad = 'after the reader' WHERE n = 15");

        QVERIFY(!HeldDatabaseFile(QFile::encodeName(path)).isHeld());
        const QString backup = dir.filePath("backup.db");
        OnlineBackup::run(db, backup);
        QCOMPARE(padOf(backup, 14), QString("in the log"));
        QCOMPARE(padOf(backup, 15), QString("after the reader"));
        reader.execute("ROLLBACK");
    }

    // The file copied as bytes is a plain single file, its header no longer asking for a log.
    void aHeldCopyIsAPlainFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("office.db");
        Connection db;
        makeDatabase(db, path);
        const QString backup = dir.filePath("backup.db");
        OnlineBackup::run(db, backup, {}, 16);
        const QByteArray header = fileBytes(backup, 20);
        QCOMPARE(int(header.at(18)), 1);
        QCOMPARE(int(header.at(19)), 1);
        Connection copy;
        copy.open(backup);
        QCOMPARE(copy.scalar("PRAGMA journal_mode").toString(), QString("delete"));
        QCOMPARE(copy.scalar("SELECT COUNT(*) FROM t WHERE pad = 'in the log'").toInt(), 285);
        QCOMPARE(copy.scalar("PRAGMA integrity_check").toString(), QString("ok"));
    }

    // The program's connection keeps its locks on the file through a backup, so another program
    // that opens and closes the file never takes its log away.
    void aBackupLeavesTheProgramsLocks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("office.db");
        Connection db;
        makeDatabase(db, path);
        QVERIFY(sharedLockSeenFromAnotherProcess(path));
        OnlineBackup::run(db, dir.filePath("backup.db"));
        QVERIFY(sharedLockSeenFromAnotherProcess(path));
    }

    // Backups taken while another connection's commits keep its log's checkpoints running in
    // the background: each is whole and sound, with every row committed before it began.
    void aBackupBesideBackgroundCheckpointsIsWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("office.db");
        {
            Connection db;
            makeDatabase(db, path);
            db.execute("CREATE TABLE Big (id INTEGER PRIMARY KEY, b BLOB)");
        }
        Connection db;
        db.open(path);
        std::atomic<bool> stop{false};
        std::atomic<int> checkpoints{0};
        std::thread writer([&] {
            Connection own;
            own.open(path);
            while (!stop) {
                Transaction tx(own, Transaction::Sync::Unsynced);
                for (int i = 0; i < 10; ++i)
                    own.execute("INSERT INTO Big (b) VALUES (randomblob(8000))");
                tx.commit();
                checkpoints = own.checkpointer()->checkpointsRun();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        QTRY_VERIFY(checkpoints > 0);
        for (int round = 0; round < 5; ++round) {
            const int before = db.scalar("SELECT COUNT(*) FROM Big").toInt();
            const QString backup = dir.filePath(QStringLiteral("backup%1.db").arg(round));
            OnlineBackup::run(db, backup);
            Connection copy;
            copy.open(backup);
            QCOMPARE(copy.scalar("PRAGMA integrity_check").toString(), QString("ok"));
            QVERIFY(copy.scalar("SELECT COUNT(*) FROM Big").toInt() >= before);
            QCOMPARE(copy.scalar("SELECT COUNT(*) FROM t WHERE pad = 'in the log'").toInt(), 285);
        }
        QTRY_VERIFY(checkpoints > 1);
        stop = true;
        writer.join();
    }
};

QTEST_MAIN(TestHeldDatabaseFile)
#include "tst_helddatabasefile.moc"
