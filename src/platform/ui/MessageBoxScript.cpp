/*
 * Scripts nest as a stack linked through m_previous, and the newest one answers messages.
 */
#include "platform/ui/MessageBoxScript.h"

namespace vesk {

namespace {
MessageBoxScript* current = nullptr;

MsgResult firstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkOnly:
    case MsgButtons::OkCancel:
        return MsgResult::Ok;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo:
        return MsgResult::Yes;
    case MsgButtons::RetryCancel:
        return MsgResult::Retry;
    }
    return MsgResult::Ok;
}
} // namespace

MessageBoxScript::MessageBoxScript() : m_previous(current)
{
    current = this;
}

MessageBoxScript::~MessageBoxScript()
{
    // Scripts must end in reverse order of their making, or current would point at one already
    // gone.
    current = m_previous;
}

void MessageBoxScript::answer(MsgResult result)
{
    m_answers.append(result);
}

MessageBoxScript* MessageBoxScript::active()
{
    return current;
}

MsgResult MessageBoxScript::take(const ShownMessage& message)
{
    m_shown.append(message);
    // Answers go out oldest first, unchecked against the buttons: with one queued, a second YesNo
    // message gets Yes.
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return firstButton(message.buttons);
}

} // namespace vesk
