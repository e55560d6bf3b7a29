/*
 * Lets the user point the program at another database file and later back at its own. The state
 * lives in the globals IsOldDatabase and OldDatabasePath, which the constructor reads to set up
 * the controls and the two connect methods change only after the database step has succeeded. Both
 * methods first refuse while the main window holds child windows. The m_keep flag, set before the
 * dialog closes, tells showShared whether to keep the window for its next showing or delete it.
 */
#include "app/FrmDataConversion.h"

#include "app/MainMenu.h"
#include "common/AppState.h"
#include "common/Connect.h"
#include "common/GuardedStep.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/EnterMovesOn.h"
#include "platform/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

QPointer<FrmDataConversion>& keptWindow()
{
    // The pointer becomes null by itself when the dialog is destroyed, for instance together with
    // its parent window, so a stale address is not reused.
    static QPointer<FrmDataConversion> window;
    return window;
}

} // namespace

FrmDataConversion::FrmDataConversion(MainMenu& main)
    : QDialog(&main), m_main(main), m_label1(new QLabel(QStringLiteral("Select converted database file :"), this)),
      m_path(new QLineEdit(this)), m_browse(new QPushButton(QStringLiteral("&Browse"), this)),
      m_connectOld(new QPushButton(QStringLiteral("&Connect to this database"), this)),
      m_connectDefault(new QPushButton(QStringLiteral("Con&nect to original database"), this)),
      m_dialog(std::make_unique<CommonDialog>())
{
    setObjectName(QStringLiteral("FrmDataConversion"));
    setWindowTitle(QStringLiteral("Data Conversion"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_path->setObjectName(QStringLiteral("Txtpath"));
    m_path->setMinimumWidth(360);
    // Enter in the path moves on; it presses no button (a focused one it does).
    EnterMovesOn::attach(*m_path);
    m_browse->setObjectName(QStringLiteral("CmdBrowse"));
    m_connectOld->setObjectName(QStringLiteral("CmdConnectToOld"));
    m_connectDefault->setObjectName(QStringLiteral("CmdConnectToDefault"));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_connectOld);
    buttons->addWidget(m_connectDefault);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addLayout(pathRow);
    layout->addLayout(buttons);

    connect(m_browse, &QPushButton::clicked, this, &FrmDataConversion::browse);
    connect(m_connectOld, &QPushButton::clicked, this, &FrmDataConversion::connectToOld);
    connect(m_connectDefault, &QPushButton::clicked, this, &FrmDataConversion::connectToDefault);

    // A dialog built while another file is connected must match that state: connecting again and
    // browsing are disabled, and the path in use is shown.
    if (IsOldDatabase)
        m_connectOld->setEnabled(false);
    if (!OldDatabasePath.isEmpty()) {
        m_label1->setText(QStringLiteral("Already connected to "));
        m_browse->setEnabled(false);
    }
    m_path->setText(OldDatabasePath);
}

// Defined here, where CommonDialog is a complete type, because the unique_ptr member needs that to
// delete it.
FrmDataConversion::~FrmDataConversion() = default;

void FrmDataConversion::showShared(MainMenu& main)
{
    QPointer<FrmDataConversion>& kept = keptWindow();
    if (!kept)
        kept = new FrmDataConversion(main);
    // Reset for each showing, so a kept window that is merely closed the next time is deleted, and
    // the one after it is built afresh from the globals.
    kept->m_keep = false;
    kept->exec();
    // exec runs its own event loop, during which the dialog may be destroyed with its parent; the
    // pointer is therefore tested again before use.
    if (kept && !kept->m_keep)
        delete kept.data();
}

void FrmDataConversion::browse()
{
    m_dialog->DialogTitle = QStringLiteral("Select File");
    m_dialog->DefaultExt = QStringLiteral("mdb");
    m_dialog->Filter = QStringLiteral("mdb Files (*.mdb)|*.mdb|All Files (*.*)|*.*");
    if (!m_dialog->ShowOpen(this)) {
        // Cancelling leaves the path already in the box untouched.
        messageBox(QStringLiteral("Cancel was selected."), QStringLiteral("VESK"), MsgIcon::None, MsgButtons::OkOnly, this);
        return;
    }
    m_path->setText(m_dialog->FileName);
}

bool FrmDataConversion::refusedForOpenWindows()
{
    // Returns true when the switch must not go on; the message has then been shown, so callers
    // simply return.
    if (m_main.mdiArea()->subWindowList().isEmpty())
        return false;
    messageBox(QStringLiteral("Close the open windows first: the database file cannot be changed while windows "
                              "show its reports or lists."),
               QStringLiteral("Data Conversion"), MsgIcon::Exclamation, MsgButtons::OkOnly, this);
    return true;
}

void FrmDataConversion::connectToOld()
{
    // Read once, so the file opened, the path stored and the path in the message are the same
    // text. Trimming serves only the test for blank input; the path itself is used as typed.
    const QString path = m_path->text();
    if (path.trimmed().isEmpty()) {
        messageBox(QStringLiteral("Please select converted database file first ? "), QStringLiteral("Invalid File"),
                   MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_browse->setFocus();
        return;
    }
    if (refusedForOpenWindows())
        return;
    // A file that cannot be opened leaves the connection, the mode and the ribbon as they were.
    QString notice;
    if (!runGuarded(QStringLiteral("Data Conversion"), this, [&] { notice = LookAtDatabase(path); })) {
        // The refused file is given back whole, so that the name typed next replaces it.
        m_path->setFocus();
        m_path->selectAll();
        return;
    }
    m_connectOld->setText(QStringLiteral("Database Connected"));
    m_connectOld->setEnabled(false);
    // The globals, the button and the ribbon change only from here on, after the file has been
    // opened.
    IsOldDatabase = true;
    OldDatabasePath = path;
    m_main.SetOldDatabaseRibbon(false);
    messageBox(QStringLiteral("You have connected to '") + path + QStringLiteral("' Database file. \r\n") +
                   QStringLiteral("Here you can't edit or create any report. \r\n") +
                   QStringLiteral("It is read only section.") + (notice.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + notice),
               QStringLiteral("Read only Section"), MsgIcon::Information, MsgButtons::OkOnly, this);
    // accept ends the exec call in showShared, which then reads this flag and leaves the window
    // hidden with its disabled button and path.
    m_keep = true;
    accept();
}

void FrmDataConversion::connectToDefault()
{
    // The question comes before the check for open windows, so answering No changes nothing and
    // brings no further message.
    if (messageBox(QStringLiteral("Do you want to connect default dabase file of your VESK? "),
                   QStringLiteral("Connect to default database"), MsgIcon::Information, MsgButtons::YesNo, this)
        != MsgResult::Yes)
        return;
    if (refusedForOpenWindows())
        return;
    // The own file is opened before the other one is let go, so a failure keeps a connection.
    if (!runGuarded(QStringLiteral("Data Conversion"), this, [&] { ReconnectDatabase(defaultDatabasePath()); }))
        return;
    m_main.SetRibbonEnabled(true);
    // Both globals are reset together, as the constructor tests them separately: a path left
    // behind would still show "Already connected to".
    OldDatabasePath.clear();
    IsOldDatabase = false;
    messageBox(QStringLiteral("You have successfully connected to default dabase file of your VESK "),
               QStringLiteral("Connected Successfully"), MsgIcon::Information, MsgButtons::OkOnly, this);
    // The window still shows the other file, so it is let go; the next showing builds one from the
    // cleared globals.
    m_keep = false;
    accept();
}

} // namespace vesk
