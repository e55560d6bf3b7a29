/*
 * Builds the pane of recent reports and reopens a report from it. The constructor lays out a title
 * button, the grid and the quick buttons, connects them, and fills the grid from the recent-list
 * file. A click on a row leads to openRow(), which takes the transaction number from column 0,
 * looks up the report's kind in the database, and sets the shared CurTransactionno and
 * ReportTypeNo before it calls MainMenu::Show_report(). The quick buttons run dispatcher commands,
 * except Help, Open, Close and the spot-final setting, which act directly.
 */
#include "app/frmPane.h"

#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/OpenRepor.h"
#include "app/RecentList.h"
#include "app/ReportKinds.h"
#include "app/ReportOpening.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"

#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

// A function-local static is made on first use, so setSpotFinalSetting() works before any pane
// exists, and all panes share the one opener.
frmPane::WindowOpener& spotFinalSetting()
{
    static frmPane::WindowOpener opener;
    return opener;
}

const QString errorOpen = QStringLiteral("Error open");
constexpr int InsuredCol = 6;
constexpr int MinInsuredTwips = 600; // the column takes the rest of the pane's width

} // namespace

// A pane already built enables its button at the next updateButtons(), which showEvent() calls
// too.
void frmPane::setSpotFinalSetting(WindowOpener opener)
{
    spotFinalSetting() = std::move(opener);
}

