#pragma once

#include "platform/core/VeskError.h"
#include "platform/ui/MessageBox.h"

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QLoggingCategory;
class QWidget;

namespace vesk {

// Where the error of a failed guarded step goes: shown to the user as the window's form says,
// written to the log where showing would be wrong, or handed to a handler of the caller's own.
class ErrorSink
{
public:
    using Handler = std::function<void(const VeskError&)>;

    explicit ErrorSink(Handler handler);

    // Number, separator and description under the title (showError).
    static ErrorSink shown(const QString& title, QWidget* parent,
                           const QString& separator = QStringLiteral(" "), MsgIcon icon = MsgIcon::Critical);
    // To the log with where it happened (logError); level info for a failure that is a normal case.
    static ErrorSink logged(const QLoggingCategory& category, const QString& where,
                            QtMsgType level = QtWarningMsg);

    void report(const VeskError& error) const;

    // A std::exception that is no VeskError, as a numbered error.
    static VeskError numbered(const std::exception& e);

private:
    Handler m_handler;
};

// Runs one step and answers whether it ran through. A VeskError it raises (or any other
// std::exception, as a numbered error) goes to the sink and the caller goes on. A step may answer
// a bool of its own: false ends the caller's procedure as a failure does (a refused save).
template <class F> bool runGuarded(const ErrorSink& sink, F&& step)
{
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, bool>) {
            return step();
        } else {
            step();
            return true;
        }
    } catch (const VeskError& e) {
        sink.report(e);
    } catch (const std::exception& e) {
        sink.report(ErrorSink::numbered(e));
    }
    return false;
}

// A window's step: its failure is shown under the title.
template <class F> bool runGuarded(const QString& title, QWidget* parent, F&& step)
{
    return runGuarded(ErrorSink::shown(title, parent), std::forward<F>(step));
}

// A window's step whose form puts another separator between number and description.
template <class F> bool runGuarded(const QString& title, QWidget* parent, const QString& separator, F&& step)
{
    return runGuarded(ErrorSink::shown(title, parent, separator), std::forward<F>(step));
}

// A step whose failure nobody is to see (destructors, close events, timers, background work,
// a step whose caller reports otherwise): it goes to the log.
template <class F> bool runLogged(const QLoggingCategory& category, const QString& where, F&& step)
{
    return runGuarded(ErrorSink::logged(category, where), std::forward<F>(step));
}

} // namespace vesk
