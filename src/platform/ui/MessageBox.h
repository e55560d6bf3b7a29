#pragma once

#include <QString>

class QWidget;

// platform/ui, the dialogs and widget helpers every folder shares: messageBox (every message box
// of the program; MessageBoxScript answers them in tests; DialogPlacement puts them over their
// window; MessageBoxKeys keeps a burst of typing from answering them), EnterPressesButton,
// CommonDialog (the file dialogs;
// CommonDialogScript in tests), HelpViewer (help/<number>.html, else index.html), WorkProgress
// (the one progress of long work on the interface thread), HintLabel, WindowFit with
// WindowFitFilter, CompactTabStyle, FrameClose, FullBoxSign, FontconfigWarmUp, and DesignFonts:
// the Windows fonts that layouts, letterheads and memos name mapped to installed fonts of the
// same widths (Tahoma to Wine's, registered from its file; Arial, Times New Roman and Courier New
// to Liberation Sans, Serif and Mono; Verdana to DejaVu Sans, the fallback with the rupee sign),
// installed after the main window's first paint or by the report engine's first font.
// Uses: core (fontconfig inside).

namespace vesk {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OkOnly, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// The button that Enter presses, counted from the first.
enum class MsgDefault { First, Second, Third };
// The answer of a message box.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Every message box of the program goes through here, so that a test can answer it in
// advance and read back what was shown (MessageBoxScript). A question before deleting
// anything has No as its default button (MsgDefault::Second), so that Enter keeps it.
MsgResult messageBox(const QString& text, const QString& title, MsgIcon icon = MsgIcon::None,
                     MsgButtons buttons = MsgButtons::OkOnly, QWidget* parent = nullptr,
                     MsgDefault defaultButton = MsgDefault::First);

// The width a message box keeps so that the window frame shows its title whole: the title
// in the application's font made bold, and room for the frame's icon and close button.
int messageBoxTitleWidth(const QString& title);

} // namespace vesk
