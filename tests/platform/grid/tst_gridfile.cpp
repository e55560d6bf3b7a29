/*
 * Tests that a grid written to disk comes back the same, and that a failed load or save leaves a
 * known state. One helper fills a 10 by 7 grid with awkward texts; the tests save it, then reload
 * it, spoil its bytes before loading, or save where writing cannot succeed. A failed load must
 * leave only blank fixed rows, and a failed save must report itself and leave an earlier file
 * alone.
 */
#include "platform/grid/VeskGrid.h"

#include "platform/core/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;

class TestGridFile : public QObject
{
    Q_OBJECT

    static void fill(VeskGrid& grid)
    {
        grid.setCols(7);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        grid.setRows(10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 7; ++c)
                grid.setTextMatrix(r, c, QString("r%1c%2").arg(r).arg(c));
        // texts that a plain format would break
        grid.setTextMatrix(1, 1, "tab\there");
        grid.setTextMatrix(2, 2, "two\nlines\r\n");
        grid.setTextMatrix(3, 3, "back\\slash \\t not a tab");
        grid.setTextMatrix(4, 4, QString());
        grid.setTextMatrix(5, 5, "₹ 1,50,000 ünïcode");
        grid.setTextMatrix(6, 6, "END 0000");
        grid.setTextMatrix(9, 6, "   ");
    }

    // One folder serves all the tests and their data rows, so each writes under a name of its own;
    // it is removed with the test object.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void roundTripCellForCell()
    {
        VeskGrid saved;
        fill(saved);
        const QString path = m_dir.filePath("Recent");
        QVERIFY(saved.saveGrid(path).ok());

        VeskGrid loaded;
        // A size other than the saved one shows that loading sets the counts itself: 3 by 2 must
        // become 7 by 10.
        loaded.setCols(3);
        loaded.setRows(2);
        const GridFileResult result = loaded.loadGrid(path);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(loaded.rows(), 10);
        QCOMPARE(loaded.cols(), 7);
        QCOMPARE(loaded.fixedRows(), 1);
        QCOMPARE(loaded.fixedCols(), 1);
        // The loaded cells are compared with what the saved grid returns, not with the literals
        // given to fill.
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 7; ++c)
                QCOMPARE(loaded.textMatrix(r, c), saved.textMatrix(r, c));

