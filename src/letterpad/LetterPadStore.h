#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The letters of the letter pad (letter), one row each, read and written by SrNo.
namespace vesk::LetterPadStore {

struct Letter
{
    qint64 srNo = 0; // 0: not stored yet
    qint32 compId = 0;
    QString reportNo, throo, tothe, name, address1, address2, city, att, attention, ref1, subject1, dear;
    QDateTime date;
    QString refRtf, subjectRtf, bodyRtf, bodyPlain, enclosuresRtf;
};

bool hasLetters();
// The reference a new letter proposes: the highest SrNo plus one, 1 for the first.
qint64 proposedReference();
std::optional<Letter> letter(qint64 srNo);
// Stores the letter (a new row for SrNo 0) and gives its SrNo.
qint64 save(const Letter& letter);

} // namespace vesk::LetterPadStore
