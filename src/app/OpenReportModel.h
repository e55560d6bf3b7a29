#pragma once

#include "app/OpenReportQuery.h"
#include "app/OpenReportResult.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <vector>

namespace vesk {

// The rows of an Open Report list as its view shows them, read on demand: the last rows of
// the list (where the window opens) at once, the keys of the whole list when complete() is
// called or a word needs them, and the shown fields of the rows in view, a few at a time.
// Column 0 is the empty fixed column, then the list's fields.
class OpenReportModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Rows read with the first query unless told; rows whose fields are read together.
    static constexpr int FirstRows = 64;
    static constexpr int RowsPerRead = 32;

    explicit OpenReportModel(QObject* parent = nullptr);

    // Lists the parts' rows: the last `firstRows` now, the rest when completed. A list whose
    // table is missing is empty, without fields.
    void load(const OpenReportQuery::ListParts& parts, int firstRows = FirstRows);
    void clear();
    bool isComplete() const { return m_complete; }
    // Reads the keys of the whole list; the rows listed so far keep their places from the end.
    void complete();
    // Lists the rows that hold the word (a list that is not searched keeps every row).
    void match(const QString& word);

    const QStringList& fields() const { return m_fields; }
    int count() const { return m_complete ? m_result.count() : int(m_firstKeys.size()); }
    // A shown field of the listed row; reads it (and the rows around it) when not in hand.
    QString text(int row, int field) const;
    // The rows the last word looked at (OpenReportResult::rowsLookedAt).
    int rowsLookedAt() const { return m_result.rowsLookedAt(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void forget();
    qint64 keyOf(int row) const { return m_complete ? m_result.key(row) : m_firstKeys[size_t(row)]; }
    void readAround(int row) const;

    OpenReportQuery::ListParts m_parts;
    bool m_loaded = false; // parts listed, their tables there
    bool m_complete = true;
    QStringList m_fields;
    OpenReportResult m_result;
    std::vector<qint64> m_firstKeys; // the last rows read first, in the list's order
    // The shown fields of the rows read lately, by key; let go past a few thousand rows.
    mutable QHash<qint64, QStringList> m_cells;
};

} // namespace vesk
