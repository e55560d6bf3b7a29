#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace vesk;

class TestTransaction : public QObject
{
    Q_OBJECT

    static int level(Connection& db = DbCon()) { return db.scalar("PRAGMA synchronous").toInt(); }
    int headings() { return DbCon().scalar("SELECT count(*) FROM PolicyHeading").toInt(); }
    void addHeading() { DbCon().execute("INSERT INTO PolicyHeading (PolicyType, Shiftto) VALUES ('x', 'MOT')"); }
    static QString logOf(Connection& db) { return db.path() + "-wal"; }
    static qint64 logPages(Connection& db)
    {
        return QFileInfo(logOf(db)).size() / db.scalar("PRAGMA page_size").toLongLong();
    }
    // The log's salts, which change each time it starts over.
    static QByteArray logSalts(Connection& db)
    {
        QFile log(logOf(db));
        return log.open(QIODevice::ReadOnly) && log.seek(16) ? log.read(8) : QByteArray();
    }
    // Unsynced commits of about 100 pages each, until the log has grown by `pages`.
    static void writePages(Connection& db, int pages)
    {
        db.execute("CREATE TABLE IF NOT EXISTS Big (id INTEGER PRIMARY KEY, b BLOB)");
        for (int written = 0; written < pages; written += 100) {
            Transaction tx(db, Transaction::Sync::Unsynced);
            for (int i = 0; i < 50; ++i)
                db.execute("INSERT INTO Big (b) VALUES (randomblob(8000))");
            tx.commit();
        }
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    void commitKeepsRollbackOnScopeEndUndoes()
    {
        {
            Transaction tx;
            addHeading();
            tx.commit();
        }
        QCOMPARE(headings(), 9);
        {
            Transaction tx;
            addHeading();
        }
        QCOMPARE(headings(), 9);
    }

    void exceptionRollsBack()
    {
        try {
            Transaction tx;
            addHeading();
            DbCon().execute("INSERT INTO NoSuchTable VALUES (1)");
            tx.commit();
        } catch (const VeskError&) {
        }
        QCOMPARE(headings(), 8);
        QCOMPARE(DbCon().transactionDepth(), 0);
    }

    void nestedJoinsOuter()
    {
        {
            Transaction outer;
            addHeading();
            {
                Transaction inner;
                addHeading();
                inner.commit();
            }
            QCOMPARE(DbCon().transactionDepth(), 1);
        } // outer never committed: both rows go
        QCOMPARE(headings(), 8);
    }

    void failedInnerUndoesOuterCommit()
    {
        Transaction outer;
        addHeading();
        {
            Transaction inner;
            addHeading();
        }
        QVERIFY_VESK_ERROR(outer.commit(), -2147467259);
        QCOMPARE(headings(), 8);
    }

    // A failed COMMIT is reported as it is; when the ROLLBACK after it fails too, that
    // goes to the log instead of being dropped.
    // A commit that fails once SQLite has ended the transaction itself is reported; no rollback
    // is tried after it, so the log holds only what happened.
    void failedCommitIsReportedAndNoRollbackTriedAfterIt()
    {
        Transaction tx;
        addHeading();
        DbCon().execute("COMMIT"); // ends SQLite's transaction behind the scope's back
        QTest::failOnWarning(QRegularExpression("cannot rollback"));
        try {
            tx.commit();
            QFAIL("the commit did not fail");
        } catch (const VeskError& e) {
            QVERIFY2(e.description().contains("cannot commit"), qPrintable(e.description()));
        }
        QCOMPARE(DbCon().transactionDepth(), 0);
        QCOMPARE(headings(), 9);
    }

    // A transaction SQLite no longer holds is not rolled back again at the scope's end.
    void noRollbackAtScopeEndOfATransactionAlreadyEnded()
    {
        {
            Transaction tx;
            addHeading();
            DbCon().execute("ROLLBACK");
            QTest::failOnWarning(QRegularExpression("cannot rollback"));
        }
        QCOMPARE(DbCon().transactionDepth(), 0);
        QCOMPARE(headings(), 8);
    }

    // What a transaction changed outside the database is put back when it rolls back, last
    // change first, and forgotten when it commits; a change made outside one is kept.
    void undoFollowsTheEndOfTheTransaction_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("undone");
        QTest::newRow("committed") << "commit" << "";
        QTest::newRow("left without commit") << "leave" << "ba";
        QTest::newRow("a failed inner step") << "inner" << "ba";
        QTest::newRow("a failing undo") << "throw" << "ba";
        QTest::newRow("made outside, then a rollback") << "outside" << "";
    }
    void undoFollowsTheEndOfTheTransaction()
    {
        QFETCH(QString, end);
        QFETCH(QString, undone);
        QString log;
        const auto change = [&log](QChar c) { DbCon().onRollback([&log, c] { log += c; }); };
        if (end == "outside") {
            change(u'a');
            change(u'b');
        }
        try {
            Transaction tx;
            addHeading();
            if (end != "outside")
                change(u'a');
            if (end == "throw") {
                DbCon().onRollback([] { throw VeskError(5, QStringLiteral("undo refused")); });
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Connection::runUndo: .*undo refused"));
            }
            if (end == "inner") {
                Transaction inner;
                change(u'b');
            } else if (end != "outside") {
                change(u'b');
            }
            if (end != "leave" && end != "throw" && end != "outside")
                tx.commit();
        } catch (const VeskError&) {
        }
        QCOMPARE(log, undone);
        { // nothing is left over for the next transaction
            Transaction tx;
            addHeading();
        }
        QCOMPARE(log, undone);
        QCOMPARE(headings(), end == "commit" ? 9 : 8);
    }

