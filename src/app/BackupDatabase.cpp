/*
 * Lets the user choose a folder and copies the open database into it while the program goes on
 * answering. The constructor builds the window and proposes a folder; Browse or typing changes the
 * path box, and Ok reads that box and runs the copy, with a callback that moves the progress bar
 * and handles waiting events. Because events are handled in the middle of the copy, m_running
 * guards against both a second start and closing the window. A folder is remembered only after its
 * backup has succeeded.
 */
#include "app/BackupDatabase.h"

#include "app/BackupFolder.h"
#include "common/Connect.h"
#include "common/ErrorReport.h"
#include "common/GuardedStep.h"
#include "platform/db/Connection.h"
#include "platform/db/LogBeside.h"
#include "platform/core/Log.h"
#include "platform/db/OnlineBackup.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SelectOnEntry.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString arrow = QStringLiteral("<---");

QLabel* stepLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

BackupDatabase::BackupDatabase(QWidget* parent)
    : QDialog(parent), m_path(new QLineEdit(this)), m_browse(new QPushButton(QStringLiteral("&Browse..."), this)),
      m_ok(new QPushButton(QStringLiteral("&Ok"), this)), m_cancel(new QPushButton(QStringLiteral("&Cancel"), this)),
      m_progress(new QProgressBar(this)), m_dialog(std::make_unique<CommonDialog>())
{
    setObjectName(QStringLiteral("BackupDatabase"));
    setWindowTitle(QStringLiteral("Survey Report Backup Utility"));

    auto* heading = new QLabel(QStringLiteral("Steps For Database Backup"), this);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_browse->setObjectName(QStringLiteral("Dir1"));
    m_browse->setToolTip(QStringLiteral("  Select the directory where you have to backup your database  "));
    m_path->setObjectName(QStringLiteral("vfg"));
    m_path->setToolTip(QStringLiteral("   Path of your database backup   "));
    m_path->setMinimumWidth(320);
    // The proposed folder is one whole: a folder typed replaces it, however the box is entered.
    SelectOnEntry::attach(*m_path);
    m_ok->setObjectName(QStringLiteral("cmdok"));
    m_ok->setToolTip(QStringLiteral(" Click OK to backup your database "));
    // As the default button it also takes Enter typed in the path box.
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setToolTip(QStringLiteral("  Cancel Database Backup  "));
    m_progress->setObjectName(QStringLiteral("BackupProgress"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setVisible(false);

    auto* steps = new QGridLayout;
    steps->addWidget(m_browse, 0, 0);
    steps->addWidget(new QLabel(arrow, this), 0, 1);
    steps->addWidget(stepLabel(QStringLiteral("Select the directory where you have to backup your database."), this), 0, 2);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Backup Path :"), this));
    pathRow->addWidget(m_path, 1);
    steps->addLayout(pathRow, 1, 0);
    steps->addWidget(new QLabel(arrow, this), 1, 1);
    steps->addWidget(stepLabel(QStringLiteral("Your Backup Location."), this), 1, 2);
    // Spare width goes to the first column, so the path box grows with the window and the arrow
    // column does not.
    steps->setColumnStretch(0, 1);

    auto* source = new QHBoxLayout;
    source->addWidget(new QLabel(QStringLiteral("Your Program Directory :"), this));
    auto* label3 = new QLabel(QDir::toNativeSeparators(defaultDatabasePath()), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setTextInteractionFlags(Qt::TextSelectableByMouse);
    source->addWidget(label3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(steps);
    layout->addLayout(source);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    connect(m_browse, &QPushButton::clicked, this, &BackupDatabase::browse);
    connect(m_ok, &QPushButton::clicked, this, &BackupDatabase::takeBackup);
    connect(m_cancel, &QPushButton::clicked, this, &BackupDatabase::reject);

    // Errors while the window opens leave it on the process's folder.
    runLogged(lcUi(), QStringLiteral("Backup folder"), [&] { m_path->setText(BackupFolder::startFolder()); });
}

// Defined here, where CommonDialog is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
BackupDatabase::~BackupDatabase() = default;

// Cancel, Escape and the title bar's close button all arrive here through QDialog, so this one
// check covers them.
void BackupDatabase::reject()
{
    if (!m_running) // the window stays until a running backup has ended
        QDialog::reject();
}

void BackupDatabase::browse()
{
    m_dialog->DialogTitle = QStringLiteral("Select the directory where you have to backup your database");
    // FileName carries the folder both ways: the box's text goes in and the picked folder comes
    // out. A cancel leaves the box as it was.
    m_dialog->FileName = m_path->text();
    if (m_dialog->ShowFolder(this))
        m_path->setText(QDir::toNativeSeparators(m_dialog->FileName));
}

void BackupDatabase::takeBackup()
{
    if (m_running)
        return;
    // The folder typed into the box, or the one picked with Browse.
    const QString folder = QDir::fromNativeSeparators(m_path->text().trimmed());
    // QDir takes an empty path as the current folder, so without this check an empty box would
    // send the backup there unasked.
    if (folder.isEmpty()) {
        messageBox(QStringLiteral("Type the folder for the backup into Backup Path, or pick it with Browse."),
                   QStringLiteral("VESK ERROR"), MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_path->setFocus();
        return;
    }
    // Set before the copy starts, since the callback handles events and a second start could
    // otherwise begin inside the first.
    m_running = true;
    // The path box stays editable, but folder is a copy already taken, so typing now changes
    // nothing about this run.
    for (QPushButton* b : {m_browse, m_ok, m_cancel})
        b->setEnabled(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setVisible(true);
    const bool done = runGuarded(QStringLiteral("VESK ERROR"), this, [&] {
        OnlineBackup::run(DbCon(), BackupFolder::backupFile(folder), [this](OnlineBackup::Stage stage, int pages, int total) {
            // With 50 of 200 pages done the bar stands at 25 percent. A total of 0 becomes 1,
            // because Qt shows a range of 0 to 0 as a busy bar.
            m_progress->setRange(0, std::max(1, total));
            m_progress->setValue(pages);
            if (stage == OnlineBackup::Stage::Checking)
                m_progress->setFormat(QStringLiteral("Checking the backup..."));
            // The window (and the program) answer between the runs of pages.
            QApplication::processEvents();
        });
    });
    // Reached after a failed backup as well, because runGuarded then returns false instead of
    // letting the error through; with the flag left set the window could no longer be closed.
    m_running = false;
    for (QPushButton* b : {m_browse, m_ok, m_cancel})
        b->setEnabled(true);
    m_progress->setVisible(false);
    // Drops the checking text, so that the next backup from this window starts with the percentage
    // again.
    m_progress->resetFormat();
    if (!done) {
        // The refused folder is given back whole, so that the folder typed next replaces it.
        m_path->setFocus();
        m_path->selectAll();
        return;
    }
    // Logs set aside beside the database are not in the backup: said, until they are removed.
    const QString kept = LogBeside::keptLogsNotice(DbCon().path());
    messageBox(QStringLiteral("   Database Backup Is Done Successfully   ")
                   + (kept.isEmpty() ? QString() : QStringLiteral("\n\n") + kept + QStringLiteral(" The backup holds the database without them.")),
               QStringLiteral("VESK"), MsgIcon::None, MsgButtons::OkOnly, this);
    // The backup already stands at this point, so storing the folder is guarded on its own and a
    // failure there does not undo it.
    runGuarded(QStringLiteral("VESK ERROR"), this, [&] { BackupFolder::remember(folder); });
}

} // namespace vesk
