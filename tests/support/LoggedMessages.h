#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace vesk::test {

// Every message logged while this lives, each as its category, a blank and its text.
class LoggedMessages
{
public:
    LoggedMessages()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&LoggedMessages::record);
    }
    ~LoggedMessages() { qInstallMessageHandler(m_previous); }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        lines() << QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(' ') + text;
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace vesk::test
