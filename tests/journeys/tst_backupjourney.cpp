/*
 * Drives the backup window with simulated clicks and keys over a running main window, then
 * compares the copied SQLite file with the live database. The slots run in the order they are
 * declared and share one fixture: the first makes the backup, the second types another folder and
 * cancels for each data row, the last expects the first slot's folder to be offered. Each of them
 * hands its steps to whenModalShown before the ribbon click that opens the window, then waits for
 * m_seen.
 */
#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "UserInput.h"
#include "app/BackupDatabase.h"
#include "app/CommandIds.h"
#include "platform/db/Connection.h"
#include "platform/ui/CommonDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace vesk;
using namespace vesk::test;

namespace {

// One value of the database file, read on a connection of its own.
QString readFrom(const QString& file, const QString& sql)
{
    QString value;
    {
        // A named connection leaves the default one alone. The inner block destroys db and q
        // before removeDatabase, which would otherwise warn that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("backup-read"));
        db.setDatabaseName(file);
        // Without this SQLite would create a missing file on opening, and an absent backup would
        // read as an empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            // A failed open, a failed statement and a result without rows all leave the value
            // empty, which can't match the "ok" of the integrity check.
            if (q.exec(sql) && q.next())
                value = q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("backup-read"));
    return value;
}

} // namespace

// Database Backup from the ribbon: a folder chosen, the backup made and its file read back,
// the folder offered again the next time.
class TestBackupJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    JourneyChecks m_checks;
    bool m_seen = false;

private Q_SLOTS:
    void initTestCase() { startOnMainWindow(f); }

    void cleanupTestCase() { f.tearDown(); }

    void backupMadeAndChecked()
    {
        const QString folder = f.m_folder->file(QStringLiteral("Backups"));
        QVERIFY(QDir().mkpath(folder));
        CommonDialogScript folders;
        folders.answer(folder);
        whenModalShown<BackupDatabase>(this, m_seen, [&](BackupDatabase& w) {
            m_checks.expectFits(w);
            typeInto(w.backupPath(), QDir::toNativeSeparators(folder));
            m_checks.expect(QStringLiteral("folder shown"), QDir::fromNativeSeparators(w.backupPath()->text()),
                            folder);
            click(w.cmdok());
            click(w.findChild<QPushButton*>(QStringLiteral("cmdCancel")));
        });
        clickRibbon(4, Cmd::DatabaseBackup);
        QTRY_VERIFY(m_seen);
        // constLast needs a list that isn't empty, so no message at all becomes an empty text and
        // a plain mismatch.
        m_checks.expect(QStringLiteral("message"),
                        f.m_script->shown().isEmpty() ? QString() : f.m_script->shown().constLast().text,
                        QStringLiteral("   Database Backup Is Done Successfully   "));

        const QString backup = QDir(folder).filePath(QStringLiteral("VireRavaBackup.mdb"));
        QVERIFY2(QFileInfo::exists(backup), qPrintable(backup));
        m_checks.expect(QStringLiteral("backup checked"), readFrom(backup, QStringLiteral("PRAGMA integrity_check")),
                        QStringLiteral("ok"));
        // Two header values, the number of schema entries and the table names in one string must
        // equal those of the live database; the rows inside the tables are not compared.
        for (const QString& sql : {QStringLiteral("PRAGMA user_version"), QStringLiteral("PRAGMA application_id"),
                                   QStringLiteral("SELECT COUNT(*) FROM sqlite_master"),
                                   QStringLiteral("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'")})
            m_checks.expect(QStringLiteral("backup's ") + sql, readFrom(backup, sql), DbCon().scalar(sql).toString());
        m_checks.stageDone(*f.m_script);
    }

    // The proposed folder is replaced by the one typed, however the box is entered: as the
    // window opens, by a click inside its text, by Tab back into it.
    void aTypedFolderReplacesTheProposedOne_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("window opening") << "open";
        QTest::newRow("click") << "click";
        QTest::newRow("Tab back") << "tab";
    }
    void aTypedFolderReplacesTheProposedOne()
    {
        QFETCH(QString, entry);
        const QString typed = QStringLiteral("/media/usb/Backups");
        QString box;
        whenModalShown<BackupDatabase>(this, m_seen, [&](BackupDatabase& w) {
            activeWindowBack();
            QTRY_VERIFY(w.backupPath()->hasFocus());
            if (entry == QLatin1String("click")) {
                // The box already has the focus, so the keyboard leaves it first; otherwise the
                // click would not enter it anew.
                press(Qt::Key_Backtab); // to Browse, then back by the mouse
                click(w.backupPath(), QPoint(w.backupPath()->width() / 3, w.backupPath()->height() / 2));
            } else if (entry == QLatin1String("tab")) {
                press(Qt::Key_Tab);
                press(Qt::Key_Backtab);
            }
            // If the proposed folder were not selected on entry, its text would stay beside the
            // typed one and the comparison would fail.
            typeAtPace(typed, 15);
            box = w.backupPath()->text();
            // Cancelled, so that the typed folder makes no backup and folderKept still finds the
            // earlier one.
            click(w.findChild<QPushButton*>(QStringLiteral("cmdCancel")));
        });
        clickRibbon(4, Cmd::DatabaseBackup);
        QTRY_VERIFY(m_seen);
        QCOMPARE(box, typed);
    }

    // The window opened again shows the folder of the last backup.
    void folderKept()
    {
        QString shown;
        whenModalShown<BackupDatabase>(this, m_seen, [&](BackupDatabase& w) { shown = w.backupPath()->text(); });
        clickRibbon(4, Cmd::DatabaseBackup);
        QTRY_VERIFY(m_seen);
        // Holds only after backupMadeAndChecked has run in the same process, since that slot chose
        // this folder.
        QCOMPARE(QDir::fromNativeSeparators(shown), f.m_folder->file(QStringLiteral("Backups")));
    }
};

QTEST_MAIN(TestBackupJourney)
#include "tst_backupjourney.moc"
