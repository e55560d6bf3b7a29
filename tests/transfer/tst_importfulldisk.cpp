/*
 * Exports one motor final report with three photographs from a temporary program folder, then
 * imports the file through the import window into a second folder where the room runs out at three
 * different points. Each data row checks the message shown and that row counts, photo folder and
 * Data folder are as before, then imports the same file again without the limit. initTestCase has
 * to run first: it writes the file and sums the picture sizes from which the limits and the
 * amounts in the messages are computed.
 */
#include "FinalReportFixture.h"
#include "TestProgramFolder.h"
#include "common/AppState.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/FileWriteError.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBoxScript.h"
#include "transfer/ImportReport.h"
#include "transfer/ReportExport.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferKinds.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;

namespace {

QStringList importLeftovers()
{
    return QDir(programPath(QStringLiteral("Data"))).entryList({QStringLiteral("Import-*")}, QDir::Files | QDir::Hidden);
}

QStringList photosIn(const QString& folder)
{
    // Sorted by name so that it can be compared with a literal list; a folder that does not exist
    // gives an empty list.
    return QDir(programPath(QStringLiteral("Photo/") + folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

int count(const QString& sql)
{
    return DbCon().scalar(sql).toInt();
}

// The import window opened on the file and its report added as a user does: Add, then OK,
// the question answered Yes. False when no window opened.
bool importThroughTheWindow(const QString& file)
{
    ImportReport* window = ImportReport::open(nullptr, file);
    if (!window)
        return false;
    QRadioButton* add = window->addOption();
    // The click goes to the circle near the left edge, because the centre of a button wider than
    // its text can lie outside the part that takes clicks.
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(6, add->height() / 2));
    QTest::mouseClick(window->ok(), Qt::LeftButton);
    window->close();
    // The window was opened without a parent, so no other object here would destroy it.
    delete window;
    return true;
}

} // namespace

class TestImportFullDisk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;
    QString m_file;
    // Bytes of the exported photographs together; the "pictures" case leaves room for half of
    // them.
    qint64 m_pictureBytes = 0;

private Q_SLOTS:
    // A motor final report with three photographs, exported from another office.
    void initTestCase()
    {
        m_file = m_out.filePath(QStringLiteral("photos.mdb"));
        test::TestProgramFolder office;
        office.connect();
        TransferFile::createTemplate(TransferFile::templatePath());
        test::FinalReportFixture::add(3);
        for (const QString& name : photosIn(QStringLiteral("FINAL_301")))
            m_pictureBytes += QFileInfo(programPath(QStringLiteral("Photo/FINAL_301/") + name)).size();
        // A long narrative, which a database with no room to grow cannot take.
        DbCon().execute("UPDATE SpotFinalRegister SET Causeandnarure = ? WHERE Transactionno = 301",
                        {QString(300000, u'n')});
        // All three pictures must be in the file, or the room computed for the "pictures" case
        // would not stop the import among them.
        QCOMPARE(ReportExport::write(DbCon(), TransferKinds::motorFinal(), 301, m_file).photos, 3);
    }

    // An import the disk stops, wherever it stops it, says so in one message and keeps
    // nothing: no working copy, no picture, no row; once there is room it imports whole.
    void anImportOnAFullDiskSaysSoOnceAndKeepsNothing_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("said");
        // Its %1 is filled in each row with "file" or "report"; the %1 and %2 of the sentence
        // before it stay open until the test runs.
        const QString mend = QStringLiteral(" Make room on the disk, then import the %1 again.");
        QTest::newRow("no room for the working copy")
            << "copy" << "The transfer file cannot be opened: the disk holding the program folder '%1' is full (%2 more is "
                         "needed). Nothing was made in the Data folder and nothing was imported."
                      + mend.arg("file");
        QTest::newRow("no room for the pictures")
            << "pictures" << "The report was not imported: the disk holding the program folder '%1' is full (%2 more is "
                             "needed). Nothing of it was kept: the database and the photo folders are as they were."
                          + mend.arg("report");
        QTest::newRow("the database cannot grow")
            << "database" << "The report was not imported: the disk holding the program folder '%1' is full. Nothing of "
                             "it was kept: the database and the photo folders are as they were."
                          + mend.arg("report");
    }
    void anImportOnAFullDiskSaysSoOnceAndKeepsNothing()
    {
        QFETCH(QString, stop);
        QFETCH(QString, said);
        resetAppState();
        test::TestProgramFolder here;
        here.connect();
        test::FinalReportFixture::add(0); // the same masters and heading, and a report 301 of its own
        const int reports = count("SELECT count(*) FROM PolicyMaster");
        const int photoRows = count("SELECT count(*) FROM phototransaction");
        const qint64 fileBytes = QFileInfo(m_file).size();
        MessageBoxScript script;
        {
            // One tebibyte, in effect no limit, for the case that the database's page count stops
            // instead.
            qint64 room = 1LL << 40;
            qint64 lacking = 0;
            if (stop == "copy") {
                // For a file of 1001 bytes the room is 500 and 501 are lacking; the subtraction
                // keeps the odd byte.
                room = fileBytes / 2;
                lacking = fileBytes - room;
            } else if (stop == "pictures") {
                // The working copy uses up fileBytes first, so half of the picture bytes are left
                // for the photographs.
                room = fileBytes + m_pictureBytes / 2;
                lacking = m_pictureBytes - m_pictureBytes / 2;
            } else {
                // With the limit at the present number of pages the database cannot grow, and the
                // narrative of 300000 letters does not fit.
                DbCon().execute(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count")));
                // The expected warning is kept out of the log, and the test fails if it does not
                // come.
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("database or disk is full"));
            }
            DiskSpace::Limit full(room);
            const bool opened = importThroughTheWindow(m_file);
            // The working copy is made while the window opens, so only a failed copy gives no
            // window.
            QCOMPARE(opened, stop != "copy");
            // arg fills the lowest marker left: the folder takes %1 here, and the amount takes %2
            // below where the text has one.
            QString expected = said.arg(QDir::toNativeSeparators(programFolder()));
            if (lacking > 0)
                expected = expected.arg(FileWriteError::amountText(lacking));
            QCOMPARE(script.shown().last().text, expected);
            QCOMPARE(script.shown().last().icon, MsgIcon::Information);
            QCOMPARE(script.shown().size(), opened ? 2 : 1); // the question, then the one message
            // Lifts the page limit on this connection, or the second import would fail like the
            // first.
            DbCon().execute("PRAGMA max_page_count = 1073741823");
        }
        QCOMPARE(count("SELECT count(*) FROM PolicyMaster"), reports);
        QCOMPARE(count("SELECT count(*) FROM phototransaction"), photoRows);
        // The folder's own report has number 301, so the import would have been 302; not even an
        // empty photo folder may stay.
        QVERIFY(!QFileInfo::exists(programPath("Photo/FINAL_302")));
        QTRY_COMPARE(importLeftovers(), QStringList());

        script.clear();
        QVERIFY(importThroughTheWindow(m_file));
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(1).text, QString("Your imported Record get added into your database"));
        QCOMPARE(count("SELECT count(*) FROM PolicyMaster"), reports + 1);
        // The pictures keep their own names, which shows that the stopped import left none in the
        // way.
        QCOMPARE(photosIn("FINAL_302"), QStringList({"DSC_0001.jpg", "DSC_0002.jpg", "DSC_0003.jpg"}));
        QCOMPARE(DbCon().scalar("PRAGMA integrity_check").toString(), QString("ok"));
        QTRY_COMPARE(importLeftovers(), QStringList());
    }
};

QTEST_MAIN(TestImportFullDisk)
#include "tst_importfulldisk.moc"
