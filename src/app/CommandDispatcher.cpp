/*
 * Turns a command id from a bar, menu or toolbar into the action behind it. The execute overloads
 * meet in the one that takes a control, which deals with exit, repeated printing and import itself
 * and passes the rest to run. There an id goes to a registered window, the rich-text handler, the
 * bar look, a new report or a case of the switch, in that order. Actions are cut into steps that
 * each catch their own error and send it to handleError, so a command goes on past a failed step.
 * The registered windows and the rich-text handler are shared by the whole program, not held by
 * one dispatcher.
 */
#include "app/CommandDispatcher.h"

#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/OpenRepor.h"
#include "app/ReportKinds.h"
#include "app/ReportWindows.h"
#include "app/SaveProgress.h"
#include "app/frmPane.h"
#include "common/AppState.h"
#include "common/ErrorReport.h"
#include "common/GuardedStep.h"
#include "common/ReportForm.h"
#include "platform/commandbars/BarLook.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"
#include "platform/db/DatabaseError.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QApplication>
#include <QPointer>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vesk {

namespace {

// A static inside the function is made on first use, so windows can be registered before any
// dispatcher exists.
QMap<int, CommandDispatcher::WindowOpener>& windowOpeners()
{
    static QMap<int, CommandDispatcher::WindowOpener> map;
    return map;
}

CommandDispatcher::RichTextHandler& richTextHandler()
{
    static CommandDispatcher::RichTextHandler handler;
    return handler;
}

// Raises the error that handleError treats as a command with nothing to act on: it is logged and
// no message appears.
[[noreturn]] void objectNotSet()
{
    throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
}

bool isRichTextCommand(int id)
{
    switch (id) {
    case Cmd::Bold:
    case Cmd::Italic:
    case Cmd::Underline:
    case Cmd::FontName:
    case Cmd::FontSize:
    case Cmd::FontColor:
    case Cmd::AlignLeft:
    case Cmd::AlignRight:
    case Cmd::AlignCenter:
    case Cmd::SpellCheck:
        return true;
    default:
        return false;
    }
}

// Commands the dispatcher carries out itself, whether or not a window is registered for them.
bool isBuiltIn(int id)
{
    switch (id) {
    case Cmd::Open:
    case Cmd::Save:
    case Cmd::Print:
    case Cmd::ExportReport:
    case Cmd::Close:
    case Cmd::Exit:
    case Cmd::Copy:
    case Cmd::Cut:
    case Cmd::Paste:
    case Cmd::Undo:
    case Cmd::Redo:
    case Cmd::RecentPane:
    case Cmd::TileHorizontally:
    case Cmd::TileVertically:
    case Cmd::Cascade:
    case Cmd::Contents:
    case Cmd::ContextHelp:
        return true;
    default:
        return isRichTextCommand(id) || BarLook::isLookCommand(id);
    }
}

} // namespace

CommandDispatcher::CommandDispatcher(MainMenu& main) : m_main(main) {}

// A second registration for the same id replaces the first.
void CommandDispatcher::registerWindow(int id, WindowOpener opener)
{
    windowOpeners().insert(id, std::move(opener));
}

void CommandDispatcher::unregisterWindow(int id)
{
    windowOpeners().remove(id);
}

void CommandDispatcher::setRichTextHandler(RichTextHandler handler)
{
    richTextHandler() = std::move(handler);
}

// Decides by id alone: a rich-text command counts as having an action even while no handler is
// set, and a built-in one even while no window is active.
bool CommandDispatcher::hasAction(int id) const
{
    // A new report of a kind needs that kind's window.
    const QString kind = ReportKinds::kindOfNewCommand(id);
    if (!kind.isEmpty())
        return ReportWindows::hasWindow(kind);
    return isBuiltIn(id) || windowOpeners().contains(id);
}

// Puts back what a broken-off command may have left behind before it sorts the error, so the wait
// cursor and the print lock do not outlast a failed print.
void CommandDispatcher::handleError(const VeskError& error)
{
    // Override cursors form a stack in Qt, so each one set must be restored exactly once; the flag
    // tells whether one is still owed.
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
    m_printBusy = false;
    // No active window (91) or a window without the member (438): the command has nothing to act on.
    if (error.number() == ErrNo::ObjectNotSet) {
        // A save starts its progress display before it looks for the active report, so with no
        // window open the display has to be stopped here.
        m_main.StopProgress();
        logError(lcApp(), error, QStringLiteral("Command"), QtInfoMsg);
        return;
    }
    if (error.number() == ErrNo::MemberNotSupported) {
        logError(lcApp(), error, QStringLiteral("Command"), QtInfoMsg);
        return;
    }
    showError(error, QStringLiteral("VESK ERROR"));
}

