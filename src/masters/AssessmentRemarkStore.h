#pragma once

#include <QString>
#include <optional>

namespace vesk {

class Recordset;

// The remarks of assessment rows (AssessmentRemark), each with its "Is Delete" flag.
namespace AssessmentRemarkStore {

inline constexpr int RemarkSize = 100;

struct Remark
{
    int idno = 0;
    QString text;
    bool delitm = false;
};

// Every remark in stored order, every column as stored (text, key, flag).
void openRemarks(Recordset& rs);
// The first remark in stored order whose text is exactly the text.
std::optional<Remark> firstWithText(const QString& text);
// Adds a remark (key 0) or rewrites the remark of the key; returns its key.
int saveRemark(int idno, const QString& text, bool delitm);
void deleteRemark(int idno);

} // namespace AssessmentRemarkStore
} // namespace vesk
