#pragma once

#include "platform/db/Recordset.h"

#include <QHash>
#include <QStringList>

namespace vesk {

// The options row of the table Settings: seven yes/no fields read and written by name.
class OptionsStore
{
public:
    // The fields in the order a save writes them.
    static const QStringList& fields();

    void open();
    // Every field of the first row (an absent row reads all no).
    QHash<QString, bool> read() const;
    // Writes the fields into the current row; the row must exist (3021 otherwise).
    void save(const QHash<QString, bool>& values);

private:
    Recordset m_rs;
};

} // namespace vesk
