#include "HoldingChild.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/BackgroundCount.h"
#include "platform/db/Connection.h"
#include "platform/db/LogBeside.h"
#include "platform/db/LogTie.h"
#include "platform/db/ReadAside.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QTest>

#include <sqlite3.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>


using namespace vesk;

namespace {

// A table's columns as TableInfo gives them, in words.
QString described(const TableInfo& t)
{
    QStringList columns;
    for (int i = 0; i < t.columnCount(); ++i) {
        const ColumnInfo& c = t.column(i);
        columns << QStringLiteral("%1 %2 kind%3 max%4 aff%5%6%7%8")
                       .arg(c.name, c.declaredType)
                       .arg(int(c.kind))
                       .arg(c.maxLength)
                       .arg(int(c.affinity))
                       .arg(c.primaryKey ? " pk" : "", c.notNull ? " notnull" : "", c.rowidAlias ? " rowid" : "");
    }
    QStringList key;
    for (int i : t.primaryKey())
        key << QString::number(i);
    return QStringLiteral("%1%2 (%3) key %4").arg(t.name(), t.isView() ? " view" : "", columns.join(", "), key.join(' '));
}

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A log another process has open is SQLite's, never judged: the file opens beside it with
    // the log untouched. Once that process is killed, the log it left is the program's own.
    void aLogInUseByAnotherProcessIsNotJudged()
    {
        test::TestProgramFolder folder;
        const QString db = folder.databasePath();
        test::execOnFile(db, {"PRAGMA journal_mode = WAL", "CREATE TABLE Notes (t TEXT)"});
        test::HoldingChild holder([&db] {
            Connection writer;
            writer.open(db);
            writer.execute("INSERT INTO Notes VALUES ('written')");
            // Its connection is let go of only by the kill.
            auto* kept = new Connection;
            kept->open(db);
            kept->execute("INSERT INTO Notes VALUES ('kept')");
        });
        QVERIFY(holder.pid() > 0);
        const LogBeside::Verdict live = LogBeside::judge(db).verdict;
        int read = 0;
        {
            Connection reader;
            reader.open(db);
            read = reader.scalar("SELECT count(*) FROM Notes").toInt();
        }
        QVERIFY(holder.kill());
        QCOMPARE(int(live), int(LogBeside::Verdict::NoLog));
        QCOMPARE(read, 2);
        QVERIFY(QFile::exists(db + "-wal"));
        QCOMPARE(int(LogBeside::judge(db).verdict), int(LogBeside::Verdict::Belongs));
        Connection after;
        after.open(db);
        QCOMPARE(after.scalar("SELECT count(*) FROM Notes").toInt(), 2);
        QVERIFY(QDir(folder.file("Data")).entryList({"*not-its-own*"}).isEmpty());
    }

