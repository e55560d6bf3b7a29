#pragma once

#include "platform/reportengine/Report.h"

#include <QStringList>

namespace vesk {

// The four re-inspection layouts (reinspection, Reinspection2, Reinspection3, Reinspection4):
// one class over one document, each layout its title, subtitle and pair. The handlers show
// the photographs only on request, each from its file when the file is there, and lay out
// the pair.
class ReinspectionFamily : public report::Report
{
public:
    explicit ReinspectionFamily(const QString& name);

    static QStringList layoutNames();
};

} // namespace vesk
