/*
 * Checks what stays on disk when writing a PDF or RTF runs out of room. A complete file is written
 * first, for its size and its bytes; then the same report is written under a DiskSpace limit, once
 * over that file and once under a new name. Both attempts have to raise FileWriteError, the folder
 * has to look as it did before, and a last write without the limit has to succeed.
 */
#include "FileChecks.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/FileWriteError.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/RtfExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace vesk;
using namespace vesk::report;

namespace {

// Three pages of text lines; `rich` makes one line a rich field, which Qt's engine writes.
RenderedReport pages(bool rich)
{
    RenderedReport r;
    r.pageSize = QSize(12000, 16000);
    r.margins = QMargins(1000, 700, 1000, 700);
    for (int p = 0; p < 3; ++p) {
        RenderedPage& page = r.pages.emplace_back();
        for (int line = 0; line < 40; ++line) {
            PlacedObject o;
            o.kind = ObjectKind::Text;
            o.text = QStringLiteral("Page %1, line %2 of the survey report").arg(p + 1).arg(line + 1);
            // The last line starts at 1000 + 39 * 300 = 12700 and ends at 12950, above the bottom
            // margin at 16000 - 700 = 15300, so no text runs off the page.
            o.rect = QRect(1000, 1000 + line * 300, 8000, 250);
            page.objects.push_back(o);
        }
    }
    if (rich) {
        PlacedObject& o = r.pages.front().objects.front();
        o.rich = std::make_shared<QTextDocument>();
        o.rich->setHtml(QStringLiteral("<b>Cause</b> and nature of the loss"));
    }
    return r;
}

} // namespace

class TestFileWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A PDF or RTF the disk stops, at its first byte or part way, leaves no file of the name
    // chosen, or the earlier file of that name byte for byte, and raises why.
    void aWriteStoppedByAFullDiskLeavesNoDamagedFile_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<double>("room"); // of the whole file's size
        // Three cases of format by two amounts of room give six rows, such as "pdf (Qt's engine),
        // room for 0.5".
        for (const auto& [format, rich] : {std::pair{"pdf", false}, std::pair{"pdf", true}, std::pair{"rtf", false}})
            for (double room : {0.0, 0.5}) {
                const QString name = QStringLiteral("%1%2, room for %3").arg(format, rich ? " (Qt's engine)" : "").arg(room);
                QTest::newRow(qPrintable(name)) << QString(format) << rich << room;
            }
    }
    void aWriteStoppedByAFullDiskLeavesNoDamagedFile()
    {
        QFETCH(QString, format);
        QFETCH(bool, rich);
        QFETCH(double, room);
        const RenderedReport report = pages(rich);
        const auto write = [&](const QString& path) {
            if (format == "pdf")
                writePdf(report, path, QStringLiteral("Survey"));
            else
                writeRtf(report, path);
        };
        QTemporaryDir dir;
        const QString earlier = dir.filePath("earlier." + format);
        write(earlier);
        // Read before any limit is set: these bytes are both what the earlier file must still hold
        // at the end and the measure for the room.
        const QByteArray before = test::fileContents(earlier);
        const QByteArray opening = format == "pdf" ? "%PDF-" : "{\\rtf";
        QVERIFY(before.startsWith(opening));

        const QString fresh = dir.filePath("new." + format);
        for (const QString& path : {earlier, fresh}) {
            // The limit lives for one turn of the loop, so both paths meet the same room: half the
            // complete file's bytes for 0.5, none for 0.
            DiskSpace::Limit full(qint64(before.size() * room));
            try {
                write(path);
                QFAIL("the write went through");
            } catch (const FileWriteError& e) {
                QCOMPARE(e.cause(), FileWriteError::Cause::DiskFull);
                // The message has to name the path the caller chose and the folder it lies in,
                // also when the file written to on the way had another name.
                QVERIFY2(e.description().startsWith(QStringLiteral("The file '%1' could not be written: the disk holding the "
                                                                   "folder '%2' is full.")
                                                        .arg(path, dir.path())),
                         qPrintable(e.description()));
            }
        }
        // The earlier file has to be the sole entry, so neither the new name nor a temporary file
        // may remain.
        QCOMPARE(test::folderEntries(dir.path()), QStringList{"earlier." + format});
        QCOMPARE(test::fileContents(earlier), before);

        write(fresh); // once there is room
        QVERIFY(test::fileContents(fresh).startsWith(opening));
    }
};

// The report's fonts and its QTextDocument need a GUI application, which the guiless main would
// not create.
QTEST_MAIN(TestFileWrites)
#include "tst_filewrites.moc"