    // A log begun after the one the program recorded, over the file as the record left it, is
    // what a kill between a new log's first commit and its record leaves (here that commit is
    // another connection's, which tells the record nothing): it cannot be told from another
    // copy's next log, so it is applied after copies are kept. Once the file is no longer as
    // recorded, it is not the program's.
    void aLogBegunAfterTheRecordedOne_data()
    {
        QTest::addColumn<bool>("fileChanged");
        QTest::newRow("over the file as recorded") << false;
        QTest::newRow("over a file changed since") << true;
    }
    void aLogBegunAfterTheRecordedOne()
    {
        QFETCH(bool, fileChanged);
        test::TestProgramFolder folder;
        const QString db = folder.databasePath();
        test::execOnFile(db, {"PRAGMA journal_mode = WAL", "CREATE TABLE Notes (t TEXT)"});
        test::HoldingChild holder([&db] {
            auto* own = new Connection;
            own->open(db);
            own->execute("INSERT INTO Notes VALUES ('recorded')");
            if (own->scalar("PRAGMA wal_checkpoint(PASSIVE)").toInt() != 0)
                throw std::runtime_error("checkpoint refused");
            sqlite3* other = nullptr;
            sqlite3_open_v2(QFile::encodeName(db).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
            if (sqlite3_exec(other, "INSERT INTO Notes VALUES ('new log')", nullptr, nullptr, nullptr) != SQLITE_OK)
                throw std::runtime_error("not written");
        });
        QVERIFY(holder.pid() > 0);
        QVERIFY(holder.kill());
        if (fileChanged) {
            QFile file(db);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const QByteArray first = file.read(1);
            QVERIFY(file.seek(0));
            QCOMPARE(file.write(first), 1);
        }
        const LogBeside::Verdict verdict = LogBeside::judge(db).verdict;
        QCOMPARE(int(verdict), int(fileChanged ? LogBeside::Verdict::Foreign : LogBeside::Verdict::CannotTell));
    }

    // A kill in the middle of a checkpoint leaves the file partly written from the log: that
    // cannot be told from a copy written over it in place, nor from the same file copied to a
    // new one (a folder copied with cp -a), so the log is applied after copies are kept. An
    // older copy put in its place as a new file, with the earlier time it keeps, is not the log's.
    void aCheckpointCutShort_data()
    {
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<int>("verdict");
        QTest::newRow("the file as the checkpoint left it") << "no" << int(LogBeside::Verdict::CannotTell);
        QTest::newRow("the same bytes put in its place as a new file") << "same" << int(LogBeside::Verdict::CannotTell);
        QTest::newRow("an older copy put in its place as a new file, its times kept") << "older"
                                                                                     << int(LogBeside::Verdict::Foreign);
    }
    void aCheckpointCutShort()
    {
        QFETCH(QString, replaced);
        QFETCH(int, verdict);
        test::TestProgramFolder folder;
        const QString db = folder.databasePath();
        const QString older = db + ".older";
        test::execOnFile(db, {"PRAGMA journal_mode = WAL", "CREATE TABLE Notes (t TEXT)"});
        QVERIFY(QFile::copy(db, older));
        test::execOnFile(db, {"INSERT INTO Notes VALUES ('after the copy')", "PRAGMA wal_checkpoint(TRUNCATE)"});
        test::HoldingChild holder([&db] {
            auto* own = new Connection;
            own->open(db);
            own->execute("INSERT INTO Notes VALUES ('recorded')");
            // The program's checkpoint begun, and the file written by it, but never ended.
            new LogTie::Checkpoint(QFile::encodeName(QFileInfo(db).absoluteFilePath()));
            sqlite3* other = nullptr;
            sqlite3_open_v2(QFile::encodeName(db).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
            // A first read opens the log on that connection.
            if (sqlite3_exec(other, "SELECT count(*) FROM Notes", nullptr, nullptr, nullptr) != SQLITE_OK
                || sqlite3_wal_checkpoint_v2(other, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
                throw std::runtime_error("checkpoint refused");
        });
        QVERIFY(holder.pid() > 0);
        QVERIFY(holder.kill());
        if (replaced != "no") {
            const QString copy = db + ".copy";
            QVERIFY(QFile::copy(replaced == "same" ? db : older, copy));
            if (replaced == "older") {
                // Taken an hour before, as a backup keeps its time.
                struct stat st = {};
                QCOMPARE(::stat(QFile::encodeName(db).constData(), &st), 0);
                const struct timespec earlier = {st.st_mtim.tv_sec - 3600, 0};
                const struct timespec times[2] = {earlier, earlier};
                QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);
            }
            QVERIFY(QFile::remove(db));
            QVERIFY(QFile::rename(copy, db));
        }
        QCOMPARE(int(LogBeside::judge(db).verdict), verdict);
    }

    void refusesWhatIsNoUsableDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "missing" << ErrNo::FileNotFound;
        QTest::newRow("a folder") << "folder" << ErrNo::CannotOpenFile;
        QTest::newRow("not a database") << "garbage" << ErrNo::UnrecognizedFormat;
        QTest::newRow("locked by another program") << "locked" << ErrNo::FileInUse;
    }

    void refusesWhatIsNoUsableDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        test::TestProgramFolder folder(test::TestProgramFolder::Database::None);
        const QString path = folder.databasePath();
        Connection holder;
        if (kind == "folder") {
            QDir().mkpath(path);
        } else if (kind == "garbage") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'z'));
        } else if (kind == "locked") {
            test::TestProgramFolder::makeDatabase(path);
            holder.open(path);
            holder.execute("PRAGMA locking_mode = EXCLUSIVE");
            holder.execute("BEGIN EXCLUSIVE");
            holder.execute("UPDATE Settings SET isautosave = 1");
        }
        Connection c;
        QVERIFY_VESK_ERROR(c.open(path), error);
        QVERIFY(!c.isOpen());
        if (kind == "missing")
            QVERIFY(!QFile::exists(path)); // never made in place of the missing file
    }

    // A read aside runs on a thread and a connection of its own, seeing what is committed;
    // with a transaction open on the shared connection nothing is read there, and a read
    // that fails is logged: in both the caller reads for itself.
    void readAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readThere");
        QTest::newRow("committed rows") << "plain" << true;
        QTest::newRow("a transaction open") << "transaction" << false;
        QTest::newRow("the read fails") << "fails" << false;
    }
    void readAside()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readThere);
        test::TestProgramFolder folder;
        folder.connect();
        DbCon().execute(QStringLiteral("UPDATE Settings SET isautosave = 3"));
        std::optional<Transaction> tx;
        if (kind == "transaction") {
            tx.emplace();
            DbCon().execute(QStringLiteral("UPDATE Settings SET isautosave = 4"));
        }
        if (kind == "fails")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings aside")));
        const DataStamp before = dataStamp(DbCon());
        bool called = false;
        QString seen;
        Qt::HANDLE thread = nullptr;
        ReadAside aside(QStringLiteral("Settings aside"), [&](Connection& own) {
            called = true;
            thread = QThread::currentThreadId();
            if (kind == "fails")
                own.scalar(QStringLiteral("SELECT NoSuchField FROM Settings"));
            seen = own.scalar(QStringLiteral("SELECT isautosave FROM Settings")).toString();
        });
        QCOMPARE(aside.wait(), readThere);
        QCOMPARE(called, kind != "transaction");
        if (readThere) {
            QCOMPARE(seen, QStringLiteral("3"));
            QVERIFY(thread != QThread::currentThreadId());
            QVERIFY(aside.stamp() == before);
        }
    }

    void closedConnectionRefusesWork()
    {
        Connection c;
        QVERIFY_VESK_ERROR(c.execute("SELECT 1"), ErrNo::ObjectClosed);
    }

    void duplicateKeyHasJetNumber()
    {
        test::TestProgramFolder folder;
        Connection c;
        c.open(folder.databasePath());
        QVERIFY_VESK_ERROR(c.execute("INSERT INTO Fontsettings (PolicyCode) VALUES (?)", {1}), ErrNo::DuplicateKey);
    }

    void letterCaseIsIgnoredInEveryScript_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("latin") << "Maruti" << "mARUTI" << true;
        QTest::newRow("umlaut") << QString::fromUtf8("Ärzte") << QString::fromUtf8("äRZTE") << true;
        QTest::newRow("greek") << QString::fromUtf8("ΣΩΜΑ") << QString::fromUtf8("σωμα") << true;
        QTest::newRow("cyrillic") << QString::fromUtf8("Лада") << QString::fromUtf8("лАДА") << true;
        QTest::newRow("other letters") << QString::fromUtf8("Ärzte") << "Arzte" << false;
    }

    void letterCaseIsIgnoredInEveryScript()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        test::TestProgramFolder folder;
        Connection c;
        c.open(folder.databasePath());
        QCOMPARE(c.scalar("SELECT ? = ? COLLATE VESK_NOCASE", {a, b}).toInt() == 1, same);
        QCOMPARE(c.scalar("SELECT vesk_fold(?) LIKE vesk_fold(?)", {a, b}).toInt() == 1, same);
        QVERIFY(c.scalar("SELECT vesk_fold(NULL)").isNull());
    }

    // The table metadata a connection keeps answers for a table until a statement changes
    // the schema: a dropped table is gone, a table made again shows its new columns, and a
    // view is no table even once its columns were read.
    // A statement run again takes its new values, follows the table as it is now, and an
    // error on one run leaves the next one working.
    void statementsRunAgainFollowTheirValues()
    {
        test::TestProgramFolder folder;
        folder.connect();
        Connection& c = DbCon();
        c.execute("CREATE TABLE Scratch (id INTEGER PRIMARY KEY, name TEXT NOT NULL)");
        const QString insert = "INSERT INTO Scratch (id, name) VALUES (?, ?)";
        QCOMPARE(c.execute(insert, {1, "one"}), 1);
        QCOMPARE(c.execute(insert, {2, "two"}), 1);
        QVERIFY_VESK_ERROR(c.execute(insert, {2, "again"}), ErrNo::DuplicateKey);
        QVERIFY_VESK_ERROR(c.execute(insert, {3, QVariant()}), 3314); // a required field left empty
        QVERIFY_VESK_ERROR(c.execute(insert, {3}), ErrNo::ProviderError);
        QCOMPARE(c.execute(insert, {3, "three"}), 1);
        const QString names = "SELECT group_concat(name, ',') FROM Scratch WHERE id >= ?";
        QCOMPARE(c.scalar(names, {2}).toString(), QString("two,three"));
        QCOMPARE(c.scalar(names, {3}).toString(), QString("three"));
        c.execute("ALTER TABLE Scratch ADD COLUMN note TEXT");
        c.execute("UPDATE Scratch SET note = ? WHERE id = ?", {"n", 3});
        QCOMPARE(c.scalar("SELECT group_concat(name || note, ',') FROM Scratch WHERE id >= ?", {2}).toString(),
                 QString("threen"));
        QCOMPARE(c.scalar(names, {1}).toString(), QString("one,two,three"));
    }

    void tableMetadataFollowsTheSchema()
    {
        test::TestProgramFolder folder;
        Connection c;
        c.open(folder.databasePath());
        c.execute("CREATE TABLE Scratch (id INTEGER PRIMARY KEY, a TEXT)");
        QCOMPARE(c.tableInfo("Scratch").columnCount(), 2);
        QVERIFY(c.tableExists("scratch"));
        QVERIFY(c.tableExists("SCRATCH"));
        c.execute("DROP TABLE Scratch");
        QVERIFY(!c.tableExists("Scratch"));
        c.execute("  create table Scratch (id INTEGER PRIMARY KEY, a TEXT, b TEXT)");
        QCOMPARE(c.tableInfo("Scratch").columnCount(), 3);
        c.execute("ALTER TABLE Scratch ADD COLUMN d TEXT");
        QCOMPARE(c.tableInfo("scratch").columnCount(), 4);
        QCOMPARE(&c.tableInfo("SCRATCH"), &c.tableInfo("Scratch")); // one entry whatever the case
        c.execute("CREATE VIEW ScratchView AS SELECT a FROM Scratch");
        QVERIFY(c.tableInfo("ScratchView").isView());
        QVERIFY(!c.tableExists("ScratchView"));
    }

    // Tables read together, the first time or from the definitions kept, read as they read one
    // by one; a table whose definition changed is read anew, and a name not found is left to
    // tableInfo() itself.
    void tablesReadTogetherReadAsOneByOne_data()
    {
        QTest::addColumn<QStringList>("schema");
        QTest::addColumn<QStringList>("asked");
        const QStringList tables{
            "CREATE TABLE Pair%1 (b VARCHAR(20) NOT NULL, a INTEGER, c FLOAT, d DATETIME, PRIMARY KEY (a, b))",
            "CREATE TABLE Keyed%1 (id INTEGER PRIMARY KEY, t TEXT, y BIT, z)",
            "CREATE VIEW Shown%1 AS SELECT id, t FROM Keyed%1"};
        QTest::newRow("tables and a view") << tables << QStringList{"Pair%1", "Keyed%1", "Shown%1"};
        QTest::newRow("names in another case, one twice") << tables << QStringList{"pair%1", "KEYED%1", "Keyed%1"};
        QTest::newRow("a name not found") << tables << QStringList{"Pair%1", "Missing%1"};
        QTest::newRow("beside a virtual table") << (QStringList(tables) << "CREATE VIRTUAL TABLE Words%1 USING fts5(w)")
                                                << QStringList{"Pair%1", "Words%1", "Words%1_content"};
    }
    void tablesReadTogetherReadAsOneByOne()
    {
        QFETCH(QStringList, schema);
        QFETCH(QStringList, asked);
        // Names of this row's own, so that no other test's definitions are kept for them.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).left(4).remove(' ');
        for (QString& sql : schema)
            sql = sql.arg(tag);
        for (QString& name : asked)
            name = name.arg(tag);
        test::TestProgramFolder folder;
        {
            Connection setup;
            setup.open(folder.databasePath());
            for (const QString& sql : schema)
                setup.execute(sql);
        }
        const auto compare = [&](const QString& step) {
            Connection together;
            together.open(folder.databasePath());
            together.readTableInfo(asked);
            Connection alone;
            alone.open(folder.databasePath());
            for (const QString& name : asked) {
                const QString what = step + ": " + name;
                try {
                    const QString expected = described(TableInfo::read(alone.database(), name));
                    QVERIFY2(described(together.tableInfo(name)) == expected, qPrintable(what + " reads " + described(together.tableInfo(name))));
                } catch (const VeskError& e) {
                    QVERIFY2(e.number() == ErrNo::TableNotFound, qPrintable(what));
                    QVERIFY_VESK_ERROR(together.tableInfo(name), ErrNo::TableNotFound);
                }
            }
        };
        compare("first read");
        compare("read again");
        {
            Connection change;
            change.open(folder.databasePath());
            change.execute(QStringLiteral("ALTER TABLE Pair%1 ADD COLUMN e INTEGER NOT NULL DEFAULT 0").arg(tag));
        }
        compare("after a change");
    }

    // A count read ahead on its own connection gives what the shared connection counts; what
    // it cannot count gives no number, so that the caller counts on its own connection.
    void countReadAheadMatchesTheConnection_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<bool>("counted");
        QTest::newRow("text bound") << "SELECT count(*) FROM Scratch WHERE a <= ?" << QVariantList{"b"} << true;
        QTest::newRow("number bound") << "SELECT count(*) FROM Scratch WHERE id > ?" << QVariantList{1} << true;
        QTest::newRow("no such table") << "SELECT count(*) FROM Missing" << QVariantList{} << false;
        QTest::newRow("value missing") << "SELECT count(*) FROM Scratch WHERE id > ?" << QVariantList{} << false;
        QTest::newRow("no number") << "SELECT a FROM Scratch WHERE id = 1" << QVariantList{} << false;
    }

    void countReadAheadMatchesTheConnection()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(bool, counted);
        test::TestProgramFolder folder;
        Connection c;
        c.open(folder.databasePath());
        c.execute("CREATE TABLE Scratch (id INTEGER PRIMARY KEY, a TEXT)");
        for (const char* a : {"a", "b", "c"})
            c.execute("INSERT INTO Scratch (a) VALUES (?)", {QString::fromLatin1(a)});
        BackgroundCount ahead(c.path(), sql, params);
        const std::optional<qint64> count = ahead.take();
        QCOMPARE(count.has_value(), counted);
        if (counted)
            QCOMPARE(*count, c.scalar(sql, params).toLongLong());
        Connection memory;
        memory.openInMemory();
        QVERIFY(!BackgroundCount(memory.path(), sql, params).take());
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
