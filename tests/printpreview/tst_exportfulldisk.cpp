/*
 * Exports a report and a photo sheet from the preview window, first with room on the disk and then
 * under a DiskSpace::Limit, and checks the message and the files that remain. The first export
 * supplies the bytes that a second one to the same name must leave alone; a third goes to a new
 * name. Scripts answer the file dialogs and catch the message boxes, so the run needs no user.
 */
#include "FileChecks.h"
#include "TestLayouts.h"
#include "TestProgramFolder.h"
#include "UserInput.h"
#include "common/AppState.h"
#include "common/PrintState.h"
#include "platform/reportengine/Report.h"
#include "photos/PhotoSheet.h"
#include "photos/PhotoStore.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/core/DiskSpace.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBoxScript.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PrintPreview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace vesk;
using namespace vesk::test;

namespace {

// Four photographs of report 12, recorded, and the photo sheet of all of them.
report::Report& photoSheet(const TestProgramFolder& program)
{
    QList<SheetPhoto> ticked;
    const QString folder = program.file(QStringLiteral("Photo/FINAL_12"));
    // QImage::save does not create folders, so the folder has to exist before the loop.
    QDir().mkpath(folder);
    for (int i = 1; i <= 4; ++i) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 70, 180, 220));
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is saved. Hue and bar width depend on i, which makes the four pictures differ.
        QPainter(&image).fillRect(20, 20, 100 + i * 30, 80, Qt::darkBlue);
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i);
        image.save(QDir(folder).filePath(name), "JPG", 90);
        PhotoStore::addPhoto(12, QStringLiteral("FINAL_12"), name);
        ticked.append({QStringLiteral("FINAL_12"), name});
    }
    return PhotoSheet::prepare(12, ticked);
}

} // namespace

class TestExportFullDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { resetAppState(); }
    // The pointer may refer to a layout owned by the test's local TestLayoutSet, which is already
    // destroyed when cleanup runs.
    void cleanup() { PreviewReport = nullptr; }

    // Export To PDF and Export (Ctrl+E, RTF) on a disk that fills: one message says the disk
    // is full and what was kept; an earlier file of the name chosen stays byte for byte, a new
    // name gets no file, and nothing is left beside them.
    void anExportOnAFullDiskSaysSoAndLeavesNoDamagedFile_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("format");
        QTest::newRow("a report as PDF") << false << "pdf";
        QTest::newRow("a report as RTF") << false << "rtf";
        QTest::newRow("the photo sheet as PDF") << true << "pdf";
        QTest::newRow("the photo sheet as RTF") << true << "rtf";
    }
    void anExportOnAFullDiskSaysSoAndLeavesNoDamagedFile()
    {
        QFETCH(bool, sheet);
        QFETCH(QString, format);
        // Locals are destroyed in reverse order, so the window goes before the layouts and the
        // program folder declared ahead of it.
        TestProgramFolder program;
        program.connect();
        program.installResources();
        TestLayoutSet layouts;
        PreviewReport = sheet ? &photoSheet(program) : &layouts.add(QStringLiteral("Leterpage"));
        PrintPreview window;
        window.Form_Load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MessageBoxScript script;
        // Makes one export. The answer is queued before the click or key press, as the dialog
        // opens while that is being handled. A failing QCOMPARE in here leaves only the lambda;
        // the test itself goes on.
        const auto exportAs = [&](const QString& path) {
            CommonDialogScript dialogs;
            dialogs.answer(path);
            if (format == "pdf") {
                click(window.findChild<RibbonWidget*>()->controlWidget(PreviewCmd::ExportPdf));
            } else {
                window.activateWindow();
                QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
            }
            QCOMPARE(dialogs.shownTitles().size(), 1);
        };
        const QString title = format == "pdf" ? "Export To PDF" : "Export";
        QTemporaryDir out;
        const QString earlier = out.filePath("survey." + format);
        exportAs(earlier);
        QVERIFY(script.shown().isEmpty());
        const QByteArray before = test::fileContents(earlier);
        // Makes sure the earlier file is a real export of its format before its bytes serve as the
        // measure.
        QVERIFY(before.startsWith(format == "pdf" ? QByteArray("%PDF-") : QByteArray("{\\rtf")));

        const QString fresh = out.filePath("again." + format);
        // Half the earlier file's size lets the writing start and then run out: 40000 bytes would
        // get room for 20000. Zero fails from the first byte. The qsizetype(0) gives both tuples
        // one type, which the braced list needs.
        for (const auto& [path, room, kept] :
             {std::tuple{earlier, before.size() / 2, "The earlier file of that name is unchanged."},
              std::tuple{fresh, qsizetype(0), "No file of that name was made."}}) {
            // Forgets the previous pass's message, so that the count of one below covers this
            // export alone.
            script.clear();
            DiskSpace::Limit full(room);
            exportAs(path);
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().first().title, title);
            QCOMPARE(script.shown().first().text,
                     QStringLiteral("The file '%1' could not be written: the disk holding the folder '%2' is full. %3 "
                                    "Make room on the disk, then try again.")
                         .arg(path, out.path(), kept));
        }
        // One entry in the folder shows both that the new name got no file and that no partial
        // file was left behind.
        QCOMPARE(test::folderEntries(out.path()), QStringList{"survey." + format});
        QCOMPARE(test::fileContents(earlier), before);
    }
};

QTEST_MAIN(TestExportFullDisk)
#include "tst_exportfulldisk.moc"
