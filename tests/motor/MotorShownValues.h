#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace vesk {
class MotorReport;
}

namespace vesk::test {

// Every value and figure a motor report shows, by field and grid row, each tab shown by a
// click first; picture is called with the tab's name once it shows.
QMap<QString, QString> motorShownValues(MotorReport& w, const std::function<void(const QString&)>& picture);

} // namespace vesk::test
