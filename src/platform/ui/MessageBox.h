#pragma once

#include <QString>

class QWidget;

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

} // namespace vesk
