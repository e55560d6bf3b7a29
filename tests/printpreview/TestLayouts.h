#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vesk::report {
class Report;
}

namespace vesk::test {

// A small layout that prints the selected report's number, with empty sections of the
// given names (Section14, Section27, ...) to be suppressed. A final layout's name
// ("MotorFinal...", "PaintingFinal...") makes a MotorFinalLayout.
std::unique_ptr<report::Report> makeTestLayout(const QString& name, const QStringList& sections = {});

// Registers test layouts in the catalog under layout names for its lifetime.
class TestLayoutSet
{
public:
    TestLayoutSet() = default;
    ~TestLayoutSet();
    TestLayoutSet(const TestLayoutSet&) = delete;
    TestLayoutSet& operator=(const TestLayoutSet&) = delete;

    report::Report& add(const QString& name, const QStringList& sections = {});

private:
    std::vector<std::unique_ptr<report::Report>> m_layouts;
};

} // namespace vesk::test
