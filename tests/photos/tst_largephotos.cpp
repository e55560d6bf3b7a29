// Photographs too large to open are refused by their header, at once and without taking
// the memory; large ones are decoded off the interface thread at the size shown.
#include "PhotoFixture.h"
#include "ModalSteps.h"
#include "VeskAsserts.h"

#include "photos/PhotoBrowser.h"
#include "photos/PhotoRotate.h"
#include "photos/PhotoRotation.h"
#include "photos/PhotoStore.h"
#include "photos/PhotoTab.h"
#include "photos/PhotoView.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;
using namespace vesk::test;

namespace {

// The peak of the process's resident memory since it was made, from Linux's own account.
class PeakMemory
{
public:
    PeakMemory()
    {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        m_reset = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
        reset.close();
        m_start = kilobytes("VmRSS:");
    }
    bool known() const { return m_reset; }
    qint64 riseMb() const { return (kilobytes("VmHWM:") - m_start) / 1024; }

private:
    static qint64 kilobytes(const char* field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
        return 0;
    }

    bool m_reset = false;
    qint64 m_start = 0;
};

QString refusal(const QString& path)
{
    return "7 The photograph " + path +
           " is too large to open: 20000 x 20000 pixels (400 megapixels); a photograph of up to 100 megapixels "
           "can be opened.";
}

void clickCell(VeskGrid& grid, int row, int col)
{
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {},
                      grid.view()->viewport()->mapFrom(&grid, grid.cellRect(row, col).center()));
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                          : QByteArray();
}

PhotoTabHost hostOf(qint32 transactionno)
{
    return {[transactionno] { return transactionno; }, [] { return false; }, [] { return QStringLiteral("FINAL_"); }, {}};
}

} // namespace

class TestLargePhotos : public QObject
{
    Q_OBJECT

    QTemporaryDir m_source;
    QString m_huge; // 20,000 x 20,000 pixels
    QString m_large; // 4,000 x 3,000 pixels

    // A photo tab of report 12 whose only photograph is a copy of the file, shown.
    static void attach(TestProgramFolder& program, const QString& source, const QString& name)
    {
        QVERIFY(QFile::copy(source, QDir(photoFolder(program, "FINAL_12")).filePath(name)));
        PhotoStore::addPhoto(12, "FINAL_12", name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_source.isValid());
        m_huge = writePlainPng(m_source.filePath("huge.png"), QSize(20000, 20000));
        QVERIFY(QFileInfo(m_huge).size() < 2 * 1024 * 1024);
        m_large = writeJpeg(m_source.filePath("large.jpg"), QSize(4000, 3000));
    }

