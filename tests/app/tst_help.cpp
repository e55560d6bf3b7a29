/*
 * Checks help pages as plain text and checks which page the running program shows. The text checks
 * read the HTML under SourcePages, while the window checks call start(), open something from
 * m_main, send F1 or a command, and compare HelpViewer::lastShownPage() with a path under the
 * fixture's own help folder. Nothing here may use m_main before start() has run. Context numbers
 * tie the two halves together: context 111 means the page 111.html. The shown page is read from
 * one static function, so an expectation equal to the previous page proves less than one that
 * makes it change.
 */
#include "MainMenuFixture.h"
#include "app/About.h"
#include "app/BackupDatabase.h"
#include "app/FrmDataConversion.h"
#include "assessment/FrmAssesessment.h"
#include "estimateimport/ImportEstimate.h"
#include "lossbasis/Totalloss.h"
#include "photos/PhotoBrowser.h"
#include "photos/PhotoCompare.h"
#include "photos/PhotoPreview.h"
#include "photos/PhotoRotate.h"
#include "platform/richtext/FindReplaceDialog.h"
#include "printpreview/PrintPreview.h"
#include "printpreview/PrintPreviewMotor.h"
#include "motor/ImportSpot.h"
#include "transfer/ImportReport.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/HelpContexts.h"
#include "app/MainMenu.h"
#include "app/OpenRepor.h"
#include "app/frmPane.h"
#include "common/Dialog.h"
#include "masters/AssMntgrp.h"
#include "masters/Assessmentlabour.h"
#include "masters/Assessmentremarkmaster.h"
#include "masters/Combomaster.h"
#include "masters/Compbrch.h"
#include "masters/ELEMACHed.h"
#include "masters/GroupMaster.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "masters/RemarkMaster.h"
#include "masters/Spot3Master.h"
#include "masters/Surveyour.h"
#include "letterpad/Letterpad.h"
#include "miscreport/MiscKind.h"
#include "motor/MotorMode.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CustomizeDialog.h"
#include "platform/commandbars/RibbonBar.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/ui/HelpViewer.h"
#include "receipts/ReceiptForm.h"
#include "registers/OutstandingBill.h"
#include "registers/Registprn.h"
#include "registers/Reminder.h"
#include "registers/ReportSubmision.h"
#include "registers/ShowReminder.h"
#include "registers/Surveyregister.h"
#include "settings/DefaultData.h"
#include "settings/PolicyHeading.h"
#include "settings/ReportHed.h"
#include "settings/Settings.h"
#include "settings/spotFinalseating.h"
#include "textservices/Autocorrect.h"
#include "textservices/ZOOM1.h"
#include "theftopinion/Theft_Opinion.h"
#include "valuation/ValuMachin.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

namespace {

// The pages in the source tree, found through a path fixed when the test is compiled. Checks on
// these need no window; installed() names the copy that the running program shows.
const QString SourcePages = QStringLiteral(VESK_SOURCE_DIR "/data/help");

// A file that cannot be opened gives an empty string and no error of its own. The failure then
// appears in the caller, as text, a title or an anchor that is not found.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString pageTitle(const QString& page)
{
    // The group leaves out the fixed ending, so "<title>Database Backup - VESK Help</title>" gives
    // "Database Backup". The title has to stand on one line, because the dot does not match a line
    // break. Without a match captured(1) is empty.
    static const QRegularExpression title(QStringLiteral("<title>(.*) - VESK Help</title>"));
    return title.match(fileText(page)).captured(1);
}

bool hasAnchor(const QString& page, const QString& anchor)
{
    // The quotes are part of the search, so asking for c5760 does not find name="c57603". Either
    // attribute makes a valid link target in HTML.
    const QString text = fileText(page);
    return text.contains(QStringLiteral("name=\"%1\"").arg(anchor)) || text.contains(QStringLiteral("id=\"%1\"").arg(anchor));
}

} // namespace

// The help pages and F1: a page for every window, links that lead somewhere, and F1 in each
// kind of window asking for its own page.
class TestHelp : public QObject, test::MainMenuFixture
{
    Q_OBJECT

    QString installed(const QString& page) const { return m_folder->file("help/" + page); }

