#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QWidget;

namespace vesk {

// An edit the user may still be in when a save starts: a grid cell's editor, an editor laid
// over a cell, a checked box, a date box. Every way of saving ends the open edits of its
// window first (endAll), with the reactions leaving the editor has, so that it stores what
// the window shows; a text refused there refuses the save. After the save the edits ended
// are open again as they were (resume), so that the typist goes on where he was.
class OpenEdit : public QObject
{
    Q_OBJECT

public:
    // Opens an ended edit again as it was: text, caret and selection.
    using Reopen = std::function<void()>;

    // end ends the edit when one is open, as leaving the editor would; false when the text
    // is refused, which it has said, the focus back on the text. keep, asked just before end
    // while the edit is open, gives what opens it again after the save (nothing: it stays
    // ended).
    static void watch(QObject& editor, std::function<bool()> end, std::function<Reopen()> keep = {});
    // Ends every watched edit under root. False when one refused its text, or when a refusal
    // the event before (the click that started the save) left to say is still unsaid: it is
    // said now and its field gets the focus back with the typed text selected.
    static bool endAll(QWidget& root);
    // After the save that endAll began: the edits it ended are open again, unless the save
    // gave the keyboard elsewhere (a refusal that points at another field).
    static void resume(QWidget& root);
    // A window's own Save button: its click ends the open edits under root first and saves
    // only when none refused; the edits are open again afterwards. In a dialog Ctrl+S clicks it.
    static void onSave(QAbstractButton& button, QWidget& root, std::function<void()> save);
    // Set while endAll ends edits: what an ended edit starts by itself (an automatic save)
    // is left to the save under way.
    static bool ending();
    // What opens this edit again as it stands now; nothing when none is open.
    Reopen kept() const;
    // The same for the watched edit the widget belongs to (itself, or the grid it lies in).
    static Reopen keptFor(QWidget& widget);

    // A refusal to be said once the event at hand and the mouse button are done (a message
    // box then would take the focus from where the user is going); putBack then gives the
    // refused field its typed text again, selected, as it does when a save takes the
    // refusal over. The keys typed on until it is said reach no field.
    static void refuseLater(QWidget& from, std::function<void()> say, std::function<void()> putBack);

private:
    OpenEdit(QObject& editor, std::function<bool()> end, std::function<Reopen()> keep);

    std::function<bool()> m_end;
    std::function<Reopen()> m_keep;
};

} // namespace vesk
