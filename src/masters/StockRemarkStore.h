#pragma once

#include <QString>
#include <optional>

namespace vesk {

class Recordset;

// The stock end remarks of motor reports (RemarkMaster).
namespace StockRemarkStore {

// The zoom editor's history of the remark box: every stock remark.
inline const QString ZoomHistorySql = QStringLiteral(" SELECT RemarkMaster.Remark From RemarkMaster;");

// Every remark in stored order, every column as stored (number first, then text).
void openRemarks(Recordset& rs);
std::optional<QString> remarkText(qint64 remarknumber);
// Adds a remark (number 0) or rewrites the remark of the number; returns its number. A
// blank remark is refused (3314).
qint64 saveRemark(qint64 remarknumber, const QString& text);
void deleteRemark(qint64 remarknumber);

} // namespace StockRemarkStore
} // namespace vesk
