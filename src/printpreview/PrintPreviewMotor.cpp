/*
 * Shows the four printouts of a motor report on tabs, each with its own viewer and layout, in a
 * window built anew for each showing. Form_Load reads the heading, fills and preselects the layout
 * lists and loads all four pages; pageSwitch then makes one of them current. The tab index also
 * serves as the index into viewers, layouts and, for the first three pages, lists, so their orders
 * must agree. m_current is the viewer the shared commands act on, and PreviewReport follows the
 * tab in front. m_loading holds back the change signals until the load is complete.
 */
#include "printpreview/PrintPreviewMotor.h"

#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "common/KeyHandling.h"
#include "common/PrintState.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/ui/DropDownStyle.h"
#include "platform/ui/FirstFieldFocus.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/UnavailableLayout.h"
#include "printpreview/LayoutChoice.h"
#include "printpreview/PreviewChrome.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PreviewWiring.h"
#include "settings/PolicyHeading.h"
#include "settings/ReportHed.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vesk {

using namespace PreviewCmd;

namespace {

const QString OpenReportError = QStringLiteral("Error open report");

} // namespace

PrintPreviewMotor::PrintPreviewMotor(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Preview"));
    m_chrome = std::make_unique<PreviewChrome>(*this, PreviewRibbonKind::Motor, [this] { return m_current; });
    m_chrome->setTransactionno([this] { return m_transactionno; });
    connect(m_chrome->bars(), &CommandBars::executed, this, [this](CommandControl* c) { execute(c->id(), c); });
    // Must run before the rows below are put together, as it creates the lists, the button, the
    // page box and the tabs they place. Adding these to the layouts makes them children of the
    // client area.
    buildClient();

    QHBoxLayout* controls = m_chrome->controls();
    controls->addWidget(m_formatLabel);
    for (QComboBox* combo : m_combos)
        controls->addWidget(combo);
    controls->addWidget(m_default);
    const char* navigation[] = {"&F", "&P", "&N", "&Last"};
    // Runs parallel to the captions: button 0 "&F" sends FirstPage, button 3 "&Last" sends
    // LastPage.
    const int commands[] = {FirstPage, PreviousPage, NextPage, LastPage};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(navigation[i]), m_chrome->client());
        button->setObjectName(QStringLiteral("Navigation%1").arg(i));
        button->setMaximumWidth(60);
        // The id is copied into the lambda, because the array is gone once the constructor
        // returns.
        connect(button, &QPushButton::clicked, this, [this, id = commands[i]] { execute(id); });
        controls->addWidget(button);
    }
    controls->addWidget(new QLabel(QStringLiteral("Page no."), m_chrome->client()));
    controls->addWidget(m_pageBox);
    controls->addStretch(1);
    m_chrome->pages()->addWidget(m_tabs, 1);
}

PrintPreviewMotor::~PrintPreviewMotor() = default;

CommandBars* PrintPreviewMotor::commandBars() const
{
    return m_chrome->bars();
}

PreviewZoom* PrintPreviewMotor::zoom() const
{
    return m_chrome->zoom();
}

void PrintPreviewMotor::buildClient()
{
    m_tabs = new QTabWidget(this);
    const char* captions[] = {"Final", "BillCheck", "Survey Bill", "Covering Letter"};
    for (int page = 0; page < 4; ++page) {
        m_viewers[size_t(page)] = new report::ReportViewer(m_tabs);
        FirstFieldFocus::keepsFocus(*m_viewers[size_t(page)]);
        m_tabs->addTab(m_viewers[size_t(page)], QString::fromLatin1(captions[page]));
    }
    m_formatLabel = new QLabel(QStringLiteral("Report Format"), this);
    const char* names[] = {"Combo1", "Combo2", "Combo3"};
    for (int page = 0; page < 3; ++page) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(names[page]));
        combo->setMinimumWidth(200);
        DropDownStyle::apply(*combo);
        combo->hide();
        // The page number is captured by value, so that each list reports its own page.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, page] { comboPicked(page); });
        m_combos[size_t(page)] = combo;
    }
    m_default = new QPushButton(QStringLiteral("Set &Default Print Format"), this);
    connect(m_default, &QPushButton::clicked, this, [this] { setDefault(); });
    m_pageBox = new QLineEdit(this);
    m_pageBox->setObjectName(QStringLiteral("pagenos"));
    m_pageBox->setFixedWidth(50);
    m_pageBox->installEventFilter(this);
    // Connected after the tabs are added, since the first addTab already changes the current index
    // from -1 to 0 and no viewer should be made current then.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (!m_loading)
            pageSwitch(page);
    });
}

