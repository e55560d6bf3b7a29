/*
 * Checks that a file is written whole or not at all, and that a failure is told in words the user
 * can act on. Bytes go into a WholeFile and take the target's name only at commit; a failure
 * arrives as a FileWriteError, with its cause, the room still needed and a description.
 * DiskSpace::Limit stands in for a nearly full disk. The write tests work in a temporary folder of
 * their own and list it afterwards, so a leftover under a different name would show too.
 */
#include "FileChecks.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace vesk;

namespace {

// Writes `bytes` in blocks of 1,000 and commits.
void writeWhole(const QString& path, const QByteArray& bytes, qint64 expected = 0)
{
    // No result is checked here, since the tests expect failures as exceptions. One thrown on the
    // way skips commit, and the file is destroyed uncommitted as the stack unwinds.
    WholeFile file(path, expected);
    // The last block may be shorter, as mid stops at the end; empty `bytes` write no block but are
    // still committed.
    for (qsizetype at = 0; at < bytes.size(); at += 1000)
        file.write(bytes.mid(at, 1000));
    file.commit();
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A write the disk stops, at its first byte or halfway, leaves no file of that name, or
    // the earlier one byte for byte, and nothing beside it; the error says the disk is full.
    void aFailedWriteLeavesNoFileOrTheEarlierOne_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<qint64>("room");
        QTest::newRow("new file, no room") << false << qint64(0);
        QTest::newRow("new file, room for half") << false << qint64(5000);
        QTest::newRow("over an earlier file, no room") << true << qint64(0);
        QTest::newRow("over an earlier file, room for half") << true << qint64(5000);
    }
    void aFailedWriteLeavesNoFileOrTheEarlierOne()
    {
        QFETCH(bool, earlier);
        QFETCH(qint64, room);
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        const QByteArray before = "%PDF-1.4 the earlier report";
        // Written before the limit is set, so the earlier file does not depend on the room of the
        // row.
        if (earlier)
            writeWhole(path, before);
        try {
            // With room for 5,000 of the 10,000 bytes, five blocks of 1,000 fit and the sixth does
            // not.
            DiskSpace::Limit full(room);
            writeWhole(path, QByteArray(10000, 'x'));
            QFAIL("the write went through");
        } catch (const FileWriteError& e) {
            QCOMPARE(e.cause(), FileWriteError::Cause::DiskFull);
            QCOMPARE(e.number(), 75);
            // The texts go in with a single call of arg, so a % in the path is not taken for a
            // place marker.
            const QString said = QStringLiteral("The file '%1' could not be written: the disk holding the folder '%2' is full. %3 "
                                                "Make room on the disk, then try again.")
                                     .arg(path, dir.path(),
                                          earlier ? "The earlier file of that name is unchanged." : "No file of that name was made.");
            QCOMPARE(e.description(), said);
        }
        QCOMPARE(test::folderEntries(dir.path()), earlier ? QStringList{"report.pdf"} : QStringList());
        if (earlier)
            QCOMPARE(test::fileContents(path), before);
    }