    // A transaction committed without waiting for the disk's sync: SQLite's NORMAL level for
    // its commit only, in a write-ahead log only, and still wholly done or undone when killed.
    void itCommitsAtNormalAndPutsTheLevelBack()
    {
        const int before = level();
        QVERIFY(before >= 2);
        {
            Transaction tx(Transaction::Sync::Unsynced);
            QCOMPARE(level(), 1);
            addHeading();
            tx.commit();
        }
        QCOMPARE(level(), before);
        QCOMPARE(headings(), 9);
        {
            Transaction tx(Transaction::Sync::Unsynced);
            addHeading();
        }
        QCOMPARE(level(), before);
        QCOMPARE(headings(), 9);
    }

    void joiningASyncedTransactionItCommitsSynced()
    {
        const int before = level();
        {
            Transaction outer;
            {
                Transaction inner(Transaction::Sync::Unsynced);
                QCOMPARE(level(), before);
                addHeading();
                inner.commit();
            }
            outer.commit();
        }
        QCOMPARE(level(), before);
        QCOMPARE(headings(), 9);
    }

    void inARollbackJournalItCommitsSynced()
    {
        QTemporaryDir dir;
        Connection db;
        db.open(dir.filePath("journal.mdb"), Connection::OpenMode::CreateNew);
        db.execute("CREATE TABLE Lines (id INTEGER PRIMARY KEY, a INTEGER)");
        QCOMPARE(db.scalar("PRAGMA journal_mode").toString().toLower(), QString("delete"));
        const int before = level(db);
        Transaction tx(db, Transaction::Sync::Unsynced);
        QCOMPARE(level(db), before);
        db.execute("INSERT INTO Lines (a) VALUES (1)");
        tx.commit();
        QCOMPARE(db.scalar("SELECT count(*) FROM Lines").toInt(), 1);
    }

    // A commit that fills the write-ahead log leaves its checkpoint to a thread of its own: with
    // that thread held off, the log grows past SQLite's threshold; let go, it writes the log into
    // the file and a later commit starts the log over. Commits that outrun the thread keep the
    // log within bounds, and a clean close removes it.
    void commitsLeaveTheCheckpointToItsThread()
    {
        Connection& db = DbCon();
        QVERIFY(db.checkpointer());
        {
            const auto held = WalCheckpointer::holdCheckpoints();
            writePages(db, 2 * WalCheckpointer::LogPages + 300);
            QVERIFY2(logPages(db) > 2 * WalCheckpointer::LogPages, qPrintable(QString::number(logPages(db))));
        }
        QTRY_VERIFY(db.checkpointer()->checkpointsRun() >= 1);
        const QByteArray salts = logSalts(db);
        QTRY_VERIFY((writePages(db, 100), logSalts(db) != salts));
        writePages(db, 10 * WalCheckpointer::LogPages);
        QVERIFY2(logPages(db) <= WalCheckpointer::MostLogPages + 200, qPrintable(QString::number(logPages(db))));
        const QString path = db.path();
        db.close();
        QVERIFY(!QFileInfo::exists(path + "-wal"));
        m_folder->connect();
    }

