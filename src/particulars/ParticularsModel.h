#pragma once

#include "particulars/ParticularsRow.h"

#include <QList>
#include <QStringList>

namespace vesk {

struct ParticularsPolicy;

// The data rows of a particulars grid, in definition order: what the grid shows and what
// rules and saves read.
class ParticularsModel
{
public:
    // Reads the policy's definition rows for the pages, each with its initial text, its
    // drop-down and its editor limit. Raises the reader's error (a Null category among them);
    // the rows held before stay as they were then.
    void load(const ParticularsPolicy& policy, const QStringList& pages);

    int count() const { return int(m_rows.size()); }
    ParticularsRow& at(int index) { return m_rows[index]; }
    const ParticularsRow& at(int index) const { return m_rows.at(index); }
    // The first row of the field name (whole text, letter case kept); nullptr when none.
    ParticularsRow* find(const QString& fieldName);
    const ParticularsRow* find(const QString& fieldName) const;
    int indexOf(const QString& fieldName) const; // -1 when none

private:
    QList<ParticularsRow> m_rows;
};

} // namespace vesk