    // A file written whole replaces the earlier one in one step and keeps its permissions.
    void aWholeFileReplacesTheEarlierOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("register.rtf");
        writeWhole(path, "old");
        // Narrower than the permissions a new file commonly gets, so a replacement that took the
        // defaults would be noticed below.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        const QByteArray bytes(250000, 'n');
        writeWhole(path, bytes);
        QCOMPARE(test::fileContents(path), bytes);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The mask cuts off the file type bits that st_mode also holds.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(test::folderEntries(dir.path()), QStringList{"register.rtf"});
    }

    // One never committed is a scratch file: read back where it was written, then gone.
    void anUncommittedFileIsAScratchFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.rtf");
        {
            // The inner block ends the life of `scratch` before the folder is listed again; its
            // destructor must remove the file.
            WholeFile scratch(path);
            QCOMPARE(scratch.write("first second"), 12);
            // "first " takes six bytes, so reading from offset 6 gives "second" and ends at the
            // end of the file.
            QVERIFY(scratch.seek(6));
            QCOMPARE(scratch.readAll(), QByteArray("second"));
            QVERIFY(scratch.atEnd());
            QCOMPARE(test::folderEntries(dir.path()).size(), 1);
        }
        QCOMPARE(test::folderEntries(dir.path()), QStringList());
    }

    // A file of a known size says how much more room it needs; the file's own part, given
    // back when it went, is counted as room.
    void aFullDiskSaysHowMuchMoreIsNeeded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("IMG_001.jpg");
        // Declared outside the try, so that the limit still holds when the room is asked for again
        // after the failure.
        DiskSpace::Limit full(1'000'000);
        QCOMPARE(DiskSpace::available(dir.path()), qint64(1'000'000));
        try {
            writeWhole(path, QByteArray(3'200'000, 'p'), 3'200'000);
            QFAIL("the write went through");
        } catch (const FileWriteError& e) {
            // 3,200,000 bytes to write less 1,000,000 of room leave 2,200,000, which is 2.098 MB
            // of 1,048,576 bytes and is rounded up to 2.1 in the text.
            QCOMPARE(e.needed(), qint64(2'200'000));
            QVERIFY2(e.description().contains("is full (2.1 MB more is needed)."), qPrintable(e.description()));
        }
        QCOMPARE(DiskSpace::available(dir.path()), qint64(1'000'000));
        QCOMPARE(test::folderEntries(dir.path()), QStringList());
    }

    // A folder that is not there: refused before anything is written, in the system's words.
    void aMissingFolderIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/report.pdf");
        try {
            WholeFile file(path);
            QFAIL("a file was opened");
        } catch (const FileWriteError& e) {
            QCOMPARE(e.cause(), FileWriteError::Cause::Other);
            QVERIFY(!e.inWords());
            // The rest is the system's own text, which can differ between systems, so only the
            // start is compared.
            QVERIFY(e.description().startsWith(QStringLiteral("The file '%1' could not be written: ").arg(path)));
        }
        // The empty list also shows that the missing folder was not made on the way.
        QCOMPARE(test::folderEntries(dir.path()), QStringList());
    }

    // A used-up quota counts as a full disk, and a read-only file system as a folder that cannot
    // be written to; an error that is about neither room nor permission, such as EIO, falls under
    // Other.
    void causes_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("cause");
        QTest::newRow("no space") << ENOSPC << int(FileWriteError::Cause::DiskFull);
        QTest::newRow("quota") << EDQUOT << int(FileWriteError::Cause::DiskFull);
        QTest::newRow("access") << EACCES << int(FileWriteError::Cause::NotWritable);
        QTest::newRow("permission") << EPERM << int(FileWriteError::Cause::NotWritable);
        QTest::newRow("read-only file system") << EROFS << int(FileWriteError::Cause::NotWritable);
        QTest::newRow("input/output") << EIO << int(FileWriteError::Cause::Other);
    }
    void causes()
    {
        QFETCH(int, error);
        QFETCH(int, cause);
        QCOMPARE(int(FileWriteError::causeOf(error)), cause);
    }

    // The error is built from an error number and a path alone; the folder in the text is the path
    // without its last part. Although 4096 is passed, needed() gives 0 for this cause.
    void aFolderThatCannotBeWrittenIsSaid()
    {
        const FileWriteError e = FileWriteError::fromErrno(EACCES, "/office/out/report.pdf", "No file of that name was made.", 4096);
        QCOMPARE(e.description(), QString("The file '/office/out/report.pdf' could not be written: the folder '/office/out' "
                                          "cannot be written to. No file of that name was made."));
        QCOMPARE(e.needed(), qint64(0));
        QVERIFY(e.inWords());
    }

    // Amounts are rounded up, so the room asked for is not understated: 1,025 bytes are 2 KB, and
    // one byte over 1.5 MB is 1.6 MB. The unit is chosen by the bytes before rounding, which is
    // why one byte under a megabyte reads 1024 KB and not 1.0 MB.
    void amounts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("a byte") << qint64(1) << "1 KB";
        QTest::newRow("a kilobyte and a byte") << qint64(1025) << "2 KB";
        QTest::newRow("just under a megabyte") << qint64(1024 * 1024 - 1) << "1024 KB";
        QTest::newRow("a megabyte") << qint64(1024 * 1024) << "1.0 MB";
        QTest::newRow("a byte over 1.5 MB") << qint64(1024 * 1024 * 3 / 2 + 1) << "1.6 MB";
        // MB is the largest unit used here. The qint64 comes first so that the product,
        // 5,368,709,120, is worked out in 64 bits; it would overflow an int.
        QTest::newRow("gigabytes") << qint64(5) * 1024 * 1024 * 1024 << "5120.0 MB";
    }
    void amounts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, said);
        QCOMPARE(FileWriteError::amountText(bytes), said);
    }
};

// Runs on a core application without a GUI, as files and texts are all that is tested.
QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
