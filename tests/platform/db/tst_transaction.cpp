#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>
#include <QTest>

using namespace vesk;

class TestTransaction : public QObject
{
    Q_OBJECT

    int headings() { return DbCon().scalar("SELECT count(*) FROM PolicyHeading").toInt(); }
    void addHeading() { DbCon().execute("INSERT INTO PolicyHeading (PolicyType, Shiftto) VALUES ('x', 'MOT')"); }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    void commitKeepsRollbackOnScopeEndUndoes()
    {
        {
            Transaction tx;
            addHeading();
            tx.commit();
        }
        QCOMPARE(headings(), 9);
        {
            Transaction tx;
            addHeading();
        }
        QCOMPARE(headings(), 9);
    }

    void exceptionRollsBack()
    {
        try {
            Transaction tx;
            addHeading();
            DbCon().execute("INSERT INTO NoSuchTable VALUES (1)");
            tx.commit();
        } catch (const VeskError&) {
        }
        QCOMPARE(headings(), 8);
        QCOMPARE(DbCon().transactionDepth(), 0);
    }

    void nestedJoinsOuter()
    {
        {
            Transaction outer;
            addHeading();
            {
                Transaction inner;
                addHeading();
                inner.commit();
            }
            QCOMPARE(DbCon().transactionDepth(), 1);
        } // outer never committed: both rows go
        QCOMPARE(headings(), 8);
    }

    void failedInnerUndoesOuterCommit()
    {
        Transaction outer;
        addHeading();
        {
            Transaction inner;
            addHeading();
        }
        QVERIFY_VESK_ERROR(outer.commit(), -2147467259);
        QCOMPARE(headings(), 8);
    }

    // A failed COMMIT is reported as it is; when the ROLLBACK after it fails too, that
    // goes to the log instead of being dropped.
    // A commit that fails once SQLite has ended the transaction itself is reported; no rollback
    // is tried after it, so the log holds only what happened.
    void failedCommitIsReportedAndNoRollbackTriedAfterIt()
    {
        Transaction tx;
        addHeading();
        DbCon().execute("COMMIT"); // ends SQLite's transaction behind the scope's back
        QTest::failOnWarning(QRegularExpression("cannot rollback"));
        try {
            tx.commit();
            QFAIL("the commit did not fail");
        } catch (const VeskError& e) {
            QVERIFY2(e.description().contains("cannot commit"), qPrintable(e.description()));
        }
        QCOMPARE(DbCon().transactionDepth(), 0);
        QCOMPARE(headings(), 9);
    }

    // A transaction SQLite no longer holds is not rolled back again at the scope's end.
    void noRollbackAtScopeEndOfATransactionAlreadyEnded()
    {
        {
            Transaction tx;
            addHeading();
            DbCon().execute("ROLLBACK");
            QTest::failOnWarning(QRegularExpression("cannot rollback"));
        }
        QCOMPARE(DbCon().transactionDepth(), 0);
        QCOMPARE(headings(), 8);
    }

    // What a transaction changed outside the database is put back when it rolls back, last
    // change first, and forgotten when it commits; a change made outside one is kept.
    void undoFollowsTheEndOfTheTransaction_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("undone");
        QTest::newRow("committed") << "commit" << "";
        QTest::newRow("left without commit") << "leave" << "ba";
        QTest::newRow("a failed inner step") << "inner" << "ba";
        QTest::newRow("a failing undo") << "throw" << "ba";
        QTest::newRow("made outside, then a rollback") << "outside" << "";
    }
    void undoFollowsTheEndOfTheTransaction()
    {
        QFETCH(QString, end);
        QFETCH(QString, undone);
        QString log;
        const auto change = [&log](QChar c) { DbCon().onRollback([&log, c] { log += c; }); };
        if (end == "outside") {
            change(u'a');
            change(u'b');
        }
        try {
            Transaction tx;
            addHeading();
            if (end != "outside")
                change(u'a');
            if (end == "throw") {
                DbCon().onRollback([] { throw VeskError(5, QStringLiteral("undo refused")); });
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Connection::runUndo: .*undo refused"));
            }
            if (end == "inner") {
                Transaction inner;
                change(u'b');
            } else if (end != "outside") {
                change(u'b');
            }
            if (end != "leave" && end != "throw" && end != "outside")
                tx.commit();
        } catch (const VeskError&) {
        }
        QCOMPARE(log, undone);
        { // nothing is left over for the next transaction
            Transaction tx;
            addHeading();
        }
        QCOMPARE(log, undone);
        QCOMPARE(headings(), end == "commit" ? 9 : 8);
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_transaction.moc"
