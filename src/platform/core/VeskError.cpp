/*
 * Builds the UTF-8 text of what(), number then description, in the constructor, so the pointer
 * handed out lasts as long as the error object.
 */
#include "platform/core/VeskError.h"

namespace vesk {

VeskError::VeskError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QString(QString::number(number) + QLatin1Char(' ') + m_description).toUtf8())
{
}

const char* VeskError::what() const noexcept
{
    return m_what.constData();
}

} // namespace vesk
