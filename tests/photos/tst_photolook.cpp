// How photographs look where they are shown: a thumbnail keeps the proportions of its
// photograph, a selected one stays visible under its highlight, and the preview shows the
// photograph undistorted.
#include "PhotoFixture.h"
#include "ModalSteps.h"
#include "WindowGrab.h"

#include "photos/PhotoBrowser.h"
#include "photos/PhotoPreview.h"
#include "photos/PhotoView.h"
#include "platform/grid/VeskGrid.h"

#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::test;

namespace {

// A strong red that isPhoto can tell from the cell's background and from the highlight, even after
// JPEG compression and scaling have shifted it a little.
const QColor Photo(220, 30, 30);

// A photograph four times as wide as it is high, of one colour.
QString writeWidePhoto(const QString& path)
{
    // The ratio of 4 to 1 is the one the tests measure cells and picture boxes against with 4 *
    // height.
    QImage image(QSize(400, 100), QImage::Format_RGB32);
    image.fill(Photo);
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "JPG", 95);
    return path;
}

// Thresholds instead of equality, since JPEG and scaling change the colour slightly: red may drop
// from 220 to 171, green and blue may rise from 30 to 89. White fails on green and blue.
bool isPhoto(const QImage& picture, QPoint at)
{
    const QColor c = picture.pixelColor(at);
    return c.red() > 170 && c.green() < 90 && c.blue() < 90;
}

} // namespace

class TestPhotoLook : public QObject
{
    Q_OBJECT

    TestProgramFolder* m_program = nullptr;
    PhotoBrowser* m_browser = nullptr;

    // The browser over a folder of one wide photograph, shown and listed.
    void openBrowser()
    {
        writeWidePhoto(m_program->file("camera/wide.jpg"));
        // The fixed size below holds only for a window that is neither maximised nor full screen.
        m_browser->setWindowState(Qt::WindowNoState);
        m_browser->resize(900, 600);
        m_browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_browser));
        m_browser->listFolder(m_program->file("camera"));
        // The listing goes on after listFolder returns, so a grab taken earlier could miss the
        // thumbnail.
        QTRY_VERIFY_WITH_TIMEOUT(!m_browser->isListing(), 10000);
    }

    // In the coordinates of the grid, which are also those of grabList's image. A click needs them
    // mapped to the viewport first.
    QRect thumbnailCell() const { return m_browser->fg()->cellRect(0, PhotoBrowser::Thumbnail); }

    QImage grabList() const
    {
        // Lets pending events, such as a change of selection, be handled before the picture is
        // taken.
        QTest::qWait(20);
        return m_browser->fg()->grab().toImage();
    }

private Q_SLOTS:
    void init()
    {
        m_program = new TestProgramFolder;
        m_program->connect();
        m_browser = new PhotoBrowser;
    }
    void cleanup()
    {
        // The browser goes before the folder and connection it works on, the reverse of init.
        delete m_browser;
        m_browser = nullptr;
        delete m_program;
        m_program = nullptr;
    }

    void thumbnailKeepsTheProportionsOfItsPhotograph()
    {
        openBrowser();
        const QRect cell = thumbnailCell();
        // In a cell 100 wide and 80 high, for example, 100 < 320: the photograph scaled to the
        // width is 25 high and leaves bands above and below. The probes 3 pixels inside the edges
        // rely on those bands.
        QVERIFY(cell.width() < 4 * cell.height()); // a cell that a wide photograph cannot fill
        const QImage list = grabList();
        QVERIFY(isPhoto(list, cell.center()));
        // Above and below the photograph the cell shows no photograph.
        QVERIFY(!isPhoto(list, QPoint(cell.center().x(), cell.top() + 3)));
        QVERIFY(!isPhoto(list, QPoint(cell.center().x(), cell.bottom() - 3)));
        grabWindow(*m_browser, "photobrowser-thumbnails");
    }

    void selectedThumbnailStaysVisible()
    {
        openBrowser();
        const QRect cell = thumbnailCell();
        QWidget* viewport = m_browser->fg()->view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(m_browser->fg(), cell.center()));
        QVERIFY(m_browser->fg()->isChecked(0, PhotoBrowser::Tick)); // the click on the picture ticks it
        QCOMPARE(m_browser->fg()->row(), 0);
        QCOMPARE(m_browser->fg()->col(), int(PhotoBrowser::Thumbnail));
        const QImage list = grabList();
        QVERIFY(isPhoto(list, cell.center()));
        // The highlight shows around it.
        const QColor highlight = m_browser->fg()->view()->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor rim = list.pixelColor(cell.left() + 1, cell.center().y());
        // The three channel differences are added, so a sum below 24 allows about 8 per channel.
        QVERIFY2(qAbs(rim.red() - highlight.red()) + qAbs(rim.green() - highlight.green()) +
                         qAbs(rim.blue() - highlight.blue()) < 24,
                 qPrintable(rim.name() + " is no highlight " + highlight.name()));
        grabWindow(*m_browser, "photobrowser-selected");
    }

    void previewShowsThePhotographUndistorted()
    {
        openBrowser();
        const QRect cell = thumbnailCell();
        QWidget* viewport = m_browser->fg()->view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(m_browser->fg(), cell.center()));
        QTRY_VERIFY_WITH_TIMEOUT(m_browser->Image2()->hasPicture(), 10000);
        // Takes any widget, so the browser's picture box and the preview window's pass the same
        // checks.
        const auto undistorted = [](QWidget& box) {
            const QImage shown = box.grab().toImage();
            const QPoint middle = box.rect().center();
            QVERIFY(box.width() < 4 * box.height());
            QVERIFY(isPhoto(shown, middle));
            QVERIFY(!isPhoto(shown, QPoint(middle.x(), 3)));
            QVERIFY(!isPhoto(shown, QPoint(middle.x(), box.height() - 4)));
        };
        undistorted(*m_browser->Image2());
        bool seen = false;
        // Set up before the click on Image2, because the preview is modal: the click returns only
        // when the preview has closed, and seen is checked right after.
        whenModalShown<PhotoPreview>(this, seen, [&](PhotoPreview& preview) {
            QVERIFY(QTest::qWaitForWindowExposed(&preview));
            undistorted(*preview.Image1());
            grabWindow(preview, "photopreview");
        });
        QTest::mouseClick(m_browser->Image2(), Qt::LeftButton);
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestPhotoLook)
#include "tst_photolook.moc"
