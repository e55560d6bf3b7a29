/*
 * Tests the About box and the browser window against small HTML pages written to a temporary
 * folder, so no network is needed. A case writes its pages, opens a browser on one of them and
 * drives it through its navigation buttons. The windows report their status texts into one shared
 * list, which is emptied before each case. Loading is asynchronous, so the cases wait with a time
 * limit before they look at titles or go on to another page.
 */
#include "app/About.h"
#include "app/FrmBrowser.h"
#include "platform/core/AppVersion.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <unistd.h>

using namespace vesk;

class TestBrowser : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Status texts of all browsers of the running case, in the order they arrive.
    QStringList m_status;

    // Writes a page and returns its file address. The one arg call fills both %1 marks, so the
    // title also appears in the body. The file is closed when f goes out of scope, which puts the
    // content in place before a browser asks for it.
    QString page(const QString& name, const QString& title)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QString("<html><head><title>%1</title></head><body><p>%1</p></body></html>").arg(title).toUtf8());
        return QUrl::fromLocalFile(path).toString();
    }

    std::unique_ptr<FrmBrowser> browser(const QString& start)
    {
        // The callback captures this test object, so a window must not outlive it; the cases hold
        // theirs in a local unique_ptr.
        auto w = std::make_unique<FrmBrowser>(start, [this](const QString& t) { m_status << t; });
        w->show();
        return w;
    }

    static bool waitLoaded(FrmBrowser& w)
    {
        QSignalSpy spy(w.brwWebBrowser(), &QWebEngineView::loadFinished);
        return spy.wait(20000);
    }

private Q_SLOTS:
    void init() { m_status.clear(); }

    void theAboutBoxShowsTheVersion()
    {
        // A fixed version checks the format of the line; the box below is compared with the
        // running program's own version.
        QCOMPARE(About::versionLine({5, 1, 63}), QString("ENTERPRISE EDITION VERSION 5.1.63"));
        About box;
        QCOMPARE(box.windowTitle(), QString("About"));
        QCOMPARE(box.lblVersion()->text(), QString("ENTERPRISE EDITION VERSION ") + versionText(appVersion()));
        QCOMPARE(box.findChild<QLabel*>("lblDescription")->text(),
                 QString("Software for Insurance Surveyors and Loss Assessors "));
        box.show();
        box.findChild<QPushButton*>("cmdOK")->click();
        QVERIFY(!box.isVisible());
    }

    void theButtonsCarryTheirCaptionsAndTips()
    {
        auto w = browser(QString());
        QCOMPARE(w->windowTitle(), QString("Internet Browser"));
        // The indexes skip 5, for which no button may exist, as checked after the loop.
        const QList<std::pair<int, QString>> expected{{0, "&Back"},    {1, "&Forword"}, {2, "&Stop"},
                                                      {3, "&Refresh"}, {4, "&Home"},    {6, "&Go"}};
        for (const auto& [index, caption] : expected) {
            QCOMPARE(w->navigationButton(index)->text(), caption);
            // mid(1) drops the leading "&", so "&Back" expects the tip "Back".
            QCOMPARE(w->navigationButton(index)->toolTip(), caption.mid(1));
        }
        QVERIFY(!w->navigationButton(5));
        QVERIFY(!w->timTimer()->isActive()); // no start page, nothing loads
        w->Navigation_Click(FrmBrowser::Back); // nothing to go back to
        QCOMPARE(w->brwWebBrowser()->url(), QUrl());
    }

    void aPageLoadsAndNamesTheWindow()
    {
        const QString one = page("one.html", "Page One");
        auto w = browser(one);
        QCOMPARE(w->CmbAddress()->count(), 1);
        QCOMPARE(w->CmbAddress()->currentText(), one);
        // Checked straight after opening, before events are processed again, so the load must
        // already count as running.
        QVERIFY(w->timTimer()->isActive());
        QVERIFY(w->isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!w->timTimer()->isActive(), 20000);
        QCOMPARE(w->windowTitle(), QString("Page One"));
        QCOMPARE(m_status.last(), QString("Page One"));
        // The connecting text must come first unless just one status text was reported in all.
        QVERIFY(m_status.first() == "Connecting Please Wait ..." || m_status.size() == 1);
    }

    void backAndForwardFollowTheHistory()
    {
        const QString one = page("one.html", "Page One");
        const QString two = page("two.html", "Page Two");
        auto w = browser(one);
        // The first load has to end before the next address is entered, so that the first page is
        // in the history for Back to return to.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isBusy(), 20000);
        w->CmbAddress()->setEditText(two);
        w->Navigation_Click(FrmBrowser::Go);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("Page Two"), 20000);
        // The title can come before the load ends; the history has the page only after it.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isBusy(), 20000);
        w->Navigation_Click(FrmBrowser::Back);
        // The address is compared without waiting, so it must change within the click itself; the
        // page's title may follow later.
        QCOMPARE(w->CmbAddress()->currentText(), one);
        QTRY_COMPARE_WITH_TIMEOUT(w->brwWebBrowser()->title(), QString("Page One"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isBusy(), 20000);
        w->Navigation_Click(FrmBrowser::Forword);
        QCOMPARE(w->CmbAddress()->currentText(), two);
        QTRY_COMPARE_WITH_TIMEOUT(w->brwWebBrowser()->title(), QString("Page Two"), 20000);
        // Home is expected to lead to the page the browser was opened with, here Page One.
        w->Navigation_Click(FrmBrowser::Home);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("Page One"), 20000);
    }

    void stopEndsConnectingAtOnce()
    {
        auto w = browser(page("one.html", "Page One"));
        w->Navigation_Click(FrmBrowser::Stop);
        // No wait comes before this check: Stop has to end the timer within the call, not when the
        // load gives up.
        QVERIFY(!w->timTimer()->isActive());
        QVERIFY(w->windowTitle() != QString("Connecting..."));
    }

    void closingAnyBrowserSaysReady()
    {
        auto first = browser(page("one.html", "Page One"));
        auto second = browser(page("two.html", "Page Two"));
        QVERIFY(first.get() != second.get());
        first->close();
        // Both windows write to the same list, so the last entry right after close() is the closed
        // window's "Ready", even while the other may still be loading.
        QCOMPARE(m_status.last(), QString("Ready"));
        // The second window may be loading or finished, but not busy with its timer stopped;
        // closing the first must leave its load alone.
        QVERIFY(second->timTimer()->isActive() || !second->isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(second->windowTitle(), QString("Page Two"), 20000);
    }
};

int main(int argc, char** argv)
{
    // The web engine's sandbox does not run for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt needs this attribute set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser.moc"
