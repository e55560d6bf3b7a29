#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vesk;

class TestConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