// Since a failure does not end the command, a later step must not count on an earlier one having
// worked: Open, for instance, checks its id again before it goes on.
template <class F>
void CommandDispatcher::step(F&& f)
{
    runGuarded(ErrorSink([this](const VeskError& e) { handleError(e); }), std::forward<F>(f));
}

// Does not return null: a missing window or one that is no report ends in an error, so callers can
// use the result directly.
ReportForm* CommandDispatcher::activeReport() const
{
    QWidget* child = m_main.activeChild();
    if (!child)
        objectNotSet();
    auto* form = dynamic_cast<ReportForm*>(child);
    if (!form)
        throw VeskError(ErrNo::MemberNotSupported, QStringLiteral("Object doesn't support this property or method"));
    return form;
}

void CommandDispatcher::execute(int id)
{
    // The control lives only for this call, so whatever carries out the command must not keep the
    // pointer.
    CommandControl control(ControlKind::Button, id, QString(), m_main.commandBars());
    execute(&control);
}

void CommandDispatcher::execute(int id, const QVariant& value)
{
    CommandControl control(ControlKind::Button, id, QString(), m_main.commandBars());
    // A colour stays a colour and any other valid value becomes text, so a font size of 12 arrives
    // as "12". An invalid value leaves the control without either.
    if (value.metaType().id() == QMetaType::QColor)
        control.setColor(value.value<QColor>());
    else if (value.isValid())
        control.setText(value.toString());
    execute(&control);
}

void CommandDispatcher::execute(CommandControl* control)
{
    // A null control counts as id 0.
    const int id = control ? control->id() : 0;
    // exit only tells the event loop to end, so the return is needed to keep the rest of the
    // command from running.
    if (id == Cmd::Exit) {
        QCoreApplication::exit(0);
        return;
    }
    // A Print that arrives while one is still under way is dropped; the flag is cleared by the
    // last steps of the print or by handleError.
    if (id == Cmd::Print && m_printBusy)
        return;
    if (id == Cmd::ImportReport && windowOpeners().contains(id)) {
        // A cancel or any failure from here on ends the command without a message (the failure
        // goes to the log), and the other-database rule is not applied.
        runLogged(lcApp(), QStringLiteral("Import Report"), [&] {
            CommonDialog& dialog = m_main.dlgCommonDialog();
            dialog.DialogTitle = QStringLiteral("Import As");
            dialog.DefaultExt = QStringLiteral("mdb");
            dialog.Filter = QStringLiteral("mdb Files (*.mdb)|*.mdb|All Files (*.*)|*.*");
            if (!dialog.ShowOpen(&m_main))
                return;
            windowOpeners().value(id)(m_main); // the import window reads the chosen file from the dialog
        });
        return;
    }
    run(id, control);
    // The window a command left active takes no input; with none there is nothing to disable.
    if (IsOldDatabase)
        if (QWidget* child = m_main.activeChild())
            child->setEnabled(false);
}

// Looks the command up by name in the focused widget's meta-object: Copy on a text box that has a
// copy() slot calls it, while a widget without one gets Ctrl+C as if typed.
void CommandDispatcher::sendToFocus(int id)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        objectNotSet();
    const char* slot = nullptr;
    int key = 0;
    switch (id) {
    case Cmd::Copy:
        slot = "copy", key = Qt::Key_C;
        break;
    case Cmd::Cut:
        slot = "cut", key = Qt::Key_X;
        break;
    case Cmd::Paste:
        slot = "paste", key = Qt::Key_V;
        break;
    case Cmd::Undo:
        slot = "undo", key = Qt::Key_Z;
        break;
    case Cmd::Redo:
        slot = "redo", key = Qt::Key_Y;
        break;
    default:
        return;
    }
    // Text editors take the command directly; any other control gets the keystroke.
    if (focus->metaObject()->indexOfMethod(QByteArray(QByteArray(slot) + "()").constData()) >= 0) {
        QMetaObject::invokeMethod(focus, slot);
        return;
    }
    // sendEvent delivers at once and does not take ownership, so both events can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(focus, &release);
}

void CommandDispatcher::repaintActiveChild()
{
    QWidget* child = m_main.activeChild();
    if (!child)
        objectNotSet();
    child->update();
}

