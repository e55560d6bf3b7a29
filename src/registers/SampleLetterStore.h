#pragma once

#include <QList>
#include <QString>
#include <optional>

// The stock opening and closing texts of the office's letters (SampleLetter).
namespace vesk::SampleLetterStore {

struct Letter
{
    qint64 code = 0; // 0: not stored yet
    QString header;  // plain text
    QString footer;  // plain text
    qint32 officeCode = 0;
    qint32 companyCode = 0;
};

// Every stock letter in table order.
QList<Letter> letters();
std::optional<Letter> letter(qint64 code);
// Stores the letter: its row when the code names one, else a new row (also for a code no
// longer on file). Returns the stored code.
qint64 save(const Letter& letter);
// Deletes the letter's row; a code not on file deletes nothing.
void remove(qint64 code);

} // namespace vesk::SampleLetterStore
