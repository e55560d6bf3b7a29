#pragma once

#include "platform/core/VeskError.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vesk {

// An Excel .xls file read as freexl will read it, before freexl does: the compound file and
// the workbook's records are checked, and each sheet's real extent (the last row and column
// that hold a value) is measured. freexl builds a cell for every place a sheet's DIMENSIONS
// record claims, and trusts the file's lengths; a file it would read past its buffers is
// refused here, and a claim larger than the sheet is bounded in a copy for freexl to read.
class XlsCheck
{
public:
    // A damaged file is refused with BadFileFormat, a password-protected one with
    // PermissionDenied.
    static XlsCheck read(const QString& path);
    // The errors of a file that cannot be read.
    static VeskError damaged(const QString& path);
    static VeskError passwordProtected(const QString& path);

    // The first sheet's rows and columns up to the last that holds a value.
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    // Whether a sheet's DIMENSIONS record claims more rows or columns than the sheet holds.
    bool claimsMore() const { return !m_bounds.isEmpty(); }
    // The file with each such record set to its sheet's real extent.
    QByteArray boundedCopy() const;

private:
    struct Byte
    {
        qsizetype at; // in the file
        char value;
    };

    QByteArray m_file;
    int m_rows = 0;
    int m_cols = 0;
    QList<Byte> m_bounds;
};

} // namespace vesk
