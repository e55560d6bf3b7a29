#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlScript.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitKeepsSemicolonsInsideQuotes()
    {
        const QStringList s = splitSqlScript("-- a comment; with a semicolon\n"
                                             "CREATE TABLE a (x TEXT);\n"
                                             "INSERT INTO a VALUES ('{\\rtf1 a;b}');\n"
                                             "/* block; comment */ INSERT INTO a VALUES ('it''s; here');;\n"
                                             "INSERT INTO \"a\" VALUES ('last')");
        QCOMPARE(s.size(), 4);
        QCOMPARE(s.at(1), QString("INSERT INTO a VALUES ('{\\rtf1 a;b}')"));
        QCOMPARE(s.at(2), QString("INSERT INTO a VALUES ('it''s; here')"));
    }

    void freshDatabaseHoldsTablesAndRows()
    {
        test::TestProgramFolder folder;
        folder.connect();
        Connection& c = DbCon();
        QCOMPARE(Schema::storedVersion(c), Schema::latestVersion());
        for (const char* table : {"PolicyMaster", "SpotFinalRegister", "FinalSheet2", "SpotSheet2", "PolicyHeading",
                                  "TitelMaster", "Settings", "Fontsettings", "SpotFinalMaster", "DefaultText",
                                  "Spellcheck", "PaintCalc", "PaintCalcFbc", "PaintCalcSummary", "PaintCalcSummaryFbc"})
            QVERIFY2(c.tableExists(table), table);
        QCOMPARE(c.tableInfo("PolicyMaster").columnCount(), 93);
        QCOMPARE(c.tableInfo("SpotFinalRegister").columnCount(), 69);
        QCOMPARE(c.tableInfo("FinalSheet2").columnCount(), 70);
        QCOMPARE(c.tableInfo("SpotSheet2").columnCount(), 22);
        QCOMPARE(c.scalar("SELECT group_concat(Shiftto, ' ') FROM (SELECT Shiftto FROM PolicyHeading ORDER BY "
                          "PolicyCode)")
                     .toString(),
                 QString("MOT SPO RIN OPI INV MIS ENG FIR"));
        QCOMPARE(c.scalar("SELECT count(*) FROM Fontsettings f JOIN PolicyHeading h ON h.PolicyCode = f.PolicyCode")
                     .toInt(),
                 8);
        QCOMPARE(c.scalar("SELECT CompId FROM TitelMaster").toInt(), 1);
        QCOMPARE(c.scalar("SELECT count(*) FROM Settings").toInt(), 1);
        QCOMPARE(c.scalar("PRAGMA journal_mode").toString(), QString("wal"));
    }

    void createRefusesExistingFile()
    {
        test::TestProgramFolder folder;
        const QByteArray before = fileHash(folder.databasePath());
        QVERIFY_VESK_ERROR(Schema::createDatabase(folder.databasePath()), ErrNo::CannotOpenFile);
        QCOMPARE(fileHash(folder.databasePath()), before);
    }

    // A ladder of the program's steps plus two more: one that rebuilds a table with a new
    // column, and optionally one that fails.
    void olderDatabaseIsUpgradedWithoutLosingRows()
    {
        QTemporaryDir dir;
        const SchemaLadder current;
        const int v = current.latestVersion();
        for (int i = 1; i <= v; ++i)
            QFile::copy(QString(":/schema/%1").arg(QDir(":/schema").entryList().at(i - 1)),
                        dir.filePath(QDir(":/schema").entryList().at(i - 1)));
        writeFile(dir.filePath(QString("%1-rebuild.sql").arg(v + 1, 4, 10, QChar('0'))),
                  "CREATE TABLE Spellcheck_new (Spellid INTEGER PRIMARY KEY AUTOINCREMENT, Spelltext VARCHAR(255), "
                  "Spelldisc VARCHAR(255), Uses INTEGER DEFAULT 0);\n"
                  "INSERT INTO Spellcheck_new (Spellid, Spelltext, Spelldisc) SELECT Spellid, Spelltext, Spelldisc "
                  "FROM Spellcheck;\n"
                  "DROP TABLE Spellcheck;\n"
                  "ALTER TABLE Spellcheck_new RENAME TO Spellcheck;\n");
        const SchemaLadder next(dir.path());

        test::TestProgramFolder folder;
        test::execOnFile(folder.databasePath(), {"INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('teh', 'the')",
                                                 "INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('adn', 'and')"});
        Connection c;
        next.openDatabase(c, folder.databasePath());
        QCOMPARE(Schema::storedVersion(c), v + 1);
        QCOMPARE(c.scalar("SELECT group_concat(Spelldisc, ',') FROM Spellcheck").toString(), QString("the,and"));
        QVERIFY(c.tableInfo("Spellcheck").indexOf("uses") >= 0);
        c.close();

        // A step that fails leaves the file at its version, with its rows.
        writeFile(dir.filePath(QString("%1-broken.sql").arg(v + 2, 4, 10, QChar('0'))),
                  "CREATE TABLE Extra (a INTEGER);\nINSERT INTO NoSuchTable VALUES (1);\n");
        const SchemaLadder broken(dir.path());
        try {
            broken.openDatabase(c, folder.databasePath());
            QFAIL("upgrade did not fail");
        } catch (const VeskError& e) {
            QVERIFY(e.description().contains("left unchanged"));
            QVERIFY(e.description().contains(QString("Step %1").arg(v + 2)));
        }
        c.open(folder.databasePath());
        QCOMPARE(Schema::storedVersion(c), v + 1);
        QVERIFY(!c.tableExists("Extra"));
        QCOMPARE(c.scalar("SELECT count(*) FROM Spellcheck").toInt(), 2);
    }

    void unknownVersionsAreRefusedUntouched_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("no version: not this program's") << 0;
        QTest::newRow("newer than this program") << Schema::latestVersion() + 1;
    }

    void unknownVersionsAreRefusedUntouched()
    {
        QFETCH(int, version);
        test::TestProgramFolder folder;
        test::execOnFile(folder.databasePath(), {QString("PRAGMA user_version = %1").arg(version)});
        const QByteArray before = fileHash(folder.databasePath());
        Connection c;
        QVERIFY_VESK_ERROR(Schema::openDatabase(c, folder.databasePath()), ErrNo::UnrecognizedFormat);
        QVERIFY(!c.isOpen());
        QCOMPARE(fileHash(folder.databasePath()), before);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
