#pragma once

#include "platform/reportengine/ReportDocument.h"

#include <QHash>
#include <QString>
#include <memory>

namespace vesk {

// A built-in layout document (":/layouts/<file>", its parts composed) with its "${KEY}" marks filled from the
// variant's texts: one document serves every variant of a family.
std::unique_ptr<report::ReportDocument> readLayoutDocument(const QString& file, const QHash<QString, QString>& fills = {});

} // namespace vesk
