#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/core/VeskError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace vesk;

namespace {

Q_LOGGING_CATEGORY(lcOther, "other.module")

// Stands for the handler that was there before (stderr): it records what reaches it.
QStringList passedOn;
void recordingHandler(QtMsgType, const QMessageLogContext&, const QString& text)
{
    passedOn << text;
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QtMessageHandler m_before = nullptr;

    QString path(int n) const { return m_dir->filePath(LogFile::fileName(n)); }

private Q_SLOTS:
    void init()
    {
        passedOn.clear();
        m_before = qInstallMessageHandler(recordingHandler);
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        LogFile::uninstall();
        qInstallMessageHandler(m_before);
        m_dir.reset();
    }

    // The program's categories at every level, and Qt's own warnings; other debug and info noise stays out.
    void whatReachesTheFile_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("line"); // empty: not written
        QTest::newRow("program warning") << 0 << " warning vesk.db: locked";
        QTest::newRow("program info") << 1 << " info vesk.app: started";
        QTest::newRow("Qt warning") << 2 << " warning default: QWidget has no parent";
        QTest::newRow("Qt critical") << 3 << " critical default: painter not active";
        QTest::newRow("other debug") << 4 << "";
        QTest::newRow("other info") << 5 << "";
        QTest::newRow("other warning") << 6 << " warning other.module: slow";
    }
    void whatReachesTheFile()
    {
        QFETCH(int, message);
        QFETCH(QString, line);
        QVERIFY(LogFile::install(m_dir->path()));
        QCOMPARE(LogFile::currentPath(), path(0));
        const std::function<void()> send[] = {[] { qCWarning(lcDb, "locked"); },
                                              [] { qCInfo(lcApp, "started"); },
                                              [] { qWarning("QWidget has no parent"); },
                                              [] { qCritical("painter not active"); },
                                              [] { qDebug("noise"); },
                                              [] { qCInfo(lcOther, "chatter"); },
                                              [] { qCWarning(lcOther, "slow"); }};
        send[message]();
        const QStringList lines = linesOf(path(0));
        QCOMPARE(passedOn.size(), 1); // every message still goes on to the handler before
        if (line.isEmpty()) {
            QVERIFY(lines.isEmpty());
            return;
        }
        QCOMPARE(lines.size(), 1);
        // Time in UTC, level, category and text.
        static const QRegularExpression time("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z ");
        QVERIFY2(time.match(lines.first()).hasMatch(), qPrintable(lines.first()));
        QVERIFY2(lines.first().endsWith(line), qPrintable(lines.first()));
    }

    void anErrorIsWrittenWithWhereNumberAndDescription()
    {
        QVERIFY(LogFile::install(m_dir->path()));
        logError(lcDb(), VeskError(3022, "UNIQUE constraint failed [SQL: INSERT INTO Places VALUES (?, ?)]"),
                 "Place save");
        const QStringList lines = linesOf(path(0));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(" warning vesk.db: Place save: error 3022: UNIQUE constraint failed "
                                        "[SQL: INSERT INTO Places VALUES (?, ?)]"),
                 qPrintable(lines.first()));
    }

    // Each message is on disk as soon as it is logged, not when the file closes.
    void eachMessageIsFlushed()
    {
        QVERIFY(LogFile::install(m_dir->path()));
        qCWarning(lcUi, "first");
        QCOMPARE(linesOf(path(0)).size(), 1);
        qCWarning(lcUi, "second");
        QCOMPARE(linesOf(path(0)).size(), 2);
    }

    // Past its size the file moves to vesk.1.log and so on; only the set number of files is kept,
    // the newest messages in vesk.log, the oldest ones dropped.
    void rotationKeepsTheSetNumberOfFiles_data()
    {
        QTest::addColumn<int>("kept");
        QTest::newRow("three") << 3;
        QTest::newRow("five") << 5;
        QTest::newRow("one") << 1;
    }
    void rotationKeepsTheSetNumberOfFiles()
    {
        QFETCH(int, kept);
        QVERIFY(LogFile::install(m_dir->path(), 300, kept));
        const int messages = 200;
        for (int i = 0; i < messages; ++i)
            qCWarning(lcApp, "message %03d", i);
        const QStringList files = QDir(m_dir->path()).entryList(QDir::Files, QDir::Name);
        QStringList expected;
        for (int n = 0; n < kept; ++n)
            expected << LogFile::fileName(n);
        expected.sort();
        QCOMPARE(files, expected);
        QVERIFY(linesOf(path(0)).isEmpty() ||
                linesOf(path(0)).last().endsWith(QString("message %1").arg(messages - 1)));
        // The kept files hold the last messages, older files holding older messages, none twice.
        QStringList all;
        for (int n = kept - 1; n >= 0; --n)
            all << linesOf(path(n));
        QVERIFY(!all.isEmpty());
        QVERIFY(all.size() < messages); // the oldest are gone
        QVERIFY(all.last().endsWith(QString("message %1").arg(messages - 1)));
        for (int i = 1; i < all.size(); ++i)
            QVERIFY2(all.at(i - 1).right(3).toInt() + 1 == all.at(i).right(3).toInt(), qPrintable(all.at(i)));
        for (int n = 1; n < kept; ++n)
            QVERIFY(QFileInfo(path(n)).size() >= 300);
    }

    void installingAgainMovesTheLog()
    {
        QTemporaryDir other;
        QVERIFY(LogFile::install(m_dir->path()));
        qCWarning(lcApp, "before");
        QVERIFY(LogFile::install(other.filePath("made/on/the/way")));
        qCWarning(lcApp, "after");
        QCOMPARE(linesOf(path(0)).size(), 1);
        QCOMPARE(linesOf(other.filePath("made/on/the/way/vesk.log")).size(), 1);
        QCOMPARE(passedOn.size(), 2); // the handler before is kept, not replaced by the log's own
    }

    void uninstallingRestoresTheHandlerBefore()
    {
        QVERIFY(LogFile::install(m_dir->path()));
        LogFile::uninstall();
        qCWarning(lcApp, "unlogged");
        QVERIFY(linesOf(path(0)).isEmpty());
        QCOMPARE(passedOn, QStringList{"unlogged"});
        QVERIFY(LogFile::currentPath().isEmpty());
    }
};

QTEST_MAIN(TestLogFile)
#include "tst_logfile.moc"
