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

    // The style file of the bars' look; empty for the built-in look. The kit takes the
    // colour scheme from the file's base name ("...Office2007Black.dll" is Black).
    const QString& styleFile() const { return m_styleFile; }
    void setStyleFile(const QString& file) { m_styleFile = file; }
    QString styleName() const;

private:
    QString m_companyName;
    QString m_styleFile;
};

} // namespace vesk
