/*
 * Turns the error of a failed step into a call of one stored handler. The factories only capture
 * what that handler will need; nothing is shown or logged until report runs it.
 */
#include "common/GuardedStep.h"

#include "common/ErrorReport.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"

#include <QPointer>
#include <QWidget>

namespace vesk {

ErrorSink::ErrorSink(Handler handler) : m_handler(std::move(handler)) {}

ErrorSink ErrorSink::shown(const QString& title, QWidget* parent, const QString& separator, MsgIcon icon)
{
    // A window that is gone by the time its step fails leaves the box without a parent.
    QPointer<QWidget> guardedParent(parent);
    return ErrorSink([title, guardedParent, separator, icon](const VeskError& error) {
        showError(error, title, guardedParent.data(), separator, icon);
    });
}

ErrorSink ErrorSink::logged(const QLoggingCategory& category, const QString& where, QtMsgType level)
{
    // The handler keeps a pointer, not a copy, so the category must outlive the sink.
    const QLoggingCategory* logCategory = &category;
    return ErrorSink(
        [logCategory, where, level](const VeskError& error) { logError(*logCategory, error, where, level); });
}

void ErrorSink::report(const VeskError& error) const
{
    // An empty handler would throw std::bad_function_call here.
    m_handler(error);
}

VeskError ErrorSink::numbered(const std::exception& e)
{
    return VeskError(ErrNo::ProviderError, QString::fromLocal8Bit(e.what()));
}

} // namespace vesk
