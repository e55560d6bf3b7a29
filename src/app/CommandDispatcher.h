#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace vesk {

class VeskError;

class CommandControl;
class MainMenu;
class ReportForm;

// Runs the action of every command of the main window's command bars, with the one error
// handler that users rely on: error 91 stops the save-progress display and goes on, 438
// goes on silently, any other error shows "VESK ERROR" with its number and description
// and goes on with the next step of the command.
class CommandDispatcher
{
public:
    explicit CommandDispatcher(MainMenu& main);

    void execute(CommandControl* control);
    void execute(int id);
    // A command from a menu or toolbar outside the ribbon, with the text or colour it chose.
    void execute(int id, const QVariant& value);

    // Whether the id has an action now; controls without one are shown disabled.
    bool hasAction(int id) const;
    bool printBusy() const { return m_printBusy; }

    // Windows that a command id opens; each subsystem registers its own.
    using WindowOpener = std::function<void(MainMenu&)>;
    static void registerWindow(int id, WindowOpener opener);
    static void unregisterWindow(int id);

    // The formatting commands on the rich-text box that had the focus last (bold, fonts,
    // colour, alignment, spell check); until one is set these commands find no box.
    using RichTextHandler = std::function<void(int id, CommandControl* control)>;
    static void setRichTextHandler(RichTextHandler handler);

private:
    // Runs one statement of a command; a failure goes to handleError and the command goes on.
    template <class F>
    void step(F&& f);
    void handleError(const VeskError& error);
    ReportForm* activeReport() const;
    void run(int id, CommandControl* control);
    void sendToFocus(int id);
    void repaintActiveChild();

    MainMenu& m_main;
    bool m_printBusy = false;
    bool m_waitCursor = false;
};

} // namespace vesk