    // F1 as a user presses it: to the focused widget of the active window.
    static void pressF1(QWidget* window)
    {
        // Keyboard focus follows the active window, so the window has to be active before the
        // focus widget is read. A QVERIFY that fails here marks the test as failed but returns
        // only from pressF1(), and the caller still runs its own comparison.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        // The focus can be null or can lie in another window. The key then goes to the window
        // itself, so that F1 is never sent to a different window from the one under test.
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
    }

private Q_SLOTS:
    // Runs once before all tests, so every window built later gets the test locations from
    // QStandardPaths and not the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Qt Test calls init() and cleanup() around each data row as well as around each plain test,
    // so the fixture is set up anew for every row. The main window is left to start(), which
    // spares the tests that only read pages.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void everyWindowHasItsPage_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("context");
        for (const HelpContext& entry : HelpContexts::windows())
            QTest::newRow(entry.windowClass) << QString::fromLatin1(entry.windowClass) << entry.context;
        // The office tab is not in the windows() table, so it needs a row of its own. The cast to
        // int is needed because a row accepts only values of exactly the type its column was
        // declared with.
        QTest::newRow("office tab") << QString("vesk::Compbrch") << int(HelpContexts::OfficeTab);
        // The report windows name their own contexts: the window's by its mode, its tabs' as they are shown.
        for (const int policyCode : {1, 2}) {
            const QString mode = policyCode == 1 ? "final" : "spot";
            const int own = MotorMode::helpContext(policyCode);
            QTest::newRow(qPrintable(mode + " report")) << QString("vesk::MotorReport") << own;
            // Two conditions filter the tabs: one that is not shown for this policy code gets no
            // row, and neither does one without a help topic. The ampersand that marks the
            // shortcut letter is removed to keep the row name readable.
            for (int tab = MotorTabs::Particulars + 1; tab < MotorTabs::Count; ++tab) // the first tab's is the window's
                if (MotorTabs::shownIn(tab, policyCode))
                    if (const std::optional<int> topic = MotorTabs::helpTopic(tab, policyCode))
                        QTest::newRow(qPrintable(mode + " " + MotorTabs::caption(tab).remove('&')))
                            << QString("vesk::MotorReport") << *topic;
        }
        // The bound is inclusive, so the photo page is asked too. A page whose topic is empty adds
        // no row.
        for (int page = Theft_Opinion::OpinionTab; page <= Theft_Opinion::PhotoPage; ++page)
            if (const std::optional<int> topic = Theft_Opinion::helpTopic(page))
                QTest::newRow(qPrintable(QString("theft opinion page %1").arg(page)))
                    << QString("vesk::Theft_Opinion") << *topic;
        // These contexts are written out as numbers. The class name beside them serves only as
        // text in the failure message and is not looked up, so the class need not be included.
        for (const int topic : {67, 68, 69})
            QTest::newRow(qPrintable(QString("reinspection %1").arg(topic))) << QString("vesk::ReinspectionReport") << topic;
        for (const int topic : {134, 73})
            QTest::newRow(qPrintable(QString("investigation %1").arg(topic))) << QString("vesk::Investigation") << topic;
        for (const int topic : {145, 76})
            QTest::newRow(qPrintable(QString("motor valuation %1").arg(topic))) << QString("vesk::ValuationMotor") << topic;
        // The miscellaneous, engineering and fire window: as it opens, as it is made active and by tab.
        for (const QString kind : {"MIS", "ENG", "FIR"}) {
            // The contexts of the three kinds are dereferenced without a check. A kind added to
            // this list must therefore have a load context, an activation context and one for each
            // tab in the loop below.
            QTest::newRow(qPrintable(kind + " load")) << QString("vesk::Macelepolicy") << *MiscKind::loadHelpContext(kind);
            QTest::newRow(qPrintable(kind + " active")) << QString("vesk::Macelepolicy") << *MiscKind::activationHelpContext(kind);
            // Photos itself is left out by the strict bound; the rows run from Particulars to the
            // tab just before it.
            for (int tab = MiscKind::Particulars; tab < MiscKind::Photos; ++tab)
                QTest::newRow(qPrintable(QString("%1 tab %2").arg(kind).arg(tab)))
                    << QString("vesk::Macelepolicy") << *MiscKind::tabHelpContext(kind, tab);
        }
    }
    void everyWindowHasItsPage()
    {
        QFETCH(QString, windowClass);
        QFETCH(int, context);
        // For context 111 the file 111.html must exist and index.html must contain
        // href="111.html". A new window therefore needs both the page and an entry in the
        // contents.
        const QString page = SourcePages + QString("/%1.html").arg(context);
        QVERIFY2(QFile::exists(page), qPrintable(windowClass + " has no page " + page));
        QVERIFY2(fileText(SourcePages + "/index.html").contains(QString("href=\"%1.html\"").arg(context)),
                 qPrintable("the contents do not link " + page));
    }

    void tableNamesTheClassesAsTheirMetaObjectsDo()
    {
        // A class without Q_OBJECT would answer with its base's name and never find its page.
        const QMetaObject* classes[] = {
            &MainMenu::staticMetaObject, &Compbrch::staticMetaObject, &PlaceofMaster::staticMetaObject,
            &MakeModel::staticMetaObject, &Spot3Master::staticMetaObject, &ELEMACHed::staticMetaObject,
            &RemarkMaster::staticMetaObject, &Assessmentlabour::staticMetaObject,
            &Assessmentremarkmaster::staticMetaObject, &PolicyHeading::staticMetaObject, &ReportHed::staticMetaObject,
            &Settings::staticMetaObject, &Autocorrect::staticMetaObject, &About::staticMetaObject,
            &OpenRepor::staticMetaObject, &frmPane::staticMetaObject, &spotFinalseating::staticMetaObject,
            &DefaultData::staticMetaObject, &ZOOM1::staticMetaObject, &Dialog::staticMetaObject,
            &GroupMaster::staticMetaObject, &AssMntgrp::staticMetaObject, &Surveyour::staticMetaObject,
            &Combomaster::staticMetaObject, &CustomizeDialog::staticMetaObject, &ValuMachin::staticMetaObject,
            &Letterpad::staticMetaObject, &OutstandingBill::staticMetaObject, &Surveyregister::staticMetaObject,
            &Registprn::staticMetaObject, &ReportSubmision::staticMetaObject, &Reminder::staticMetaObject,
            &ShowReminder::staticMetaObject, &ReceiptForm::staticMetaObject, &BackupDatabase::staticMetaObject,
            &FrmDataConversion::staticMetaObject, &ImportReport::staticMetaObject, &ImportEstimate::staticMetaObject,
            &ImportSpot::staticMetaObject, &FrmAssesessment::staticMetaObject, &Totalloss::staticMetaObject,
            &PhotoBrowser::staticMetaObject, &PhotoCompare::staticMetaObject, &PhotoPreview::staticMetaObject,
            &PhotoRotate::staticMetaObject, &PrintPreview::staticMetaObject, &PrintPreviewMotor::staticMetaObject,
            &FindReplaceDialog::staticMetaObject};
        // The comparison works in both directions. Each class above must be found in the table
        // under its full name with the namespace, and the equal sizes further down leave no room
        // in the table for an entry that is not accounted for here.
        QStringList listed;
        for (const HelpContext& entry : HelpContexts::windows())
            listed << QString::fromLatin1(entry.windowClass);
        for (const QMetaObject* meta : classes)
            QVERIFY2(listed.contains(QString::fromLatin1(meta->className())), meta->className());
        QVERIFY(listed.contains("vesk::FrmBrowser")); // in the browser module, not linked here
        // There are 48 classes above and one browser window, so the table must hold 49 entries. A
        // window added to the table has to be added to the array as well.
        QCOMPARE(listed.size(), int(std::size(classes)) + 1);
        QList<int> numbers;
        for (const HelpContext& entry : HelpContexts::windows()) {
            // Two windows with the same context would open the same page, so a number may occur
            // only once. The message names the second window that uses it.
            QVERIFY2(!numbers.contains(entry.context), entry.windowClass);
            numbers << entry.context;
        }
        // The office tab shares its dialog with the company tab but has a page of its own, so its
        // number must stay apart from those of the windows.
        QVERIFY(!numbers.contains(HelpContexts::OfficeTab));
    }

    void everyLinkLeadsToAPageThatExists()
    {
        const QStringList pages = QDir(SourcePages).entryList({"*.html"}, QDir::Files);
        QVERIFY(pages.contains("index.html"));
        // Takes the value of each href and src written in double quotes, which covers images and
        // style sheets as well as links. An empty value matches too and is treated below as a link
        // to the same page.
        static const QRegularExpression link("(?:href|src)=\"([^\"]*)\"");
        for (const QString& name : pages) {
            const QString text = fileText(SourcePages + "/" + name);
            QVERIFY2(text.contains("href=\"help.css\""), qPrintable(name + " lacks the stylesheet"));
            if (name != "index.html")
                QVERIFY2(text.contains("href=\"index.html\""), qPrintable(name + " lacks the link to the contents"));
            for (auto m = link.globalMatch(text); m.hasNext();) {
                const QString target = m.next().captured(1);
                // A colon stands after the scheme in addresses such as those for the web or mail,
                // so refusing it keeps all targets inside the help folder.
                QVERIFY2(!target.contains(':'), qPrintable(name + " links outside the help: " + target));
                // The target is split at the first '#': "66557.html#c57603" gives the file
                // 66557.html and the anchor c57603. A target such as "#top" has an empty file part
                // and is looked up in the page that contains it.
                const QString file = target.section('#', 0, 0);
                const QString anchor = target.section('#', 1);
                const QString path = SourcePages + "/" + (file.isEmpty() ? name : file);
                QVERIFY2(QFile::exists(path), qPrintable(name + " links to a missing page: " + target));
                if (!anchor.isEmpty())
                    QVERIFY2(hasAnchor(path, anchor), qPrintable(name + " links to a missing anchor: " + target));
            }
        }
    }

    void everyRibbonCommandOpensItsDescription()
    {
        start();
        const QHash<int, QString>& topics = HelpViewer::topicPages();
        QVERIFY(!topics.isEmpty());
        const RibbonBar* ribbon = m_main->commandBars()->ribbonBar();
        // A ribbon tab has a page of its own, numbered by adding its id to RibbonOffset. The
        // commands below are keyed with the same offset, but they lead to an anchor within a page.
        for (const RibbonTab* tab : ribbon->tabs())
            QVERIFY2(QFile::exists(SourcePages + QString("/%1.html").arg(HelpContexts::RibbonOffset + tab->id())),
                     qPrintable(tab->caption()));
        for (auto it = topics.begin(); it != topics.end(); ++it) {
            const QString page = HelpViewer::pageFor(m_folder->file("help"), it.key());
            // A topic that ends at the contents page counts as a failure, since the user would not
            // see the description of the command.
            QVERIFY2(page != installed("index.html"), qPrintable(QString("command %1").arg(it.key() - 65536)));
            // Each command topic must carry an anchor. Without a '#' the second part is empty, and
            // the search would be for an empty name or id.
            QVERIFY2(hasAnchor(page.section('#', 0, 0), page.section('#', 1)), qPrintable(page));
        }
        // Save stands in the File group of the Survey Report tab.
        QCOMPARE(topics.value(HelpContexts::RibbonOffset + Cmd::Save), QString("66557.html#c57603"));
        QVERIFY(topics.contains(HelpContexts::RibbonOffset + Cmd::StyleBlack)); // in the Options menu
        QVERIFY(topics.contains(HelpContexts::RibbonOffset + Cmd::Exit));       // in the program menu
        // The loop above checks only where topics point. This goes the whole way, from the control
        // on the ribbon through helpKey() to the page shown, including the anchor.
        m_main->helpKey(m_main->ribbon()->controlWidget(Cmd::Save));
        QCOMPARE(HelpViewer::lastShownPage(), installed("66557.html#c57603"));
    }

    void f1InAMasterDialogOpensItsPage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("company tab") << 0 << "133.html";
        QTest::newRow("office tab") << 1 << "13.html";
    }
    void f1InAMasterDialogOpensItsPage()
    {
        QFETCH(int, tab);
        QFETCH(QString, page);
        start();
        // A local object with m_main as its parent: it is destroyed when the function ends and
        // leaves the parent's list of children, before cleanup() runs.
        Compbrch dialog(m_main);
        dialog.show();
        dialog.C1Tab1()->setCurrentIndex(tab);
        pressF1(&dialog);
        QCOMPARE(HelpViewer::lastShownPage(), installed(page));
    }

    void f1InEachKindOfDialogOpensItsPage_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("page");
        QTest::newRow("place of survey") << "PlaceofMaster" << "201.html";
        QTest::newRow("make model") << "MakeModel" << "202.html";
        QTest::newRow("settings") << "Settings" << "210.html";
        QTest::newRow("auto-correct") << "Autocorrect" << "211.html";
        QTest::newRow("about") << "About" << "212.html";
        QTest::newRow("reminders") << "Reminder" << "231.html";
    }
    void f1InEachKindOfDialogOpensItsPage()
    {
        QFETCH(QString, which);
        QFETCH(QString, page);
        start();
        std::unique_ptr<QDialog> dialog;
        // A name that matches no branch ends up as About, so a new data row needs a branch here
        // too. Without one it would be compared with the page of the wrong dialog.
        if (which == "PlaceofMaster")
            dialog = std::make_unique<PlaceofMaster>(m_main);
        else if (which == "MakeModel")
            dialog = std::make_unique<MakeModel>(m_main);
        else if (which == "Settings")
            dialog = std::make_unique<Settings>(m_main);
        else if (which == "Autocorrect")
            dialog = std::make_unique<Autocorrect>(m_main);
        else if (which == "Reminder")
            dialog = std::make_unique<Reminder>(m_main);
        else
            dialog = std::make_unique<About>(m_main);
        dialog->open(); // modal, as the ribbon opens it
        pressF1(dialog.get());
        QCOMPARE(HelpViewer::lastShownPage(), installed(page));
        // The help stands on the modal dialog, so that it is not blocked by it.
        auto* help = dialog->findChild<QWidget*>("HelpWindow");
        // The search covers only what lies below the dialog, so finding the window shows that it
        // has the dialog as an ancestor and not just the main window.
        QVERIFY(help);
        QVERIFY(help->isVisible());
    }

    // The windows that tools and reports open: each F1 opens the page that names it.
    void f1InEveryToolWindowOpensItsPage_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("backup") << "BackupDatabase" << "234.html" << "Database Backup";
        QTest::newRow("data conversion") << "FrmDataConversion" << "235.html" << "Data Conversion";
        QTest::newRow("estimate import") << "ImportEstimate" << "237.html" << "Import Estimate Editor";
        QTest::newRow("assessment window") << "FrmAssesessment" << "239.html" << "Assessment window";
        QTest::newRow("loss formats") << "Totalloss" << "240.html" << "Total loss format design";
        QTest::newRow("photo browser") << "PhotoBrowser" << "241.html" << "Photo Browser";
        QTest::newRow("photo compare") << "PhotoCompare" << "242.html" << "Photo Compare";
        QTest::newRow("photo preview") << "PhotoPreview" << "243.html" << "Photo Preview";
        QTest::newRow("photo rotate") << "PhotoRotate" << "244.html" << "Photo Rotate";
        QTest::newRow("print preview") << "PrintPreview" << "245.html" << "Print Preview";
        QTest::newRow("motor print preview") << "PrintPreviewMotor" << "247.html" << "Print Preview of a motor report";
        QTest::newRow("find and replace") << "FindReplaceDialog" << "246.html" << "Find and Replace";
    }
    void f1InEveryToolWindowOpensItsPage()
    {
        QFETCH(QString, which);
        QFETCH(QString, page);
        QFETCH(QString, title);
        start();
        // Held as a plain QWidget so that dialogs and other windows can share one path. As in the
        // test above, the last branch takes every name that was not matched.
        std::unique_ptr<QWidget> window;
        if (which == "BackupDatabase")
            window = std::make_unique<BackupDatabase>(m_main);
        else if (which == "FrmDataConversion")
            window = std::make_unique<FrmDataConversion>(*m_main);
        else if (which == "ImportEstimate")
            window = std::make_unique<ImportEstimate>(m_main);
        else if (which == "FrmAssesessment")
            window = std::make_unique<FrmAssesessment>(m_main);
        else if (which == "Totalloss")
            window = std::make_unique<Totalloss>(m_main);
        else if (which == "PhotoBrowser")
            window = std::make_unique<PhotoBrowser>(m_main);
        else if (which == "PhotoCompare")
            window = std::make_unique<PhotoCompare>(m_main);
        else if (which == "PhotoPreview")
            window = std::make_unique<PhotoPreview>(m_main);
        else if (which == "PhotoRotate")
            window = std::make_unique<PhotoRotate>(m_main);
        else if (which == "PrintPreview")
            window = std::make_unique<PrintPreview>(m_main);
        else if (which == "PrintPreviewMotor")
            window = std::make_unique<PrintPreviewMotor>(m_main);
        else
            window = std::make_unique<FindReplaceDialog>(m_main);
        // Dialogs are opened modal, but open() returns at once, unlike exec(), so the test can go
        // on to press the key.
        if (auto* dialog = qobject_cast<QDialog*>(window.get()))
            dialog->open();
        else
            window->show();
        pressF1(window.get());
        QCOMPARE(HelpViewer::lastShownPage(), installed(page));
        // The right number alone does not show that the page is about this window, so its title is
        // compared as well. For the backup window, 234.html must carry the title "Database
        // Backup".
        QCOMPARE(pageTitle(installed(page)), title);
    }

    // A command the ribbon offers with an action is never called unavailable on a page.
    void noPageCallsAWorkingCommandUnavailable()
    {
        start();
        // Reads a command row of a page: in name="c57603">Save</a></td><td>Not available, the
        // first group is 57603 and the second is the text up to the next tag. Rows written in
        // another form do not match and are passed over, so a change to the table markup must be
        // followed here.
        static const QRegularExpression row(
            QStringLiteral("name=\"c(\\d+)\">[^<]*</a></td><td>([^<]*)"));
        const QStringList pages = QDir(SourcePages).entryList({QStringLiteral("*.html")});
        QVERIFY(!pages.isEmpty());
        for (const QString& name : pages) {
            const QString text = fileText(SourcePages + "/" + name);
            for (auto it = row.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // Only one direction is checked. A command with an action must not be called
                // unavailable, but one without an action may be described in any way.
                if (m.captured(2).contains(QStringLiteral("Not available")))
                    QVERIFY2(!m_main->dispatcher().hasAction(m.captured(1).toInt()),
                             qPrintable(name + " calls command " + m.captured(1) + " unavailable"));
            }
        }
    }

    void helpCommandsOpenTheirPages()
    {
        // Content's acts as the F1 key: the active window's page, the main window's without one.
        start();
        // The pane has a page of its own, 215.html, so the focus must not be there when the main
        // window's page is expected.
        leaveThePane();
        m_main->dispatcher().execute(Cmd::Contents);
        QCOMPARE(HelpViewer::lastShownPage(), installed("139.html"));
        m_main->dispatcher().execute(Cmd::ContextHelp);
        QCOMPARE(HelpViewer::lastShownPage(), installed("139.html"));
        openChild<spotFinalseating>();
        // The order of the two commands is the reverse of that above. ContextHelp must now change
        // the page from 139.html to 216.html, whereas before it only had to leave the same page
        // showing.
        m_main->dispatcher().execute(Cmd::ContextHelp);
        QCOMPARE(HelpViewer::lastShownPage(), installed("216.html"));
        m_main->dispatcher().execute(Cmd::Contents);
        QCOMPARE(HelpViewer::lastShownPage(), installed("216.html"));
    }

    void f1InAChildWindowOpensItsPage()
    {
        start();
        auto* child = openChild<spotFinalseating>();
        auto* tabs = child->findChild<QTabWidget*>();
        QVERIFY(tabs);
        QCursor::setPos(child->mapToGlobal(child->rect().center())); // not over the ribbon
        // Used for both presses, because each one opens the help and moves the focus away. The
        // focus changes through events, so it is polled for. A QTabWidget passes its focus to its
        // tab bar, which is why a widget below tabs is expected and not tabs itself.
        const auto pressF1InTabs = [&] {
            m_main->activateWindow(); // the help window took the focus
            tabs->setFocus();
            QTRY_VERIFY(tabs->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        };
        pressF1InTabs();
        QCOMPARE(HelpViewer::lastShownPage(), installed("216.html"));
        // A tab strip that sets a context of its own comes first, as the report windows' tabs do.
        tabs->setProperty("HelpContextID", int(HelpContexts::OfficeTab));
        pressF1InTabs();
        // Only the property differs between the two presses, so the change from 216.html to
        // 13.html shows that the tab widget is asked before the window.
        QCOMPARE(HelpViewer::lastShownPage(), installed("13.html"));
    }

    void f1InAReportWindowOpensThePageOfItsTab_data()
    {
        // The command opens the report window, the tab is given by its caption without the
        // ampersand, and the page is the one that F1 must then show.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("final, first tab") << int(Cmd::NewFinal) << "Final" << "111.html";
        QTest::newRow("final assessment") << int(Cmd::NewFinal) << "Assessment" << "64.html";
        QTest::newRow("final bill check") << int(Cmd::NewFinal) << "Bill Check" << "66.html";
        QTest::newRow("final letter") << int(Cmd::NewFinal) << "Attach Letter" << "191.html";
        QTest::newRow("spot, first tab") << int(Cmd::NewSpot) << "Spot" << "171.html";
        QTest::newRow("spot damages") << int(Cmd::NewSpot) << "Spot Damages" << "16.html";
        QTest::newRow("spot photos") << int(Cmd::NewSpot) << "Attach Photos" << "27.html";
        QTest::newRow("spot bill") << int(Cmd::NewSpot) << "Survey Bill" << "2.html";
        // The miscellaneous window as it opens shows the page of its activation, a tab switched to its own.
        QTest::newRow("miscellaneous, as it opens") << int(Cmd::NewMiscellaneous) << "Miscellaneous" << "95.html";
        QTest::newRow("miscellaneous narrative") << int(Cmd::NewMiscellaneous) << "Continue Sheet 2" << "82.html";
        QTest::newRow("engineering, as it opens") << int(Cmd::NewEngineering) << "Engineering" << "122.html";
        QTest::newRow("engineering remark") << int(Cmd::NewEngineering) << "Remark" << "80.html";
        QTest::newRow("fire assessment") << int(Cmd::NewFire) << "Assessment" << "87.html";
    }
    void f1InAReportWindowOpensThePageOfItsTab()
    {
        QFETCH(int, command);
        QFETCH(QString, tab);
        QFETCH(QString, page);
        start();
        m_main->dispatcher().execute(command);
        QWidget* report = m_main->activeChild();
        QVERIFY(report);
        auto* tabs = report->findChild<QTabWidget*>("C1Tab1");
        QVERIFY(tabs);
        QTabBar* bar = tabs->tabBar();
        // Stays at -1 when no visible tab has the caption, and the check below then fails with
        // that caption. Hidden tabs are passed over, since a user could not reach them.
        int index = -1;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && bar->tabText(i).remove('&') == tab)
                index = i;
        QVERIFY2(index >= 0, qPrintable(tab));
        QCursor::setPos(report->mapToGlobal(report->rect().center())); // not over the ribbon
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        bar->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), bar);
        // To the tab with the arrow keys, as a user can.
        for (int i = 0; i < bar->count() && bar->currentIndex() != index; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
        // The key presses are limited to the number of tabs, so a tab that cannot be reached ends
        // the loop and fails here. For a first tab no key is sent at all, and the row then checks
        // the context that the window has as it opens.
        QCOMPARE(tabs->currentIndex(), index);
        m_main->activateWindow(); // a tab's work may have shown a message
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        bar->setFocus();
        // Looser than the wait before the arrow keys: the focus may be on the bar or on any other
        // widget in the report, and F1 goes to whichever has it.
        QTRY_VERIFY(report->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(HelpViewer::lastShownPage(), installed(page));
    }

    void f1InThePaneOpensThePanePage()
    {
        start();
        auto* list = m_main->pane()->findChild<QWidget*>("vfg");
        QVERIFY(list);
        // A widget with a focus proxy passes the focus on to it, so the proxy is addressed
        // directly where there is one.
        QWidget* focus = list->focusProxy() ? list->focusProxy() : list;
        focus->setFocus();
        QTRY_VERIFY(m_main->pane()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(HelpViewer::lastShownPage(), installed("215.html"));
    }
};

// Creates the QApplication and runs the private slots as tests. The class is declared with
// Q_OBJECT in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
