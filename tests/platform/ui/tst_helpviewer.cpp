/*
 * Checks how a context number is turned into a help page and where the help window opens. Every
 * test starts from a new temporary directory, which init() fills with small pages, and from a
 * topic map that cleanup() empties again, since the map is static and would outlive the test. The
 * lookup tests call pageFor() alone; the window tests call show() and then find the dialog and its
 * browser by object name.
 */
#include "platform/ui/HelpViewer.h"

#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace vesk;

// How a context number becomes a page, and where the help window stands.
class TestHelpViewer : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // A failed open is recorded as a failure, but QVERIFY returns from this helper only, so the
    // caller runs on.
    void write(const QString& name, const QByteArray& text = "<html><body>page</body></html>")
    {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString page(const QString& name) const { return m_dir->filePath(name); }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        write("index.html");
        write("139.html");
        write("66557.html", "<html><body><a name=\"c57603\">Save</a></body></html>");
        // The first key is 65536 + 57603 = 123139. The second leads to gone.html, which is never
        // written, so its lookup has to fall back.
        HelpViewer::setTopicPages({{65536 + 57603, "66557.html#c57603"}, {65536 + 1, "gone.html#c1"}});
    }

    void cleanup() { HelpViewer::setTopicPages({}); }

    void pageOfAContext_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::newRow("own page") << 139 << "139.html";
        QTest::newRow("contents") << 0 << "index.html";
        QTest::newRow("command on its tab's page") << 65536 + 57603 << "66557.html#c57603";
    }
    void pageOfAContext()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        // this-> is needed here: QFETCH declares a local string that hides the method of the same
        // name.
        QCOMPARE(HelpViewer::pageFor(m_dir->path(), context), this->page(page));
    }

    void ownPageComesBeforeTheTopicMap()
    {
        // 123139 is the number init() maps to 66557.html#c57603, so both answers are possible and
        // the file named after the number must win.
        write("123139.html");
        QCOMPARE(HelpViewer::pageFor(m_dir->path(), 123139), page("123139.html"));
    }

    void missingPageFallsBackToTheContentsAndIsLogged_data()
    {
        QTest::addColumn<int>("context");
        QTest::newRow("no page, no topic") << 999;
        QTest::newRow("topic on a missing page") << 65536 + 1;
    }
    void missingPageFallsBackToTheContentsAndIsLogged()
    {
        QFETCH(int, context);
        // Has to stand before the call that logs; the test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QString("^Help: error 53: No help page for context %1 ").arg(context)));
        QCOMPARE(HelpViewer::pageFor(m_dir->path(), context), page("index.html"));
    }

    void showOpensTheAnchor()
    {
        QWidget owner;
        HelpViewer::show(m_dir->path(), 65536 + 57603, &owner);
        auto* window = owner.findChild<QDialog*>("HelpWindow");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        auto* browser = window->findChild<QTextBrowser*>("HelpBrowser");
        QCOMPARE(browser->source().fileName(), QString("66557.html"));
        QCOMPARE(browser->source().fragment(), QString("c57603"));
        QCOMPARE(HelpViewer::lastShownPage(), page("66557.html#c57603"));
    }

    void overAModalWindowTheHelpBecomesItsChild()
    {
        // A modal window blocks every other window: the help must stand on it to be usable.
        QWidget owner;
        HelpViewer::show(m_dir->path(), 139, &owner);
        QDialog modal(&owner);
        modal.setModal(true);
        modal.show();
        HelpViewer::show(m_dir->path(), 139, &owner);
        auto* window = modal.findChild<QDialog*>("HelpWindow");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        // Direct children only: the modal dialog is itself a child of the owner, so a recursive
        // search would find the help window under it.
        QCOMPARE(owner.findChildren<QDialog*>("HelpWindow", Qt::FindDirectChildrenOnly).size(), 0);
        modal.hide();
        HelpViewer::show(m_dir->path(), 139, &owner); // back on the owner once the modal window is gone
        QCOMPARE(owner.findChildren<QDialog*>("HelpWindow", Qt::FindDirectChildrenOnly).size(), 1);
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
