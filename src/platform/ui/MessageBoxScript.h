#pragma once

#include "platform/ui/MessageBox.h"

#include <QList>

namespace vesk {

struct ShownMessage
{
    QString text;
    QString title;
    MsgIcon icon;
    MsgButtons buttons;
    MsgDefault defaultButton = MsgDefault::First;
};

// While a script is active, message boxes are not shown: each is recorded and answered
// with the next queued answer, or with its first button when none is queued.
class MessageBoxScript
{
public:
    MessageBoxScript();
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    void answer(MsgResult result);
    const QList<ShownMessage>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

    static MessageBoxScript* active();
    MsgResult take(const ShownMessage& message);

private:
    QList<ShownMessage> m_shown;
    QList<MsgResult> m_answers;
    MessageBoxScript* m_previous;
};

} // namespace vesk
