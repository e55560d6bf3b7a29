#include "app/OpenReportModel.h"

#include "app/OpenReportList.h"
#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"

#include <QApplication>
#include <QPalette>
#include <QScopeGuard>
#include <algorithm>

namespace vesk {

namespace {
// Past this many rows in hand the ones read before are let go.
constexpr int KeptRows = 4096;
} // namespace

OpenReportModel::OpenReportModel(QObject* parent) : QAbstractTableModel(parent) {}

void OpenReportModel::forget()
{
    m_loaded = false;
    m_complete = true;
    m_fields.clear();
    m_result.clear();
    m_firstKeys.clear();
    m_cells.clear();
}

void OpenReportModel::clear()
{
    beginResetModel();
    forget();
    endResetModel();
}

void OpenReportModel::load(const OpenReportQuery::ListParts& parts, int firstRows)
{
    firstRows = std::max(1, firstRows);
    // The list before goes in one change, and the first rows come in after it: a view lets go
    // of an emptied list's rows at once, but goes through each row a shorter list loses.
    beginResetModel();
    auto emptied = qScopeGuard([this] { endResetModel(); });
    forget();
    const OpenReportQuery::ListQuery last = OpenReportQuery::lastRowsQuery(parts, firstRows);
    if (!listAvailable(last))
        return;
    m_parts = parts;
    m_loaded = true;
    FastQuery rows(DbCon(), last.sql, last.params);
    // The key, the shown fields, the searched text where keyed.
    const int fields = rows.fieldCount() - 1 - (last.keyed ? 1 : 0);
    m_fields = rows.fields().mid(1, fields);
    endResetModel();
    emptied.dismiss();
    std::vector<qint64> keys;
    while (rows.next()) {
        const qint64 key = rows.value(0).toLongLong();
        QStringList cells;
        cells.reserve(fields);
        for (int f = 0; f < fields; ++f)
            cells << rows.text(f + 1);
        m_cells.insert(key, cells);
        keys.push_back(key);
    }
    std::reverse(keys.begin(), keys.end());
    // A list that fits in the first read is complete with it.
    const bool whole = int(keys.size()) < firstRows;
    if (whole) {
        OpenReportResult result;
        result.read(DbCon(), OpenReportQuery::searchableQuery(m_parts));
        if (result.count() > 0) {
            beginInsertRows({}, 0, result.count() - 1);
            m_result = std::move(result);
            endInsertRows();
        }
        return;
    }
    beginInsertRows({}, 0, int(keys.size()) - 1);
    m_complete = false;
    m_firstKeys = std::move(keys);
    endInsertRows();
}

void OpenReportModel::complete()
{
    if (m_complete)
        return;
    // Read into the room the list before left, not beside it: the view asks for the rows read
    // first until the list is complete.
    m_result.read(DbCon(), OpenReportQuery::searchableQuery(m_parts));
    const int first = int(m_firstKeys.size());
    const int all = m_result.count();
    bool same = all >= first;
    for (int i = 0; same && i < first; ++i)
        same = m_result.key(all - first + i) == m_firstKeys[size_t(i)];
    // The rows read first are the end of the list: the rest goes in above them.
    if (same && all > first)
        beginInsertRows({}, 0, all - first - 1);
    else if (!same)
        beginResetModel();
    m_complete = true;
    m_firstKeys.clear();
    if (same && all > first)
        endInsertRows();
    else if (!same)
        endResetModel();
}

void OpenReportModel::match(const QString& word)
{
    // A list just read lists every row: an empty word leaves it as it is.
    if (!m_loaded || m_parts.searched.isEmpty() || (!m_complete && word.isEmpty()))
        return;
    complete();
    beginResetModel();
    m_result.match(word);
    endResetModel();
}

void OpenReportModel::readAround(int row) const
{
    // The rows in view are read together, most of them below the one asked for, as a view
    // paints downwards.
    const int first = std::max(0, row - RowsPerRead / 4);
    const int last = std::min(count(), first + RowsPerRead);
    if (m_cells.size() + RowsPerRead > KeptRows)
        m_cells.clear();
    QVariantList keys;
    for (int r = first; r < last; ++r)
        if (!m_cells.contains(keyOf(r)))
            keys << keyOf(r);
    if (keys.isEmpty())
        return;
    // A row deleted since the list was read shows empty, and is not looked for again.
    for (const QVariant& key : keys)
        m_cells.insert(key.toLongLong(), QStringList());
    // Always as many keys, so that one statement serves every read.
    while (keys.size() < RowsPerRead)
        keys << keys.last();
    const OpenReportQuery::ListQuery q = OpenReportQuery::rowsByKeyQuery(m_parts, RowsPerRead);
    runLogged(lcUi(), QStringLiteral("Open Report list"), [&] {
        FastQuery rows(DbCon(), q.sql, q.params + keys);
        const int shown = int(m_fields.size());
        while (rows.next()) {
            QStringList cells;
            cells.reserve(shown);
            for (int f = 0; f < shown; ++f)
                cells << rows.text(f + 1);
            m_cells.insert(rows.value(0).toLongLong(), std::move(cells));
        }
    });
}

QString OpenReportModel::text(int row, int field) const
{
    if (row < 0 || row >= count() || field < 0 || field >= m_fields.size())
        return {};
    const qint64 key = keyOf(row);
    auto found = m_cells.constFind(key);
    if (found == m_cells.cend()) {
        readAround(row);
        found = m_cells.constFind(key);
        if (found == m_cells.cend())
            return {};
    }
    return found->value(field);
}

int OpenReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int OpenReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size()) + 1;
}

QVariant OpenReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? QString() : text(index.row(), index.column() - 1);
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QApplication::palette().button();
    return {};
}

QVariant OpenReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QString() : m_fields.value(section - 1);
}

} // namespace vesk
