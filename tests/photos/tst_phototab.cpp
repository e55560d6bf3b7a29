// The photo tab of the report windows and the photo browser, offscreen: fills by variant,
// the viewer, Add's refusal, Delete, Photo Print's pairs, the browser's listing and Add.
#include "PhotoFixture.h"
#include "ModalSteps.h"
#include "WindowGrab.h"

#include "photos/PhotoBrowser.h"
#include "photos/PhotoRotate.h"
#include "photos/PhotoRotation.h"
#include "photos/PhotoStore.h"
#include "photos/PhotoTab.h"
#include "photos/PhotoView.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBoxScript.h"
#include "platform/ui/WorkProgress.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace vesk;
using namespace vesk::test;

// Lets QTest carry a variant in a data column and QFETCH read it back. The macro has to stand
// outside any namespace, which is why the type is written with its namespace.
Q_DECLARE_METATYPE(vesk::PhotoTabVariant)

namespace {

// A cell without a picture yields a null pixmap, so a thumbnail not yet made and one that cannot
// be made both count as false.
bool hasPicture(const VeskGrid& grid, int row, int col)
{
    return !grid.cell(GridCellProp::Picture, row, col).value<QPixmap>().isNull();
}

// A report's photographs: files IMG_001.jpg ... in Photo/<folder>, one row each.
void attachPhotos(const TestProgramFolder& program, const QString& folder, qint32 transactionno, int count)
{
    // Needs a connected program, since each file also gets a row. The row holds the bare file
    // name, with the folder in its own field.
    const QStringList files = writeJpegs(photoFolder(program, folder), count);
    for (const QString& file : files)
        PhotoStore::addPhoto(transactionno, folder, QFileInfo(file).fileName());
}

// The members are, in order, the report's number, whether it is new, the folder prefix and
// showPhotoSheet. The values are captured by copy, so the host may outlive this call. The last
// member stays empty, which leaves Photo Print disabled until a test supplies one.
PhotoTabHost hostOf(qint32 transactionno, bool isNew = false, const QString& prefix = QStringLiteral("FINAL_"))
{
    return {[transactionno] { return transactionno; }, [isNew] { return isNew; }, [prefix] { return prefix; }, {}};
}

// A report 12 with photographs IMG_001.jpg ... in FINAL_12 and a photo tab over it.
struct TabFixture
{
    // The order of the two members matters. The tab is destroyed before the program whose files
    // and database it uses, and the tests unpack them in this order with auto& [program, tab].
    TestProgramFolder program;
    PhotoTab tab;
    TabFixture(const PhotoTabVariant& variant, int photos) : tab(variant)
    {
        program.connect();
        attachPhotos(program, "FINAL_12", 12, photos);
        // The host comes last, after the rows and files exist, so whatever the tab reads through
        // it is already in place.
        tab.setHost(hostOf(12));
    }
};

// LoadPhotoGrid lists the rows at once, but thumbnails arrive later through the event loop. Checks
// on pictures, and on rows hidden for a missing file, come after this wait.
void waitForThumbnails(const PhotoTab& tab)
{
    QTRY_VERIFY_WITH_TIMEOUT(!tab.isFilling(), 10000);
}

} // namespace

