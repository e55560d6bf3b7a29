#pragma once

#include <QString>

namespace vesk {

// Settings the command-bars kit shares across all windows of the program.
class CommandBarsGlobalSettings
{
public:
    static CommandBarsGlobalSettings& instance();

    const QString& companyName() const { return m_companyName; }
    void setCompanyName(const QString& name) { m_companyName = name; }

private:
    QString m_companyName;
};

} // namespace vesk