        // saving again gives the same bytes
        const QString again = m_dir.filePath("again");
        QVERIFY(loaded.saveGrid(again).ok());
        QFile a(path), b(again);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
    }

    void badFileLeavesGridEmpty_data()
    {
        QTest::addColumn<QByteArray>("damage"); // how the good file is spoilt; empty: no file
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << QByteArray() << int(GridFileResult::Status::Missing);
        QTest::newRow("cut short") << QByteArray("cut") << int(GridFileResult::Status::Damaged);
        QTest::newRow("changed cell") << QByteArray("edit") << int(GridFileResult::Status::Damaged);
        QTest::newRow("other file") << QByteArray("other") << int(GridFileResult::Status::Damaged);
        QTest::newRow("empty file") << QByteArray("empty") << int(GridFileResult::Status::Damaged);
        QTest::newRow("counts lie") << QByteArray("counts") << int(GridFileResult::Status::Damaged);
        // Counts of a hostile file, with a checksum that fits: "rows + 2" overflowed.
        QTest::newRow("most rows, no columns") << QByteArray("counts:2147483647 0 0 0") << int(GridFileResult::Status::Damaged);
        QTest::newRow("most rows and columns") << QByteArray("counts:2147483647 2147483647 1 1")
                                               << int(GridFileResult::Status::Damaged);
        QTest::newRow("most columns") << QByteArray("counts:10 2147483647 1 1") << int(GridFileResult::Status::Damaged);
        QTest::newRow("negative rows") << QByteArray("counts:-2 7 1 1") << int(GridFileResult::Status::Damaged);
        // 4294967306 is 2^32 + 10, so cut down to 32 bits it would read as 10, the true row count,
        // and the lie would go unnoticed.
        QTest::newRow("beyond int") << QByteArray("counts:4294967306 7 1 1") << int(GridFileResult::Status::Damaged);
    }
    void badFileLeavesGridEmpty()
    {
        QFETCH(QByteArray, damage);
        QFETCH(int, status);
        const QString path = m_dir.filePath("grid-" + QString::fromLatin1(QTest::currentDataTag()));
        // With no damage named, nothing is written; the path carries the data row's tag, so no
        // other row's file can stand there.
        if (!damage.isEmpty()) {
            VeskGrid source;
            fill(source);
            QVERIFY(source.saveGrid(path).ok());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            file.close();
            if (damage == "cut")
                bytes.chop(bytes.size() / 3);
            else if (damage == "edit")
                bytes.replace("r7c3", "r7c4");
            else if (damage == "other")
                bytes = "Trans. no\tRef. No.\n1\t2\n";
            else if (damage == "empty")
                bytes.clear();
            else if (damage.startsWith("counts")) {
                // counts changed and the checksum made to fit again: the rows do not match
                const QByteArray counts = damage.contains(':') ? damage.mid(damage.indexOf(':') + 1) : "12 7 1 1";
                // The line holds rows, columns, fixed rows and fixed columns as fill sets them.
                // The newlines on both sides make the match a whole line; the default "12 7 1 1"
                // claims two rows more than were saved.
                bytes.replace("\n10 7 1 1\n", QByteArray("\n" + counts + "\n"));
                const qsizetype end = bytes.lastIndexOf("\nEND ");
                // The newline before END stays in, as the checksum covers everything up to the
                // start of that line. The hash below is worked out before the append changes the
                // bytes.
                bytes = bytes.left(end + 1);
                bytes += "END " + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() + '\n';
            }
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The QFile is local to this block, so its destructor flushes and closes it before
            // loadGrid reads the path.
            file.write(bytes);
        }

        VeskGrid grid;
        // The grid starts with a heading and an old line, so that anything surviving the failed
        // load would show.
        grid.setCols(7);
        grid.setFixedRows(1);
        grid.setRows(5);
        grid.setTextMatrix(0, 1, "Ref. No.");
        grid.setTextMatrix(3, 2, "old");
        const GridFileResult result = grid.loadGrid(path);
        QCOMPARE(int(result.status), status);
        QVERIFY(!result.message.isEmpty());
        // Only the fixed rows may remain, and their texts must be gone too, "Ref. No." included.
        QCOMPARE(grid.rows(), grid.fixedRows());
        for (int c = 0; c < grid.cols(); ++c)
            QCOMPARE(grid.textMatrix(0, c), QString());
    }

    // An earlier file of that name is left byte for byte as it was, with nothing beside it.
    void aFullDiskKeepsTheEarlierFile()
    {
        VeskGrid grid;
        fill(grid);
        const QString path = m_dir.filePath("Kept.xls");
        QCOMPARE(grid.saveGrid(path).status, GridFileResult::Status::Ok);
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        earlier.close();
        // The changed cell makes the second save differ from the first, so an overwritten file
        // could not pass for the earlier one.
        grid.setTextMatrix(1, 1, QStringLiteral("changed"));
        // Set up only after the first save, which therefore succeeds and leaves a file to protect.
        DiskSpace::Limit full(10);
        const GridFileResult result = grid.saveGrid(path);
        QCOMPARE(result.status, GridFileResult::Status::WriteFailed);
        QVERIFY2(result.message.contains("is full"), qPrintable(result.message));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), before);
        // The name looked for begins with a dot, which Unix treats as hidden; without QDir::Hidden
        // a leftover would not be listed.
        QVERIFY(QDir(m_dir.path()).entryList({".Kept.xls*"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void unwritablePathReports()
    {
        VeskGrid grid;
        fill(grid);
        const GridFileResult result = grid.saveGrid(m_dir.filePath("no/such/folder/Recent"));
        QCOMPARE(result.status, GridFileResult::Status::WriteFailed);
    }
};

QTEST_MAIN(TestGridFile)
#include "tst_gridfile.moc"
