#pragma once

#include <QString>
#include <optional>

namespace vesk {

class Recordset;

// The remarks of assessment rows (AssessmentRemark), each with its "Is Delete" flag.
namespace AssessmentRemarkStore {

// What a refused save says; the window shows the same words.
inline const QString NoRemark = QStringLiteral(" Please Enter Remark/Damages ");

struct Remark
{
    qint64 idno = 0;
    QString text;
    bool delitm = false;
};

// Every remark in stored order, every column as stored (text, key, flag).
void openRemarks(Recordset& rs);
// The first remark in stored order whose text is exactly the text.
std::optional<Remark> firstWithText(const QString& text);
// Adds a remark (key 0) or rewrites the remark of the key; returns its key. A text of
// blanks only is refused (3314).
qint64 saveRemark(qint64 idno, const QString& text, bool delitm);
void deleteRemark(qint64 idno);

} // namespace AssessmentRemarkStore
} // namespace vesk
