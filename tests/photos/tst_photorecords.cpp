// The photo records and files without windows: adding with the clash answers, deleting,
// the rotation written into the file, the folder rules and the photo sheet's buffer.
#include "PhotoFixture.h"

#include "common/PhotoFolder.h"
#include "photos/PhotoAdd.h"
#include "photos/PhotoPaths.h"
#include "photos/PhotoRotation.h"
#include "photos/PhotoSheet.h"
#include "photos/PhotoStore.h"
#include "photos/PhotoTabVariant.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/VeskError.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

using namespace vesk;
using namespace vesk::test;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden files are included so that a leftover temporary file shows up too, and the order by name
// makes lists comparable.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList recordedNames(qint32 transactionno)
{
    QStringList names;
    for (const PhotoRecord& r : PhotoStore::photosOf(transactionno))
        names << r.filename1;
    return names;
}

} // namespace

// Each test builds its own folder, so no file or row passes from one to the next. Tests that touch
// records call connect() before PhotoStore, PhotoAdd or PhotoSheet; those about paths or rotation
// alone do without a database.
class TestPhotoRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderNames_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<qint32>("transactionno");
        QTest::addColumn<QString>("expected");
        QTest::newRow("final") << PhotoFolderPrefixes::motor(true) << 12 << "FINAL_12";
        QTest::newRow("spot") << PhotoFolderPrefixes::motor(false) << 3 << "SPOT_3";
        QTest::newRow("re-inspection") << PhotoFolderPrefixes::reinspection() << 7 << "REIN_7";
        QTest::newRow("theft opinion") << PhotoFolderPrefixes::theftOpinion() << 8 << "THEFT_8";
        QTest::newRow("investigation") << PhotoFolderPrefixes::investigation() << 9 << "INV_9";
        QTest::newRow("fire") << PhotoFolderPrefixes::miscellaneous("FIR") << 15 << "FIR_15";
        QTest::newRow("engineering") << PhotoFolderPrefixes::miscellaneous("ENG") << 4 << "ENG_4";
        QTest::newRow("miscellaneous") << PhotoFolderPrefixes::miscellaneous("MIS") << 5 << "MIS_5";
        QTest::newRow("electrical goes with miscellaneous") << PhotoFolderPrefixes::miscellaneous("ELE") << 6 << "MIS_6";
    }
    void folderNames()
    {
        QFETCH(QString, prefix);
        QFETCH(qint32, transactionno);
        QFETCH(QString, expected);
        QCOMPARE(PhotoFolderName(prefix, transactionno), expected);
    }

    // An unknown kind yields an empty prefix and does not fall back to MIS the way ELE does.
    void unknownKindHasNoPrefix()
    {
        QVERIFY(PhotoFolderPrefixes::miscellaneous("XYZ").isEmpty());
    }

    // Names from the database name one entry of the Photo folder, never a path.
    void namesAreSinglePathComponents_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("found");
        QTest::newRow("plain") << "FINAL_12" << "a.jpg" << true;
        // Folder and file are both matched without regard to letter case, so a record spelled
        // differently from the disk still finds its photograph.
        QTest::newRow("other letter case") << "final_12" << "A.JPG" << true;
        // One leading backslash on the folder is accepted, the form in which the photo sheet's
        // buffer stores it. In the file name a backslash is refused, as the last row shows.
        QTest::newRow("stored with a backslash") << "\\Final_12" << "a.jpg" << true;
        QTest::newRow("folder climbs") << ".." << "FINAL_12" << false;
        // Joined naively this would be FINAL_12/../FINAL_12/a.jpg, which leads back to the
        // existing file. An empty result therefore proves that the name itself was refused, not
        // that the file was missing.
        QTest::newRow("file climbs") << "FINAL_12" << "../FINAL_12/a.jpg" << false;
        QTest::newRow("file with a backslash") << "FINAL_12" << "x\\a.jpg" << false;
    }
    void namesAreSinglePathComponents()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(bool, found);
        TestProgramFolder program;
        writeJpeg(photoFolder(program, "FINAL_12") + "/a.jpg");
        // findPhotoFile looks for an existing file, while photoFilePath only builds a path. A
        // refused name must give an empty string from both, so that no caller can write or delete
        // through it.
        QCOMPARE(!findPhotoFile(folder, file).isEmpty(), found);
        if (!found)
            QVERIFY(photoFilePath(folder, file).isEmpty());
    }

    // The whole path is made: the Photo folder as well when it is missing.
    void folderMadeWithItsParent()
    {
        TestProgramFolder program;
        // Makes sure the fixture has not already created Photo, otherwise the creation of the
        // parent would go untested.
        QVERIFY(!QFileInfo::exists(program.file("Photo")));
        const QString made = MakePhotoFolderNamed("REIN_7");
        QCOMPARE(made, program.file("Photo/REIN_7"));
        QVERIFY(QFileInfo(made).isDir());
        // The returned path keeps the spelling on disk, REIN_7, and no second folder differing
        // only in case is made.
        QCOMPARE(MakePhotoFolderNamed("rein_7"), made); // found again, whatever the case
        // A name that climbs is refused with an exception here, where the lookups above return an
        // empty string.
        QVERIFY_THROWS_EXCEPTION(VeskError, MakePhotoFolderNamed("../x"));
    }

    // The answers to a clash with a.jpg, which the report already holds and records.
    void clashAnswers_data()
    {
        // The answer travels as an int and is cast back in the callback. "recorded" is what
        // addPhoto returns, empty when the photograph is passed over; "rows" are the names on
        // record afterwards; "replaced" tells whether a.jpg now holds the source's bytes.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("overwrite adds no second row")
            << int(ClashAnswer::Overwrite) << "a.jpg" << "a.jpg" << QStringList{"a.jpg"} << true;
        // A.JPG clashes with a.jpg, and the existing spelling wins: addPhoto returns a.jpg, the
        // one row stays and no second file appears.
        QTest::newRow("overwrite in another letter case keeps the one file")
            << int(ClashAnswer::Overwrite) << "A.JPG" << "a.jpg" << QStringList{"a.jpg"} << true;
        QTest::newRow("add takes a copy name")
            << int(ClashAnswer::Add) << "a.jpg" << "Copy Of a.jpg" << QStringList{"a.jpg", "Copy Of a.jpg"} << false;
        QTest::newRow("cancel passes over")
            << int(ClashAnswer::Cancel) << "a.jpg" << "" << QStringList{"a.jpg"} << false;
    }
    void clashAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QString, sourceName);
        QFETCH(QString, recorded);
        QFETCH(QStringList, rows);
        QFETCH(bool, replaced);
        TestProgramFolder program;
        program.connect();
        const QString folder = photoFolder(program, "FINAL_12");
        // Size and colour differ from the source below, so the two files have different bytes and
        // a replacement can be detected.
        const QString existing = writeJpeg(folder + "/a.jpg", QSize(40, 30), Qt::blue);
        // The row exists beforehand, so an Overwrite that recorded the photograph again would show
        // as a second a.jpg in the list.
        PhotoStore::addPhoto(12, "FINAL_12", "a.jpg");
        const QString source = writeJpeg(program.file("camera/" + sourceName), QSize(64, 48), Qt::yellow);
        const QByteArray before = bytesOf(existing);

        QStringList asked;
        // The callback gets the existing file first and the source second. Collecting both in one
        // list also proves that the question is asked exactly once.
        PhotoAdd add(folder, "FINAL_12", 12, [&](const QString& e, const QString& s) {
            asked << e << s;
            return ClashAnswer(answer);
        });
        QCOMPARE(add.addPhoto(source), recorded);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(asked, (QStringList{existing, source}));
        QCOMPARE(recordedNames(12), rows);
        // Both directions in one check: equal bytes after Overwrite, different bytes after Add and
        // Cancel.
        QCOMPARE(bytesOf(existing) == bytesOf(source), replaced);
        if (!replaced)
            QCOMPARE(bytesOf(existing), before);
        if (answer == int(ClashAnswer::Add))
            QCOMPARE(bytesOf(folder + "/Copy Of a.jpg"), bytesOf(source));
        // The copy must leave no partial file behind, whichever answer was given.
        QVERIFY(filesIn(folder).filter(".part").isEmpty());
    }

    // Add picks a name that no file and no row uses: a row may name a file that is gone.
    void addPicksAnUnusedName()
    {
        TestProgramFolder program;
        program.connect();
        const QString folder = photoFolder(program, "FINAL_12");
        writeJpeg(folder + "/a.jpg");
        writeJpeg(folder + "/copy of a.jpg");
        // The file "copy of a.jpg" blocks the first copy name despite its letter case, and this
        // row blocks number 2, so the first Add takes 3. That copy then has both a file and a row,
        // which sends the second Add to 4.
        PhotoStore::addPhoto(12, "FINAL_12", "Copy (2) Of a.jpg"); // its file is gone
        const QString source = writeJpeg(program.file("camera/a.jpg"));
        PhotoAdd add(folder, "FINAL_12", 12, [](const QString&, const QString&) { return ClashAnswer::Add; });
        QCOMPARE(add.addPhoto(source), "Copy (3) Of a.jpg");
        QCOMPARE(add.addPhoto(source), "Copy (4) Of a.jpg");
    }

    // A photograph chosen from the report's own folder is not copied onto itself.
    void copyOntoItselfSkipped()
    {
        TestProgramFolder program;
        program.connect();
        const QString folder = photoFolder(program, "FINAL_12");
        const QString own = writeJpeg(folder + "/a.jpg");
        const QByteArray before = bytesOf(own);
        // The answer is Overwrite, the one that would write the file onto itself if source and
        // target were not recognised as the same.
        PhotoAdd add(folder, "FINAL_12", 12, [](const QString&, const QString&) { return ClashAnswer::Overwrite; });
        QCOMPARE(add.addPhoto(own), "a.jpg");
        // The first call records the photograph, which had no row yet; the second must find that
        // row and add none, though both return the name.
        QCOMPARE(add.addPhoto(own), "a.jpg");
        QCOMPARE(bytesOf(own), before);
        QCOMPARE(recordedNames(12), QStringList{"a.jpg"});
    }

    void missingSourceRecordsNothing()
    {
        TestProgramFolder program;
        program.connect();
        const QString folder = photoFolder(program, "FINAL_12");
        PhotoAdd add(folder, "FINAL_12", 12, [](const QString&, const QString&) { return ClashAnswer::Overwrite; });
        // The copy has to succeed before a row is written; otherwise the report would list a
        // photograph that was never there.
        QVERIFY_THROWS_EXCEPTION(VeskError, add.addPhoto(program.file("camera/gone.jpg")));
        QVERIFY(recordedNames(12).isEmpty());
    }

    // A name too long for its field is refused before anything is left behind.
    void overlongNameLeavesNoFile()
    {
        TestProgramFolder program;
        program.connect();
        const QString folder = photoFolder(program, "FINAL_12");
        // 97 letters and ".jpg" make 101 characters, one more than the 100 that
        // sheetBufferAsWideAsTheRecords stores without trouble.
        const QString source = writeJpeg(program.file("camera/" + QString(97, 'x') + ".jpg"));
        PhotoAdd add(folder, "FINAL_12", 12, [](const QString&, const QString&) { return ClashAnswer::Overwrite; });
        QVERIFY_THROWS_EXCEPTION(VeskError, add.addPhoto(source));
        // Folder and records are both checked, since a file copied before the refusal would stay
        // behind with no row naming it.
        QVERIFY(filesIn(folder).isEmpty());
        QVERIFY(recordedNames(12).isEmpty());
    }

    // The row goes first; its file only when no other row names it.
    void deleteKeepsAFileAnotherRowNames()
    {
        TestProgramFolder program;
        program.connect();
        const QString file = writeJpeg(photoFolder(program, "FINAL_12") + "/a.jpg");
        const qint32 first = PhotoStore::addPhoto(12, "FINAL_12", "a.jpg");
        // The same photograph in other letter case for folder and file. The search for other rows
        // naming a file has to ignore case, or deleting the first row would take the file from the
        // second.
        const qint32 second = PhotoStore::addPhoto(12, "Final_12", "A.jpg");
        QVERIFY(PhotoStore::deletePhoto(first));
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(recordedNames(12), QStringList{"A.jpg"});
        QVERIFY(PhotoStore::deletePhoto(second));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(recordedNames(12).isEmpty());
        // With the row already gone the result is false, and nothing is thrown.
        QVERIFY(!PhotoStore::deletePhoto(second));
    }

    void deleteOfAMissingFileRemovesTheRow()
    {
        TestProgramFolder program;
        program.connect();
        photoFolder(program, "FINAL_12");
        // Only the row is made, no file. A missing file must not stop the deletion, or such a row
        // could never be removed.
        const qint32 id = PhotoStore::addPhoto(12, "FINAL_12", "gone.jpg");
        QVERIFY(PhotoStore::deletePhoto(id));
        QVERIFY(recordedNames(12).isEmpty());
    }

    // A row whose names climb out of the Photo folder deletes no file outside it.
    void deleteNeverLeavesThePhotoFolder()
    {
        TestProgramFolder program;
        program.connect();
        const QString outside = writeJpeg(program.file("Data/keep.jpg"));
        // Seen from Photo, "../Data/keep.jpg" is exactly the file written above, so a plain join
        // of the names would delete it. The row itself is still removed, hence the true below.
        const qint32 id = PhotoStore::addPhoto(12, "..", "Data/keep.jpg");
        QVERIFY(PhotoStore::deletePhoto(id));
        QVERIFY(QFileInfo::exists(outside));
    }

    void rotationSavedIntoTheFile_data()
    {
        // Turns count quarter turns, positive clockwise. An odd number swaps the sides of the 64
        // by 48 photograph. The fixture's picture is dark at the top, so that edge tells a full
        // turn from a half turn, which have the same size.
        QTest::addColumn<int>("turns");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("darkAtTop");
        QTest::newRow("a quarter clockwise") << 1 << QSize(48, 64) << false;
        QTest::newRow("a quarter anticlockwise") << -1 << QSize(48, 64) << false;
        QTest::newRow("upside down") << 2 << QSize(64, 48) << false;
        QTest::newRow("a full turn") << 4 << QSize(64, 48) << true;
    }
    void rotationSavedIntoTheFile()
    {
        QFETCH(int, turns);
        QFETCH(QSize, size);
        QFETCH(bool, darkAtTop);
        QTemporaryDir dir;
        const QString path = writeJpeg(dir.filePath("a.jpg"));
        PhotoRotation::rotateFile(path, turns);
        const QImage turned(path);
        QCOMPARE(turned.size(), size);
        // Sampled two pixels below the top edge, at mid width. A lightness below 60 counts as
        // dark, because JPEG does not keep the exact colour.
        QCOMPARE(QColor(turned.pixel(turned.width() / 2, 2)).lightness() < 60, darkAtTop);
        // Qt reads the format from the file's contents, so this fails if the turned picture were
        // saved in another format under the old name.
        QCOMPARE(QImageReader::imageFormat(path), QByteArray("jpeg"));
    }

    // The photograph stays as it was, and the message names the full disk.
    void aRotationOnAFullDiskKeepsThePhotograph()
    {
        QTemporaryDir dir;
        const QString path = writeJpeg(dir.filePath("a.jpg"));
        const QByteArray before = bytesOf(path);
        {
            // Half the photograph's size is too little for the turned one, so the writing runs out
            // of space partway. The inner block ends the limit before the files are compared.
            DiskSpace::Limit full(before.size() / 2);
            try {
                PhotoRotation::rotateFile(path, 1);
                QFAIL("rotated on a full disk");
            } catch (const FileWriteError& e) {
                // The cause is kept apart from the text, so callers can recognise a full disk
                // without parsing the message.
                QCOMPARE(e.cause(), FileWriteError::Cause::DiskFull);
                QVERIFY2(e.description().contains("The earlier file of that name is unchanged."), qPrintable(e.description()));
            }
        }
        QCOMPARE(bytesOf(path), before);
        // Hidden files are listed as well, so an unfinished temporary file would be found beside
        // a.jpg.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
    }

    void gifCannotBeRotated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.gif");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The bytes are written directly because Qt can read GIF but has no writer for it.
        f.write(QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"));
        f.close();
        const QByteArray before = bytesOf(path);
        // canRotate answers beforehand, yet rotateFile has to refuse by itself too, with the same
        // gifRefusal text and before it touches the file.
        QVERIFY(!PhotoRotation::canRotate(path));
        try {
            PhotoRotation::rotateFile(path, 1);
            QFAIL("a GIF was rotated");
        } catch (const VeskError& e) {
            QCOMPARE(e.description(), PhotoRotation::gifRefusal());
        }
        QCOMPARE(bytesOf(path), before);
    }

    // The buffer holds only the last sheet's rows, the lone photograph without a second.
    void sheetBufferReplaced()
    {
        TestProgramFolder program;
        program.connect();
        // Three photographs make two rows, (a, b) and (c alone). The second writeBuffer has to
        // clear them, so the count below is 1 and not 3.
        PhotoSheet::writeBuffer(4, PhotoSheet::pairRows({{"REIN_4", "a.jpg"}, {"REIN_4", "b.jpg"}, {"REIN_4", "c.jpg"}}));
        PhotoSheet::writeBuffer(12, PhotoSheet::pairRows({{"FINAL_12", "x.jpg"}}));
        QCOMPARE(countRows("SELECT COUNT(*) FROM photoreport"), 1);
        QSqlQuery q = DbCon().query("SELECT Pathname, Filename1, Filename2, Transactionno FROM photoreport");
        QVERIFY(q.next());
        // The buffer stores the folder with a backslash in front, unlike the photo records.
        QCOMPARE(q.value(0).toString(), "\\FINAL_12");
        QCOMPARE(q.value(1).toString(), "x.jpg");
        // Null and not an empty string: a lone photograph has no second name at all.
        QVERIFY(q.value(2).isNull());
        QCOMPARE(q.value(3).toInt(), 12);
    }

    // The buffer's fields hold every name the photo records can.
    void sheetBufferAsWideAsTheRecords()
    {
        TestProgramFolder program;
        program.connect();
        // The longest names in play: 250 characters for the folder become 251 with the backslash
        // that the buffer adds, and the file name has 100. The pair fills both file fields of one
        // row.
        const QString folder(250, 'F');
        const QString file(100, 'f');
        PhotoStore::addPhoto(1, folder, file);
        PhotoSheet::writeBuffer(1, PhotoSheet::pairRows({{folder, file}, {folder, file}}));
        // Measured inside the database, so a name cut short while being stored would make the
        // count 0.
        QCOMPARE(countRows("SELECT COUNT(*) FROM photoreport WHERE length(Pathname) = 251 AND length(Filename2) = 100"), 1);
    }
};

QTEST_MAIN(TestPhotoRecords)
#include "tst_photorecords.moc"
