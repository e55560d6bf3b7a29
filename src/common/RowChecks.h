#pragma once

#include <QString>

// The checks a store makes before it writes a row, so that no window decides them alone.
namespace vesk::RowChecks {

// Whether a required text is missing: empty, or blanks only.
bool isBlank(const QString& text);
// Refuses a missing required text (3314) with the message.
void requireText(const QString& text, const QString& message);
// Refuses a reference to a row the table does not hold (3201) with the message. Table and
// key field come from the code.
void requireRow(const QString& table, const QString& keyField, qint64 key, const QString& message);

} // namespace vesk::RowChecks
