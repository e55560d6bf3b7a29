#pragma once

#include "LayoutRuns.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vesk {
class MotorFinalLayout;
namespace report {
class Report;
}
} // namespace vesk

namespace vesk::test {

// The eleven final layouts a final report offers.
const QStringList& everyFinalLayout();

// A fresh instance of the final layout, pointed at the database and selecting the fixture's report.
std::unique_ptr<MotorFinalLayout> preparedFinalLayout(const QString& name);

} // namespace vesk::test