void PrintPreviewMotor::showModal(QWidget* parent)
{
    // The window lives on the stack for one showing. If Form_Load throws, it is destroyed without
    // having been shown, and the exception goes to the caller.
    PrintPreviewMotor window(parent);
    window.Form_Load();
    if (window.m_current)
        window.m_current->setFocus(); // the pages, not a box of the ribbon
    window.exec();
}

QComboBox* PrintPreviewMotor::combo(int page) const
{
    return page >= 0 && page < 3 ? m_combos[size_t(page)] : nullptr;
}

bool PrintPreviewMotor::isFinalKind() const
{
    // The comparison is exact and case-sensitive, and valid only once the heading is read. Any
    // other value, an empty one included, makes this the SPOT kind.
    return m_heading.shiftto == QLatin1String("MOT");
}

void PrintPreviewMotor::Form_Load()
{
    m_transactionno = PrintTransactionno;
    for (QComboBox* combo : m_combos)
        combo->hide();
    // Stays set while the lists are filled and the tab is chosen. Otherwise each of those changes
    // would start a load or a page switch of its own.
    m_loading = true;
    m_heading = PreviewHeadingStore::read(m_transactionno);
    // Without a heading neither the kind of report nor its layouts are known, so the load ends
    // here, before any page is touched.
    if (!m_heading.found)
        throw VeskError(ErrNo::NoCurrentRecord, QStringLiteral("No current record."));
    setWindowTitle(QStringLiteral("Print Preview ") + m_heading.reporttext);
    fillLists();
    preselectDefaults();
    // A start tab outside 0 to 3 falls back to 0; a value of 5, for example, opens the first tab.
    const int start = PrintStartTab >= 0 && PrintStartTab < 4 ? PrintStartTab : 0;
    m_tabs->setCurrentIndex(start);
    loadReportPage();
    // These loads are not guarded here, so an exception from one of them ends Form_Load. The steps
    // of loadReportPage above catch their own.
    loadPage(BillCheckPage);
    loadPage(FeeBillPage);
    loadPage(LetterPage);
    m_tabs->setTabText(ReportPage, isFinalKind() ? QStringLiteral("FINAL") : QStringLiteral("SPOT"));
    for (report::ReportViewer* viewer : m_viewers)
        viewer->zoom(100);
    m_loading = false;
    // Needed even when the tab has not changed: the signal was held back, so m_current is not set
    // yet, and PreviewReport still points to the layout loaded last. A disabled current tab gives
    // way to ReportPage.
    pageSwitch(m_tabs->isTabEnabled(m_tabs->currentIndex()) ? m_tabs->currentIndex() : ReportPage);
    QApplication::restoreOverrideCursor();
    updatePageBox();
}

void PrintPreviewMotor::fillLists()
{
    // The first entry added to an empty list becomes the selection and fires a change signal, so
    // this runs only while m_loading is set. preselectDefaults then replaces that selection.
    m_combos[0]->clear();
    m_combos[0]->addItems(LayoutChoice::reportEntries(isFinalKind()));
    m_combos[1]->clear();
    m_combos[1]->addItems(LayoutChoice::billCheckEntries());
    m_combos[2]->clear();
    m_combos[2]->addItems(LayoutChoice::feeBillEntries());
}

