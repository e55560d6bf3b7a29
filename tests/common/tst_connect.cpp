/*
 * Checks that connecting fills the global state, such as DatabasePath, CurCompid and the command
 * bars' company name, from the database file, and that switching files replaces it. Each test
 * first creates a TestProgramFolder, whose database ConnectDatabase() then opens without being
 * given a path. Changes to the files are made before the connection that should read them.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "common/AppState.h"
#include "common/Connect.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"

#include <QTest>

using namespace vesk;

class TestConnect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectReadsLetterheadAndOptions()
    {
        test::TestProgramFolder folder;
        test::execOnFile(folder.databasePath(), {"UPDATE TitelMaster SET CompId = 7, Companyname = 'Shah Surveyors'",
                                                 "UPDATE Settings SET isautosave = 1"});
        // Cleared first, so a true value afterwards must come from the two calls below.
        ConfirmOk = false;
        ConnectDatabase();
        LoadSettings();
        QCOMPARE(DatabasePath, folder.databasePath());
        QCOMPARE(CurCompid, 7);
        QVERIFY(ConfirmOk);
        QVERIFY(IsAutoSave);
        QCOMPARE(CommandBarsGlobalSettings::instance().companyName(), QString("Shah Surveyors"));
    }

    void nullCompanyNameGivesEmptyName()
    {
        test::TestProgramFolder folder;
        test::execOnFile(folder.databasePath(), {"UPDATE TitelMaster SET Companyname = NULL"});
        // A leftover name shows that NULL overwrites the old value instead of leaving it.
        CommandBarsGlobalSettings::instance().setCompanyName("earlier");
        ConnectDatabase();
        QCOMPARE(CommandBarsGlobalSettings::instance().companyName(), QString());
    }

    void reconnectMovesToAnotherFile()
    {
        test::TestProgramFolder folder;
        const QString other = folder.file("other.mdb");
        test::TestProgramFolder::makeDatabase(other);
        test::execOnFile(other, {"UPDATE TitelMaster SET CompId = 3, Companyname = 'Old Firm'"});
        ConnectDatabase();

        // An empty path changes nothing and raises no error.
        ReconnectDatabase(QString()); // nothing
        QCOMPARE(DatabasePath, folder.databasePath());

        ReconnectDatabase(other);
        QCOMPARE(DatabasePath, other);
        QCOMPARE(DbCon().path(), other);
        QCOMPARE(CurCompid, 3);
        QCOMPARE(CommandBarsGlobalSettings::instance().companyName(), QString("Old Firm"));

        ConnectDatabase();
        QCOMPARE(DbCon().path(), folder.databasePath());
        // The untouched database's own id replaces the 3 read from the other file.
        QCOMPARE(CurCompid, 1);
    }

    void failedReconnectKeepsTheEarlierConnection()
    {
        test::TestProgramFolder folder;
        ConnectDatabase();
        QVERIFY_VESK_ERROR(ReconnectDatabase(folder.file("missing.mdb")), ErrNo::FileNotFound);
        QVERIFY(DbCon().isOpen());
        QCOMPARE(DbCon().path(), folder.databasePath());
        QCOMPARE(DatabasePath, folder.databasePath());
        // A real query shows that the kept connection still works, beyond reporting itself open.
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyHeading").toInt(), 8);
    }
};

QTEST_GUILESS_MAIN(TestConnect)
#include "tst_connect.moc"
