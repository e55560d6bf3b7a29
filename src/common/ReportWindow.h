#pragma once

#include "common/ReportForm.h"

#include <QWidget>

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
};

} // namespace vesk
