#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QWidget>

namespace vesk::report {

// Shows one laid-out page on white paper at a zoom factor.
class ReportPageView : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPageView(QWidget* parent = nullptr);

    void showPage(const RenderedPage* page, QSize pageTwips, int zoomPercent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale() const;

    const RenderedPage* m_page = nullptr;
    QSize m_pageTwips;
    int m_zoom = 100;
};

} // namespace vesk::report