    // A checkpoint asked for through the connection waits for one running in the background
    // instead of being refused as busy.
    void anAskedCheckpointWaitsForTheBackgroundOne()
    {
        Connection& db = DbCon();
        for (int round = 0; round < 20; ++round) {
            writePages(db, WalCheckpointer::LogPages + 100);
            QCOMPARE(db.scalar("PRAGMA wal_checkpoint(TRUNCATE)").toInt(), 0);
            QCOMPARE(QFileInfo(logOf(db)).size(), 0);
        }
    }

    // Killed at any moment of a run of unsynced commits, each changing every field of 50 lines
    // and their total, while the log's checkpoints run beside them: every line is wholly of one
    // commit, and the total is theirs.
    void aKilledProgramLeavesEveryLineWhollyOldOrNew()
    {
        const QString path = DbCon().path();
        DbCon().close();
        {
            Connection db;
            db.open(path);
            QCOMPARE(db.scalar("PRAGMA journal_mode").toString().toLower(), QString("wal"));
            db.execute("CREATE TABLE Lines (id INTEGER PRIMARY KEY, a INTEGER, b INTEGER, c TEXT, pad BLOB)");
            db.execute("CREATE TABLE Total (s INTEGER)");
            db.execute("INSERT INTO Total (s) VALUES (0)");
            for (int i = 1; i <= 50; ++i)
                db.execute("INSERT INTO Lines (id, a, b, c) VALUES (?, 0, 0, '0')", {i});
        }
        QRandomGenerator random(81);
        int committed = 0;
        int checkpoints = 0;
        for (int round = 0; round < 60; ++round) {
            int reports[2];
            QCOMPARE(pipe(reports), 0);
            const pid_t child = fork();
            if (child == 0) {
                ::close(reports[0]);
                Connection db;
                db.open(path);
                // Each commit writes about 50 pages (a line's pad fills one), so that the log
                // reaches the checkpoint's threshold every 20 or so commits.
                // The first commit is reported ("k"), then each checkpoint ("c").
                int reported = 0;
                // Each round's values are its own: the round's number, then the commit's.
                for (int v = round * 100000 + 1;; ++v) {
                    Transaction tx(db, Transaction::Sync::Unsynced);
                    for (int i = 1; i <= 50; ++i)
                        db.execute("UPDATE Lines SET a = ?, b = ?, c = ?, pad = randomblob(3000) WHERE id = ?",
                                   {v, v, QString::number(v), i});
                    db.execute("UPDATE Total SET s = ?", {v * 50});
                    tx.commit();
                    if (v % 100000 == 1)
                        (void)::write(reports[1], "k", 1);
                    for (; reported < db.checkpointer()->checkpointsRun(); ++reported)
                        (void)::write(reports[1], "c", 1);
                }
            }
            ::close(reports[1]);
            // The kill comes only after what the round covers was reported: a commit, and in
            // every third round a checkpoint, whatever the machine's speed.
            const bool coversCheckpoint = round % 3 == 2;
            bool sawCommit = false;
            bool sawCheckpoint = false;
            char c = 0;
            while (!(sawCommit && (sawCheckpoint || !coversCheckpoint)) && ::read(reports[0], &c, 1) == 1) {
                sawCommit = sawCommit || c == 'k';
                if (c == 'c') {
                    sawCheckpoint = true;
                    ++checkpoints;
                }
            }
            usleep(useconds_t(random.bounded(40000)));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
            QVERIFY(sawCommit);
            QVERIFY(sawCheckpoint || !coversCheckpoint);
            while (::read(reports[0], &c, 1) == 1)
                checkpoints += c == 'c' ? 1 : 0;
            ::close(reports[0]);
            Connection db;
            db.open(path);
            QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QString("ok"));
            QCOMPARE(db.scalar("SELECT count(*) FROM Lines WHERE a <> b OR c <> CAST(a AS TEXT)").toInt(), 0);
            QCOMPARE(db.scalar("SELECT count(DISTINCT a) FROM Lines").toInt(), 1);
            const int v = db.scalar("SELECT a FROM Lines").toInt();
            QCOMPARE(db.scalar("SELECT s FROM Total").toInt(), v * 50);
            // The killed program's log was its file's own: applied, never set aside.
            QCOMPARE(v / 100000, round);
            QVERIFY(QFileInfo(path).dir().entryList({"*not-its-own*"}).isEmpty());
            committed = std::max(committed, v % 100000);
        }
        QVERIFY(committed > 0);
        QVERIFY(checkpoints > 0);
        m_folder->connect();
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_transaction.moc"
