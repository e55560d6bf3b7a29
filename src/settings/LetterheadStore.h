#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <array>

namespace vesk {

// The letterhead fields the editor edits: the firm's name and licence, the seven rich-text
// blocks (RTF) in the order of blockFields(), and whether the left and right headings merge.
struct Letterhead
{
    QString companyName;
    QString licence;
    std::array<QString, 7> blocks;
    bool lodGraphic = true; // the editor's initial choice, "Merge left and right heading"
};

// The one TitelMaster row. The editor keeps the recordset open while it is open.
class LetterheadStore
{
public:
    // The memo fields of the seven blocks, in the editor's tab order.
    static const QStringList& blockFields();

    // Opens the row; false when the table holds none.
    bool open();
    bool hasRow() const;
    // The fields of the first row; a Null block reads empty, a Null LodGraphic as False.
    Letterhead read() const;
    // Writes the fields into the current row and updates it; never adds a row. A failure
    // (no row, a locked or read-only database) leaves the row as it was and rises.
    void save(const Letterhead& letterhead);

private:
    Recordset m_rs;
};

} // namespace vesk