void PrintPreviewMotor::preselectDefaults()
{
    const QVariant stored[] = {m_heading.reportFormat1, m_heading.reportFormat2, m_heading.billFormat};
    for (int page = 0; page < 3; ++page) {
        const int index = LayoutChoice::storedIndex(stored[page]);
        QComboBox* combo = m_combos[size_t(page)];
        // A stored index outside the list selects nothing. With four entries a stored 3 picks the
        // last one, while 4 gives -1.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

void PrintPreviewMotor::prepare(report::Report& layout, const QString& selection, bool fonts)
{
    if (isUnavailableLayout(layout))
        return;
    SetreporLoc(layout);
    if (fonts)
        ApplyReportFonts(layout, m_heading.policyCode);
    layout.discardSavedData();
    layout.setRecordSelectionFormula(selection);
    layout.readRecords();
}

void PrintPreviewMotor::showOnPage(int page, report::Report& layout)
{
    report::ReportViewer* viewer = m_viewers[size_t(page)];
    viewer->setReportSource(&layout);
    viewer->viewReport();
    // Every load moves PreviewReport to its own layout, even for a tab that is not in front;
    // Form_Load and comboPicked set it right afterwards.
    PreviewReport = &layout;
}

// Loads the first page by the text of its list, and by the kind of report. With no layout name,
// the final kind empties the viewer and forgets the layout, while the other kind keeps what is
// shown. The other kind has the bill check tab disabled on both ways out.
void PrintPreviewMotor::loadReportPage()
{
    const QString name = LayoutChoice::reportLayout(isFinalKind(), m_combos[0]->currentText());
    if (isFinalKind()) {
        m_layouts[ReportPage] = nullptr;
        if (name.isEmpty()) {
            m_viewers[ReportPage]->setReportSource(nullptr);
            return;
        }
    } else if (name.isEmpty()) {
        m_tabs->setTabEnabled(BillCheckPage, false);
        return;
    }
    report::Report& layout = layoutOrUnavailable(name);
    // Recorded before the guarded steps, so the layout counts as this page's even when one of them
    // fails.
    m_layouts[ReportPage] = &layout;
    const QString selection = LayoutChoice::reportSelection(m_transactionno);
    if (isUnavailableLayout(layout)) {
        runGuarded(OpenReportError, this, [&] { showOnPage(ReportPage, layout); });
    } else {
        // Each step has its own guard, so a failure in one, such as the fonts, does not keep the
        // later ones from running and the page from being shown.
        runGuarded(OpenReportError, this, [&] { SetreporLoc(layout); });
        runGuarded(OpenReportError, this, [&] { ApplyReportFonts(layout, m_heading.policyCode); });
        runGuarded(OpenReportError, this, [&] { layout.discardSavedData(); });
        runGuarded(OpenReportError, this, [&] { layout.setRecordSelectionFormula(selection); });
        runGuarded(OpenReportError, this, [&] { layout.readRecords(); });
        runGuarded(OpenReportError, this, [&] { showOnPage(ReportPage, layout); });
    }
    if (!isFinalKind())
        m_tabs->setTabEnabled(BillCheckPage, false);
}

// Loads one page by its tab index. The bill check and the fee bill choose their layout by list
// index, the letter has a single layout and is selected by PrintLetterId instead of the report's
// number. Without a layout name the page stays as it was.
void PrintPreviewMotor::loadPage(int page)
{
    if (page == ReportPage) {
        loadReportPage();
        return;
    }
    QString name;
    QString selection = LayoutChoice::reportSelection(m_transactionno);
    if (page == BillCheckPage)
        name = LayoutChoice::billCheckLayout(m_combos[1]->currentIndex());
    else if (page == FeeBillPage)
        name = LayoutChoice::feeBillLayout(m_combos[2]->currentIndex());
    else {
        name = LayoutChoice::letterLayout();
        selection = LayoutChoice::letterSelection(PrintLetterId);
    }
    if (name.isEmpty())
        return;
    report::Report& layout = layoutOrUnavailable(name);
    m_layouts[size_t(page)] = &layout;
    // No heading fonts for these pages; ApplyReportFonts is called for the report page's layout,
    // on loading and on Refresh.
    prepare(layout, selection, false);
    showOnPage(page, layout);
}

void PrintPreviewMotor::pageSwitch(int page)
{
    for (QComboBox* combo : m_combos)
        combo->hide();
    // Cleared first, so that an index with no page, such as -1 from an empty tab widget, leaves no
    // viewer for the commands to act on.
    m_current = nullptr;
    if (page >= 0 && page < 3) {
        m_combos[size_t(page)]->show();
        m_current = m_viewers[size_t(page)];
        // May be null when the page has no layout loaded.
        PreviewReport = m_layouts[size_t(page)];
        m_default->show();
    } else if (page == LetterPage) {
        m_current = m_viewers[LetterPage];
        PreviewReport = m_layouts[LetterPage];
        // The letter has no list to choose from, so there is no default to store.
        m_default->hide();
    }
    m_formatLabel->setVisible(page >= 0 && page < 3);
    updatePageBox();
}

void PrintPreviewMotor::updatePageBox()
{
    // Shows 0 when no viewer is current.
    m_pageBox->setText(QString::number(m_current ? m_current->currentPageNumber() : 0));
}

void PrintPreviewMotor::comboPicked(int page)
{
    if (m_loading)
        return;
    QComboBox* combo = m_combos[size_t(page)];
    // Disabled during the load, so that a second pick cannot start another load if events are
    // handled meanwhile.
    combo->setEnabled(false);
    if (page == ReportPage)
        loadReportPage();
    else
        runGuarded(OpenReportError, this, [&] { loadPage(page); });
    combo->setEnabled(true);
    // Set again from m_layouts because showOnPage does not run when the report page has no layout:
    // for the final kind the entry is then null, and PreviewReport must not keep the former
    // layout.
    if (m_tabs->currentIndex() == page)
        PreviewReport = m_layouts[size_t(page)];
    updatePageBox();
}

void PrintPreviewMotor::setDefault()
{
    const int page = m_tabs->currentIndex();
    // Tab 3, the letter, has no column in the heading. A list without a selection needs no check
    // here, as writeDefault ignores -1.
    if (m_heading.policyCode == 0 || page < 0 || page > 2)
        return;
    const PreviewHeadingStore::DefaultField fields[] = {PreviewHeadingStore::DefaultField::ReportFormat1,
                                                        PreviewHeadingStore::DefaultField::ReportFormat2,
                                                        PreviewHeadingStore::DefaultField::BillFormat};
    runGuarded(QStringLiteral("Error print "), this, [&] {
        // On tab 1 with the third entry selected, this stores 2 in ReportFormat2.
        PreviewHeadingStore::writeDefault(m_heading.policyCode, fields[page], m_combos[size_t(page)]->currentIndex());
    });
}

void PrintPreviewMotor::execute(int id, CommandControl* control)
{
    // The shared commands come first. The page box is updated after each of them, which covers the
    // page moves from the ribbon as well as from the four buttons.
    if (m_chrome->execute(id, control)) {
        updatePageBox();
        return;
    }
    const auto step = [](auto&& run) { runLogged(lcReport(), QStringLiteral("PrintPreviewMotor command"), run); };
    // A step of its own, so the pages are still refreshed when the dialog before it ended in an
    // error.
    const auto redraw = [&] {
        step([&] {
            if (!m_current)
                throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
            m_current->refreshReport();
        });
    };
    switch (id) {
    case Close:
        reject();
        break;
    case ReportHeaderFooter:
        // exec returns only when the dialog is closed, so the redraw sees the settings as they
        // were left there.
        step([&] { ReportHed(this).exec(); });
        redraw();
        break;
    case FontSettings:
        step([&] { Settings(this).exec(); });
        redraw();
        break;
    case PreviewCmd::PolicyHeading:
        // Both names are qualified because the command id and the dialog class share the name
        // PolicyHeading, which alone would be ambiguous here.
        step([&] { vesk::PolicyHeading(this).exec(); });
        redraw();
        break;
    case Refresh:
        step([&] {
            // Fonts are applied again to the report page's layout whichever tab is in front, while
            // the redraw refreshes the current viewer only.
            if (m_layouts[ReportPage])
                ApplyReportFonts(*m_layouts[ReportPage], m_heading.policyCode);
        });
        redraw();
        break;
    case ReportSubmission:
        step([&] {
            if (!ShowReportSubmision)
                throw VeskError(ErrNo::MemberNotSupported, QStringLiteral("Object doesn't support this property or method"));
            ShowReportSubmision();
        });
        break;
    default:
        break;
    }
}

bool PrintPreviewMotor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageBox && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys that give no text, such as the arrows, pass untouched. A key with one character
        // goes to NumericKeyAscii, which can set it to 0 to refuse it; returning true then keeps
        // it out of the box.
        if (text.size() == 1) {
            int key = text.at(0).unicode();
            NumericKeyAscii(key);
            if (key == 0)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrintPreviewMotor::done(int result)
{
    // The flag is shared with the other preview window and outlives this one, so it is cleared on
    // every way of closing that goes through done.
    PhotoAttachOn = false;
    QDialog::done(result);
}

void PrintPreviewMotor::SetreporLoc(report::Report& report)
{
    // Both ways of loading, prepare and loadReportPage, call this before they read records, so the
    // tables are located first.
    locateReportTables(report);
}

} // namespace vesk