frmPane::frmPane(MainMenu& main, QWidget* parent) : QWidget(parent), m_main(main), m_vfg(new VeskGrid(this))
{
    setObjectName(QStringLiteral("frmPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);

    // The title strip; it does nothing.
    auto* title = new QPushButton(QStringLiteral("My Recent Survey Reports"), this);
    title->setObjectName(QStringLiteral("PushButton1"));
    title->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(title);

    m_vfg->setObjectName(QStringLiteral("vfg"));
    m_vfg->setEditable(false);
    m_vfg->setCols(RecentList::Cols);
    m_vfg->setFixedCols(1);
    m_vfg->setFixedRows(1);
    m_vfg->setRows(1);
    // Widths and headings are matched by column number. The order is tied to the entries that
    // RecentList loads: openRow() reads the transaction number from column 0, and fitColumns()
    // hides and stretches columns by number.
    static constexpr int widths[RecentList::Cols] = {420, 1245, 1785, 1035, 1440, 1140, 1410};
    const QStringList heads{"Trans. No.", "Ref. No.", "Policy No.", "Claim No.", "Survey Type", "Report Date", "Insured"};
    for (int c = 0; c < RecentList::Cols; ++c) {
        m_vfg->setTextMatrix(0, c, heads.at(c));
        m_vfg->setColWidth(c, widths[c]);
    }
    layout->addWidget(m_vfg, 1);

    // The first argument is the key by which button() finds the widget. A caption can change
    // freely; a changed name must also change in the connections below and in updateButtons().
    addButton(QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("open a help file documet"));
    addButton(QStringLiteral("Open"), QStringLiteral("Open"), QStringLiteral("Open the existing document"));
    addButton(QStringLiteral("PushButton2"), QStringLiteral("Database Backup"), QStringLiteral("Backup all survey report"));
    addButton(QStringLiteral("PushButton4"), QStringLiteral("Spot Final Setting"), {});
    addButton(QStringLiteral("PushButton3"), QStringLiteral("Report Submission"), {});
    addButton(QStringLiteral("PushButton5"), QStringLiteral("Bill receipt"), {});
    addButton(QStringLiteral("Command1"), QStringLiteral("Outstanding Bill"), {});
    addButton(QStringLiteral("Close"), QStringLiteral("Close"), QStringLiteral("close the existing document"));
    // addButton() only creates and collects the buttons; they enter the layout here, in the order
    // of creation, under the grid, whose stretch of 1 takes the spare height.
    for (QPushButton* b : m_buttons)
        layout->addWidget(b);

    connect(button("Help"), &QPushButton::clicked, this, [this] { m_main.helpKey(nullptr); });
    connect(button("Open"), &QPushButton::clicked, this, &frmPane::openFromWindow);
    connect(button("PushButton2"), &QPushButton::clicked, this, [this] { runCommand(Cmd::DatabaseBackup); });
    connect(button("PushButton4"), &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so the opener is tested here as well as in
        // updateButtons().
        if (spotFinalSetting())
            spotFinalSetting()(m_main);
    });
    connect(button("PushButton3"), &QPushButton::clicked, this, [this] { runCommand(Cmd::ReportSubmission); });
    connect(button("PushButton5"), &QPushButton::clicked, this, [this] { runCommand(Cmd::ReceiptForm); });
    connect(button("Command1"), &QPushButton::clicked, this, [this] { runCommand(Cmd::OutstandingBill); });
    connect(button("Close"), &QPushButton::clicked, this, [this] {
        if (QDockWidget* pane = m_main.Pane1())
            pane->close();
    });
    connect(m_vfg, &VeskGrid::clicked, this, [this](int row, int) { openRow(row); });
    connect(m_vfg, &VeskGrid::doubleClicked, this, [this](int row, int) { openRow(row); }); // Enter too
    connect(m_vfg, &VeskGrid::mouseMoved, this,
            [this](int row, int) { m_vfg->setToolTipText(RecentList::entryDetails(*m_vfg, row)); });

    // Load: the headings, then the reports of the recent list of the file.
    RecentList::load(*m_vfg, RecentList::filePath());
    // Empty entries go before the columns are measured, so that the widths fit the rows that stay.
    RecentList::dropEmptyEntries(*m_vfg);
    fitColumns();
    updateButtons();
}

void frmPane::fitColumns()
{
    // The number and the report number whole, the insured in the rest of the width.
    for (int c : {2, 3, 4, 5})
        m_vfg->setColHidden(c, true);
    m_vfg->autoSizeColumns();
    // Comes after autoSizeColumns(), which could otherwise leave the column as wide as its longest
    // text. From this small base the stretched last section fills the pane, and a longer name ends
    // in an ellipsis.
    m_vfg->setColWidth(InsuredCol, MinInsuredTwips);
    m_vfg->view()->horizontalHeader()->setStretchLastSection(true);
    m_vfg->view()->setTextElideMode(Qt::ElideRight);
}

QPushButton* frmPane::addButton(const QString& name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setMinimumHeight(26);
    m_buttons << b;
    return b;
}

// Gives null for an unknown name. The connections and updateButtons() use the result directly, so
// their names must match those passed to addButton().
QPushButton* frmPane::button(const QString& name) const
{
    for (QPushButton* b : m_buttons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void frmPane::updateButtons()
{
    const CommandDispatcher& dispatcher = m_main.dispatcher();
    button("PushButton2")->setEnabled(dispatcher.hasAction(Cmd::DatabaseBackup));
    button("PushButton4")->setEnabled(bool(spotFinalSetting()));
    button("PushButton3")->setEnabled(dispatcher.hasAction(Cmd::ReportSubmission));
    button("PushButton5")->setEnabled(dispatcher.hasAction(Cmd::ReceiptForm));
    button("Command1")->setEnabled(dispatcher.hasAction(Cmd::OutstandingBill));
}

// The buttons are refreshed at each show because a window may have been registered after the pane
// was built.
void frmPane::showEvent(QShowEvent* event)
{
    updateButtons();
    QWidget::showEvent(event);
}

void frmPane::runCommand(int id)
{
    m_main.dispatcher().execute(id);
}

void frmPane::openFromWindow()
{
    const qint32 id = OpenRepor::choose(&m_main);
    // Zero or less means there is no report to open, and the current one stays as it is.
    if (id > 0)
        m_main.Show_report(id);
}

void frmPane::openRow(int row)
{
    // Row 0 holds the headings: in a grid of 4 rows, only rows 1 to 3 can be reports. A grid with
    // headings alone has rows() equal to 1 and lets no row through.
    if (row < 1 || row >= m_vfg->rows())
        return;
    // toInt() gives 0 for an empty or non-numeric cell, so 0 stands for no report.
    const qint32 number = m_vfg->textMatrix(row, 0).toInt();
    if (number == 0)
        return;
    runGuarded(errorOpen, nullptr, [&] {
        // Both refusals below put this shared number back to 0, so that it does not go on naming a
        // report that was not opened.
        CurTransactionno = number;
        Recordset rs;
        Rssetopen(rs,
                  QStringLiteral("SELECT PolicyHeading.Shiftto FROM PolicyMaster INNER JOIN PolicyHeading "
                                 "ON PolicyMaster.PolicyCode = PolicyHeading.PolicyCode "
                                 "WHERE PolicyMaster.Transactionno = ?"),
                  {number});
        if (rs.recordCount() < 1) {
            // The report is gone: its entry goes from the list and the file.
            CurTransactionno = 0;
            messageBox(QStringLiteral("Record not found in register!"), errorOpen, MsgIcon::Exclamation);
            RecentList::drop(*m_vfg, number);
            RecentList::dropEmptyEntries(*m_vfg);
            m_main.dropRecent(number);
            return;
        }
        rs.moveFirst();
        const QString kind = rs.text(QStringLiteral("Shiftto"));
        const std::optional<int> typeNo = ReportKinds::typeNoOfHeadingKind(kind);
        // Two tests fill this text: the kind has no type number, or it has one but no window to
        // show it. Empty text after both means the report can be opened.
        QString why;
        if (!typeNo)
            why = QStringLiteral("Reports of the kind %1 cannot be opened: this version has no window for them.")
                      .arg(kind.isEmpty() ? QStringLiteral("(none)") : kind);
        else
            why = ReportOpening::missingWindowMessage(kind);
        if (!why.isEmpty()) {
            CurTransactionno = 0;
            messageBox(why, errorOpen, MsgIcon::Exclamation);
            return;
        }
        // typeNo has a value here, since the case without one has filled the text above and
        // returned. The type is set before Show_report(), as the transaction number was, so both
        // are current when the report opens.
        ReportTypeNo = *typeNo;
        qint32 tranno = number;
        m_main.Show_report(tranno);
        m_main.GetRecentdata();
    });
}

} // namespace vesk