    // The photo tab refuses the photograph within a second and with little memory: no
    // thumbnail, the refusal naming the file on a click and in the viewer, and Rotate Photo
    // refused the same way before its window opens, the file unchanged.
    void tabRefusesAHugePhoto()
    {
        TestProgramFolder program;
        program.connect();
        attach(program, m_huge, "HUGE.png");
        const QString file = program.file("Photo/FINAL_12/HUGE.png");
        const QByteArray before = digest(file);
        PhotoTab tab(PhotoTabVariant::motor());
        tab.setHost(hostOf(12));
        tab.resize(900, 560);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        MessageBoxScript script;
        bool rotateShown = false;
        whenModalShown<PhotoRotate>(this, rotateShown, [](PhotoRotate&) {});

        const PeakMemory memory;
        QElapsedTimer clock;
        clock.start();
        tab.LoadPhotoGrid();
        QTRY_VERIFY_WITH_TIMEOUT(!tab.isFilling(), 30000);
        clickCell(*tab.fgPhtoosh(), 0, PhotoTab::Thumbnail);
        QTest::mouseClick(tab.cmdrotate(), Qt::LeftButton);
        const qint64 elapsed = clock.elapsed();

        QVERIFY(tab.fgPhtoosh()->cell(GridCellProp::Picture, 0, PhotoTab::Thumbnail).value<QPixmap>().isNull());
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(0).text, refusal(file));
        QCOMPARE(script.shown().at(1).text, refusal(file));
        QCOMPARE(script.shown().at(1).title, "Photo Rotate");
        QVERIFY(!rotateShown);
        QVERIFY(!tab.viewer()->hasPicture());
        QCOMPARE("7 " + tab.viewer()->text(), refusal(file));
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed) + " ms"));
        if (memory.known())
            QVERIFY2(memory.riseMb() < 100, qPrintable(QString::number(memory.riseMb()) + " MB"));
        QCOMPARE(digest(file), before);
    }

    // A turn of the photograph is refused by its header, the file unchanged.
    void rotationRefusesAHugePhoto()
    {
        TestProgramFolder program;
        const QString file = program.file("huge.png");
        QVERIFY(QFile::copy(m_huge, file));
        const QByteArray before = digest(file);
        QVERIFY_VESK_ERROR_SAYING(PhotoRotation::rotateFile(file, 1), 7, refusal(file).mid(2));
        QCOMPARE(digest(file), before);
    }

    // The browser lists a folder with a huge photograph (a PNG under a camera's name): it
    // has no thumbnail, and a click on it is refused naming it.
    void browserRefusesAHugePhoto()
    {
        TestProgramFolder program;
        program.connect();
        writeJpeg(program.file("camera/IMG_001.jpg"));
        const QString file = program.file("camera/IMG_002.jpg");
        QVERIFY(QFile::copy(m_huge, file));
        PhotoBrowser browser;
        browser.setWindowState(Qt::WindowNoState);
        browser.resize(900, 600);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        MessageBoxScript script;

        QElapsedTimer clock;
        clock.start();
        browser.listFolder(program.file("camera"));
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 30000);
        clickCell(*browser.fg(), 1, PhotoBrowser::Thumbnail);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));

        const auto thumbnail = [&](int row) {
            return !browser.fg()->cell(GridCellProp::Picture, row, PhotoBrowser::Thumbnail).value<QPixmap>().isNull();
        };
        QVERIFY(thumbnail(0));
        QVERIFY(!thumbnail(1));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, refusal(file));
        QVERIFY(!browser.Image2()->hasPicture());
    }

    // Add refuses a huge photograph by its header, naming it and the limit; the others are added.
    void browserAddRefusesAHugePhoto()
    {
        TestProgramFolder program;
        program.connect();
        writeJpeg(program.file("camera/IMG_001.jpg"));
        const QString file = program.file("camera/IMG_002.jpg");
        QVERIFY(QFile::copy(m_huge, file));
        PhotoBrowser browser;
        browser.setWindowState(Qt::WindowNoState);
        browser.setFolderName("FINAL_5");
        browser.setTransactionText("5");
        browser.resize(900, 600);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.listFolder(program.file("camera"));
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isListing(), 30000);
        MessageBoxScript script;
        QTest::mouseClick(browser.Check1(), Qt::LeftButton);
        QTest::mouseClick(browser.cmdcopy(), Qt::LeftButton);

        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, refusal(file));
        QCOMPARE(PhotoStore::photosOf(5).size(), 1);
        QVERIFY(QFile::exists(program.file("Photo/FINAL_5/IMG_001.jpg")));
        QVERIFY(!QFile::exists(program.file("Photo/FINAL_5/IMG_002.jpg")));
    }

    // A large photograph that may be opened: the click returns before it is shown, and it is
    // shown decoded at the viewer's size.
    void largePhotoShownAfterTheClick_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::newRow("photo tab") << false;
        QTest::newRow("photo browser") << true;
    }
    void largePhotoShownAfterTheClick()
    {
        QFETCH(bool, browser);
        TestProgramFolder program;
        program.connect();
        PhotoTab tab(PhotoTabVariant::motor());
        PhotoBrowser photoBrowser;
        VeskGrid* list = nullptr;
        PhotoView* viewer = nullptr;
        QWidget* window = nullptr;
        if (browser) {
            QVERIFY(QFile::copy(m_large, program.file("camera.jpg")));
            QDir().mkpath(program.file("camera"));
            QVERIFY(QFile::rename(program.file("camera.jpg"), program.file("camera/IMG_001.jpg")));
            photoBrowser.setWindowState(Qt::WindowNoState);
            photoBrowser.listFolder(program.file("camera"));
            window = &photoBrowser;
            list = photoBrowser.fg();
            viewer = photoBrowser.Image2();
        } else {
            attach(program, m_large, "IMG_001.jpg");
            tab.setHost(hostOf(12));
            tab.LoadPhotoGrid();
            window = &tab;
            list = tab.fgPhtoosh();
            viewer = tab.viewer();
        }
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        MessageBoxScript script;

        clickCell(*list, 0, browser ? int(PhotoBrowser::Thumbnail) : int(PhotoTab::Thumbnail));
        QVERIFY(!viewer->hasPicture());
        QTRY_VERIFY_WITH_TIMEOUT(viewer->hasPicture(), 30000);
        QCOMPARE(viewer->pixmap().size(), QSize(1920, 1440));
        QVERIFY(script.shown().isEmpty());
    }
};

QTEST_MAIN(TestLargePhotos)
#include "tst_largephotos.moc"
