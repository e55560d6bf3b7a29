#pragma once

#include <QString>
#include <exception>

// platform/core, under everything else: VeskError (a numbered error, Jet's numbers where a caller
// relies on one) with ErrorNumbers; the program folder (VESK_HOME, else the executable's) and
// settingsPath (ProgramFolder); ProgramModule (a plugin of the program's lib/, loaded on first
// use); AppVersion; NumberText (the one reader of number texts, half-to-even rounding, the mask
// formatter) and DateDigits; NestingGuard (the depth limit of recursive readers and writers);
// Log (categories vesk.db, vesk.ui, vesk.report, vesk.app; logError) and LogFile (vesk.log in
// the settings folder, installed by Main before the database is connected; 1 MB a file, five
// kept, every message passed on to stderr).
// Uses: Qt alone.

namespace vesk {

// A numbered runtime error, as the windows and the command dispatcher know them:
// a number (Jet's numbers where a caller relies on one) and a description.
class VeskError : public std::exception
{
public:
    VeskError(int number, QString description);

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override;

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

} // namespace vesk
