#pragma once

#include "common/ReportForm.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

namespace vesk {

// A report, valuation or letter window as the main window opens it: a new instance for
// each report, told before it is shown which saved report to open. The window reads
// open_id when it is first shown: greater than 0 opens that report (transaction number,
// valuation id or letter number), anything else starts a new one.
class ReportWindow : public QWidget, public ReportForm
{
public:
    using QWidget::QWidget;

    qint32 open_id = 0;

    // The error that ended the window's load when it was first shown, handed over once.
    // An error may not leave the show event, so the opener that showed the window takes
    // it from here and reports it.
    std::optional<VeskError> takeLoadError() { return std::exchange(m_loadError, std::nullopt); }

protected:
    void setLoadError(const VeskError& error) { m_loadError = error; }
    // Runs the window's load at its first showing, once; its failure is kept for the opener.
    // Answers whether the load ran now and went through.
    bool loadOnFirstShow(const std::function<void()>& load);

private:
    std::optional<VeskError> m_loadError;
    bool m_loaded = false;
};

} // namespace vesk
