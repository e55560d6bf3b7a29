/*
 * Adds photographs through the browser while the disk is made to look nearly full, then compares
 * the message, the report's folder and the database rows with what should have fitted. The limit
 * is counted in bytes, so everything the browser writes has to be in the sum, including its note
 * of the last folder; a new file written on the way to Add would upset the expected counts. The
 * limit lasts for one block, and the same photographs are then added without it. The wording for
 * other causes is checked on the text function directly, with no window or disk involved.
 */
#include "PhotoFixture.h"
#include "photos/PhotoAddStop.h"
#include "photos/PhotoBrowser.h"
#include "photos/PhotoStore.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/FileWriteError.h"
#include "platform/db/DatabaseError.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace vesk;
using namespace vesk::test;

namespace {

// Hidden files are listed too, so a leftover under a dotted name would show up. Sorting by name
// gives a fixed order to compare with, and a folder that does not exist gives an empty list, the
// same as an empty folder.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Gives 0 for an empty list, as when no photograph is to fit. QFileInfo gives a missing file the
// size 0, so the photographs have to be written before they are counted.
qint64 bytesOf(const QStringList& paths)
{
    qint64 bytes = 0;
    for (const QString& path : paths)
        bytes += QFileInfo(path).size();
    return bytes;
}

// What the browser's note of the last folder (Lastpath.xls) takes from the disk before the
// photographs are added.
qint64 lastFolderNoteBytes(const TestProgramFolder& program)
{
    // The size is measured on a like grid rather than fixed as a number, because the note holds
    // the folder's path, which can differ from run to run. The trial file is removed again.
    VeskGrid note;
    note.setRows(1);
    note.setCols(2);
    note.setTextMatrix(0, 0, "0");
    note.setTextMatrix(0, 1, program.file("camera"));
    const QString path = program.file("note.xls");
    note.saveGrid(path);
    const qint64 bytes = QFileInfo(path).size();
    QFile::remove(path);
    return bytes;
}

// The browser over the camera folder with the given rows ticked, its Add clicked.
void addTicked(const TestProgramFolder& program, const QList<int>& rows)
{
    // Each call makes its own browser and lists the camera folder afresh, so the second add starts
    // with no ticks left from the first.
    PhotoBrowser browser;
    browser.setFolderName("FINAL_5");
    browser.setTransactionText("5");
    browser.show();
    browser.listFolder(program.file("camera"));
    // Rows can be ticked only once the listing has ended. On a timeout this macro leaves addTicked
    // alone, not the test that called it, which goes on to its own checks.
    QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 10000);
    for (int row : rows)
        browser.fg()->setChecked(row, PhotoBrowser::Tick, true);
    // The callers check messages and files as soon as this returns, so Add has to finish within
    // the click.
    QTest::mouseClick(browser.cmdcopy(), Qt::LeftButton);
}

} // namespace

class TestPhotoFullDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Add on a disk that fills after `fit` photographs: one message says the disk is full,
    // how many were added and how much more the rest need; the rest leave no file and no row,
    // and once there is room they are added as any others.
    void anAddOnAFullDiskSaysSoOnce_data()
    {
        // How many of the five photographs the disk has room for.
        QTest::addColumn<int>("fit");
        QTest::newRow("no room at all") << 0;
        QTest::newRow("room for two of five") << 2;
    }
    void anAddOnAFullDiskSaysSoOnce()
    {
        QFETCH(int, fit);
        TestProgramFolder program;
        program.connect();
        QStringList photos;
        for (int i = 1; i <= 5; ++i)
            photos << writeJpeg(program.file(QStringLiteral("camera/IMG_%1.jpg").arg(i)), QSize(400, 300),
                                QColor::fromHsv(i * 60, 200, 200));
        const QString folder = program.file("Photo/FINAL_5");
        MessageBoxScript script;
        // The 100 bytes to spare are too few for a further photograph. If each took 3000 bytes and
        // two were to fit, the room would be 6000 plus the note plus 100; the other three need
        // 9000, so the message must ask for 8900 more.
        const qint64 room = bytesOf(photos.mid(0, fit)) + lastFolderNoteBytes(program) + 100;
        {
            // The limit ends with this block, so the second add below runs without it. The room is
            // worked out before it begins, because that writes a file of its own.
            DiskSpace::Limit full(room);
            addTicked(program, {0, 1, 2, 3, 4});
        }
        const QStringList added = photos.mid(0, fit);
        // Covers none and several only. A data row with a fit of 1 would need the singular, "1
        // photograph was added".
        const QString done = fit == 0 ? QString("no photograph was added") : QString("%1 photographs were added").arg(fit);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QString("Error photo load "));
        QCOMPARE(script.shown().first().text,
                 QString("The disk holding the folder '%1' is full: %2; the remaining %3 photographs were not added, and "
                         "nothing of them was left behind (%4 more is needed). Make room on the disk, then add them again.")
                     .arg(folder, done)
                     .arg(5 - fit)
                     .arg(FileWriteError::amountText(bytesOf(photos.mid(fit)) - 100)));
        QStringList names;
        for (const QString& path : added)
            names << QFileInfo(path).fileName();
        QCOMPARE(filesIn(folder), names);
        QCOMPARE(PhotoStore::photosOf(5).size(), fit);

        // Forgets the first add's message, so that the check for none below speaks of the second
        // add alone.
        script.clear();
        QList<int> rest;
        // Row numbers start at 0 and file names at 1: with a fit of 2, rows 2 to 4 are IMG_3 to
        // IMG_5, those left out the first time.
        for (int row = fit; row < 5; ++row)
            rest << row;
        addTicked(program, rest);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(filesIn(folder), QStringList({"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg", "IMG_4.jpg", "IMG_5.jpg"}));
        QCOMPARE(PhotoStore::photosOf(5).size(), 5);
        // SQLite answers "ok" when it finds nothing wrong, so this shows that the add that was
        // broken off did not damage the database file.
        QCOMPARE(DbCon().scalar("PRAGMA integrity_check").toString(), QString("ok"));
    }

    // The other causes that stop an add, each said once with what to do.
    void theMessageNamesTheCause_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("said");
        QTest::newRow("a folder that cannot be written")
            << "folder" << "The folder '/office/Photo/FINAL_5' cannot be written to: 1 photograph was added; the remaining "
                           "1 photograph was not added, and nothing of it was left behind. Let the program write to the "
                           "folder, then add it again.";
        // No amount is given here, unlike the message for a full disk under the photographs.
        QTest::newRow("a full disk under the database")
            << "database full" << "The disk holding the database is full: 1 photograph was added; the remaining 1 "
                                  "photograph was not added, and nothing of it was left behind. Make room on the disk, "
                                  "then add it again.";
        QTest::newRow("a read-only database")
            << "database read-only" << "The database is read-only: 1 photograph was added; the remaining 1 photograph "
                                       "was not added, and nothing of it was left behind. Let the program write to the "
                                       "database file and to its folder, then add it again.";
    }
    // Any cause other than "folder" and "database full" is taken as a read-only database, so a new
    // data row needs its own branch.
    void theMessageNamesTheCause()
    {
        QFETCH(QString, cause);
        QFETCH(QString, said);
        const QString folder = "/office/Photo/FINAL_5";
        // One photograph added and one left bring out the singular wording throughout: "was", "it"
        // and no plural.
        const QStringList left{"/camera/IMG_2.jpg"};
        if (cause == "folder")
            QCOMPARE(PhotoAddStop::text(FileWriteError(FileWriteError::Cause::NotWritable, folder + "/IMG_2.jpg", {}), folder, 1, left),
                     said);
        else
            QCOMPARE(PhotoAddStop::text(DatabaseError(cause == "database full" ? DatabaseError::Cause::DiskFull
                                                                               : DatabaseError::Cause::ReadOnly),
                                        folder, 1, left),
                     said);
    }
};

QTEST_MAIN(TestPhotoFullDisk)
#include "tst_photofulldisk.moc"