// The tests drive the tab and the browser in two ways: by calling handlers or emitting grid
// signals directly, and by real mouse and key events where focus, painting or timing matters.
// Message boxes and folder choosers are caught by script objects, which have to exist before the
// action that opens them; modal windows are caught by whenModalShown, also set up beforehand.
class TestPhotoTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Shared by the tests that must hold for all five variants; their own _data functions forward
    // here. QTest does not run a slot ending in _data as a test.
    void variants_data()
    {
        QTest::addColumn<PhotoTabVariant>("variant");
        QTest::newRow("motor") << PhotoTabVariant::motor();
        QTest::newRow("re-inspection") << PhotoTabVariant::reinspection();
        QTest::newRow("theft opinion") << PhotoTabVariant::theftOpinion();
        QTest::newRow("investigation") << PhotoTabVariant::investigation();
        QTest::newRow("miscellaneous") << PhotoTabVariant::miscellaneous();
    }

    // A photograph whose file is gone: the motor list keeps its row without a thumbnail,
    // the others hide it; every row with a file gets its thumbnail.
    void fillWithAMissingFile_data() { variants_data(); }
    void fillWithAMissingFile()
    {
        QFETCH(PhotoTabVariant, variant);
        TabFixture f(variant, 3);
        auto& [program, tab] = f;
        // Removed after its row was recorded, so the record outlives the file, which is the case
        // the variants treat differently.
        QFile::remove(program.file("Photo/FINAL_12/IMG_002.jpg"));
        tab.LoadPhotoGrid();
        waitForThumbnails(tab);
        VeskGrid& fg = *tab.fgPhtoosh();
        QCOMPARE(fg.rows(), 3);
        QCOMPARE(fg.textMatrix(1, PhotoTab::File), "IMG_002.jpg");
        QCOMPARE(fg.rowHidden(1), variant.hidesMissingFiles);
        // In the variants that hide missing files, a row whose file exists must stay visible.
        QVERIFY(!variant.hidesMissingFiles || !fg.rowHidden(0));
        QVERIFY(hasPicture(fg, 0, PhotoTab::Thumbnail));
        QVERIFY(!hasPicture(fg, 1, PhotoTab::Thumbnail));
        QVERIFY(hasPicture(fg, 2, PhotoTab::Thumbnail));
        // The row height comes from the variant, so a thumbnail must not stretch its row by its
        // own size.
        QCOMPARE(fg.rowHeight(0), variant.thumbnailRowHeight);
        // Select All leaves hidden rows alone: where the missing photograph is hidden its box
        // stays clear, where it is listed the box is ticked. The motor tab's Check2 box is
        // different and reaches hidden rows too.
        tab.cmdselectall_Click();
        QCOMPARE(fg.isChecked(1, PhotoTab::Tick), !variant.hidesMissingFiles);
    }

    // Every list is emptied before a fill, so a refill never keeps a row of the last one.
    void refillStartsEmpty_data() { variants_data(); }
    void refillStartsEmpty()
    {
        QFETCH(PhotoTabVariant, variant);
        TabFixture f(variant, 3);
        auto& [program, tab] = f;
        tab.LoadPhotoGrid();
        // Row 2 is IMG_003.jpg, the one photograph that survives the deletion below. Its tick must
        // not come back with it after the refill.
        tab.fgPhtoosh()->setChecked(2, PhotoTab::Tick, true);
        DbCon().execute("DELETE FROM phototransaction WHERE Filename1 <> 'IMG_003.jpg'");
        // Without this reset the motor list would keep its three rows, because it is not read
        // again while PhotosLoaded is set.
        tab.PhotosLoaded = false;
        tab.LoadPhotoGrid();
        waitForThumbnails(tab);
        QCOMPARE(tab.fgPhtoosh()->rows(), 1);
        QCOMPARE(tab.fgPhtoosh()->textMatrix(0, PhotoTab::File), "IMG_003.jpg");
        QVERIFY(!tab.fgPhtoosh()->isChecked(0, PhotoTab::Tick));
    }

    // A report with a single photograph shows it in the viewer at the tab's entry.
    void lonePhotoShown_data() { variants_data(); }
    void lonePhotoShown()
    {
        QFETCH(PhotoTabVariant, variant);
        TestProgramFolder program;
        program.connect();
        // Folder and prefix are those of an investigation for each variant, which shows that the
        // tab takes them from its host and not from its variant.
        attachPhotos(program, "INV_9", 9, 1);
        PhotoTab tab(variant);
        tab.setHost(hostOf(9, false, "INV_"));
        tab.LoadPhotos();
        // The viewer gets its picture after LoadPhotos has returned, so the check is repeated
        // until it holds.
        QTRY_VERIFY(tab.viewer()->hasPicture());
    }

    void noReportNoRows()
    {
        TestProgramFolder program;
        program.connect();
        PhotoTab tab(PhotoTabVariant::motor());
        // Number 0 means that no report is chosen. The list stays empty and PhotosLoaded stays
        // false, so a later load for a real report is not skipped.
        tab.setHost(hostOf(0));
        tab.LoadPhotos();
        QCOMPARE(tab.fgPhtoosh()->rows(), 0);
        QVERIFY(!tab.PhotosLoaded);
    }

    // A motor list once filled is not read again until photographs are added.
    void motorListKeptOnceLoaded()
    {
        TabFixture f(PhotoTabVariant::motor(), 2);
        auto& [program, tab] = f;
        tab.LoadPhotoGrid();
        tab.fgPhtoosh()->setChecked(0, PhotoTab::Tick, true);
        // The third record goes straight into the store, behind the tab's back. Had the second
        // load read the records again, there would be three rows and the tick would be gone.
        PhotoStore::addPhoto(12, "FINAL_12", "IMG_001.jpg");
        tab.LoadPhotoGrid();
        QCOMPARE(tab.fgPhtoosh()->rows(), 2);
        QVERIFY(tab.fgPhtoosh()->isChecked(0, PhotoTab::Tick));
    }

    // Add Photo on a report not yet saved refuses before any folder is made.
    void unsavedReportRefused()
    {
        TestProgramFolder program;
        program.connect();
        PhotoTab tab(PhotoTabVariant::motor());
        // The report has a number but is marked as new, so the refusal must depend on the mark and
        // not on a missing number.
        tab.setHost(hostOf(12, true));
        MessageBoxScript script;
        tab.Cmdaddphoto_Click();
        QCOMPARE(script.shown().size(), 1);
        // Compared character by character, including the spaces in front and at the end.
        QCOMPARE(script.shown().first().text, "   Please Select or save report then Click Add Photo ");
        QVERIFY(script.shown().first().title.isEmpty());
        // MakePhotoFolderNamed also creates Photo itself, so even the parent's absence shows that
        // the refusal came first.
        QVERIFY(!QFileInfo::exists(program.file("Photo")));
    }

    // "pathSet" stands for two things that go together: the path label is filled and Delete is
    // enabled. "messages" counts the message boxes that the click brings up.
    void clickShowsThePhoto_data()
    {
        QTest::addColumn<PhotoTabVariant>("variant");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("pathSet");
        QTest::addColumn<int>("messages");
        QTest::newRow("motor, file there") << PhotoTabVariant::motor() << false << true << 0;
        // The motor tab keeps such a row visible, so Delete has to be available for it although
        // there is nothing to show.
        QTest::newRow("motor, file gone: path and Delete set") << PhotoTabVariant::motor() << true << true << 0;
        QTest::newRow("re-inspection, file gone: nothing") << PhotoTabVariant::reinspection() << true << false << 0;
        QTest::newRow("theft opinion, file gone: message") << PhotoTabVariant::theftOpinion() << true << false << 1;
    }
    void clickShowsThePhoto()
    {
        QFETCH(PhotoTabVariant, variant);
        QFETCH(bool, missing);
        QFETCH(bool, pathSet);
        QFETCH(int, messages);
        TestProgramFolder program;
        program.connect();
        attachPhotos(program, "FINAL_12", 12, 1);
        if (missing)
            QFile::remove(program.file("Photo/FINAL_12/IMG_001.jpg"));
        PhotoTab tab(variant);
        tab.setHost(hostOf(12));
        tab.LoadPhotoGrid();
        tab.show();
        MessageBoxScript script;
        // Emitting clicked by hand does not move the current row as a real click would, so the row
        // is set first.
        tab.fgPhtoosh()->setRow(0);
        Q_EMIT tab.fgPhtoosh()->clicked(0, PhotoTab::Thumbnail);
        QCOMPARE(script.shown().size(), messages);
        QCOMPARE(!tab.lblpath()->text().isEmpty(), pathSet);
        QCOMPARE(tab.CmdDel()->isEnabled(), pathSet);
        // For a missing file this holds at once; for an existing one it waits until the viewer has
        // loaded the picture.
        QTRY_COMPARE(tab.viewer()->hasPicture(), !missing);
    }

    // Delete Photo asks, then removes the current row's record and list entry; the file
    // goes only when no other row names it.
    void deletePhoto_data()
    {
        // Two photographs are attached. Yes leaves 1 row and No leaves 2. With a further row for
        // IMG_001.jpg there are 3 to begin with, so Yes leaves 2 and the file stays, because the
        // other row still names it.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("secondRow");
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<bool>("fileLeft");
        QTest::newRow("yes") << int(MsgResult::Yes) << false << 1 << false;
        QTest::newRow("no") << int(MsgResult::No) << false << 2 << true;
        QTest::newRow("yes, another row names the file") << int(MsgResult::Yes) << true << 2 << true;
    }
    void deletePhoto()
    {
        QFETCH(int, answer);
        QFETCH(bool, secondRow);
        QFETCH(int, rowsLeft);
        QFETCH(bool, fileLeft);
        TestProgramFolder program;
        program.connect();
        attachPhotos(program, "FINAL_12", 12, 2);
        if (secondRow)
            PhotoStore::addPhoto(12, "FINAL_12", "IMG_001.jpg");
        PhotoTab tab(PhotoTabVariant::motor());
        tab.setHost(hostOf(12));
        tab.LoadPhotoGrid();
        tab.fgPhtoosh()->setRow(0);
        // The click fills the path label, whose clearing is checked at the end.
        Q_EMIT tab.fgPhtoosh()->clicked(0, PhotoTab::Thumbnail);
        MessageBoxScript script;
        // The answer is queued before the click, since CmdDel_Click waits for it while the box is
        // open.
        script.answer(MsgResult(answer));
        tab.CmdDel_Click();
        QCOMPARE(script.shown().first().text, "Are you sure want to Delete this Photo?");
        QCOMPARE(script.shown().first().title, "Delete");
        QCOMPARE(tab.fgPhtoosh()->rows(), rowsLeft);
        // List and table must agree: taking the entry out of the grid alone would bring the
        // photograph back at the next load.
        QCOMPARE(countRows("SELECT COUNT(*) FROM phototransaction"), rowsLeft + (secondRow ? 0 : 0));
        QCOMPARE(QFileInfo::exists(program.file("Photo/FINAL_12/IMG_001.jpg")), fileLeft);
        // A deleted photograph's path must not linger, because Rotate Photo works on the path in
        // this label. After No the label keeps it.
        QCOMPARE(tab.lblpath()->text().isEmpty(), answer == int(MsgResult::Yes));
    }

    void deleteOnEmptyListAsksNothing()
    {
        TestProgramFolder program;
        program.connect();
        PhotoTab tab(PhotoTabVariant::motor());
        tab.setHost(hostOf(12));
        tab.LoadPhotoGrid();
        MessageBoxScript script;
        // With no current row there is nothing to delete, so the handler returns before it asks
        // for confirmation.
        tab.CmdDel_Click();
        QVERIFY(script.shown().isEmpty());
    }

    // The Delete key on the motor list runs Delete Photo for the current row.
    void deleteKeyOnTheMotorList()
    {
        TabFixture f(PhotoTabVariant::motor(), 2);
        auto& [program, tab] = f;
        tab.LoadPhotoGrid();
        // Only the current row is set and no click is sent, so the path label is still empty.
        // Deleting therefore has to go by the current row and not by the label.
        tab.fgPhtoosh()->setRow(1);
        MessageBoxScript script;
        script.answer(MsgResult::Yes);
        // The grid reports the key on its release, and one release must bring exactly one
        // question.
        Q_EMIT tab.fgPhtoosh()->keyUp(KeyCode::Delete, Qt::NoModifier);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(tab.fgPhtoosh()->rows(), 1);
        QCOMPARE(tab.fgPhtoosh()->textMatrix(0, PhotoTab::File), "IMG_001.jpg");
    }

    // Rows 1, 2, 4, 6 and 7 of eight ticked print as (1, 2), (4, 6), (7 alone).
    void photoSheetPairs()
    {
        TestProgramFolder program;
        program.connect();
        attachPhotos(program, "FINAL_12", 12, 8);
        PhotoTab tab(PhotoTabVariant::motor());
        // Points to the report the tab hands over. It is formatted after cmdreport_Click has
        // returned, so the report must not be a local of that handler.
        report::Report* shown = nullptr;
        PhotoTabHost host = hostOf(12);
        // Takes the place of a viewer: it keeps the report and checks the number. Supplying it is
        // also what enables Photo Print.
        host.showPhotoSheet = [&](report::Report& sheet, qint32 trn) {
            shown = &sheet;
            QCOMPARE(trn, 12);
        };
        tab.setHost(host);
        tab.LoadPhotoGrid();
        // The numbers count from 1 as in the comment above, grid rows from 0.
        for (int row : {1, 2, 4, 6, 7})
            tab.fgPhtoosh()->setChecked(row - 1, PhotoTab::Tick, true);
        QVERIFY(tab.cmdreport()->isEnabled());
        tab.cmdreport_Click();
        QVERIFY(shown);
        // The current row ends on the last ticked one: photograph 7 is row 6.
        QCOMPARE(tab.fgPhtoosh()->row(), 6);

        // Ordered by photoID, since without an ORDER BY the database promises no order and the
        // pairs could not be compared by position.
        QSqlQuery q = DbCon().query("SELECT Pathname, Filename1, Filename2 FROM photoreport ORDER BY photoID");
        QList<QStringList> rows;
        while (q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        // Pairs are formed from the ticked rows in list order and skip the gaps, so 4 goes with 6.
        // The null second name of the last pair reads as an empty string.
        const QList<QStringList> expected = {{"\\FINAL_12", "IMG_001.jpg", "IMG_002.jpg"},
                                             {"\\FINAL_12", "IMG_004.jpg", "IMG_006.jpg"},
                                             {"\\FINAL_12", "IMG_007.jpg", ""}};
        QCOMPARE(rows, expected);

        // The sheet: one row per pair; the lone photograph alone in the middle; a file
        // that is gone leaves its picture empty and the row still prints.
        QFile::remove(program.file("Photo/FINAL_12/IMG_004.jpg"));
        // IMG_004.jpg disappears after the buffer is written but before the pages are made, so the
        // gap is met during formatting and must raise no error.
        const report::RenderedReport pages = report::ReportFormatter(*shown).run();
        QVERIFY(pages.errors.empty());
        // With VESK_GRAB_DIR set the sheet is also saved as a PDF to look at. The checks do not
        // depend on it.
        if (const QString look = qEnvironmentVariable("VESK_GRAB_DIR"); !look.isEmpty())
            report::writePdf(pages, QDir(look).filePath("photosheet.pdf"));
        const auto details = pages.objectsOf("Section10");
        QList<QString> pictures;
        int loneLeft = -1;
        for (const report::PlacedObject* o : details) {
            if (!o->name.startsWith("Picture"))
                continue;
            // A plus marks a picture that was loaded, a minus one that stayed empty, so one list
            // shows both the order and the gaps.
            pictures << o->name + (o->picture ? "+" : "-");
            // Overwritten for each Picture1, so after the loop it holds the left edge of the last
            // one, the lone photograph.
            if (o->name == "Picture1")
                loneLeft = o->rect.left();
        }
        // Pair by pair: (1, 2) both there, (4, 6) with 4 missing, then 7 alone. The last row
        // places no Picture2 at all, not even an empty one.
        QCOMPARE(pictures, (QList<QString>{"Picture1+", "Picture2+", "Picture1-", "Picture2+", "Picture1+"}));
        QVERIFY(loneLeft > 2000);
    }

    // Rotate Photo turns the clicked photograph in its file and shows it turned; without a
    // clicked photo it does nothing, and a GIF is refused with a message.
    void rotatePhoto()
    {
        TabFixture f(PhotoTabVariant::motor(), 1);
        auto& [program, tab] = f;
        tab.LoadPhotoGrid();
        MessageBoxScript script;
        bool seen = false;
        // No photograph has been clicked, so the path label is empty and the handler returns
        // without a window or a message.
        tab.cmdrotate_Click();
        QVERIFY(script.shown().isEmpty());

        tab.fgPhtoosh()->setRow(0);
        Q_EMIT tab.fgPhtoosh()->clicked(0, PhotoTab::Thumbnail);
        // Set up before the handler runs, because the rotate window is modal and cmdrotate_Click
        // returns only when it has closed. rotateRight turns the picture in the window; the file
        // changes with save.
        whenModalShown<PhotoRotate>(this, seen, [](PhotoRotate& rotate) {
            rotate.rotateRight();
            rotate.save();
        });
        tab.cmdrotate_Click();
        QVERIFY(seen);
        // One quarter turn swaps 64 by 48 in the file itself. The viewer must then load the file
        // again and not go on showing the picture it had.
        QCOMPARE(QImage(program.file("Photo/FINAL_12/IMG_001.jpg")).size(), QSize(48, 64));
        QTRY_COMPARE(tab.viewer()->pixmap().size(), QSize(48, 64));

        const QString gif = program.file("Photo/FINAL_12/a.gif");
        QFile file(gif);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"));
        file.close();
        // The GIF has no row in the list, so its path is put into the label directly, where the
        // handler looks for the photograph to turn.
        tab.lblpath()->setText(gif);
        tab.cmdrotate_Click(); // returns: no rotate window was shown
        // A total of one for the whole test, so the earlier calls, without a photograph and with a
        // JPEG, put up no message either.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, PhotoRotation::gifRefusal());
    }

    void photoPrintOffWithoutAPreview()
    {
        PhotoTab tab(PhotoTabVariant::investigation());
        tab.setHost(hostOf(9));
        // hostOf leaves showPhotoSheet empty, and without a place to show the sheet the button
        // stays off. Neither folder nor database is needed for that.
        QVERIFY(!tab.cmdreport()->isEnabled());
    }

    // The motor "Select Photo" box sets every box, hidden rows too, and clears them again.
    void selectPhotoBox()
    {
        TabFixture f(PhotoTabVariant::motor(), 3);
        auto& [program, tab] = f;
        tab.LoadPhotoGrid();
        // setChecked alone does not run the handler. The state is set first because Check2_Click
        // passes it on to the rows.
        tab.Check2()->setChecked(true);
        tab.Check2_Click();
        for (int row = 0; row < 3; ++row)
            QVERIFY(tab.fgPhtoosh()->isChecked(row, PhotoTab::Tick));
        tab.Check2()->setChecked(false);
        tab.Check2_Click();
        for (int row = 0; row < 3; ++row)
            QVERIFY(!tab.fgPhtoosh()->isChecked(row, PhotoTab::Tick));
        // Variants without this box return a null pointer, so code shared by the variants has to
        // test it before use.
        QVERIFY(!PhotoTab(PhotoTabVariant::reinspection()).Check2());
    }

    // A folder of 40 files lists thumbnails, one of 41 paths and no pictures.
    void browserListing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("thumbnails");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("40 files") << 40 << true;
        QTest::newRow("41 files") << 41 << false;
    }
    void browserListing()
    {
        QFETCH(int, count);
        QFETCH(bool, thumbnails);
        TestProgramFolder program;
        program.connect();
        writeJpegs(program.file("camera"), count);
        // A name ending in .bmp is not listed and does not count towards the limit either: with 40
        // photographs it is the 41st file, and the thumbnails are still shown.
        writeJpeg(program.file("camera/other.bmp"));
        PhotoBrowser browser;
        browser.listFolder(program.file("camera"));
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 10000);
        VeskGrid& fg = *browser.fg();
        QCOMPARE(fg.rows(), count);
        QCOMPARE(browser.totphoto()->text(), QString::number(count));
        // One of the two columns is hidden at a time: paths give way to thumbnails up to 40 files,
        // thumbnails to paths from 41 on.
        QCOMPARE(fg.colHidden(PhotoBrowser::Path), thumbnails);
        QCOMPARE(fg.colHidden(PhotoBrowser::Thumbnail), !thumbnails);
        int pictures = 0;
        for (int row = 0; row < count; ++row)
            pictures += hasPicture(fg, row, PhotoBrowser::Thumbnail);
        // Above the limit no picture may be made at all, not even one in the hidden column.
        QCOMPARE(pictures, thumbnails ? count : 0);
        // The list is in order of name, so the last of 41 rows is IMG_041.jpg; the number is
        // padded with zeros to three digits. An empty folder has no last row to look at.
        if (count)
            QCOMPARE(fg.textMatrix(count - 1, PhotoBrowser::Path),
                     program.file(QString("camera/IMG_%1.jpg").arg(count, 3, 10, QChar('0'))));
    }

    // A folder path typed into the folder box and confirmed with Enter is listed; Enter opens no
    // folder chooser and leaves the window open. A path that is no folder is refused and the
    // list keeps what it shows.
    void browserTypedFolder()
    {
        TestProgramFolder program;
        program.connect();
        writeJpegs(program.file("camera"), 3);
        writeJpegs(program.file("card"), 2);
        PhotoBrowser browser;
        browser.setWindowState(Qt::WindowNoState);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        // Given no answer, because none should be needed. It is there to record a chooser that
        // Enter might open by mistake.
        CommonDialogScript chooser;
        MessageBoxScript script;

        QLineEdit* box = browser.Dir1();
        QTest::mouseClick(box, Qt::LeftButton);
        // Selects the old text, so that the typed path replaces it and is not inserted into it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, program.file("camera"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 10000);
        QCOMPARE(browser.folder(), program.file("camera"));
        QCOMPARE(browser.fg()->rows(), 3);
        QVERIFY(chooser.shownTitles().isEmpty());
        QVERIFY(browser.isVisible());

        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, program.file("no such folder"));
        // Qt treats the keypad's Enter and the main Return as different keys, so the test uses
        // both.
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, "Error Occurred Path not found: " + program.file("no such folder"));
        // The text in the box has changed, but the browser's folder and rows stay those of the
        // last good listing.
        QCOMPARE(browser.folder(), program.file("camera"));
        QCOMPARE(browser.fg()->rows(), 3);

        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // After the refusal the box must still take a new path, without the window being opened
        // again.
        QTest::keyClicks(box, program.file("card"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 10000);
        QCOMPARE(browser.fg()->rows(), 2);
        QVERIFY(browser.isVisible());
    }

    // Add copies the ticked photographs into the report's folder (made with its parent),
    // records one row each, remembers the folder and reports that it ran.
    void browserAdd_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::newRow("two of three") << QList<int>{0, 2};
        QTest::newRow("none") << QList<int>{};
    }
    void browserAdd()
    {
        QFETCH(QList<int>, ticked);
        TestProgramFolder program;
        program.connect();
        writeJpegs(program.file("camera"), 3);
        PhotoBrowser browser;
        // Folder name and number identify the report for Add: copies go to Photo/FINAL_5 and rows
        // are recorded under 5. Both have to be set before cmdcopy_Click.
        browser.setFolderName("FINAL_5");
        browser.setTransactionText("5");
        browser.listFolder(program.file("camera"));
        // Ticking needs no wait, since the rows are there when listFolder returns; only the
        // thumbnails follow later.
        for (int row : ticked)
            browser.fg()->setChecked(row, PhotoBrowser::Tick, true);
        browser.cmdcopy_Click();
        // Set with nothing ticked as well, and the report's folder is made then too: it tells that
        // Add ran, not that a photograph was added.
        QVERIFY(browser.SelectedImage);
        QVERIFY(QFileInfo(program.file("Photo/FINAL_5")).isDir());
        QCOMPARE(QDir(program.file("Photo/FINAL_5")).entryList(QDir::Files).size(), ticked.size());
        QCOMPARE(PhotoStore::photosOf(5).size(), ticked.size());
        QVERIFY(QFileInfo::exists(program.file("Lastpath.xls")));

        // A second browser that is given no folder. It must find the remembered one on being shown
        // and list it.
        PhotoBrowser next; // opens where the last Add was
        next.show();
        QCOMPARE(next.folder(), program.file("camera"));
        QCOMPARE(next.fg()->rows(), 3);
    }

    // A browser opening on the folder remembered: a click anywhere in the folder box selects
    // the whole path, so that the folder typed replaces it, after a click as after Tab.
    void aClickSelectsTheWholePath_data()
    {
        QTest::addColumn<double>("at"); // where the click lands, as a share of the box's width
        // At 0.3 of the width the click lands on the text, at 0.95 behind its end. Both must
        // select the whole path.
        QTest::newRow("in the path") << 0.3;
        QTest::newRow("after the path") << 0.95;
    }
    void aClickSelectsTheWholePath()
    {
        QFETCH(double, at);
        TestProgramFolder program;
        program.connect();
        writeJpegs(program.file("camera"), 3);
        writeJpegs(program.file("card"), 2);
        {
            // In a block of its own, so that this browser is gone before the next one opens and
            // only the remembered folder links the two.
            PhotoBrowser first;
            first.setFolderName("FINAL_5");
            first.setTransactionText("5");
            first.listFolder(program.file("camera"));
            // Nothing is ticked, so nothing is copied, but Add still stores the folder.
            first.cmdcopy_Click(); // remembers the folder
        }
        PhotoBrowser browser;
        browser.setWindowState(Qt::WindowNoState);
        browser.resize(900, 600);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 10000);
        QLineEdit* box = browser.Dir1();
        QCOMPARE(box->text(), program.file("camera"));
        MessageBoxScript script;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(int(box->width() * at), box->height() / 2));
        QCOMPARE(box->selectedText(), program.file("camera"));
        // Typed without Ctrl+A: the selection made by the click has to be enough for the new path
        // to replace the old one.
        QTest::keyClicks(box, program.file("card"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 10000);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(browser.folder(), program.file("card"));
        QCOMPARE(browser.fg()->rows(), 2);
        // Once typing has begun a click places the caret, to mend what was typed.
        QTest::keyClick(box, Qt::Key_Backspace);
        // The Backspace has changed the text, so this click must not select everything again, or
        // the next key would wipe out what was typed.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(int(box->width() * at), box->height() / 2));
        QVERIFY(!box->hasSelectedText());
    }

    // Add shows on the browser's progress bar how far the copy is, painted while it copies.
    void browserAddShowsItsProgress()
    {
        TestProgramFolder program;
        program.connect();
        writeJpegs(program.file("camera"), 5);
        // Shows progress without delay, since five small files could be copied before the usual
        // wait is over. The setting is shared by the whole program, so it is put back to 400 after
        // the copy.
        WorkProgress::setShowAfter(0);
        PhotoBrowser browser;
        browser.setWindowState(Qt::WindowNoState);
        browser.setFolderName("FINAL_5");
        browser.setTransactionText("5");
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.listFolder(program.file("camera"));
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 10000);
        // Ticks the whole list, so five photographs are copied and the bar's maximum is 5.
        QTest::mouseClick(browser.Check1(), Qt::LeftButton);
        QProgressBar* bar = browser.ProgressBar1();
        QVERIFY(!bar->isVisible());
        QList<int> seen; // the bar's values while the copy runs
        QTimer watch;
        // An interval of 0 fires whenever events are handled. During the copy that happens only if
        // Add itself lets events through, so the values gathered also show that the bar can
        // repaint.
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            // Counts the bar only while it is visible and set to five photographs, and drops
            // repeats, so each entry is a step forward or back.
            if (bar->isVisible() && bar->maximum() == 5 && (seen.isEmpty() || seen.last() != bar->value())) {
                seen << bar->value();
                if (const QString look = qEnvironmentVariable("VESK_GRAB_DIR"); !look.isEmpty() && seen.size() == 3)
                    browser.grab().save(QDir(look).filePath("photobrowser-adding.png"));
            }
        });
        watch.start();
        // The click returns when the copy is finished, so the timer sees nothing but the copy
        // between start and stop.
        QTest::mouseClick(browser.cmdcopy(), Qt::LeftButton);
        watch.stop();
        WorkProgress::setShowAfter(400);
        QCOMPARE(PhotoStore::photosOf(5).size(), 5);
        // Three different values are enough to show movement; not each step has to be caught by
        // the timer.
        QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));
        // The bar may skip a value but must not run backwards.
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QVERIFY(!bar->isVisible());
    }

    // A print of photographs shows its progress while its pages are made.
    void photoPrintShowsItsProgress()
    {
        TabFixture f(PhotoTabVariant::motor(), 6);
        auto& [program, tab] = f;
        // Declared after the fixture and so destroyed before it, because the viewer shows a report
        // that belongs to the tab.
        report::ReportViewer viewer;
        PhotoTabHost host = hostOf(12);
        // A real viewer this time: viewReport makes the pages inside the click on Photo Print,
        // which is when progress has to appear.
        host.showPhotoSheet = [&](report::Report& sheet, qint32) {
            viewer.setReportSource(&sheet);
            viewer.show();
            viewer.viewReport();
        };
        tab.setHost(host);
        tab.resize(900, 560);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.LoadPhotos();
        waitForThumbnails(tab);
        // Ticks six photographs, so the sheet has three full pairs.
        QTest::mouseClick(tab.cmdselectall(), Qt::LeftButton);
        // Without the delay even a short print shows its window. Set back to 400 once the click
        // has returned.
        WorkProgress::setShowAfter(0);
        QStringList seen; // the progress windows shown while the sheet is made
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            // The progress window is made during the print and no accessor leads to it, so it is
            // searched for by object name among the top-level windows.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "WorkProgress" && w->isVisible())
                    if (auto* label = w->findChild<QLabel*>("WorkProgressLabel"); label && !seen.contains(label->text())) {
                        seen << label->text();
                        // Each new text is saved under the same file name, so the picture kept is
                        // that of the last one.
                        if (const QString look = qEnvironmentVariable("VESK_GRAB_DIR"); !look.isEmpty())
                            w->window()->grab().save(QDir(look).filePath("photoprint-progress.png"));
                    }
        });
        watch.start();
        QTest::mouseClick(tab.cmdreport(), Qt::LeftButton);
        watch.stop();
        WorkProgress::setShowAfter(400);
        QVERIFY(viewer.pageCount() > 0);
        QVERIFY2(!seen.isEmpty(), "no progress shown");
        // No such window may remain after the print, not even a hidden one.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != "WorkProgress");
    }

    // A clash answered in "Photo Compare" through the browser.
    void browserClashAnswered()
    {
        TestProgramFolder program;
        program.connect();
        writeJpegs(program.file("camera"), 1);
        // The report's folder already holds an IMG_001.jpg, but without a row. The copy's row is
        // therefore the only one afterwards.
        writeJpegs(photoFolder(program, "FINAL_5"), 1);
        PhotoBrowser browser;
        browser.setFolderName("FINAL_5");
        browser.setTransactionText("5");
        browser.listFolder(program.file("camera"));
        browser.fg()->setChecked(0, PhotoBrowser::Tick, true);
        bool seen = false;
        // Caught as a plain QDialog and recognised by its title; the button is found by its label,
        // so the test depends on what the user sees.
        whenModalShown<QDialog>(this, seen, [](QDialog& compare) {
            QCOMPARE(compare.windowTitle(), "Photo Compare");
            for (QPushButton* b : compare.findChildren<QPushButton*>())
                if (b->text() == "Add")
                    b->click();
        });
        // Returns after the question is answered and the copy made, so the records can be read at
        // once.
        browser.cmdcopy_Click();
        QVERIFY(seen);
        QCOMPARE(PhotoStore::photosOf(5).size(), 1);
        QCOMPARE(PhotoStore::photosOf(5).first().filename1, "Copy Of IMG_001.jpg");
    }

    void browserFolderChooser()
    {
        TestProgramFolder program;
        writeJpegs(program.file("camera"), 2);
        CommonDialogScript script;
        // The scripted answer stands for the folder picked in the dialog, which is never really
        // opened. No connection is made: choosing and listing need no database.
        script.answer(program.file("camera"));
        PhotoBrowser browser;
        browser.chooseFolder();
        // Checked without a wait, since the rows are in place when chooseFolder returns.
        QCOMPARE(browser.fg()->rows(), 2);
    }

    // A look at the motor photo tab with a dozen photographs.
    void grabPhotoTab()
    {
        TabFixture f(PhotoTabVariant::motor(), 12);
        auto& [program, tab] = f;
        tab.resize(900, 560);
        tab.show();
        tab.LoadPhotos();
        waitForThumbnails(tab);
        // The motor tab puts a photograph into the viewer without a click, with twelve in the list
        // as well. Waiting for it keeps the grab from showing an empty viewer.
        QTRY_VERIFY(tab.viewer()->hasPicture());
        // Two ticks at a distance, so that the grab shows boxes in both states.
        tab.fgPhtoosh()->setChecked(1, PhotoTab::Tick, true);
        tab.fgPhtoosh()->setChecked(4, PhotoTab::Tick, true);
        grabWindow(tab, "phototab");
    }
};

QTEST_MAIN(TestPhotoTab)
#include "tst_phototab.moc"
