#pragma once

#include <QString>
#include <exception>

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