void CommandDispatcher::run(int id, CommandControl* control)
{
    CommandBars* bars = m_main.commandBars();
    // A window registered for a built-in id is passed over here; the built-in action wins.
    if (windowOpeners().contains(id) && !isBuiltIn(id)) {
        // value() returns a copy of the opener, so an opener may unregister its own id while it
        // runs, as openBrowser does when the module fails to load.
        step([&] { windowOpeners().value(id)(m_main); });
        return;
    }
    if (isRichTextCommand(id)) {
        step([&] {
            if (!richTextHandler())
                objectNotSet();
            richTextHandler()(id, control);
        });
        return;
    }
    if (BarLook::isLookCommand(id)) {
        step([&] {
            BarLook::execute(*bars, m_main.ribbon(), id, control, m_main.RibbonFontSizes,
                             programPath(QStringLiteral("Styles")));
        });
        // Repainting is a step of its own, so it also happens when the style change failed; with
        // no window open it ends quietly in the log.
        if (BarLook::isStyleCommand(id))
            step([&] { repaintActiveChild(); });
        return;
    }
    const QString newKind = ReportKinds::kindOfNewCommand(id);
    if (!newKind.isEmpty()) {
        step([&] { m_main.SurveyRepor(newKind, 0); });
        return;
    }
    // An id given a case here also has to be listed in isBuiltIn, or hasAction reports it as
    // having no action and its control is shown disabled.
    switch (id) {
    case Cmd::Open: {
        qint32 openId = 0;
        step([&] { openId = OpenRepor::choose(&m_main); });
        // The id is still 0 when the choice failed, and nothing below 1 is opened.
        if (openId < 1)
            break;
        step([&] { m_main.Show_report(openId); });
        step([&] { m_main.GetRecentdata(); });
        break;
    }
    case Cmd::Save: {
        // The edit still open in the window ends first, so that the save stores what it shows,
        // and is open again afterwards, so that the typist goes on where he was.
        const QPointer<QWidget> child = m_main.activeChild();
        // An edit that cannot be ended stops the save before the progress display starts and
        // before anything is stored.
        if (child && !OpenEdit::endAll(*child))
            break;
        step([&] { m_main.saveProgress().timer()->start(); });
        step([&] { m_main.ShowSaveProgress(); });
        step([&] {
            // An error whose inWords() is false is thrown on unchanged; otherwise the one made by
            // forFailedSave takes its place. Either way it leaves the step and reaches
            // handleError.
            try {
                activeReport()->Save_data();
            } catch (const DatabaseError& e) {
                if (!e.inWords())
                    throw;
                // The save is one transaction, undone on failure: the stored report is as it was.
                throw e.forFailedSave(QStringLiteral("report"));
            }
        });
        step([&] { m_main.GetRecentdata(); });
        // The pointer is guarded because the window may have been closed during the steps above;
        // then there is no edit to resume.
        if (child)
            OpenEdit::resume(*child);
        break;
    }
    case Cmd::Print:
        step([&] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_waitCursor = true;
        });
        // The lock is set before the report prints, so that a second Print coming in meanwhile is
        // turned away by execute.
        step([&] { m_printBusy = true; });
        step([&] { activeReport()->Print_report(); });
        step([&] { m_printBusy = false; });
        step([&] {
            // After a failed print handleError has already restored the cursor and cleared the
            // flag; restoring again would take away a cursor set by someone else.
            if (m_waitCursor) {
                QApplication::restoreOverrideCursor();
                m_waitCursor = false;
            }
        });
        break;
    case Cmd::ExportReport:
        step([&] { activeReport()->Export_data(); });
        break;
    case Cmd::Close:
        step([&] {
            QMdiSubWindow* sub = m_main.mdiArea()->activeSubWindow();
            if (!sub)
                objectNotSet();
            sub->close();
        });
        // Runs whether or not the window closed, since it does not depend on the step before.
        step([&] { m_main.saveRecentList(); });
        break;
    case Cmd::Copy:
    case Cmd::Cut:
    case Cmd::Paste:
    case Cmd::Undo:
    case Cmd::Redo:
        step([&] { sendToFocus(id); });
        break;
    case Cmd::RecentPane:
        step([&] {
            if (QDockWidget* pane = m_main.Pane1())
                pane->show();
            // The keyboard goes to the list, where Enter opens the report of its row.
            if (frmPane* pane = m_main.pane())
                pane->vfg()->setFocus();
        });
        break;
    // The orientation passed is the opposite of the command's name, here and in the next case;
    // changing them to match the names would swap the two tilings.
    case Cmd::TileHorizontally:
        step([&] { m_main.tileChildren(Qt::Vertical); });
        break;
    case Cmd::TileVertically:
        step([&] { m_main.tileChildren(Qt::Horizontal); });
        break;
    case Cmd::Cascade:
        step([&] { m_main.cascadeChildren(); });
        break;
    case Cmd::Contents:
        step([&] { m_main.helpKey(nullptr); });
        break;
    case Cmd::ContextHelp:
        step([&] { m_main.showHelp(m_main.helpContextNumber(MainMenu::HelpContextID)); });
        break;
    default:
        break; // no action
    }
}

} // namespace vesk
