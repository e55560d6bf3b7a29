#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace vesk {

class VeskGrid;

// The covering letters of a report (LetterAtch).
namespace LetterStore {

struct Letter
{
    qint64 leterId = 0; // 0 for a letter not stored yet
    QDate letDate;
    QString tothe;
    QString address;    // plain text
    QString subject;    // RTF
    QString letterDesc; // RTF
};

// Adds the letter (id 0) or rewrites the letter of its id under the report, writing only
// the fields that change, and answers its id; `written` tells whether anything was written.
// A salutation longer than its field is refused (3163) and an id without a row is "no
// current record" (3021), both before anything is written. Runs inside the caller's
// transaction.
qint64 store(qint32 transactionno, const Letter& letter, bool* written = nullptr);
std::optional<Letter> load(qint64 leterId);

// Fills the history grid with the report's letters: a fixed column, then every field in
// storage order (LeterId in column 2), address, subject and body as plain text.
void fillHistory(VeskGrid& grid, qint32 transactionno);
inline constexpr int HistoryIdCol = 2;
// Shows the letter just stored (its id set) in its history row with the values it was stored
// with, as reading its row gives them; the whole history when the grid shows no row of it.
void refreshHistory(VeskGrid& grid, qint32 transactionno, const Letter& letter);

} // namespace LetterStore
} // namespace vesk
