#include "platform/ui/WorkProgress.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using namespace vesk;

// The progress of long work: nothing for short work, a window over the owner that names the
// work and its steps once it runs long, painted while the work goes on.
class TestWorkProgress : public QObject
{
    Q_OBJECT

    static QLabel* labelOf(QDialog* window) { return window->findChild<QLabel*>("WorkProgressLabel"); }
    static QProgressBar* barOf(QDialog* window) { return window->findChild<QProgressBar*>("WorkProgressBar"); }

private Q_SLOTS:
    void cleanup() { WorkProgress::setShowAfter(400); }

    void shortWorkShowsNothing()
    {
        QWidget owner;
        owner.show();
        WorkProgress::setShowAfter(10'000);
        WorkProgress work(&owner, "Reading", 3);
        for (int i = 1; i <= 3; ++i)
            work.step(i);
        QVERIFY(!work.window());
        QVERIFY(!owner.findChild<QDialog*>("WorkProgress"));
    }

    void longWorkShowsItsStepsAndIsPainted()
    {
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        WorkProgress::setShowAfter(50);
        QPointer<QDialog> shown;
        {
            WorkProgress work(&owner, "Copying photographs", 4);
            work.step(1);
            QVERIFY(!work.window());
            // Work that blocks the thread, passing its steps.
            int timersRun = 0;
            QTimer ticker;
            ticker.setInterval(0);
            connect(&ticker, &QTimer::timeout, this, [&] { ++timersRun; });
            ticker.start();
            QTest::qSleep(80);
            work.step(2);
            shown = work.window();
            QVERIFY(shown);
            QVERIFY(shown->isVisible());
            QCOMPARE(shown->parentWidget(), &owner);
            QCOMPARE(labelOf(shown)->text(), "Copying photographs");
            QCOMPARE(barOf(shown)->maximum(), 4);
            QCOMPARE(barOf(shown)->value(), 2);
            QVERIFY(timersRun > 0); // the event loop ran inside the step

            // Deeper work joins it and hands the window back when it ends.
            {
                WorkProgress inner(&owner, "Writing the rows", 10);
                WorkProgress::pulse(7);
                QCOMPARE(inner.window(), shown.data());
                QCOMPARE(labelOf(shown)->text(), "Writing the rows");
                QCOMPARE(barOf(shown)->value(), 7);
            }
            QCOMPARE(labelOf(shown)->text(), "Copying photographs");
            QCOMPARE(barOf(shown)->value(), 2);
        }
        QVERIFY(!shown); // gone with the work
    }

    void ownBarShowsTheStepsWhileTheWorkRuns()
    {
        QWidget owner;
        auto* bar = new QProgressBar(&owner);
        bar->hide();
        owner.show();
        WorkProgress::setShowAfter(0);
        {
            WorkProgress work(bar, 5);
            work.step(3);
            QVERIFY(bar->isVisible());
            QCOMPARE(bar->maximum(), 5);
            QCOMPARE(bar->value(), 3);
            QVERIFY(!owner.findChild<QDialog*>("WorkProgress"));
        }
        QVERIFY(bar->isHidden());
    }
};

QTEST_MAIN(TestWorkProgress)
#include "tst_workprogress.moc"
