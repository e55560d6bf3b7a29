#include "estimateimport/SheetSource.h"

#include "estimateimport/ImportErrors.h"
#include "estimateimport/TextSource.h"
#include "platform/core/VeskError.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace vesk::SheetSource {

namespace {

class XlsHandle
{
public:
    ~XlsHandle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    const void* m_handle = nullptr;
};

QString cellText(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(value.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(value.value.text_value);
    default:
        return {};
    }
}

VeskError damaged(const QString& path)
{
    return VeskError(ImportErrNo::BadFileFormat,
                     QStringLiteral("The file %1 is not an Excel sheet, or it is damaged.").arg(QFileInfo(path).fileName()));
}

} // namespace

QList<QStringList> readFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw VeskError(ImportErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return readCsv(path);
    return readXls(path);
}

QList<QStringList> readXls(const QString& path)
{
    XlsHandle xls;
    const QByteArray name = QFile::encodeName(path);
    const int opened = freexl_open(name.constData(), &xls.m_handle);
    if (opened == FREEXL_BIFF_OBFUSCATED)
        throw VeskError(ImportErrNo::PermissionDenied,
                        QStringLiteral("The Excel file %1 is protected by a password and cannot be read.")
                            .arg(QFileInfo(path).fileName()));
    if (opened != FREEXL_OK)
        throw damaged(path);
    unsigned int info = 0;
    if (freexl_get_info(xls.m_handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        throw VeskError(ImportErrNo::PermissionDenied,
                        QStringLiteral("The Excel file %1 is protected by a password and cannot be read.")
                            .arg(QFileInfo(path).fileName()));
    if (freexl_get_info(xls.m_handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0)
        throw damaged(path);
    if (freexl_select_active_worksheet(xls.m_handle, 0) != FREEXL_OK)
        throw damaged(path);
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(xls.m_handle, &rows, &cols) != FREEXL_OK)
        throw damaged(path);
    QList<QStringList> table;
    table.reserve(qsizetype(rows));
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(cols);
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.m_handle, r, c, &value) != FREEXL_OK)
                throw damaged(path);
            row.append(cellText(value));
        }
        table.append(row);
    }
    return table;
}

QList<QStringList> readCsv(const QString& path)
{
    return parseCsv(TextSource::readFile(path));
}

QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool any = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        any = true;
        if (quoted) {
            if (c == u'"' && i + 1 < n && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(cell);
            cell.clear();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (any) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}

} // namespace vesk::SheetSource
